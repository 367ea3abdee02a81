#pragma once
// The pairing of the night's table's rows (events.h) into phenomena: a
// start and the end that closes it. The one rule the calendar export of
// the events window and the command line's phenomena both follow.
//
// A start is closed by the next row of the same satellite and the same
// kind, when that row is an end. When the next such row is another start
// (the table lost the end between them), or there is none (the end lies
// past the rows), the start stays alone; an end that closes no start (its
// start lies before the rows, or an eclipse that ends behind the disk)
// stays alone too. The spot's passages are instants and never paired.

#include <vector>

#include "ephemeris/events.h"

namespace tavrel::eph {

/// For each row, in the order given (the order of their instants): the
/// index of the end that closes it when it is a start with one, otherwise
/// -1. A null pointer is a row that pairs with nothing.
std::vector<int> endsOfStarts(const std::vector<const EventRow*>& rows);

}  // namespace tavrel::eph
