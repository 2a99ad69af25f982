/*
 * Builds the arena's model errors. Each factory function composes the full sentence for what() and
 * passes it, with a kind and the separate name and detail, to the private constructor, so callers
 * can show the text or act on the parts.
 */
#include "arena/models/ArenaModelError.h"

#include <utility>

namespace orvane {

ArenaModelError::ArenaModelError(Kind kind, std::string name, std::string detail, const std::string& description)
    : std::runtime_error(description), kind_(kind), name_(std::move(name)), detail_(std::move(detail)) {}

ArenaModelError ArenaModelError::assetsUnavailable(std::string reason) {
    // Composed before the return statement, which moves reason away; the other factories keep the
    // same order.
    const std::string description = "Arena assets are unavailable: " + reason;
    return {Kind::assetsUnavailable, {}, std::move(reason), description};
}

ArenaModelError ArenaModelError::modelNotFound(std::string name, std::string searchPath) {
    const std::string description = "Arena model '" + name + "' was not found in " + searchPath + ".";
    // The search path goes into detail. For "orc" in "/models", what() reads: Arena model 'orc'
    // was not found in /models.
    return {Kind::modelNotFound, std::move(name), std::move(searchPath), description};
}

ArenaModelError ArenaModelError::invalidModel(std::string name, std::string reason) {
    const std::string description = "Arena model '" + name + "' is invalid: " + reason;
    return {Kind::invalidModel, std::move(name), std::move(reason), description};
}

ArenaModelError ArenaModelError::unsupported(std::string name, std::string reason) {
    const std::string description = "Arena model '" + name + "' uses an unsupported feature: " + reason;
    return {Kind::unsupported, std::move(name), std::move(reason), description};
}

ArenaModelError ArenaModelError::loadFailed(std::string name, std::string reason) {
    const std::string description = "Failed to load arena model '" + name + "': " + reason;
    return {Kind::loadFailed, std::move(name), std::move(reason), description};
}

}  // namespace orvane
