#pragma once
// The language of the texts shown. Every text the program shows is written
// in Italian, the source language, as a `Text`: the Italian words and the
// context (the window or the output they belong to) that the catalogue of
// another language files their translation under. A `Catalogue` gives a
// text in its language; the designed Italian gives every text as written.
//
// Texts are marked with TAVREL_TEXT(context, source): Qt's lupdate reads
// the mark as QT_TRANSLATE_NOOP (the build passes -tr-function-alias), so
// the English catalogue in translations/en/ lists every text marked. Both
// arguments are string literals; the context is the class or window name
// that owns the text ("Orvenna", "frmEventi", "tavrel-events", ...).

#include <string>

namespace tavrel::texts {

/// One source text: its context and its Italian words (UTF-8). Both point
/// at string literals, which outlive every use.
struct Text {
    const char* context;
    const char* source;
};

/// A source text, marked for the catalogue's extraction.
#define TAVREL_TEXT(context, source) \
    ::tavrel::texts::Text {          \
        context, source              \
    }

/// The texts of one language.
class Catalogue {
  public:
    virtual ~Catalogue() = default;

    /// `text` in the catalogue's language (UTF-8); its Italian source when
    /// the catalogue has no translation for it.
    [[nodiscard]] virtual std::string text(Text text) const = 0;
};

/// The designed Italian: every text exactly as written.
const Catalogue& designedItalian();

}  // namespace tavrel::texts
