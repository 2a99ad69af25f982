/*
 * Converts the set of layer bits to and from text. parse() lowers the input and sets one bit for
 * each known word between commas, while summary() joins names with "+", so a summary of several
 * layers cannot be parsed back.
 */
#include "arena/scene/ArenaHarnessLayers.h"

#include <algorithm>
#include <cctype>

namespace orvane {

namespace {

std::string_view harnessLayersTrimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    // A non-blank character exists here, so the search from the end always finds one.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string ArenaHarnessLayers::summary() const {
    std::string text;
    const auto add = [&](int option, std::string_view name) {
        if (contains(option)) {
            text += text.empty() ? "" : "+";
            text += name;
        }
    };
    add(actors, "actors");
    add(projectiles, "projectiles");
    add(feedback, "feedback");
    return text.empty() ? "none" : text;
}

ArenaHarnessLayers ArenaHarnessLayers::parse(std::optional<std::string_view> value) {
    if (!value || harnessLayersTrimmed(*value).empty()) {
        return {all};
    }
    std::string lowered(*value);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Compared untrimmed, yet " none" ends the same way: the loop below ignores it as an unknown
    // word and no bit is set.
    if (lowered == "none") {
        return {0};
    }
    ArenaHarnessLayers layers{0};
    std::string_view rest(lowered);
    while (!rest.empty()) {
        const auto comma = rest.find(',');
        const std::string_view word = harnessLayersTrimmed(rest.substr(0, comma));
        // Without a comma the word was the whole remainder, and emptying rest ends the loop.
        // "Actors, ,feedback" gives 1 | 4 = 5.
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        if (word == "actors") {
            layers.rawValue |= actors;
        } else if (word == "projectiles") {
            layers.rawValue |= projectiles;
        } else if (word == "feedback") {
            layers.rawValue |= feedback;
        }
    }
    return layers;
}

}  // namespace orvane
