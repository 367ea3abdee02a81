#include "texts/local_time_texts.h"

namespace tavrel::texts {

std::string localReferenceName(const std::string& zone, const Catalogue& words) {
    std::string name = words.text(kLocalReferenceName);
    const std::string::size_type at = name.find("%1");
    if (at != std::string::npos) name.replace(at, 2, zone);
    return name;
}

}  // namespace tavrel::texts
