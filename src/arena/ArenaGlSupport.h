#pragma once

#include <optional>

#include <QString>
#include <QSurfaceFormat>

namespace orvane {

// What the arena needs of OpenGL: a 3.3 core profile (a newer core context is fine).
struct ArenaGlSupport {
    static constexpr const char* unavailableMessage = "3D arena unavailable: OpenGL 3.3 is required.";

    // 3.3 core, depth buffer, vertical sync.
    static QSurfaceFormat requiredFormat();
    static bool isSufficient(const QSurfaceFormat& format);
    // Creates a throwaway context; the message to show when it falls short, none when it works.
    static std::optional<QString> probe();
};

}  // namespace orvane
