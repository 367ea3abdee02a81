#pragma once
// "Phenomena of Jupiter's Moons, January 2016", Sky & Telescope, predictions
// by the IMCCE (Paris Observatory), Universal Time: the published start and
// end of a shadow transit (Sh.I..Sh.E), a transit (Tr.I..Tr.E), an eclipse
// (Ec.D..Ec.R) and an occultation (Oc.D..Oc.R) of each satellite.

#include <cstddef>

namespace tavrel::test {

enum class Phenomenon { ShadowTransit, Transit, Eclipse, Occultation };

struct PublishedPhenomenon {
    const char* name;
    std::size_t satellite;  ///< 0 Io ... 3 Callisto
    Phenomenon kind;
    double day;         ///< of January 2016, the day of the start
    double start, end;  ///< minutes after 0h UT of that day (past 1440 on the next)
    double middle() const { return (start + end) / 2; }
};

inline constexpr PublishedPhenomenon kImcceJanuary2016[] = {
    {"I.Sh 2 Jan 13:01-15:16", 0, Phenomenon::ShadowTransit, 2, 13 * 60 + 1, 15 * 60 + 16},
    {"I.Sh 4 Jan 7:29-9:44", 0, Phenomenon::ShadowTransit, 4, 7 * 60 + 29, 9 * 60 + 44},
    {"I.Sh 7 Jan 20:25-22:40", 0, Phenomenon::ShadowTransit, 7, 20 * 60 + 25, 22 * 60 + 40},
    {"II.Sh 3-4 Jan 23:48-2:37", 1, Phenomenon::ShadowTransit, 3, 23 * 60 + 48, 26 * 60 + 37},
    {"II.Sh 7 Jan 13:05-15:54", 1, Phenomenon::ShadowTransit, 7, 13 * 60 + 5, 15 * 60 + 54},
    {"III.Sh 5 Jan 4:13-7:36", 2, Phenomenon::ShadowTransit, 5, 4 * 60 + 13, 7 * 60 + 36},
    {"I.Tr 2 Jan 14:10-16:24", 0, Phenomenon::Transit, 2, 14 * 60 + 10, 16 * 60 + 24},
    {"II.Tr 4 Jan 2:10-4:54", 1, Phenomenon::Transit, 4, 2 * 60 + 10, 4 * 60 + 54},
    {"III.Ec 1 Jan 14:12-17:39", 2, Phenomenon::Eclipse, 1, 14 * 60 + 12, 17 * 60 + 39},
    {"IV.Ec 2 Jan 11:32-15:10", 3, Phenomenon::Eclipse, 2, 11 * 60 + 32, 15 * 60 + 10},
    {"III.Oc 1 Jan 19:06-22:19", 2, Phenomenon::Occultation, 1, 19 * 60 + 6, 22 * 60 + 19},
    {"IV.Oc 2-3 Jan 23:24-1:42", 3, Phenomenon::Occultation, 2, 23 * 60 + 24, 25 * 60 + 42},
};

}  // namespace tavrel::test
