#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace orvane {

// Why a template file was refused; `what()` is the text shown to the player.
class TemplateSharingError : public std::runtime_error {
public:
    enum class Kind { invalidFormat, unsupportedVersion, missingPayload, personalDataRejected, tooLarge };

    static TemplateSharingError invalidFormat(const std::string& message);
    static TemplateSharingError unsupportedVersion(std::int64_t version);
    static TemplateSharingError missingPayload();
    static TemplateSharingError personalDataRejected();
    static TemplateSharingError tooLarge();

    Kind kind() const { return kind_; }

private:
    TemplateSharingError(Kind kind, const std::string& description) : std::runtime_error(description), kind_(kind) {}

    Kind kind_;
};

}  // namespace orvane
