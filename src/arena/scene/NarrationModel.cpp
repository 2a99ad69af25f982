#include "arena/scene/NarrationModel.h"

namespace orvane {

namespace {

// Length in bytes of the whitespace character starting at `at`, or 0. ASCII
// whitespace plus the Unicode spaces and line separators a status text may carry.
std::size_t narrationWhitespaceLength(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == ' ' || (byte >= 0x09 && byte <= 0x0D)) {
        return 1;
    }
    const auto next = [&](std::size_t offset) {
        return at + offset < text.size() ? static_cast<unsigned char>(text[at + offset]) : 0u;
    };
    if (byte == 0xC2 && (next(1) == 0x85 || next(1) == 0xA0)) {
        return 2;  // NEL, no-break space
    }
    if (byte == 0xE1 && next(1) == 0x9A && next(2) == 0x80) {
        return 3;  // ogham space mark
    }
    if (byte == 0xE2 && next(1) == 0x80 &&
        ((next(2) >= 0x80 && next(2) <= 0x8A) || next(2) == 0xA8 || next(2) == 0xA9 || next(2) == 0xAF)) {
        return 3;  // en quad … hair space, line and paragraph separators, narrow no-break space
    }
    if (byte == 0xE2 && next(1) == 0x81 && next(2) == 0x9F) {
        return 3;  // medium mathematical space
    }
    if (byte == 0xE3 && next(1) == 0x80 && next(2) == 0x80) {
        return 3;  // ideographic space
    }
    return 0;
}

// Hands each byte of the one-line form to `sink`; stops early when it returns false.
template <typename Sink>
bool visitOneLine(std::string_view text, Sink&& sink) {
    bool wroteAny = false;
    bool pendingSpace = false;
    std::size_t at = 0;
    while (at < text.size()) {
        if (const std::size_t space = narrationWhitespaceLength(text, at)) {
            pendingSpace = wroteAny;
            at += space;
            continue;
        }
        if (pendingSpace) {
            if (!sink(' ')) {
                return false;
            }
            pendingSpace = false;
        }
        if (!sink(text[at])) {
            return false;
        }
        wroteAny = true;
        ++at;
    }
    return true;
}

}  // namespace

std::string NarrationModel::oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    visitOneLine(text, [&](char c) {
        line.push_back(c);
        return true;
    });
    return line;
}

bool NarrationModel::oneLineEquals(std::string_view text, std::string_view line) {
    std::size_t matched = 0;
    const bool whole = visitOneLine(text, [&](char c) {
        if (matched >= line.size() || line[matched] != c) {
            return false;
        }
        ++matched;
        return true;
    });
    return whole && matched == line.size();
}

}  // namespace orvane
