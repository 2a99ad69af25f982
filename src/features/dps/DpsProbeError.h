#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace orvane {

// A probe request that cannot be calculated, with the text the user is shown.
class DpsProbeError : public std::runtime_error {
public:
    enum class Kind { invalidRequest, unknownItem, unknownMonster, unknownSpell };

    static DpsProbeError invalidRequest(const std::string& problem);
    static DpsProbeError unknownItem(const std::string& slot, std::int64_t itemID);
    static DpsProbeError unknownMonster(const std::string& monster);
    static DpsProbeError unknownSpell(const std::string& slug);

    Kind kind() const { return kind_; }
    // The problem, slot, monster or spell the case names.
    const std::string& payload() const { return payload_; }

private:
    DpsProbeError(Kind kind, std::string payload, const std::string& description);

    Kind kind_;
    std::string payload_;
};

}  // namespace orvane
