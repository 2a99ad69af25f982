#pragma once

#include <string_view>

namespace orvane {

// The application's sparse diagnostic log: one line per call on standard
// error, tagged with the application id and a category.
class AppLog {
public:
    static void info(std::string_view category, std::string_view message);
};

}  // namespace orvane
