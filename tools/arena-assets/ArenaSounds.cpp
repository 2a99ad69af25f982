/*
 * Builds short sounds from formulas and packs them as WAV bytes. Each sound is a lambda from time
 * to amplitude, which synthesise samples into 16-bit values; soundEdges is multiplied into the
 * formula to fade its ends. wav() then turns a finished ArenaSound into a 44-byte header followed
 * by the samples. No clock or random device is read, so the noise repeats from run to run.
 */
#include "ArenaSounds.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace orvane::arenaassets {

namespace {

constexpr int soundRate = 44100;

// Samples of a mono signal over `seconds`, given as a function of time in
// seconds to a value in −1…1, clipped and scaled to 16 bits.
ArenaSound synthesise(std::string name, double seconds, const std::function<double(double)>& signal) {
    ArenaSound sound{std::move(name), soundRate, {}};
    // Cut to whole samples: 0.5 s at 44100 Hz gives 22050, the last one taken just before t = 0.5.
    const int count = static_cast<int>(seconds * soundRate);
    sound.samples.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Clamping before scaling keeps the result within ±32000, inside the 16-bit range, even
        // where a formula overshoots 1.
        const double value = std::clamp(signal(static_cast<double>(i) / soundRate), -1.0, 1.0);
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(value * 32000.0)));
    }
    return sound;
}

// A short fade at both ends, so no sound starts or stops with a click.
double soundEdges(double t, double seconds) {
    // Ramps of 5 ms: t = 0 gives 0 and t = 0.0025 gives 0.5. The length passed in must be the one
    // given to synthesise, or the closing ramp lands in the wrong place.
    const double fade = 0.005;
    return std::min({1.0, t / fade, (seconds - t) / fade});
}

// Repeatable noise in −1…1.
double soundNoise(std::uint32_t& state) {
    // Relies on unsigned arithmetic wrapping at 2^32. The upper 24 bits divided by 2^23 run from 0
    // to just under 2, so the result can be −1 but not 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    // Lowest byte first: 44100 is 0xAC44 and becomes 44 AC 00 00 in four bytes. More than four
    // bytes would shift by 32, which is undefined.
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu));
    }
}

}  // namespace

std::vector<std::uint8_t> ArenaSound::wav() const {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes, hence 36 and not 44: 22050 samples make
    // 44100 data bytes and a size of 44136.
    appendLittleEndian(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    appendLittleEndian(out, 16, 4);
    appendLittleEndian(out, 1, 2);  // PCM
    appendLittleEndian(out, 1, 2);  // mono
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
    // Bytes per second, then bytes per sample and bits per sample; all three follow from 16-bit
    // mono and must change together.
    appendLittleEndian(out, static_cast<std::uint32_t>(sampleRate * 2), 4);
    appendLittleEndian(out, 2, 2);
    appendLittleEndian(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    appendLittleEndian(out, dataBytes, 4);
    for (const std::int16_t sample : samples) {
        appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

std::vector<ArenaSound> arenaCueSounds() {
    constexpr double pi = std::numbers::pi;
    // Magic: a bright sweep rising from 320 to 960 Hz with a shimmering fifth.
    const double magicSeconds = 0.5;
    ArenaSound magic = synthesise("jad-magic-windup", magicSeconds, [=](double t) {
        // The sweep gains 1280 Hz per second. The phase is the integral of the frequency, hence
        // the half on the squared term; multiplying the moving frequency by t would overshoot 960
        // Hz.
        const double k = (960.0 - 320.0) / magicSeconds;
        const double phase = 2 * pi * (320.0 * t + k * t * t / 2);
        // Rises over 0.25 s, holds until 0.35 s, then decays to about 0.17 by the end.
        const double swell = std::min(1.0, t / 0.25) * std::exp(-std::max(0.0, t - 0.35) * 12.0);
        const double tremolo = 0.75 + 0.25 * std::sin(2 * pi * 18.0 * t);
        return soundEdges(t, magicSeconds) * swell * tremolo * (0.55 * std::sin(phase) + 0.25 * std::sin(1.5 * phase));
    });
    // Ranged: a low creak falling from 190 to 95 Hz, then a dry knock.
    const double rangedSeconds = 0.42;
    // The fixed seed makes the knock the same on every run. It is captured by reference, so copies
    // of the lambda advance one shared state, and only from 0.3 s on.
    std::uint32_t noise = 7;
    ArenaSound ranged = synthesise("jad-ranged-windup", rangedSeconds, [=, &noise](double t) mutable {
        const double k = (95.0 - 190.0) / 0.3;
        const double phase = 2 * pi * (190.0 * t + k * t * t / 2);
        const double creak = t < 0.3 ? 0.5 * (std::sin(phase) > 0 ? 1.0 : -1.0) * std::min(1.0, t / 0.05) : 0.0;
        // Noise and tone can add up to more than 1 just after the knock starts; the clamp in
        // synthesise cuts that.
        const double knock =
            t >= 0.3 ? std::exp(-(t - 0.3) * 40.0) * (0.7 * soundNoise(noise) + 0.5 * std::sin(2 * pi * 140.0 * t))
                     : 0.0;
        return soundEdges(t, rangedSeconds) * (0.6 * creak + knock);
    });
    return {magic, ranged};
}

std::vector<ArenaSound> standInSystemSounds() {
    constexpr double pi = std::numbers::pi;
    const double glassSeconds = 0.6;
    ArenaSound glass = synthesise("Glass", glassSeconds, [=](double t) {
        const double ring = std::exp(-t * 7.0);
        return soundEdges(t, glassSeconds) * ring *
               (0.45 * std::sin(2 * pi * 1760.0 * t) + 0.25 * std::sin(2 * pi * 2640.0 * t) +
                0.12 * std::sin(2 * pi * 4230.0 * t));
    });
    const double popSeconds = 0.09;
    ArenaSound pop = synthesise("Pop", popSeconds, [=](double t) {
        // The frequency is the derivative, 620 − 4800t, so the pitch drops from 620 to 188 Hz over
        // 0.09 s.
        const double phase = 2 * pi * (620.0 * t - 2400.0 * t * t);
        return soundEdges(t, popSeconds) * std::exp(-t * 35.0) * 0.8 * std::sin(phase);
    });
    // Tink: a short, bright click for the flick metronome's beat.
    const double tinkSeconds = 0.05;
    ArenaSound tink = synthesise("Tink", tinkSeconds, [=](double t) {
        return soundEdges(t, tinkSeconds) * std::exp(-t * 90.0) *
               (0.55 * std::sin(2 * pi * 2900.0 * t) + 0.2 * std::sin(2 * pi * 5800.0 * t));
    });
    return {glass, pop, tink};
}

}  // namespace orvane::arenaassets
