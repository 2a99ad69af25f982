// orvane-arena-assets --out DIR: writes every arena model this project authors as DIR/<name>.glb.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "ArenaGlbWriter.h"
#include "ArenaProjectileModels.h"

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "usage: orvane-arena-assets --out DIR\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: orvane-arena-assets --out DIR\n");
        return 2;
    }
    try {
        std::filesystem::create_directories(out);
        for (const orvane::arenaassets::ArenaModelDescription& model : orvane::arenaassets::allArenaModels()) {
            const std::vector<std::uint8_t> bytes = orvane::arenaassets::ArenaGlbWriter::glb(model);
            const std::filesystem::path file = out / (model.name + ".glb");
            const std::filesystem::path partial = out / (model.name + ".glb.partial");
            {
                std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
                stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
                if (!stream) {
                    throw std::runtime_error("could not write " + partial.string());
                }
            }
            std::filesystem::rename(partial, file);
        }
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "orvane-arena-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
