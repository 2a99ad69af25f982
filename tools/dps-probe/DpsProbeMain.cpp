/*
 * Answers DPS requests from standard input on standard output, using content loaded once from a
 * game database. Options are parsed first, then the pack is found and loaded, and only then is
 * input read. Without --batch the whole input is one request; with it each line that is not blank
 * is a request of its own. Errors caught here go to standard error, so standard output carries
 * answers only.
 */
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "features/dps/DpsProbe.h"
#include "features/dps/DpsProbeError.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/ResourceLocator.h"
#include "storage/content/SQLiteGameDatabase.h"

namespace {

// Exit codes that let a caller tell a pack that was not found or did not load from a single
// request that was rejected.
constexpr int kContentFailure = 1;
constexpr int kRequestFailure = 2;

struct Options {
    std::optional<std::filesystem::path> contentPack;
    bool showHelp = false;
    bool batch = false;
    std::optional<std::string> unknownOption;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // The bound check means a trailing --content without a value falls through to the unknown
        // options.
        if (argument == "--content" && i + 1 < argc) {
            options.contentPack = std::filesystem::path(argv[++i]);
        } else if (argument.rfind("--content=", 0) == 0) {
            // 10 is the length of "--content=".
            options.contentPack = std::filesystem::path(std::string(argument.substr(10)));
        } else if (argument == "--batch") {
            options.batch = true;
        } else if (orvane::CommandLineUsage::asksForHelp(argument)) {
            options.showHelp = true;
        } else {
            // Parsing goes on, so the last unknown argument is the one reported.
            options.unknownOption = std::string(argument);
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
    const orvane::CommandLineUsage usage(orvane::DpsProbe::helpText());
    // Checked before help, so an unknown option is refused even next to a help flag.
    if (options.unknownOption) {
        return usage.refuse("Unknown option: " + *options.unknownOption);
    }
    if (options.showHelp) {
        return usage.showHelp();
    }

    const auto packPath = options.contentPack ? options.contentPack : orvane::ResourceLocator::find("game.db");
    // Declared outside the try block because the database closes at its end, while the requests
    // below still need the content.
    orvane::DpsProbe::Content content;
    try {
        if (!packPath) {
            std::cerr << "No content pack found: pass --content PATH/game.db\n";
            return kContentFailure;
        }
        const orvane::SQLiteGameDatabase database(*packPath, orvane::SQLiteGameDatabase::supportedSchemaVersion);
        content = orvane::DpsProbe::loadContent(database);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return kContentFailure;
    }

    if (options.batch) {
        // Answered line by line, so a caller can feed requests and read answers as it goes.
        std::string line;
        while (std::getline(std::cin, line)) {
            // Counting \r as blank also skips the empty lines of CRLF input. A skipped line gets
            // no answer.
            if (line.find_first_not_of(" \t\r") == std::string::npos) {
                continue;
            }
            // std::endl flushes, so each answer leaves the process before the next line is read.
            std::cout << orvane::DpsProbe::runLine(line, content) << std::endl;
        }
        return 0;
    }

    // Reads to the end of input, so a single request may span several lines.
    const std::string request(std::istreambuf_iterator<char>(std::cin), {});
    try {
        std::cout << orvane::DpsProbe::run(request, content) << "\n";
    } catch (const orvane::DpsProbeError& error) {
        std::cerr << error.what() << "\n";
        return kRequestFailure;
    }
    return 0;
}
