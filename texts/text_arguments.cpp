/*
 * Fills numbered placeholders by copying the pattern into a new string; inserted text is never
 * scanned itself.
 */
#include "texts/text_arguments.h"

#include <cstddef>

namespace tavrel::texts {

std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments, "%2" gives n = 1 and is replaced, while "%3" gives n = 2 and is
            // copied as it stands.
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace tavrel::texts
