#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvane::arenaassets {

// One synthesised sound, 16-bit mono PCM.
struct ArenaSound {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    // The RIFF/WAVE file.
    std::vector<std::uint8_t> wav() const;
};

// "jad-magic-windup" and "jad-ranged-windup" for "ArenaAssets/sounds".
std::vector<ArenaSound> arenaCueSounds();
// "Glass", "Pop" and "Tink", the stand-ins of the named desktop sounds Linux lacks, for "sounds".
std::vector<ArenaSound> standInSystemSounds();

}  // namespace orvane::arenaassets
