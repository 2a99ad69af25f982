// orvane-arena-assets --out DIR [--ui DIR] [--sounds DIR] [--stand-in-sounds DIR]: writes every
// arena model this project authors as DIR/<name>.glb, and with the other
// options its interface sprites (<group>/<name>.png, plus the empty
// "tileMarkers" folder), its cue sounds and the stand-ins of the desktop's named sounds.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ArenaGlbWriter.h"
#include "ArenaPanelSprites.h"
#include "ArenaProjectileModels.h"
#include "ArenaSounds.h"
#include "ArenaUiSprites.h"

namespace {

constexpr const char* assetsUsage =
    "usage: orvane-arena-assets --out DIR [--ui DIR] [--sounds DIR] [--stand-in-sounds DIR]\n";

// Written beside the file and renamed over it, so a reader never sees half a file.
void writeAssetFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    // A sprite's group folder comes into being here with its first file; a folder that already
    // exists is left as it is.
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::path partial = file;
    // Appending to the path keeps the partial file in the same folder, for example
    // "yt-mejkot.glb.partial", so the rename below stays within one file system.
    partial += ".partial";
    {
        // The inner block destroys the stream, and so closes the file, before the rename; Windows
        // can refuse to rename a file that is still open. Truncating clears what an interrupted
        // run may have left under this name.
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also ends up here, because writing to an unopened stream sets its fail
        // state. The throw skips the rename, so an earlier finished file keeps its contents.
        if (!stream) {
            throw std::runtime_error("could not write " + partial.string());
        }
    }
    std::filesystem::rename(partial, file);
}

}  // namespace

// Exit codes: 0 when the files were written, 1 when writing or building failed, 2 when the command
// line was wrong.
int main(int argc, char** argv) {
    std::filesystem::path out;
    std::filesystem::path ui;
    std::filesystem::path sounds;
    std::filesystem::path standInSounds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option(argv[i]);
        std::filesystem::path* target = option == "--out"               ? &out
                                        : option == "--ui"              ? &ui
                                        : option == "--sounds"          ? &sounds
                                        : option == "--stand-in-sounds" ? &standInSounds
                                                                        : nullptr;
        // Refuses an unknown option, an option at the end with no value, and a repeated one such
        // as "--out a --out b", where the path is already filled.
        if (target == nullptr || i + 1 >= argc || !target->empty()) {
            std::fprintf(stderr, "%s", assetsUsage);
            return 2;
        }
        *target = argv[++i];
    }
    // The model folder is required even when the caller wants just sprites or sounds.
    if (out.empty()) {
        std::fprintf(stderr, "%s", assetsUsage);
        return 2;
    }
    // The first failure ends the run with code 1; files already renamed into place stay there.
    try {
        std::filesystem::create_directories(out);
        for (const orvane::arenaassets::ArenaModelDescription& model : orvane::arenaassets::allArenaModels()) {
            writeAssetFile(out / (model.name + ".glb"), orvane::arenaassets::ArenaGlbWriter::glb(model));
        }
        if (!ui.empty()) {
            for (const orvane::arenaassets::ArenaUiSprite& sprite : orvane::arenaassets::allArenaUiSprites()) {
                writeAssetFile(ui / sprite.group / (sprite.name + ".png"), sprite.png());
            }
            // These go into the same tree after the sprites above, so a panel sprite with the same
            // group and name would replace the earlier file.
            for (const orvane::arenaassets::ArenaUiSprite& sprite : orvane::arenaassets::allArenaPanelSprites()) {
                writeAssetFile(ui / sprite.group / (sprite.name + ".png"), sprite.png());
            }
            // No file is written into this folder here, so writeAssetFile would not create it.
            std::filesystem::create_directories(ui / "tileMarkers");
        }
        if (!sounds.empty()) {
            for (const orvane::arenaassets::ArenaSound& sound : orvane::arenaassets::arenaCueSounds()) {
                writeAssetFile(sounds / (sound.name + ".wav"), sound.wav());
            }
        }
        if (!standInSounds.empty()) {
            for (const orvane::arenaassets::ArenaSound& sound : orvane::arenaassets::standInSystemSounds()) {
                writeAssetFile(standInSounds / (sound.name + ".wav"), sound.wav());
            }
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orvane-arena-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
