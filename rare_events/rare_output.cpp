/*
 * Turns the list of rare sights into two products: page images to print and iCalendar entries. For
 * printing, rarePageCount and rarePage both take the lines per page from linesPerPage, so they
 * agree on the paging as long as the caller passes the same printout and aspect. For the calendar,
 * rareCalendar wraps what rareCalendarEntries yields, which builds a mutual event's entry itself
 * and leaves the other kinds to otherEntry. Nothing is kept between calls; the texts follow the
 * language shown when each call is made.
 */
#include "rare_events/rare_output.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "instant/local_clock.h"
#include "night_events/events_export.h"
#include "night_events/events_model.h"
#include "night_events/events_page.h"
#include "runtime_surface/shown_text.h"
#include "texts/event_texts.h"
#include "texts/mutual_event_texts.h"
#include "texts/rare_events_texts.h"
#include "texts/rare_sight_texts.h"

namespace tavrel::rare {

namespace {

/// The program's language, for the page's and the calendar's texts.
const texts::Catalogue& words() {
    return runtime_surface::shownLanguage();
}

/// The page's drawing, pixels: its width, margin, the text's height and a
/// row's, the header lines above the table.
constexpr int kPageWidth = 1600;
constexpr int kMargin = 80;
constexpr int kTextPixels = 22;
constexpr int kRowHeight = 34;
constexpr int kHeaderLines = 5;  // title, site, Delta T, a gap, the columns
constexpr int kFooterLines = 3;  // a gap, the counts, the page's number
constexpr double kSmallestAspect = 0.2;
/// Where each column begins, as a fraction of the text's width.
constexpr std::array<double, kRareColumns> kColumnStart = {0.0, 0.2, 0.4, 0.88};

// The check for a finite value is needed beside the lower limit: infinity would pass the
// comparison and give lround a height it cannot represent.
double aspectOf(double pageAspect) {
    return std::isfinite(pageAspect) && pageAspect >= kSmallestAspect ? pageAspect
                                                                      : planet::kA4Aspect;
}

int pageHeight(double pageAspect) {
    return static_cast<int>(std::lround(kPageWidth * aspectOf(pageAspect)));
}

// Whole rows between the two margins, less the header and footer lines. An aspect of 1.5 gives a
// height of 2400 pixels, (2400 - 160) / 34 = 65 rows and so 57 table lines. At 0.2 the 320 pixels
// leave 4 rows, fewer than the 8 reserved, and the floor of 1 keeps the divisor in rarePageCount
// above zero.
int linesPerPage(double pageAspect) {
    const int rows = (pageHeight(pageAspect) - 2 * kMargin) / kRowHeight;
    return std::max(1, rows - kHeaderLines - kFooterLines);
}

// These names go into the UIDs and are fixed here rather than taken from words(), so a change of
// language does not alter them. An index outside the satellites gives an empty name instead of
// reading past the array.
const char* satelliteSlug(int satellite) {
    static constexpr std::array<const char*, eph::kEventSatellites> kSlugs = {
        "io", "europa", "ganimede", "callisto"};
    return satellite >= 0 && satellite < eph::kEventSatellites
               ? kSlugs[static_cast<std::size_t>(satellite)]
               : "";
}

// Pads 7 to "07" and leaves 12 as it is, so that month, day, hour and minute keep a fixed width
// when run together in a UID.
std::string twoDigits(int n) {
    constexpr int kTen = 10;
    std::string digits = n < kTen ? std::string(1, '0') : std::string();
    digits += std::to_string(n);
    return digits;
}

}  // namespace

int rarePageCount(const RarePrintout& printout, double pageAspect) {
    const int per = linesPerPage(pageAspect);
    const int n = static_cast<int>(printout.lines.size());
    // Rounds the division up: at 57 lines a page, 57 lines give 113 / 57 = 1 and 58 give 114 / 57
    // = 2. An empty table gives 0, raised to 1 so that the header and the counts still get a page.
    return std::max(1, (n + per - 1) / per);
}

QImage rarePage(const RarePrintout& printout, int n, double pageAspect) {
    const int pages = rarePageCount(printout, pageAspect);
    if (n < 0 || n >= pages) return {};
    QImage image(kPageWidth, pageHeight(pageAspect), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont normal;
    normal.setPixelSize(kTextPixels);
    QFont bold = normal;
    bold.setBold(true);
    const int width = kPageWidth - 2 * kMargin;
    int y = kMargin;
    // Captures y by reference: each line lands where the running y stands, so the order of the
    // calls and of the steps in y is the layout.
    const auto text = [&](const QString& line, const QFont& font, const QColor& colour, int x,
                          int w) {
        painter.setFont(font);
        painter.setPen(colour);
        painter.drawText(QRect(x, y, w, kRowHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
    };
    text(printout.title, bold, Qt::black, kMargin, width);
    y += kRowHeight;
    text(printout.site, normal, Qt::black, kMargin, width);
    y += kRowHeight;
    text(printout.deltaT, normal, Qt::black, kMargin, width);
    // Two rows down, for the blank line counted in kHeaderLines. A line added here has to be added
    // to that constant too, or a full page's table would run into the footer.
    y += 2 * kRowHeight;
    const auto row = [&](const std::array<QString, kRareColumns>& cells, const QFont& font,
                         const QColor& colour) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // A column ends where the next begins, the last at the right margin. In the text's
            // 1440 pixels the third starts at 80 + 576 = 656 and is 691 wide.
            const double end = c + 1 < cells.size() ? kColumnStart[c + 1] : 1.0;
            const int x = kMargin + static_cast<int>(kColumnStart[c] * width);
            text(cells[c], font, colour, x, static_cast<int>((end - kColumnStart[c]) * width));
        }
        y += kRowHeight;
    };
    std::array<QString, kRareColumns> headers;
    for (int c = 0; c < kRareColumns; ++c)
        headers[static_cast<std::size_t>(c)] =
            QString::fromStdString(texts::rare::columnHeader(c, words()));
    row(headers, bold, Qt::black);
    const int per = linesPerPage(pageAspect);
    const std::size_t first = static_cast<std::size_t>(n) * static_cast<std::size_t>(per);
    const std::size_t last = std::min(printout.lines.size(), first + static_cast<std::size_t>(per));
    for (std::size_t k = first; k < last; ++k) {
        const RareLine& line = printout.lines[k];
        row(line.cells, line.observable ? bold : normal,
            line.observable ? planet::kObservableText : QColor(Qt::black));
    }
    // The counts follow the last row drawn after one blank line, however short the table; the page
    // number is placed from the bottom edge instead.
    y += kRowHeight;
    if (n == pages - 1) text(printout.status, normal, Qt::black, kMargin, width);
    y = pageHeight(pageAspect) - kMargin - kRowHeight;
    text(QString::fromStdString(texts::rare::pageText(n + 1, pages, words())), normal, Qt::black,
         kMargin, width);
    return image;
}

namespace {

/// A sight other than a mutual event: its text, its two ends at the site.
calendar::CalendarEntry otherEntry(const RareSight& s, const calendar::UtcInstant& middle,
                                   const std::string& siteKey, char separator,
                                   const std::string& place) {
    static constexpr std::array<const char*, 4> kSlugs = {"doppia-ombra", "tripla-ombra",
                                                          "senza-satelliti", "ombra-orvenna"};
    // kSlugs is indexed by the value of eph::RareKind, so its order has to follow that enum's.
    std::string uid = std::string("raro-") + kSlugs[static_cast<std::size_t>(s.other.kind)];
    for (std::size_t k = 0; k < s.other.satellites.size(); ++k) {
        if (s.other.satellites[k]) {
            uid += '-';
            uid += satelliteSlug(static_cast<int>(k));
        }
    }
    uid += '-';
    for (const std::string& part :
         {std::to_string(middle.year), twoDigits(middle.month), twoDigits(middle.day),
          twoDigits(middle.hour), twoDigits(middle.minute)}) {
        uid += part;
    }
    uid += '-';
    uid += siteKey;
    uid += "@tavrel";
    return {s.startJD,
            s.endJD,
            uid,
            texts::rareSightText(s.other.kind, s.other.satellites, words()),
            texts::calendarStretchDescription(s.start, s.end, separator, words()),
            place};
}

}  // namespace

std::vector<calendar::CalendarEntry> rareCalendarEntries(const std::vector<RareSight>& sights,
                                                         const eph::Site& site,
                                                         const instant::ClockReference& reference,
                                                         char separator) {
    std::vector<calendar::CalendarEntry> entries;
    const QString place = planet::siteInWords(site, separator);
    const std::string siteKey = planet::calendarSiteKey(site);
    const std::string referenceName = instant::referenceNameOf(reference, separator, words());
    for (const RareSight& s : sights) {
        if (!s.observable) continue;
        const calendar::UtcInstant peak = calendar::utcOfJulianDay(s.peakJD);
        // The UID is built from the maximum's UT date, so a sight without a valid one gets no
        // entry.
        if (!peak.valid) continue;
        if (s.kind != RareKind::Mutual) {
            entries.push_back(otherEntry(s, peak, siteKey, separator, place.toStdString()));
            continue;
        }
        const eph::MutualEvent& e = s.mutual;
        // The UID carries the UT minute while the description uses the reference's clock:
        // exporting the same sights on another clock keeps the UIDs, by which calendar programs
        // recognise an entry they already hold.
        const std::string uid = std::string("mutuo-") +
                                (e.kind == eph::MutualKind::Occultation ? "occulta-" : "ombra-") +
                                satelliteSlug(e.actor) + "-" + satelliteSlug(e.target) + "-" +
                                std::to_string(peak.year) + twoDigits(peak.month) +
                                twoDigits(peak.day) + twoDigits(peak.hour) +
                                twoDigits(peak.minute) + "-" + siteKey + "@tavrel";
        const std::string description = texts::mutualCalendarDescription(
            e.drop, texts::eventClockTexts(clockOf(s.peakJD, reference)).ora, referenceName,
            texts::calendarStretchDescription(s.start, s.end, separator, words()), words());
        entries.push_back({s.startJD, s.endJD, uid,
                           texts::mutualStretchText(e.kind, e.actor, e.target, words()),
                           description, place.toStdString()});
    }
    return entries;
}

calendar::CalendarText rareCalendar(const std::vector<RareSight>& sights, const eph::Site& site,
                                    const instant::ClockReference& reference, char separator,
                                    const QDateTime& now) {
    const std::string zone = reference.zone ? reference.zone->name() : std::string();
    return calendar::calendarText(rareCalendarEntries(sights, site, reference, separator),
                                  planet::calendarStamp(now), kRareCalendarProductId, zone);
}

}  // namespace tavrel::rare
