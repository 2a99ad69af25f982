#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace orvane {

class DevAppModel;

// The window-less start-up check: builds the model with the real stores,
// runs bootstrap and prints what it found.
class HeadlessBootstrap {
public:
    // Returns the process exit code (0 once bootstrap has run, whatever it found).
    static int run(const std::optional<std::filesystem::path>& dataDirectory, std::ostream& out);

    // "launchIssue: …", one "<list>: <count>" line per content list, then
    // "needsProfileSetup: true|false".
    static void printReport(const DevAppModel& model, std::ostream& out);

    HeadlessBootstrap() = delete;
};

}  // namespace orvane
