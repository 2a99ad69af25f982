/*
 * Reads an export file in bounded steps and turns failures into a status line instead of an
 * exception where it catches them. `read` checks the size, loads the bytes and passes them to
 * `decode`, which checks nesting and then the number of values before the importer builds
 * anything. Decoding faults are reworded by `shapeFaultText`.
 */
#include "features/settings/PlayerDataImportFile.h"

#include <exception>
#include <fstream>
#include <regex>
#include <system_error>

#include "foundation/Json.h"
#include "foundation/JsonDecodingError.h"
#include "foundation/JsonNesting.h"
#include "storage/player/PlayerDataImportError.h"
#include "storage/player/PlayerDataImporter.h"

namespace orvane {

namespace {

const std::string importFailedPrefix = "Import failed: ";

// Values the text would decode to, roughly: every array, object and
// separator outside strings. Stops counting past the bound.
bool holdsMoreValuesThan(std::string_view text, std::uint64_t bound) {
    std::uint64_t values = 0;
    // A closing bracket returns before `++values` runs, so "[1,2]" counts 2: the opening bracket
    // and the comma.
    json::forEachStructuralCharacter(text, [&](char c) { return c == ']' || c == '}' || ++values <= bound; });
    return values > bound;
}

// The decoder's account of a file of the wrong shape, in the player's words:
// never the parser's own codes.
std::string shapeFaultText(const JsonDecodingError& error) {
    const auto& problem = error.problem();
    // An empty key together with this prefix marks text that could not be parsed at all, as
    // opposed to a readable document with a wrong field.
    if (error.key().empty() && problem.starts_with("invalid JSON")) {
        // Static, so the pattern is compiled once, on first use. If the position is not found,
        // `where` stays empty and the sentence still reads well.
        static const std::regex position("line ([0-9]+), column ([0-9]+)");
        std::smatch found;
        std::string where;
        if (std::regex_search(problem, found, position)) {
            where = " (the first fault is at line " + found[1].str() + ", column " + found[2].str() + ")";
        }
        return "The file is not a player record export: it is not readable JSON" + where + ".";
    }
    std::string said = problem;
    if (problem == "required value is missing") {
        said = "is missing";
    } else if (problem.starts_with("expected ")) {
        // 9 is the length of "expected ", and the 14 below that of "unknown value "; each must
        // change together with its prefix.
        said = "should be " + problem.substr(9);
    } else if (problem.starts_with("unknown value ")) {
        said = "has an unknown value, " + problem.substr(14);
    } else if (problem == "integer out of range") {
        said = "is a number out of range";
    }
    // These keys name no field a player could look for, so the sentence speaks of the document
    // instead.
    if (error.key().empty() || error.key() == "envelope") {
        return "The file is not a player record export: the document " + said + ".";
    }
    return "The file is not a player record export: its \"" + error.key() + "\" " + said + ".";
}

}  // namespace

std::variant<PlayerDataExportEnvelope, std::string> PlayerDataImportFile::decode(std::string_view bytes) {
    // Both bounds have to be tested before the importer runs, because they limit what decoding may
    // cost.
    if (json::nestsDeeperThan(bytes, kMaximumNesting)) {
        return importFailedPrefix + "The file is not a player record export: its data nests more than " +
               std::to_string(kMaximumNesting) + " levels deep.";
    }
    if (holdsMoreValuesThan(bytes, kMaximumValues)) {
        return importFailedPrefix + "The file holds more entries than Orvane RS reads from a player record export.";
    }
    // The handlers are tried in order, so `std::exception` has to stay last; placed earlier it
    // would take `std::bad_alloc` and its own wording would be lost.
    try {
        return PlayerDataImporter::decode(bytes);
    } catch (const PlayerDataImportError& failure) {
        return importFailedPrefix + failure.what();
    } catch (const JsonDecodingError& failure) {
        return importFailedPrefix + shapeFaultText(failure);
    } catch (const Json::exception&) {
        return importFailedPrefix + "The file is not a player record export: a value in it has the wrong type.";
    } catch (const std::bad_alloc&) {
        return importFailedPrefix + "There was not enough memory to read the file.";
    } catch (const std::exception& failure) {
        return importFailedPrefix + failure.what();
    }
}

std::variant<PlayerDataExportEnvelope, std::string> PlayerDataImportFile::read(const std::filesystem::path& path) {
    std::error_code error;
    // The overload with an error code reports a missing or unreadable path as a value instead of
    // throwing.
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return importFailedPrefix + "The file could not be read: " + error.message() + ".";
    }
    if (size > kMaximumBytes) {
        return importFailedPrefix + "The file is larger than 256 MiB.";
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return importFailedPrefix + "The file could not be opened.";
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // Bounded even when the file grew since its size was read.
    std::string chunk(1 << 20, '\0');
    // The last read usually comes up short and ends the loop, yet `gcount` still tells how much
    // arrived. A file of 1.5 MiB gives 1 MiB, then 0.5 MiB, and both are appended.
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(stream.gcount());
        // Tested before appending, so `bytes` never grows past the limit; a file of exactly 256
        // MiB is still accepted.
        if (bytes.size() + got > kMaximumBytes) {
            return importFailedPrefix + "The file is larger than 256 MiB.";
        }
        bytes.append(chunk.data(), got);
    }
    // Reaching the end also sets the fail bit, so only `bad` tells a real read error from a normal
    // finish.
    if (stream.bad()) {
        return importFailedPrefix + "The file could not be read.";
    }
    return decode(bytes);
}

}  // namespace orvane
