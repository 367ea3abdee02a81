#include "ephemeris/plain_computation.h"

namespace tavrel::eph {

namespace {

thread_local bool inUse = true;

}  // namespace

bool shortcutsInUse() {
    return inUse;
}

PlainComputation::PlainComputation() : previous_(inUse) {
    inUse = false;
}

PlainComputation::~PlainComputation() {
    inUse = previous_;
}

}  // namespace tavrel::eph
