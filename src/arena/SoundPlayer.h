#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <QObject>

#include "arena/scene/ArenaAudioCues.h"
#include "sim/CueAudioSink.h"

class QSoundEffect;

namespace orvane {

// Plays the arena's cue sounds: WAV files through a small pool of sound
// effects, other formats through a media player (silence when the backend
// cannot decode them). Linux has no named system sounds, so a system sound
// is the bundled stand-in "sounds/<name>.wav". Also the session's own cue
// sink, for the drills the arena does not voice. GUI thread only.
class SoundPlayer final : public QObject, public CueAudioSink {
    Q_OBJECT
public:
    static constexpr int poolSize = 4;

    explicit SoundPlayer(QObject* parent = nullptr);
    ~SoundPlayer() override;

    void play(const ArenaAudioSource& source);
    void playFile(const std::filesystem::path& file);
    // Nothing happens for a name without a stand-in.
    void playSystem(std::string_view name);
    void playAlertSound(std::string_view name) override { playSystem(name); }

    // The stand-in file of a system sound, when bundled.
    static std::optional<std::filesystem::path> systemSoundFile(std::string_view name);

private:
    // Effects still playing stay alive until they finish.
    std::vector<QSoundEffect*> effects_;
};

}  // namespace orvane
