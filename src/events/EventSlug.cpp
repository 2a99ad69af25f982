/*
 * Turns display names into slugs in three passes: accents are folded and the text lower-cased,
 * characters are copied or collapsed into hyphens, and the ends are trimmed.
 */
#include "events/EventSlug.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace orvane {

namespace {

// Accents removed, case and width untouched: decompose, drop the
// non-spacing marks the decomposition exposed, recompose.
icu::UnicodeString foldingDiacritics(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        // If ICU cannot supply its normalisers, the text goes on with its accents.
        return text;
    }
    const icu::UnicodeString decomposed = nfd->normalize(text, status);
    icu::UnicodeString bare;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Decomposition splits "é" into "e" and a combining accent; only the accent is a
        // non-spacing mark, so "e" remains.
        if (u_charType(c) != U_NON_SPACING_MARK) {
            bare.append(c);
        }
        // Code points outside the basic plane take two UTF-16 units.
        i += U16_LENGTH(c);
    }
    const icu::UnicodeString composed = nfc->normalize(bare, status);
    return U_FAILURE(status) ? text : composed;
}

bool isSlugCharacter(UChar32 c) { return (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0; }

}  // namespace

std::string EventSlug::make(std::string_view name) {
    icu::UnicodeString text = foldingDiacritics(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))));
    // The root locale keeps the result the same on every machine; Turkish rules would lower "I" to
    // a dotless letter.
    text.toLower(icu::Locale::getRoot());

    icu::UnicodeString slug;
    bool lastWasSeparator = false;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        // Skipping leaves lastWasSeparator alone, so "a ' b" still gives "a-b".
        if (c == U'\'' || c == U'\u2019') {
            continue;
        }
        if (isSlugCharacter(c)) {
            slug.append(c);
            lastWasSeparator = false;
        } else if (!lastWasSeparator) {
            slug.append(static_cast<UChar32>(U'-'));
            lastWasSeparator = true;
        }
    }
    // A name without any slug characters trims down to an empty string.
    int32_t start = 0;
    int32_t end = slug.length();
    while (start < end && slug.charAt(start) == u'-') {
        ++start;
    }
    while (end > start && slug.charAt(end - 1) == u'-') {
        --end;
    }
    std::string result;
    slug.tempSubStringBetween(start, end).toUTF8String(result);
    return result;
}

}  // namespace orvane
