#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sim/CueAudioSink.h"

namespace orvane::testing {

// Remembers every sound asked for.
class RecordingCueAudioSink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view name) override { played.emplace_back(name); }
    std::vector<std::string> played;
};

}  // namespace orvane::testing
