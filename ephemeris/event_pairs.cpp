#include "ephemeris/event_pairs.h"

#include <cstddef>
#include <map>
#include <utility>

namespace tavrel::eph {

std::vector<int> endsOfStarts(const std::vector<const EventRow*>& rows) {
    std::vector<int> ends(rows.size(), -1);
    // The start of each satellite and kind still waiting for its end.
    std::map<std::pair<int, EventKind>, std::size_t> open;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const EventRow* row = rows[k];
        if (row == nullptr || row->kind == EventKind::SpotOnMeridian) continue;
        const auto key = std::make_pair(row->satellite, row->kind);
        if (row->begins) {
            // A start replaces an earlier one still open: that one's next
            // row of its kind is this start, so it stays alone.
            open[key] = k;
            continue;
        }
        const auto started = open.find(key);
        if (started == open.end()) continue;
        ends[started->second] = static_cast<int>(k);
        open.erase(started);
    }
    return ends;
}

}  // namespace tavrel::eph
