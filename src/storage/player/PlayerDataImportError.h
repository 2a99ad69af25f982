/*
 * Carries a rejected export's format version as a number beside its message, so a catcher can
 * react without parsing what().
 */
#pragma once

#include <cstdint>
#include <stdexcept>

namespace orvane {

// An export file this version cannot read.
class PlayerDataImportError : public std::runtime_error {
public:
    enum class Kind { unsupportedFormatVersion };

    static PlayerDataImportError unsupportedFormatVersion(std::int64_t version);

    Kind kind() const { return kind_; }
    std::int64_t version() const { return version_; }

private:
    // Private, so code outside the class has to go through the named factory, which keeps kind,
    // version and message in agreement.
    PlayerDataImportError(Kind kind, std::int64_t version, const std::string& description);

    Kind kind_;
    std::int64_t version_;
};

}  // namespace orvane
