#pragma once
// A translated sentence with its numbers and names put in: the markers %1
// to %9 of the sentence, in any order the language needs, each replaced by
// its argument. No Qt: the texts/ side of QString::arg.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrel::texts {

/// `pattern` with each "%n" (n from 1 to 9) replaced by the n-th of
/// `arguments`; a marker without its argument, and every other "%", stay
/// as written. The arguments are put in as they are, never read for
/// markers themselves.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace tavrel::texts
