#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// A time zone name the zone database does not know.
class LocalCalendarError : public std::runtime_error {
public:
    static LocalCalendarError unknownZone(const std::string& zoneName);

private:
    explicit LocalCalendarError(const std::string& description) : std::runtime_error(description) {}
};

}  // namespace orvane
