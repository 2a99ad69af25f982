#pragma once

#include <filesystem>
#include <optional>

namespace orvane {

// Starts the windowed application: one model for the life of the process and
// its main window. With `preview` the window shows sample data and opens no store.
class ApplicationEntry {
public:
    struct Options {
        bool preview = false;
        std::optional<std::filesystem::path> dataDirectory;
        // Log lines go to standard error as well as the log file.
        bool verbose = false;
    };

    static int run(int argc, char** argv, const Options& options);
};

}  // namespace orvane
