/*
 * Cuts two kinds of private text out of log messages: the token after an ingest route, and player
 * names. Token removal scans the message as it is. Name removal searches a normalised copy and
 * uses a table of origins to carry the hits back to the original bytes, so text outside a hit
 * keeps its case and punctuation.
 */
#include "foundation/LogRedaction.h"

#include <algorithm>
#include <array>

namespace orvane {

namespace {

constexpr std::array<std::string_view, 2> kTokenRoutes{"/ingest/dink/", "/ingest/connect/"};
constexpr std::string_view kRedacted = "<redacted>";
constexpr std::string_view kPlayer = "<player>";
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The match form of `text`, and for each of its bytes where it began in
// `text` (one more entry for the end).
struct MatchForm {
    std::string text;
    // One entry longer than text, so origin[i + 1] is valid for the last byte too and marks where
    // its source ends.
    std::vector<std::size_t> origin;
};

MatchForm matchForm(std::string_view text) {
    MatchForm form;
    form.text.reserve(text.size());
    form.origin.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        form.origin.push_back(i);
        const char c = text[i];
        if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
            form.text.push_back(' ');
            // Two source bytes became one, so positions in the form and the message now differ:
            // for "a", a non-breaking space and "b" the origins are 0, 1, 3 and 4.
            ++i;
        } else if (c == '_' || c == '-') {
            form.text.push_back(' ');
        } else if (c >= 'A' && c <= 'Z') {
            form.text.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            form.text.push_back(c);
        }
    }
    form.origin.push_back(text.size());
    return form;
}

// Letters, digits and the bytes of other scripts continue a word.
bool continuesWord(char c) {
    // char may be signed, and bytes from 0x80 up would then compare as negative.
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') || byte >= 0x80;
}

// A token ends where a URL or a sentence would go on; anything else counts
// as token, so an unusual token is cut too rather than half left.
bool endsToken(char c) {
    switch (c) {
        case '/':
        case '?':
        case '#':
        case '"':
        case '\'':
        case ' ':
        case '\t':
        case '\n':
        case '\r':
            return true;
        default:
            return false;
    }
}

}  // namespace

std::string playerNameMatchForm(std::string_view name) { return matchForm(name).text; }

std::string redactPlayerNames(std::string_view message, const std::vector<std::string>& names) {
    const auto form = matchForm(message);
    const auto& text = form.text;
    std::vector<const std::string*> longestFirst;
    for (const auto& name : names) {
        // An empty or all-space name is dropped, as it could match the gaps between words.
        if (name.find_first_not_of(' ') != std::string::npos) {
            longestFirst.push_back(&name);
        }
    }
    // A longer name wins over a shorter one inside it.
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const std::string* left, const std::string* right) { return left->size() > right->size(); });
    std::vector<bool> covered(text.size(), false);
    bool found = false;
    for (const auto* name : longestFirst) {
        // Moves on by one byte, not by the name's length, so a rejected hit cannot hide a valid
        // one that overlaps it.
        for (auto at = text.find(*name); at != std::string::npos; at = text.find(*name, at + 1)) {
            const auto end = at + name->size();
            // Both neighbours must be a text edge or a non-word byte: "ann" matches in "ann won"
            // but not in "joanna".
            const bool whole = (at == 0 || !continuesWord(text[at - 1])) && (end == text.size() || !continuesWord(text[end]));
            if (whole && std::none_of(covered.begin() + static_cast<std::ptrdiff_t>(at),
                                      covered.begin() + static_cast<std::ptrdiff_t>(end), [](bool b) { return b; })) {
                std::fill(covered.begin() + static_cast<std::ptrdiff_t>(at),
                          covered.begin() + static_cast<std::ptrdiff_t>(end), true);
                found = true;
            }
        }
    }
    if (!found) {
        return std::string(message);
    }
    std::string result;
    result.reserve(message.size());
    for (std::size_t i = 0; i < text.size();) {
        if (!covered[i]) {
            // The difference is 2 for a non-breaking space, so both of its bytes are copied.
            result.append(message.substr(form.origin[i], form.origin[i + 1] - form.origin[i]));
            ++i;
            continue;
        }
        result.append(kPlayer);
        // A whole run of covered bytes yields one placeholder, so the length of the name does not
        // show.
        while (i < text.size() && covered[i]) {
            ++i;
        }
    }
    return result;
}

std::string redactIngestTokens(std::string_view message) {
    std::string result;
    result.reserve(message.size());
    std::size_t position = 0;
    while (position < message.size()) {
        std::size_t routeEnd = std::string_view::npos;
        std::size_t routeStart = std::string_view::npos;
        for (const auto route : kTokenRoutes) {
            const auto found = message.find(route, position);
            // npos is the largest value, so a route that is not found cannot win, and the earliest
            // one in the message does.
            if (found < routeStart) {
                routeStart = found;
                routeEnd = found + route.size();
            }
        }
        if (routeStart == std::string_view::npos) {
            break;
        }
        // The route itself is kept: in "/ingest/dink/abc?x=1" only "abc" is replaced.
        result.append(message.substr(position, routeEnd - position));
        std::size_t tokenEnd = routeEnd;
        while (tokenEnd < message.size() && !endsToken(message[tokenEnd])) {
            ++tokenEnd;
        }
        // A route with no token after it gets no placeholder.
        if (tokenEnd > routeEnd) {
            result.append(kRedacted);
        }
        // Resumes at the terminator, not past it, so a route that begins with that very slash is
        // still found.
        position = tokenEnd;
    }
    result.append(message.substr(position));
    return result;
}

}  // namespace orvane
