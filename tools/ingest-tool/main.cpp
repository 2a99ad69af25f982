// Shows what the ingest makes of one plug-in payload read from standard input.
#include <fmt/core.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "IngestToolOutput.h"
#include "events/PlayerEventDerivation.h"
#include "events/PlayerEventParser.h"
#include "foundation/CommandLineUsage.h"
#include "foundation/Json.h"

// Takes exactly one argument, and the exit code stays 0 when the payload is reported with
// hasParseError set.
int main(int argc, char** argv) {
    using namespace orvane;
    const CommandLineUsage usage(
        "Usage: orvane-ingest-tool parse < payload.json\n"
        "\n"
        "Prints as JSON what the ingest makes of one plug-in payload: its type,\n"
        "player name and id, and the facts, loot and deaths derived from it.\n");
    // The count is tested first because argv[1] may only be read as text when an argument was
    // given.
    if (argc == 2 && CommandLineUsage::asksForHelp(argv[1])) {
        return usage.showHelp();
    }
    if (argc != 2 || std::string_view(argv[1]) != "parse") {
        return usage.refuse(argc < 2 ? "A command is required" : "Unknown command: " + std::string(argv[1]));
    }
    // Reads to the end of input through stream buffer iterators, which keep the white space that
    // formatted reading would skip.
    const std::string payload{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    // Parsing comes first because derivation needs the parsed type together with the raw payload.
    const ParsedPlayerEvent parsed = PlayerEventParser::parse(payload);
    const Json output{{"parsed", tools::parsedEventJson(parsed)},
                      {"derivedWrites", tools::derivedWritesJson(PlayerEventDerivation::derive(parsed.type, payload))}};
    fmt::print("{}\n", output.dump(2));
    return 0;
}
