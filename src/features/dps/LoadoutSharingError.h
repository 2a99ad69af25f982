#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace orvane {

// Why a loadout sharing file is refused, with the text the user is shown.
class LoadoutSharingError : public std::runtime_error {
public:
    enum class Kind { invalidFormat, unsupportedVersion, unknownStyle, missingPayload, personalDataRejected };

    static LoadoutSharingError invalidFormat(std::string message);
    static LoadoutSharingError unsupportedVersion(std::int64_t version);
    static LoadoutSharingError unknownStyle(const std::string& style);
    static LoadoutSharingError missingPayload();
    static LoadoutSharingError personalDataRejected();

    Kind kind() const { return kind_; }

private:
    LoadoutSharingError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

    Kind kind_;
};

}  // namespace orvane
