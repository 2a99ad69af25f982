/*
 * Turns an attack style into a wind-up sound and hands it to the player callback. A style without
 * a cue or a setting that is switched off ends the call early. Otherwise a sound file under the
 * resource root is preferred, with a named system sound as the fallback.
 */
#include "arena/scene/ArenaAudioCues.h"

#include <array>
#include <system_error>

namespace orvane {

ArenaAudioCues::ArenaAudioCues(const UserDefaults& defaults, std::optional<std::filesystem::path> resourceRoot,
                               Player player)
    : defaults_(defaults), resourceRoot_(std::move(resourceRoot)), player_(std::move(player)) {}

std::optional<ArenaAudioCue> ArenaAudioCues::cue(JadAttackStyle style) {
    switch (style) {
        case JadAttackStyle::magic:
            return ArenaAudioCue::magicWindup;
        case JadAttackStyle::ranged:
            return ArenaAudioCue::rangedWindup;
        case JadAttackStyle::melee:
            break;
    }
    return std::nullopt;
}

std::string_view ArenaAudioCues::resourceName(ArenaAudioCue cue) {
    return cue == ArenaAudioCue::magicWindup ? "jad-magic-windup" : "jad-ranged-windup";
}

std::string_view ArenaAudioCues::systemSoundName(ArenaAudioCue cue) {
    return cue == ArenaAudioCue::magicWindup ? "Glass" : "Pop";
}

void ArenaAudioCues::play(JadAttackStyle style) const {
    const auto styleCue = cue(style);
    if (!styleCue) {
        return;
    }
    // Asked on each call, before the file search, so a muted cue does not touch the disk.
    if (defaults_.boolValue(settingKey) == false) {
        return;
    }
    if (player_) {
        player_(source(*styleCue));
    }
}

// Searches again for each cue played, so a sound file that appears later is picked up without a
// restart.
ArenaAudioSource ArenaAudioCues::source(ArenaAudioCue cue) const {
    if (auto file = cacheSoundURL(cue, resourceRoot_)) {
        return ArenaAudioSource::cache(std::move(*file));
    }
    return ArenaAudioSource::system(std::string(systemSoundName(cue)));
}

std::optional<std::filesystem::path> ArenaAudioCues::cacheSoundURL(
    ArenaAudioCue cue, const std::optional<std::filesystem::path>& resourceRoot) {
    if (!resourceRoot) {
        return std::nullopt;
    }
    static constexpr std::array<std::string_view, 4> extensions{"caf", "m4a", "wav", "aiff"};
    const std::filesystem::path folder = *resourceRoot / "ArenaAssets" / "sounds";
    // The order of the extensions is the preference: with both an m4a and a wav present, the m4a
    // is used.
    for (const std::string_view extension : extensions) {
        std::filesystem::path file = folder / (std::string(resourceName(cue)) + "." + std::string(extension));
        std::error_code error;
        // The overload with an error code returns false instead of throwing when the path can't be
        // examined, so the search goes on to the next extension.
        if (std::filesystem::is_regular_file(file, error)) {
            return file;
        }
    }
    return std::nullopt;
}

}  // namespace orvane
