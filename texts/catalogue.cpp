/*
 * Provides the source language as a catalogue that returns each text's own Italian words, through
 * one shared instance.
 */
#include "texts/catalogue.h"

namespace tavrel::texts {

namespace {

class DesignedItalian final : public Catalogue {
  public:
    [[nodiscard]] std::string text(Text text) const override { return text.source; }
};

}  // namespace

const Catalogue& designedItalian() {
    static const DesignedItalian italian;
    return italian;
}

}  // namespace tavrel::texts
