#pragma once
// Numbers and words put into a translated sentence: a pattern whose
// placeholders %1 to %9 the translator may move, as Qt's QString::arg
// does, for the Qt-free texts.

#include <initializer_list>
#include <string>
#include <string_view>

namespace tavrel::texts {

/// `pattern` with each %n (n from 1 to 9) replaced by the n-th of
/// `arguments`, in one pass: an argument that holds "%2" stays as it is. A
/// placeholder without its argument, and a '%' before anything but 1 to 9,
/// stay as written ("95 %" keeps its sign).
std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

}  // namespace tavrel::texts
