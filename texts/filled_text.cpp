#include "texts/filled_text.h"

#include <string>

namespace tavrel::texts {

std::string filledText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

std::string countedText(long long n, Text one, Text many, const Catalogue& words) {
    return filledText(words.text(n == 1 ? one : many), {std::to_string(n)});
}

std::string filledText(const Catalogue& words, Text sentence,
                       std::initializer_list<std::string_view> values) {
    return filledText(words.text(sentence), values);
}

}  // namespace tavrel::texts
