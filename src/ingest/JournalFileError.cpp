/*
 * Builds the user-facing text for each kind of journal import failure and hands it to
 * std::runtime_error, so what() returns it while kind() stays available for branching.
 */
#include "ingest/JournalFileError.h"

#include <system_error>

namespace orvane {

namespace {

std::string describe(JournalFileError::Kind kind, const std::string& detail) {
    switch (kind) {
        case JournalFileError::Kind::tooLarge:
            // The system's own wording for a file too large to read.
            return std::make_error_code(std::errc::file_too_large).message();
        case JournalFileError::Kind::unreadable:
            // An empty detail gives a plain sentence, avoiding a dangling colon.
            return detail.empty() ? std::string("The file could not be read.")
                                  : "The file could not be read: " + detail;
        case JournalFileError::Kind::notUTF8:
            return "The file is not UTF-8 text.";
    }
    return {};
}

}  // namespace

// The base is initialised before kind_, so the text is built from the parameter.
JournalFileError::JournalFileError(Kind kind, const std::string& detail)
    : std::runtime_error(describe(kind, detail)), kind_(kind) {}

}  // namespace orvane
