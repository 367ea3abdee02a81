#pragma once
// A sentence with numbers or names inside, in a catalogue's language: the
// source marks each place with %1 ... %9, so that a translation may move
// them where its word order puts them.

#include <initializer_list>
#include <string>
#include <string_view>

#include "texts/catalogue.h"

namespace tavrel::texts {

/// `pattern` with each %n (n from 1 to 9) replaced by the n-th of `values`,
/// in one pass: a value is never read again for placeholders, so a value
/// holding "%2" stays as it is. A %n beyond the values, a % before anything
/// but a digit from 1 to 9, and a % at the end stay as written.
std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> values);

/// A count in words: `one` when n is 1, `many` otherwise (none included),
/// in the language of `words`, its %1 the number ("1 evento", "3 eventi").
std::string countedText(long long n, Text one, Text many, const Catalogue& words);

/// `sentence` in the language of `words`, its places filled with `values`.
std::string filledText(const Catalogue& words, Text sentence,
                       std::initializer_list<std::string_view> values);

}  // namespace tavrel::texts
