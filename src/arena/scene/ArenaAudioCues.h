#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/UserDefaults.h"
#include "sim/JadAttackStyle.h"

namespace orvane {

// Where a cue's sound comes from: a bundled file, or a named system sound.
struct ArenaAudioSource {
    enum class Kind { file, system };
    Kind kind = Kind::system;
    std::filesystem::path file;
    std::string systemName;

    static ArenaAudioSource cache(std::filesystem::path file) { return {Kind::file, std::move(file), {}}; }
    static ArenaAudioSource system(std::string name) { return {Kind::system, {}, std::move(name)}; }
    friend bool operator==(const ArenaAudioSource&, const ArenaAudioSource&) = default;
};

enum class ArenaAudioCue { magicWindup, rangedWindup };

// Plays the wind-up sound of a magic or ranged attack cue while the arena
// owns cue audio. The setting "orvane.trainer.audioCues" is read at every
// cue: only a stored boolean false silences it. Nothing is remembered, so a
// changed sound file takes effect at the next cue.
class ArenaAudioCues {
public:
    using Player = std::function<void(const ArenaAudioSource&)>;
    static constexpr std::string_view settingKey = "orvane.trainer.audioCues";

    // `resourceRoot` holds "ArenaAssets/sounds"; none means no bundled files.
    // The defaults must outlive this object.
    ArenaAudioCues(const UserDefaults& defaults, std::optional<std::filesystem::path> resourceRoot, Player player);

    // Melee has no cue and is never heard.
    void play(JadAttackStyle style) const;
    ArenaAudioSource source(ArenaAudioCue cue) const;

    static std::optional<ArenaAudioCue> cue(JadAttackStyle style);
    static std::string_view resourceName(ArenaAudioCue cue);
    static std::string_view systemSoundName(ArenaAudioCue cue);
    // The cue's file under "ArenaAssets/sounds", trying caf, m4a, wav and aiff in that order.
    static std::optional<std::filesystem::path> cacheSoundURL(ArenaAudioCue cue,
                                                              const std::optional<std::filesystem::path>& resourceRoot);

private:
    const UserDefaults& defaults_;
    std::optional<std::filesystem::path> resourceRoot_;
    Player player_;
};

}  // namespace orvane
