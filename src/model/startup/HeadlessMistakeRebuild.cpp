/*
 * Rebuilds the stored mistake events of an existing player store from the command line. The folder
 * is checked read-only first, then the mistake kinds are read from the content pack, and only
 * after both succeed is the store opened for real. The rebuild's own counts are printed, followed
 * by a tally read back from the store. A refusal or an exception ends with a message on the error
 * stream and exit code 1.
 */
#include "model/startup/HeadlessMistakeRebuild.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <vector>

#include "features/mistakes/MistakeDetectorDerivation.h"
#include "storage/content/SQLiteGameDatabase.h"
#include "storage/player/MistakeEventStore.h"
#include "storage/player/SQLitePlayerDatabase.h"
#include "storage/sqlite/Connection.h"

namespace orvane {

namespace {

constexpr const char* kRebuildStoreFile = "player.db";

// Whether the file is a player store this application made: opened read-only
// so that a foreign database is never migrated into one of ours.
bool rebuildFolderHoldsOurStore(const std::filesystem::path& file) {
    // A file that is not a database, or has no `schema_migrations` table, makes the open or the
    // query throw, and that simply counts as a no.
    try {
        sqlite::Connection db(file, sqlite::Connection::Mode::ReadOnly, "rebuild check");
        auto migrations = db.prepare("SELECT COUNT(*) FROM schema_migrations WHERE identifier = 'v1'");
        // Exactly one "v1" row is required. A table of that name without the row gives a count of
        // 0 and is refused.
        return migrations.step() && migrations.int64(0) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<MistakeKindDef> rebuildShippedKinds(const BundledResources& resources) {
    const auto pack = resources.find("game.db");
    // A missing pack gives an empty list, so the caller handles it in the same way as a pack
    // without kinds.
    if (!pack) {
        return {};
    }
    return SQLiteGameDatabase(*pack, SQLiteGameDatabase::supportedSchemaVersion).fetchMistakeKinds();
}

}  // namespace

std::optional<std::string> HeadlessMistakeRebuild::folderProblem(const std::filesystem::path& dataDirectory) {
    // The overloads with an error code return false on a file system error instead of throwing.
    // That matters because `run` calls this method outside its try block.
    std::error_code ignored;
    if (!std::filesystem::is_directory(dataDirectory, ignored)) {
        return "No data folder at " + dataDirectory.string();
    }
    const auto file = dataDirectory / kRebuildStoreFile;
    // The cheap file test comes first, so the database is opened only when a regular file is
    // there.
    if (!std::filesystem::is_regular_file(file, ignored) || !rebuildFolderHoldsOurStore(file)) {
        return dataDirectory.string() + " holds no player database of this application";
    }
    return std::nullopt;
}

int HeadlessMistakeRebuild::run(const std::filesystem::path& dataDirectory, const std::optional<std::string>& profileID,
                                const BundledResources& resources, std::ostream& out, std::ostream& err) {
    if (const auto problem = folderProblem(dataDirectory)) {
        err << *problem << "\n";
        return 1;
    }
    try {
        const auto kinds = rebuildShippedKinds(resources);
        // Stops before the player store is opened, so a missing or empty pack leaves the stored
        // events as they were.
        if (kinds.empty()) {
            err << "No mistake kinds are shipped in the content pack: nothing was rebuilt\n";
            return 1;
        }
        auto store = SQLitePlayerDatabase::openDefault(std::chrono::system_clock::now(), dataDirectory);
        std::vector<std::string> profileIDs;
        for (const auto& profile : store->fetchProfiles()) {
            // Without a requested id each stored profile is collected; with one, only the matching
            // profile.
            if (!profileID || profile.id == *profileID) {
                profileIDs.push_back(profile.id);
            }
        }
        // Only a requested id that matches nothing is an error. A store without profiles passes
        // when no id was given, and its tally prints "none".
        if (profileID && profileIDs.empty()) {
            err << "No profile with the id " << *profileID << "\n";
            return 1;
        }
        MistakeEventStore& events = *store;
        const auto summary = events.rebuildMistakeEvents(profileID, kinds, MistakeDetectorDerivation());
        out << "attemptsProcessed: " << summary.attemptsProcessed << "\n";
        out << "drillsProcessed: " << summary.drillsProcessed << "\n";
        out << "eventsUpserted: " << summary.eventsUpserted << "\n";
        std::map<std::string, std::int64_t> perKind;
        for (const auto& id : profileIDs) {
            // Counts what the store holds after the rebuild, which need not equal the number
            // upserted. The tally runs across the chosen profiles: two events of a kind in one and
            // three in another give 5.
            for (const auto& event :
                 events.fetchMistakeEvents(id, std::nullopt, std::numeric_limits<std::int64_t>::max())) {
                ++perKind[event.kindID];
            }
        }
        out << "stored events by kind:" << (perKind.empty() ? " none" : "") << "\n";
        // The map is ordered by key, so the lines come out sorted by kind id and two runs can be
        // compared.
        for (const auto& [kind, count] : perKind) {
            out << kind << ": " << count << "\n";
        }
    } catch (const std::exception& error) {
        // Lines already printed stay on `out`: if reading the events back fails, the three rebuild
        // counts have been written and the exit code is still 1.
        err << "Could not rebuild the mistake events: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace orvane
