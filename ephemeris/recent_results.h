#pragma once
// The last few results of a computation, kept per thread and keyed on the
// exact bits of the numbers it is computed from.
//
// Within one instant the diameter and Jupiter's rising ask for the places of
// the same date, and from one instant to the next (an animation frame, a
// minute button) the date and its neighbours stay the same; the satellite
// diagram and the planet view ask for the satellites of the same instant.
// Each of those computations is a pure function of its numbers: it reads no
// other state, and the program never changes the rounding mode. A result
// kept for the same bits of the same numbers is therefore, to the last bit,
// the result the computation gives again; a different bit anywhere (a -0
// for a 0, another NaN) is another key and is computed. Nothing else is
// kept, so what a window shows is what the plain computation gives
// (plain_computation.h turns the stores off for the tests that compare).

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "ephemeris/plain_computation.h"

namespace tavrel::eph {

/// The last `Size` results of a computation of `Arity` doubles, the least
/// recently used one replaced. Meant as a function's `thread_local`: it is
/// constant-initialised, so it needs no guard and no destructor.
template <class Value, std::size_t Size, std::size_t Arity = 1>
class RecentResults {
  public:
    using Arguments = std::array<double, Arity>;

    /// compute() for these arguments, or the value it gave the last time it
    /// was asked for the same bits.
    template <class Compute>
    Value get(const Arguments& arguments, Compute compute) {
        if (!shortcutsInUse()) return compute();
        const Key key = keyOf(arguments);
        ++clock_;
        Entry* oldest = &entries_[0];
        for (Entry& e : entries_) {
            if (e.used != 0 && e.key == key) {
                e.used = clock_;
                return e.value;
            }
            if (e.used < oldest->used) oldest = &e;
        }
        *oldest = Entry{key, compute(), clock_};
        return oldest->value;
    }

    /// The value kept for these arguments, or null where none is (or no
    /// shortcut is taken); it stays valid until the next get.
    const Value* find(const Arguments& arguments) const {
        if (!shortcutsInUse()) return nullptr;
        const Key key = keyOf(arguments);
        for (const Entry& e : entries_)
            if (e.used != 0 && e.key == key) return &e.value;
        return nullptr;
    }

  private:
    using Key = std::array<std::uint64_t, Arity>;
    static Key keyOf(const Arguments& arguments) {
        Key key{};
        for (std::size_t i = 0; i < Arity; ++i) key[i] = std::bit_cast<std::uint64_t>(arguments[i]);
        return key;
    }
    struct Entry {
        Key key{};
        Value value{};
        std::uint64_t used = 0;  ///< 0: empty; else the clock of the last use
    };
    std::array<Entry, Size> entries_{};
    std::uint64_t clock_ = 0;
};

}  // namespace tavrel::eph
