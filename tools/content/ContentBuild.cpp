// orvane-content-build [--sources DIR] --content DIR --out game.db
// Builds the content pack from scratch: public game data (when a sources folder
// is given or ../shared/data exists) plus the authored content.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "PackBuilder.h"
#include "PackTables.h"
#include "storage/content/ContentPackSchema.h"

namespace {

struct Options {
    std::optional<std::filesystem::path> sources;
    std::filesystem::path content;
    std::filesystem::path out;
};

std::optional<Options> parse(const std::vector<std::string>& args) {
    Options options;
    bool haveContent = false;
    bool haveOut = false;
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
    if (!options.sources && std::filesystem::is_directory("../shared/data")) {
        options.sources = "../shared/data";
    }
    if (options.sources && !std::filesystem::is_directory(*options.sources)) {
        options.sources.reset();
    }
    return options;
}

std::string utcNow() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

void build(const Options& options, const std::filesystem::path& file) {
    using namespace orvane::contentbuild;
    PackBuilder pack(file);
    pack.connection().execute(orvane::ContentPackSchema::sql());
    // Bosses found by a name in the extra terms outrank items that only share a word.
    pack.connection().execute("INSERT INTO search_index (search_index, rank) VALUES ('rank', 'bm25(0, 0, 1, 2)')");
    const SourceData data(options.sources);
    const AuthoredContent content(options.content);
    buildItemTables(pack, data, content);
    buildBossTables(pack, data, content);
    buildProgressTables(pack, data, content);
    buildTeachingTables(pack, data);
    buildAuthoredTables(pack, content);
    buildXPTable(pack);
    pack.attribute("xp_table", "computed from the game's experience formula", "-", "", "");
    pack.setMeta("schema_version", orvane::ContentPackSchema::version);
    pack.setMeta("generated_at", utcNow());
    pack.setMeta("grave_minutes", "15");
    pack.setMeta("built_from", data.present() ? "public game data and authored content" : "authored content only");
    pack.commit();
    pack.connection().execute("INSERT INTO search_index (search_index) VALUES ('optimize'); VACUUM");
}

}  // namespace

int main(int argc, char** argv) {
    const auto options = parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::fputs("usage: orvane-content-build [--sources DIR] --content DIR --out game.db\n", stderr);
        return 2;
    }
    // Written beside the target and moved into place, so a failed build never leaves a half pack.
    const std::filesystem::path partial = options->out.string() + ".partial";
    try {
        std::filesystem::remove(partial);
        if (options->out.has_parent_path()) {
            std::filesystem::create_directories(options->out.parent_path());
        }
        build(*options, partial);
        std::filesystem::rename(partial, options->out);
        fmt::print("built {} ({})\n", options->out.string(),
                   options->sources ? "from " + options->sources->string() : "authored content only");
        return 0;
    } catch (const std::exception& error) {
        std::error_code ignored;
        std::filesystem::remove(partial, ignored);
        fmt::print(stderr, "orvane-content-build: {}\n", error.what());
        return 1;
    }
}
