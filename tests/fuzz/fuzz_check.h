#pragma once
// What every fuzz target asks of a text the program would show: bounded in
// length and never "nan" or "inf" in any spelling.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tavrel::fuzz {

inline void checkShownText(std::string_view text, std::size_t maxLength = 64) {
    if (text.size() > maxLength) std::abort();
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos)
        std::abort();
}

}  // namespace tavrel::fuzz
