#pragma once

#include <stdexcept>
#include <string>

namespace orvane {

// Why an arena model could not be had; what() is the text shown to the player.
class ArenaModelError : public std::runtime_error {
public:
    enum class Kind { assetsUnavailable, modelNotFound, invalidModel, unsupported, loadFailed };

    static ArenaModelError assetsUnavailable(std::string reason);
    static ArenaModelError modelNotFound(std::string name, std::string searchPath);
    static ArenaModelError invalidModel(std::string name, std::string reason);
    static ArenaModelError unsupported(std::string name, std::string reason);
    static ArenaModelError loadFailed(std::string name, std::string reason);

    Kind kind() const { return kind_; }
    // The model name; empty for assetsUnavailable.
    const std::string& name() const { return name_; }
    // The reason, or the search path of modelNotFound.
    const std::string& detail() const { return detail_; }
    std::string errorDescription() const { return what(); }

private:
    ArenaModelError(Kind kind, std::string name, std::string detail, const std::string& description);

    Kind kind_;
    std::string name_;
    std::string detail_;
};

}  // namespace orvane
