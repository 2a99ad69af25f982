#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "arena/ArenaSpriteLibrary.h"
#include "arena/models/ArenaModelError.h"
#include "arena/models/ArenaModelSource.h"
#include "arena/scene/ArenaAudioCues.h"
#include "arena/scene/RenderResourceFactory.h"
#include "foundation/Task.h"

namespace orvane {

// What a drill screen's arena is built from: the process's models (the
// model cache in the application, a scripted source in tests), the factory
// its layers make resources with, the cue sounds and the sprites. The
// referenced objects must outlive the screen.
struct DrillArenaResources {
    using Prewarm = std::function<Task<std::map<std::string, ArenaModelError>>(std::vector<std::string>)>;

    ArenaModelSource& models;
    RenderResourceFactory& factory;
    // Loads the names ahead of the view; answers the failures by name.
    Prewarm prewarm;
    // Holds "ArenaAssets/sounds"; none means the stand-in sounds only.
    std::optional<std::filesystem::path> soundRoot;
    ArenaAudioCues::Player playSound;
    // None means the shared library.
    ArenaSpriteLibrary* sprites = nullptr;
};

}  // namespace orvane
