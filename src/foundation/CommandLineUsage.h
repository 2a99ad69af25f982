#pragma once

#include <string>
#include <string_view>

namespace orvane {

// How every executable answers for its options: `--help` (or `-h`) prints the
// usage on standard output and ends with 0; a wrong option prints what was
// wrong and the usage on standard error and ends with 2, so a script can tell
// a typo from a failed run.
class CommandLineUsage {
public:
    static constexpr int helpExitCode = 0;
    static constexpr int misuseExitCode = 2;

    explicit CommandLineUsage(std::string usage);

    static bool asksForHelp(std::string_view argument);

    // Both return the exit code to end with.
    int showHelp() const;
    int refuse(std::string_view problem) const;

    const std::string& text() const { return usage_; }

private:
    std::string usage_;
};

}  // namespace orvane
