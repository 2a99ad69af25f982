#include "arena/SoundPlayer.h"

#include <fstream>

#include <gtest/gtest.h>
#include <QByteArray>

#include "support/TempDirectory.h"

namespace orvane::sound_player_tests {
namespace {

// Linux names no system sounds: "Glass" and "Pop" are bundled stand-ins.
TEST(ArenaAudioCuesSoundPlayer, ASystemSoundIsItsBundledStandInAndNothingElse) {
    testing::TempDirectory root;
    std::filesystem::create_directories(root.path() / "sounds");
    std::ofstream(root.path() / "sounds" / "Glass.wav") << "RIFF";
    std::ofstream(root.path() / "Pop.wav") << "RIFF";
    qputenv("ORVANE_RESOURCES", QByteArray::fromStdString(root.path().string()));
    EXPECT_EQ(SoundPlayer::systemSoundFile("Glass"), root.path() / "sounds" / "Glass.wav");
    EXPECT_EQ(SoundPlayer::systemSoundFile("Basso"), std::nullopt);
    // A name can never leave the sounds folder.
    EXPECT_EQ(SoundPlayer::systemSoundFile("../Pop"), std::nullopt);
    EXPECT_EQ(SoundPlayer::systemSoundFile(".."), std::nullopt);
    qunsetenv("ORVANE_RESOURCES");
}

}  // namespace
}  // namespace orvane::sound_player_tests
