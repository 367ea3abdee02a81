#pragma once
// The shortcuts that give the same bits as the plain computation, and the
// switch that turns them off for a test.
//
// The shortcut: the stores of recent results (recent_results.h), which keep
// what a pure function gave for the same bits of its numbers. It is exact
// by construction; the tests compare it with the plain computation, bit for
// bit, with a PlainComputation alive.

namespace tavrel::eph {

/// Whether the calling thread takes the shortcuts (true unless a
/// PlainComputation lives on the thread).
bool shortcutsInUse();

/// While an object of this class lives, the thread that made it computes
/// everything the plain way: the stores of recent results are neither read
/// nor filled.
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
