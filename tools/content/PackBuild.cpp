/*
 * Builds a pack in a single run: the schema first, then the table builders, then the money rules,
 * and last the metadata and the commit. The builders share one PackBuilder and its open
 * transaction, so later ones can look up rows that earlier ones inserted. A failure before the
 * commit leaves the transaction uncommitted. Index optimization, the stored short-prefix lists and
 * compaction follow the commit, in that order.
 */
#include "PackBuild.h"

#include <chrono>
#include <stdexcept>

#include <fmt/chrono.h>
#include <fmt/core.h>

#include "MoneyMethodContentRules.h"
#include "PackBuilder.h"
#include "PackTables.h"
#include "storage/content/ContentPackSchema.h"
#include "storage/content/ShortPrefixSearch.h"

namespace orvane::contentbuild {

namespace {

std::string utcNow() {
    // Rounding down to whole seconds keeps fractional digits out of the seconds field.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

}  // namespace

void buildContentPack(const std::optional<std::filesystem::path>& sources, const std::filesystem::path& contentFolder,
                      const std::filesystem::path& file) {
    PackBuilder pack(file);
    pack.connection().execute(orvane::ContentPackSchema::sql());
    // Bosses found by a name in the extra terms outrank items that only share a word.
    pack.connection().execute("INSERT INTO search_index (search_index, rank) VALUES ('rank', 'bm25(0, 0, 1, 2)')");
    const SourceData data(sources);
    const AuthoredContent content(contentFolder);
    buildItemTables(pack, data, content);
    buildSupplyIcons(pack, content);
    buildBossTables(pack, data, content);
    buildProgressTables(pack, data, content);
    buildTeachingTables(pack, data, content);
    buildAuthoredTables(pack, content);
    buildDrillScenarios(pack, content);
    // Must follow buildDrillScenarios, whose rows the kinds' drill slugs are checked against.
    buildMistakeKinds(pack, content);
    buildXPTable(pack);
    pack.attribute("xp_table", "computed from the game's experience formula", "-", "", "");
    // The rules read through the builder's own connection, because the rows are not committed yet
    // and another connection would not see them.
    if (const auto problems = MoneyMethodContentRules::problems(pack.connection()); !problems.empty()) {
        // All problems go into one message, so an author can correct them together instead of one
        // per build.
        std::string text = "The money-making methods break the pack's rules:";
        for (const auto& problem : problems) {
            text += "\n  " + problem;
        }
        throw std::runtime_error(text);
    }
    pack.setMeta("schema_version", orvane::ContentPackSchema::version);
    pack.setMeta("generated_at", utcNow());
    pack.setMeta("grave_minutes", "15");
    pack.setMeta("built_from", data.present() ? "public game data and authored content" : "authored content only");
    // The commit has to come before the VACUUM below, which SQLite refuses inside a transaction.
    pack.commit();
    pack.connection().execute("INSERT INTO search_index (search_index) VALUES ('optimize')");
    // Ranked over the finished index, so each stored list is what a live search would answer.
    orvane::ShortPrefixSearch::build(pack.connection());
    pack.connection().execute("VACUUM");
}

}  // namespace orvane::contentbuild
