/*
 * Stores one usage text and prints it either as requested help or after a complaint, returning the
 * matching exit code for the caller to end with.
 */
#include "foundation/CommandLineUsage.h"

#include <cstdio>
#include <utility>

namespace orvane {

CommandLineUsage::CommandLineUsage(std::string usage) : usage_(std::move(usage)) {
    // Guarantees a final newline, even for empty text.
    if (usage_.empty() || usage_.back() != '\n') {
        usage_ += '\n';
    }
}

bool CommandLineUsage::asksForHelp(std::string_view argument) { return argument == "--help" || argument == "-h"; }

int CommandLineUsage::showHelp() const {
    std::fputs(usage_.c_str(), stdout);
    std::fflush(stdout);
    return helpExitCode;
}

int CommandLineUsage::refuse(std::string_view problem) const {
    std::fflush(stdout);
    // The length is passed because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%.*s\n%s", static_cast<int>(problem.size()), problem.data(), usage_.c_str());
    return misuseExitCode;
}

}  // namespace orvane
