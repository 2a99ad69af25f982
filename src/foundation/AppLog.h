#pragma once

#include <string_view>

namespace orvane {

// The application's sparse diagnostic log: one line per call on standard
// error, tagged with the application id, a level and a category. A failure
// that is handled without reaching the user still leaves one line here.
// Never pass tokens, webhook URLs or other secrets.
class AppLog {
public:
    static void info(std::string_view category, std::string_view message);
    static void warning(std::string_view category, std::string_view message);
    static void error(std::string_view category, std::string_view message);
};

}  // namespace orvane
