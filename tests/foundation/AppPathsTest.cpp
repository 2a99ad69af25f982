/*
 * Checks which source decides the data directory, from the home default through two environment
 * variables to an explicit argument. Each step adds a stronger source while the weaker ones stay
 * set.
 */
#include "foundation/AppPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace orvane {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    // A null value clears the variable. The name is kept as a pointer, so it must outlive the
    // object; string literals do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            // Copied, because setenv or unsetenv may invalidate the pointer from getenv.
            old_ = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AppPaths, DataDirectoryPrecedence) {
    ScopedEnvironment home("HOME", "/home/player");
    ScopedEnvironment dataHome("XDG_DATA_HOME", nullptr);
    ScopedEnvironment dataDir("ORVANE_DATA_DIR", nullptr);
    EXPECT_EQ(AppPaths::dataDirectory(), std::filesystem::path("/home/player/.local/share/OrvaneRS"));
    {
        ScopedEnvironment relative("XDG_DATA_HOME", "relative/path");
        EXPECT_EQ(AppPaths::dataDirectory(), std::filesystem::path("/home/player/.local/share/OrvaneRS"));
    }
    // This saves the cleared state set above. Destruction in reverse order then brings back the
    // original value last.
    ScopedEnvironment xdg("XDG_DATA_HOME", "/data");
    EXPECT_EQ(AppPaths::dataDirectory(), std::filesystem::path("/data/OrvaneRS"));
    ScopedEnvironment variable("ORVANE_DATA_DIR", "/override");
    EXPECT_EQ(AppPaths::dataDirectory(), std::filesystem::path("/override"));
    EXPECT_EQ(AppPaths::dataDirectory(std::filesystem::path("/flag")), std::filesystem::path("/flag"));
    // The journal follows HOME even while the override is set.
    EXPECT_EQ(AppPaths::companionJournalFile(),
              std::filesystem::path("/home/player/.runelite/orvane-rs/events.ndjson"));
}

}  // namespace
}  // namespace orvane
