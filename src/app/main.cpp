/*
 * Turns the command line into either a window run or one of four headless runs: rebuilding
 * mistakes, the Today read-outs, the bootstrap report, or a plain open-and-report of the player
 * database. Parsing finishes, combination checks included, before anything is started, so a
 * refused command line touches no data folder. The headless runs first pass through a shared stage
 * that claims the folder and then starts its log, and that order matters because a refused claim
 * must end the program before anything is written there. Exit status 1 marks a folder or database
 * problem in this function, and the run functions supply their own status.
 */
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "app/ApplicationEntry.h"
#include "app/SingleInstanceGuard.h"
#include "foundation/AppIdentity.h"
#include "foundation/AppLog.h"
#include "foundation/AppPaths.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/LocatedBundledResources.h"
#include "model/startup/HeadlessBootstrap.h"
#include "model/startup/HeadlessMistakeRebuild.h"
#include "model/startup/HeadlessToday.h"
#include "storage/player/PlayerDatabaseMigrations.h"
#include "storage/player/SQLitePlayerDatabase.h"

namespace {

// What parseOptions understood. The optional fields tell "not given" apart from a given value,
// which the combination checks rely on. When mistake is set the other fields may be half filled,
// so main looks at it first.
struct Options {
    std::optional<std::filesystem::path> dataDirectory;
    bool headless = false;
    bool bootstrap = false;
    bool rebuildMistakes = false;
    bool today = false;
    // Stays empty unless --now was given, and that emptiness is handed on to HeadlessToday::run as
    // it is.
    std::optional<orvane::Instant> now;
    std::optional<std::string> profileID;
    bool preview = false;
    bool showHelp = false;
    bool verbose = false;
    // The first problem found, worded for the user. Having a value both ends the parsing loop and
    // switches off each later check, so one message is reported and never overwritten.
    std::optional<std::string> mistake;
};

// Built on the first call and kept until exit, so the returned reference stays valid for callers.
// An option added to parseOptions needs its line in this text as well, since nothing ties the two
// together.
const orvane::CommandLineUsage& usage() {
    static const orvane::CommandLineUsage text(
        "Usage: orvane-rs [--preview] [--data-dir DIR] [--verbose]\n"
        "       orvane-rs --headless [--bootstrap] [--data-dir DIR]\n"
        "       orvane-rs --headless --rebuild-mistakes --data-dir DIR [--profile ID]\n"
        "       orvane-rs --headless --today --data-dir DIR [--now ISO-8601]\n"
        "\n"
        "  --data-dir DIR   keep the player database in DIR instead of the default\n"
        "                   ($ORVANE_DATA_DIR, else ~/.local/share/OrvaneRS)\n"
        "  --preview        show the window with sample data; nothing is stored\n"
        "  --headless       open the player database without a window and report it\n"
        "  --bootstrap      with --headless: start up and print what was loaded\n"
        "  --rebuild-mistakes\n"
        "                   with --headless: derive the stored mistake events again\n"
        "                   and print them by kind\n"
        "  --profile ID     with --rebuild-mistakes: only that profile\n"
        "  --today          with --headless: start up and print the Today read-outs\n"
        "                   as JSON (no network, no plug-in port)\n"
        "  --now TIME       with --today: read them at TIME (UTC, as\n"
        "                   2026-01-05T08:00:00Z) instead of the wall clock; start-up\n"
        "                   writes are stamped with it, so use a copy of your folder\n"
        "  --verbose        also write the log's warnings and errors to standard error\n"
        "                   (they always go to the data folder's Logs/orvane-rs.log)\n"
        "  -h, --help       show this help\n");
    return text;
}

// Works in two passes: the loop reads the arguments one by one, then the checks below look at
// combinations. Because combinations wait for the whole line, order does not matter: "--bootstrap
// --headless" is as good as "--headless --bootstrap". A repeated option with a value keeps the
// last one.
Options parseOptions(int argc, char** argv) {
    Options options;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc && !options.mistake; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data-dir") {
            // The bounds test must come first, as it keeps argv[i + 1] from being read past the
            // last argument. An empty value, as an unset shell variable in quotes gives, is
            // refused like a missing one.
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                options.mistake = "--data-dir needs a folder";
            } else {
                // The increment consumes the value, so the loop does not go on to read the folder
                // as an option.
                options.dataDirectory = std::filesystem::path(argv[++i]);
            }
        } else if (argument.rfind("--data-dir=", 0) == 0) {
            if (argument.size() == 11) {
                options.mistake = "--data-dir needs a folder";
            } else {
                options.dataDirectory = std::filesystem::path(std::string(argument.substr(11)));
            }
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--bootstrap") {
            options.bootstrap = true;
        } else if (argument == "--today") {
            options.today = true;
        } else if (argument == "--now") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                options.mistake = "--now needs a time";
            } else if (const auto parsed = orvane::HeadlessToday::parseNow(argv[++i])) {
                options.now = parsed;
            } else {
                options.mistake = "--now needs a UTC time such as 2026-01-05T08:00:00Z, not " + std::string(argv[i]);
            }
        } else if (argument == "--rebuild-mistakes") {
            options.rebuildMistakes = true;
        } else if (argument == "--profile") {
            if (i + 1 >= argc || std::string_view(argv[i + 1]).empty()) {
                options.mistake = "--profile needs an id";
            } else {
                options.profileID = std::string(argv[++i]);
            }
        } else if (argument == "--preview") {
            options.preview = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (orvane::CommandLineUsage::asksForHelp(argument)) {
            options.showHelp = true;
        } else {
            options.mistake = "Unknown option: " + std::string(argument);
        }
    }
    // From here on each check begins with !options.mistake, which makes their order the priority
    // of the messages. With "--today --bootstrap" alone, the missing --headless is reported for
    // --bootstrap and the clash between the two is not mentioned.
    if (!options.mistake && options.bootstrap && !options.headless) {
        options.mistake = "--bootstrap needs --headless";
    }
    if (!options.mistake && options.rebuildMistakes && !options.headless) {
        options.mistake = "--rebuild-mistakes needs --headless";
    }
    if (!options.mistake && options.rebuildMistakes && options.bootstrap) {
        options.mistake = "--rebuild-mistakes and --bootstrap are separate checks";
    }
    if (!options.mistake && options.today && !options.headless) {
        options.mistake = "--today needs --headless";
    }
    if (!options.mistake && options.today && (options.bootstrap || options.rebuildMistakes)) {
        options.mistake = "--today is a check of its own";
    }
    // main relies on this pair of requirements, here for --today and below for --rebuild-mistakes:
    // the rebuild path dereferences dataDirectory without testing it again.
    if (!options.mistake && options.today && !options.dataDirectory) {
        options.mistake = "--today needs --data-dir";
    }
    if (!options.mistake && options.now && !options.today) {
        options.mistake = "--now needs --today";
    }
    if (!options.mistake && options.rebuildMistakes && !options.dataDirectory) {
        options.mistake = "--rebuild-mistakes needs --data-dir";
    }
    if (!options.mistake && options.profileID && !options.rebuildMistakes) {
        options.mistake = "--profile needs --rebuild-mistakes";
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    // Mistakes outrank help: "--help --today" is refused for the missing --headless instead of
    // showing the help text.
    if (options.mistake) {
        return usage().refuse(*options.mistake);
    }
    if (options.showHelp) {
        return usage().showHelp();
    }
    // The window run leaves here and gets the raw arguments along with the parsed ones. The folder
    // claim and log set-up below therefore serve the headless runs alone.
    if (!options.headless) {
        return orvane::ApplicationEntry::run(argc, argv, {options.preview, options.dataDirectory, options.verbose});
    }
    if (options.rebuildMistakes) {
        // Checked before the folder lock below, which would create the folder.
        if (const auto problem = orvane::HeadlessMistakeRebuild::folderProblem(*options.dataDirectory)) {
            std::cerr << *problem << "\n";
            return 1;
        }
    }
    // A command on a folder an open window is using would be a second writer.
    const auto dataFolder = orvane::AppPaths::dataDirectory(options.dataDirectory);
    // Declared outside the block so that the guard lives until main returns, covering whichever
    // run follows. Inside the block it would be destroyed before the database is opened.
    std::optional<orvane::SingleInstanceGuard> instance;
    // Without a resolved folder there is nothing to claim and nowhere to put a log, so both are
    // skipped and the chosen run still goes ahead.
    if (dataFolder) {
        instance.emplace(*dataFolder);
        const auto claim = instance->claim();
        if (claim == orvane::SingleInstanceGuard::Claim::heldByAnother) {
            std::cerr << orvane::SingleInstanceGuard::folderInUseMessage(*dataFolder) << "\n";
            return 1;
        }
        if (claim == orvane::SingleInstanceGuard::Claim::cannotCreate) {
            std::cerr << orvane::SingleInstanceGuard::cannotUseFolderMessage(*dataFolder, instance->failureReason())
                      << "\n";
            return 1;
        }
        // What the command meets (a damaged store, a failed write) is kept in
        // the folder's log as a window's run keeps it.
        orvane::AppLog::startFile(*dataFolder / "Logs");
        orvane::AppLog::mirrorToStandardError(options.verbose);
    }
    // The three special runs are tested one after another, but parseOptions has refused their
    // combinations, so at most one of these flags is set and the order decides nothing.
    if (options.rebuildMistakes) {
        return orvane::HeadlessMistakeRebuild::run(*options.dataDirectory, options.profileID,
                                                   orvane::LocatedBundledResources(), std::cout, std::cerr);
    }
    if (options.today) {
        return orvane::HeadlessToday::run(options.dataDirectory, options.now, std::cout);
    }
    if (options.bootstrap) {
        // No window: start the model, report what start-up found, exit.
        return orvane::HeadlessBootstrap::run(options.dataDirectory, std::cout);
    }
    // Plain --headless: opening the store is itself the check, and the lines printed afterwards
    // describe the opened result. A std::exception from opening or reporting ends as one line on
    // standard error and status 1.
    try {
        auto store = orvane::SQLitePlayerDatabase::openDefault(std::chrono::system_clock::now(), options.dataDirectory);
        const auto total = orvane::PlayerDatabaseSupport::makeMigrator().identifiers().size();
        std::cout << orvane::kAppDisplayName << " " << orvane::kAppVersion << "\n";
        std::cout << "Data folder: " << store->databaseFileURL().parent_path().string() << "\n";
        std::cout << "Player database: " << store->databaseFileURL().string() << "\n";
        std::cout << store->migrationsAppliedAtOpen().size() << " migrations applied; schema has " << total << " of "
                  << total << "\n";
        // Start-up warnings are printed with the report and leave the exit status at 0.
        for (const auto& warning : store->startupWarnings()) {
            std::cout << "Warning: " << warning.message << "\n";
        }
    } catch (const std::exception& error) {
        std::cerr << "Could not open the player database: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
