// orvane-content-build [--sources DIR] --content DIR --out game.db
// Builds the content pack from scratch: public game data (when a sources folder
// is given; the build passes data/game) plus the authored content.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "PackBuild.h"
#include "foundation/CommandLineUsage.h"

namespace {

// Reads the options, has buildContentPack write the whole pack to a temporary file beside the
// target, and renames that file over the target once it is complete. Failures during the build
// arrive as exceptions in one handler, which removes the temporary file and returns 1, so an
// existing pack survives a failed run.
struct Options {
    std::optional<std::filesystem::path> sources;
    std::filesystem::path content;
    std::filesystem::path out;
};

std::optional<Options> parse(const std::vector<std::string>& args) {
    Options options;
    bool haveContent = false;
    bool haveOut = false;
    // Reads the arguments as pairs of option and value. With "--content c --out" the loop sees one
    // pair and stops before the lone third argument, which the size test below then refuses.
    for (std::size_t i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--sources") {
            options.sources = args[i + 1];
        } else if (args[i] == "--content") {
            options.content = args[i + 1];
            haveContent = true;
        } else if (args[i] == "--out") {
            options.out = args[i + 1];
            haveOut = true;
        } else {
            return std::nullopt;
        }
    }
    if (args.size() % 2 != 0 || !haveContent || !haveOut) {
        return std::nullopt;
    }
    // A path that is not a directory counts as no sources at all, so the build goes on with
    // authored content.
    if (options.sources && !std::filesystem::is_directory(*options.sources)) {
        options.sources.reset();
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const orvane::CommandLineUsage usage(
        "Usage: orvane-content-build [--sources DIR] --content DIR --out game.db\n"
        "\n"
        "Builds the content pack from scratch.\n"
        "  --sources DIR   the public game data (the build passes data/game); without\n"
        "                  it, or when DIR is missing, the pack holds authored content only\n"
        "  --content DIR   the authored content (content/ in the repository)\n"
        "  --out FILE      the pack to write; replaced only when the build succeeds\n");
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Tested before parsing, because a lone help option would fail as an incomplete pair.
    if (std::any_of(args.begin(), args.end(), orvane::CommandLineUsage::asksForHelp)) {
        return usage.showHelp();
    }
    const auto options = parse(args);
    if (!options) {
        return usage.refuse("Wrong or missing options");
    }
    // Written beside the target and moved into place, so a failed build never leaves a half pack.
    const std::filesystem::path partial = options->out.string() + ".partial";
    try {
        // Clears what an interrupted run may have left; a file that does not exist is no error
        // here.
        std::filesystem::remove(partial);
        // A bare file name has an empty parent path, for which there is no directory to create.
        if (options->out.has_parent_path()) {
            std::filesystem::create_directories(options->out.parent_path());
        }
        orvane::contentbuild::buildContentPack(options->sources, options->content, partial);
        std::filesystem::rename(partial, options->out);
        fmt::print("built {} ({})\n", options->out.string(),
                   options->sources ? "from " + options->sources->string() : "authored content only");
        return 0;
    } catch (const std::exception& error) {
        // The overload with an error code does not throw for a failed removal, so the original
        // error is still the one printed.
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        fmt::print(stderr, "orvane-content-build: {}\n", error.what());
        return 1;
    }
}
