#pragma once
// The shortcuts that give the same bits as the plain computation, and the
// switch that turns them off for a test.
//
// Two shortcuts: the stores of recent results (recent_results.h), which
// keep what a pure function gave for the same bits of its numbers, and the
// exact integer rounding of a number to decimal digits (numbers.h), which
// gives the digits the correctly rounded conversion to text gives. Each is
// exact by construction; the tests compare them with the plain computation,
// bit for bit, with a PlainComputation alive.

namespace tavrel::eph {

namespace plain_computation_detail {
/// False while a PlainComputation lives on the thread. Constant-initialised,
/// so reading it is one load.
inline thread_local bool shortcutsOn = true;
}  // namespace plain_computation_detail

/// Whether the calling thread takes the shortcuts (true unless a
/// PlainComputation lives on the thread).
inline bool shortcutsInUse() {
    return plain_computation_detail::shortcutsOn;
}

/// While an object of this class lives, the thread that made it computes
/// everything the plain way: the stores of recent results are neither read
/// nor filled, and decimals are rounded by the conversion to text.
class PlainComputation {
  public:
    PlainComputation();
    ~PlainComputation();
    PlainComputation(const PlainComputation&) = delete;
    PlainComputation& operator=(const PlainComputation&) = delete;

  private:
    bool previous_;
};

}  // namespace tavrel::eph
