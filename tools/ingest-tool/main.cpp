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
#include "foundation/Json.h"

int main(int argc, char** argv) {
    using namespace orvane;
    if (argc != 2 || std::string_view(argv[1]) != "parse") {
        fmt::print(stderr, "usage: orvane-ingest-tool parse < payload.json\n");
        return 2;
    }
    const std::string payload{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const ParsedPlayerEvent parsed = PlayerEventParser::parse(payload);
    const Json output{{"parsed", tools::parsedEventJson(parsed)},
                      {"derivedWrites", tools::derivedWritesJson(PlayerEventDerivation::derive(parsed.type, payload))}};
    fmt::print("{}\n", output.dump(2));
    return 0;
}
