/*
 * Derives display spellings, slugs and wiki addresses from names, with no state kept between
 * calls. The display spellings split a name on white space, lower one linking word past the first
 * and rejoin the rest with single spaces; a boss name first adopts a matching reference spelling.
 * Slugs fold accents through ICU and then keep only ASCII letters and digits, while wiki addresses
 * drop nothing and escape what lies outside a short list.
 */
#include "ContentNames.h"

#include <algorithm>
#include <vector>

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <fmt/core.h>

namespace orvane::contentbuild {

namespace {

// Decomposes to NFD, so "é" becomes "e" plus a combining accent, then drops the marks. A letter
// with no decomposition, such as "ø", passes through unchanged.
std::string foldDiacritics(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) {
        // Without a normalizer the name stays accented, and slug then loses each accented letter
        // whole.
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

// The words of a text split on white space, with no empty ones.
std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> result;
    std::string word;
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty()) {
                result.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it must be emptied before the
                // next word is built.
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        result.push_back(std::move(word));
    }
    return result;
}

std::string joined(const std::vector<std::string>& words) {
    std::string text;
    for (const auto& word : words) {
        text += text.empty() ? word : " " + word;
    }
    return text;
}

bool equalIgnoringASCIICase(std::string_view a, std::string_view b) {
    // The sizes must be compared first, since std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Lower-cases every one of `word` after the first word.
std::string withInnerWordLowered(std::string_view text, std::string_view word, std::string_view lowered) {
    auto parts = words(text);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == word) {
            parts[i] = lowered;
        }
    }
    return joined(parts);
}

}  // namespace

std::string activityName(std::string_view activity) { return withInnerWordLowered(activity, "The", "the"); }

std::string bossName(std::string_view name, std::initializer_list<std::optional<std::string>> references) {
    std::string spelled(name);
    for (const auto& reference : references) {
        if (reference && equalIgnoringASCIICase(*reference, name)) {
            spelled = *reference;
            // The first match wins, so the order of the references is their priority; with no
            // match the name keeps its own spelling.
            break;
        }
    }
    return withInnerWordLowered(spelled, "Of", "of");
}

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
            // A separator is only remembered here and written before the next letter or digit, so
            // "Chambers of Xeric (CM)" gives "chambers-of-xeric-cm" with no doubled or trailing
            // dash.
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
            // Escapes byte by byte, so a UTF-8 "é" (C3 A9) becomes "%C3%A9".
            path += fmt::format("%{:02X}", byte);
        }
    }
    return "https://oldschool.runescape.wiki/w/" + path;
}

}  // namespace orvane::contentbuild
