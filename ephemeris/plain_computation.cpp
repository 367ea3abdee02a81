#include "ephemeris/plain_computation.h"

namespace tavrel::eph {

PlainComputation::PlainComputation() : previous_(plain_computation_detail::shortcutsOn) {
    plain_computation_detail::shortcutsOn = false;
}

PlainComputation::~PlainComputation() {
    plain_computation_detail::shortcutsOn = previous_;
}

}  // namespace tavrel::eph
