#include "ContentNames.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <fmt/core.h>

namespace orvane::contentbuild {

namespace {

std::string foldDiacritics(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        return std::string(name);
    }
    const icu::UnicodeString decomposed = nfd->normalize(
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<int32_t>(name.size()))), status);
    icu::UnicodeString folded;
    for (int32_t i = 0; i < decomposed.length(); ++i) {
        if (u_charType(decomposed.charAt(i)) != U_NON_SPACING_MARK) {
            folded.append(decomposed.charAt(i));
        }
    }
    std::string result;
    folded.toUTF8String(result);
    return result;
}

}  // namespace

std::string slug(std::string_view name) {
    std::string result;
    bool pendingSeparator = false;
    for (const char c : foldDiacritics(name)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || byte >= 0x80) {
            continue;  // apostrophes (and any non-ASCII left after folding) vanish
        }
        if (std::isalnum(byte)) {
            if (pendingSeparator && !result.empty()) {
                result += '-';
            }
            pendingSeparator = false;
            result += static_cast<char>(std::tolower(byte));
        } else {
            pendingSeparator = true;
        }
    }
    return result;
}

std::string wikiURL(std::string_view pageTitle) {
    std::string path;
    for (const char c : pageTitle) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            path += '_';
        } else if (std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == '(' || c == ')' || c == '/' ||
                   c == ':' || c == ',') {
            path += c;
        } else {
            path += fmt::format("%{:02X}", byte);
        }
    }
    return "https://oldschool.runescape.wiki/w/" + path;
}

}  // namespace orvane::contentbuild
