/*
 * Checks which sound a windup cue resolves to and when it is played. The fixture supplies the
 * stored settings, a temporary resource folder and a play callback that only records its source,
 * so no audio is needed. A cue takes a bundled file if there is one and a named system sound
 * otherwise.
 */
#include "arena/scene/ArenaAudioCues.h"

#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "support/TempDirectory.h"

namespace orvane::arena_audio_cues_tests {
namespace {

class ArenaAudioCuesPlayer : public ::testing::Test {
protected:
    // The callback writes into the fixture's list, so a player must not outlive the fixture. The
    // root is optional: without it there are no bundled files, and the system sounds are left.
    ArenaAudioCues cues(std::optional<std::filesystem::path> root) {
        return ArenaAudioCues(defaults, std::move(root),
                              [this](const ArenaAudioSource& source) { played.push_back(source); });
    }
    void addSound(const std::string& file) {
        std::filesystem::create_directories(root.path() / "ArenaAssets" / "sounds");
        std::ofstream(root.path() / "ArenaAssets" / "sounds" / file) << "RIFF";
    }

    UserDefaults defaults;
    testing::TempDirectory root;
    std::vector<ArenaAudioSource> played;
};

TEST_F(ArenaAudioCuesPlayer, OnlyAStoredBooleanFalseSilencesTheCues) {
    const ArenaAudioCues player = cues(std::nullopt);
    player.play(JadAttackStyle::ranged);
    EXPECT_EQ(played, std::vector<ArenaAudioSource>{ArenaAudioSource::system("Pop")});

    // The same player obeys a setting stored after it was made, so the setting counts at each play
    // and not at construction. Both calls are silent and the count stays at 1.
    defaults.setValue(ArenaAudioCues::settingKey, false);
    player.play(JadAttackStyle::ranged);
    player.play(JadAttackStyle::magic);
    EXPECT_EQ(played.size(), 1u);

    // A string is not a boolean, even when it reads "false", so this cue plays and the count goes
    // to 2.
    defaults.setValue(ArenaAudioCues::settingKey, "false");
    player.play(JadAttackStyle::magic);
    EXPECT_EQ(played.size(), 2u);

    defaults.setValue(ArenaAudioCues::settingKey, true);
    // Melee has no cue: the count stays at 2 with the setting stored as true and also with no
    // setting at all.
    player.play(JadAttackStyle::melee);
    defaults.remove(ArenaAudioCues::settingKey);
    player.play(JadAttackStyle::melee);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(ArenaAudioCuesPlayer, BundledFilesAreTriedCafThenM4aThenWavThenAiff) {
    const ArenaAudioCues player = cues(root.path());
    // The sounds folder does not exist yet. Later steps add files and ask the same player again,
    // so a fallback must not be remembered.
    EXPECT_EQ(player.source(ArenaAudioCue::magicWindup), ArenaAudioSource::system("Glass"));
    EXPECT_EQ(player.source(ArenaAudioCue::rangedWindup), ArenaAudioSource::system("Pop"));
    const std::filesystem::path sounds = root.path() / "ArenaAssets" / "sounds";
    addSound("jad-magic-windup.aiff");
    EXPECT_EQ(player.source(ArenaAudioCue::magicWindup), ArenaAudioSource::cache(sounds / "jad-magic-windup.aiff"));
    // Both files are added before the next check, so m4a has to win over wav and aiff lying beside
    // it.
    addSound("jad-magic-windup.wav");
    addSound("jad-magic-windup.m4a");
    EXPECT_EQ(player.source(ArenaAudioCue::magicWindup), ArenaAudioSource::cache(sounds / "jad-magic-windup.m4a"));
    addSound("jad-magic-windup.caf");
    EXPECT_EQ(player.source(ArenaAudioCue::magicWindup), ArenaAudioSource::cache(sounds / "jad-magic-windup.caf"));
    // Other names and extensions are not matched.
    addSound("jad-ranged-windup.mp3");
    // Only the capital letter is wrong here, so the name must match by case as well.
    addSound("Jad-ranged-windup.wav");
    EXPECT_EQ(player.source(ArenaAudioCue::rangedWindup), ArenaAudioSource::system("Pop"));
}

TEST_F(ArenaAudioCuesPlayer, TwoCuesOfOneStylePlayTwice) {
    addSound("jad-ranged-windup.wav");
    const ArenaAudioCues player = cues(root.path());
    player.play(JadAttackStyle::ranged);
    // The second cue is neither merged with the first nor dropped, though both resolve to the same
    // file.
    player.play(JadAttackStyle::ranged);
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0], played[1]);
    EXPECT_EQ(played[0].kind, ArenaAudioSource::Kind::file);
}

}  // namespace
}  // namespace orvane::arena_audio_cues_tests
