/*
 * Builds a model from boxes, tapers and prisms attached to numbered parts, then turns poses of
 * those parts into morph targets. Each face appends its own vertices and records the part that
 * owns them, and pose() uses that record to move a copy of the vertices stored so far. Geometry
 * therefore has to be finished before the first pose, or that target would hold fewer vertices
 * than the model. description() copies the lists out and bakes the palette that the faces' texture
 * coordinates already point into.
 */
#include "ArenaPartModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>

namespace orvane::arenaassets {

namespace {

// Brightness of each baked shade: top, side, front or back, bottom.
constexpr std::array<float, 4> partShadeFactors{1.18f, 1.0f, 0.8f, 0.58f};
// These index partShadeFactors and also serve as texel offsets within a colour's block of four, so
// the two orders have to stay in step.
constexpr int shadeTop = 0;
constexpr int shadeSide = 1;
constexpr int shadeFront = 2;
constexpr int shadeBottom = 3;

// Moves the pivot to the origin, turns, then moves back with the offset added. The product applies
// the Z turn to a vertex first and the X turn last, which equals turning about X, then Y, then Z
// on axes that turn with the part.
glm::mat4 partLocalMatrix(glm::vec3 pivot, const ArenaPartModel::PartPose& pose) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), pivot + pose.offset);
    m = glm::rotate(m, glm::radians(pose.rotationDegrees.x), glm::vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(pose.rotationDegrees.y), glm::vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(pose.rotationDegrees.z), glm::vec3(0, 0, 1));
    return glm::translate(m, -pivot);
}

}  // namespace

// The number of colours has to stay fixed from here on, because face() divides by it: a longer
// list would shift the texels of faces already stored.
ArenaPartModel::ArenaPartModel(std::string name, std::vector<Colour> colours)
    : name_(std::move(name)), colours_(std::move(colours)) {}

int ArenaPartModel::part(glm::vec3 pivot, int parent) {
    // Checked before the new part is stored, so a part cannot name itself either: with no parts
    // yet, parent 0 is refused. A negative parent marks a root.
    if (parent >= static_cast<int>(parts_.size())) {
        throw std::logic_error("a part's parent must come first");
    }
    parts_.push_back({pivot, parent});
    return static_cast<int>(parts_.size()) - 1;
}

void ArenaPartModel::face(int part, const std::array<glm::vec3, 4>& corners, int colour, int shade) {
    const int width = static_cast<int>(colours_.size()) * static_cast<int>(partShadeFactors.size());
    // With 3 colours the palette is 12 texels wide; colour 1 in shade 2 is texel 6, so u is 6.5 /
    // 12, about 0.542. The half aims at the texel's centre, away from its neighbours.
    const int texel = colour * static_cast<int>(partShadeFactors.size()) + shade;
    const glm::vec2 uv{(static_cast<float>(texel) + 0.5f) / static_cast<float>(width), 0.5f};
    const auto first = static_cast<std::uint32_t>(positions_.size());
    for (const glm::vec3& corner : corners) {
        positions_.push_back(corner);
        textureCoordinates_.push_back(uv);
        partOfVertex_.push_back(part);
    }
    // Both triangles share the diagonal from corner 0 to corner 2, so callers pass the corners in
    // order around the face.
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
        indices_.push_back(first + i);
    }
}

void ArenaPartModel::box(int part, glm::vec3 low, glm::vec3 high, int colour) {
    const glm::vec3 c = (low + high) * 0.5f;
    // A box is a taper with equal ends: from (0, 0, 0) to (2, 4, 6) the base is (1, 0, 3), both
    // half-extents are (1, 3) and the height is 4.
    taper(part, {c.x, low.y, c.z}, {(high.x - low.x) / 2, (high.z - low.z) / 2},
          {(high.x - low.x) / 2, (high.z - low.z) / 2}, high.y - low.y, colour);
}

void ArenaPartModel::taper(int part, glm::vec3 base, glm::vec2 bottomHalf, glm::vec2 topHalf, float height, int colour,
                           glm::vec3 topShift) {
    // face() checks nothing itself, so a bad number has to be stopped here, before any vertex is
    // stored.
    if (part < 0 || part >= static_cast<int>(parts_.size()) || colour < 0 ||
        colour >= static_cast<int>(colours_.size())) {
        throw std::logic_error("unknown part or colour");
    }
    const glm::vec3 t = base + glm::vec3(0, height, 0) + topShift;
    // Bottom corners b0..b3 and top corners t0..t3, counter-clockwise from (−x, −z).
    const glm::vec3 b0{base.x - bottomHalf.x, base.y, base.z - bottomHalf.y};
    const glm::vec3 b1{base.x + bottomHalf.x, base.y, base.z - bottomHalf.y};
    const glm::vec3 b2{base.x + bottomHalf.x, base.y, base.z + bottomHalf.y};
    const glm::vec3 b3{base.x - bottomHalf.x, base.y, base.z + bottomHalf.y};
    const glm::vec3 t0{t.x - topHalf.x, t.y, t.z - topHalf.y};
    const glm::vec3 t1{t.x + topHalf.x, t.y, t.z - topHalf.y};
    const glm::vec3 t2{t.x + topHalf.x, t.y, t.z + topHalf.y};
    const glm::vec3 t3{t.x - topHalf.x, t.y, t.z + topHalf.y};
    face(part, {t0, t1, t2, t3}, colour, shadeTop);
    face(part, {b0, b3, b2, b1}, colour, shadeBottom);
    face(part, {b3, b2, t2, t3}, colour, shadeFront);  // +Z, the way models face
    face(part, {b1, b0, t0, t1}, colour, shadeFront);
    face(part, {b2, b1, t1, t2}, colour, shadeSide);
    face(part, {b0, b3, t3, t0}, colour, shadeSide);
}

void ArenaPartModel::prism(int part, glm::vec3 base, float radius, int sides, float height, int colour) {
    if (part < 0 || part >= static_cast<int>(parts_.size()) || colour < 0 ||
        colour >= static_cast<int>(colours_.size()) || sides < 3) {
        throw std::logic_error("unknown part or colour, or too few sides");
    }
    const glm::vec3 top = base + glm::vec3(0, height, 0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const glm::vec3 r0{radius * std::cos(a0), 0, radius * std::sin(a0)};
        const glm::vec3 r1{radius * std::cos(a1), 0, radius * std::sin(a1)};
        // The fourth corner repeats the centre, so the quad's second triangle has no area and the
        // first is one slice of the cap.
        face(part, {top, top + r1, top + r0, top}, colour, shadeTop);
        face(part, {base + r0, base + r1, top + r1, top + r0}, colour, shadeSide);
    }
}

int ArenaPartModel::pose(const Pose& pose) {
    std::vector<glm::mat4> world(parts_.size(), glm::mat4(1.0f));
    for (std::size_t p = 0; p < parts_.size(); ++p) {
        const auto found = pose.find(static_cast<int>(p));
        const glm::mat4 local = found != pose.end() ? partLocalMatrix(parts_[p].pivot, found->second) : glm::mat4(1.0f);
        // The parent's matrix is already final here because part() gives parents lower numbers. A
        // part absent from the pose has an identity matrix of its own but still follows its
        // parent.
        world[p] = parts_[p].parent >= 0 ? world[static_cast<std::size_t>(parts_[p].parent)] * local : local;
    }
    std::vector<glm::vec3> posed;
    posed.reserve(positions_.size());
    for (std::size_t v = 0; v < positions_.size(); ++v) {
        posed.push_back(glm::vec3(world[static_cast<std::size_t>(partOfVertex_[v])] * glm::vec4(positions_[v], 1.0f)));
    }
    targets_.push_back(std::move(posed));
    return static_cast<int>(targets_.size()) - 1;
}

void ArenaPartModel::animation(std::string name, std::vector<std::pair<int, double>> framesInTicks) {
    AuthoredAnimation track{std::move(name), {}};
    for (const auto& [target, ticks] : framesInTicks) {
        track.frames.push_back({target, ticks});
    }
    animations_.push_back(std::move(track));
}

ArenaModelDescription ArenaPartModel::description() const {
    ArenaModelDescription model;
    model.name = name_;
    model.positions = positions_;
    model.textureCoordinates = textureCoordinates_;
    model.indices = indices_;
    // With 65536 vertices the last index would be 65535, the largest value sixteen bits can hold;
    // the wider type starts there.
    if (positions_.size() > 65535) {
        model.indexComponentType = 5125;  // UNSIGNED_INT
    }
    model.targets = targets_;
    model.animations = animations_;
    model.paletteWidth = static_cast<int>(colours_.size() * partShadeFactors.size());
    model.paletteHeight = 1;
    for (const Colour& colour : colours_) {
        for (const float factor : partShadeFactors) {
            for (const std::uint8_t channel : colour) {
                // The loop order, colours outside and shades inside, has to match the texel
                // formula in face(). The top factor exceeds 1, so bright channels need the clamp:
                // 230 * 1.18 rounds to 271 and is stored as 255.
                model.paletteRGBA.push_back(
                    static_cast<std::uint8_t>(std::clamp(std::lround(channel * factor), 0L, 255L)));
            }
            model.paletteRGBA.push_back(255);
        }
    }
    return model;
}

}  // namespace orvane::arenaassets
