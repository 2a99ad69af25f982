#pragma once

#include <string_view>

namespace orvane {

// Plays the short alert sound of an attack cue ("Glass" for magic, "Pop"
// otherwise). A sink that lacks a sound skips it silently.
class CueAudioSink {
public:
    virtual ~CueAudioSink() = default;
    virtual void playAlertSound(std::string_view name) = 0;
};

}  // namespace orvane
