/*
 * Makes the two projectile models in code and gathers them with the actor, boss and gear models
 * into one list. Both projectiles start from the same unit octahedron, which is scaled into the
 * rest positions and coloured facet by facet from a one-row palette. Each animation frame is then
 * computed from those scaled positions and stored as a full morph target, and the idle animation
 * refers to the targets by their order.
 */
#include "ArenaProjectileModels.h"

#include "ArenaActorModels.h"
#include "ArenaBossModels.h"
#include "ArenaCategoryGearModels.h"
#include "ArenaGearModels.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace orvane::arenaassets {

namespace {

// Centre of texel `column` of a one-row palette `width` texels wide.
glm::vec2 paletteTexel(int column, int width) {
    // Column 1 of a palette 2 wide gives u = 1.5 / 2 = 0.75.
    return {(static_cast<float>(column) + 0.5f) / static_cast<float>(width), 0.5f};
}

// An octahedron of radius 1 with flat-shaded faces (three own vertices each),
// so every face takes one palette colour.
struct Octahedron {
    std::vector<glm::vec3> positions;
    // Runs parallel to positions; the builders take it modulo the palette width to choose a
    // facet's colour.
    std::vector<int> faceOfVertex;
    std::vector<std::uint32_t> indices;
};

Octahedron octahedron() {
    const glm::vec3 tips[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each row holds three indexes into tips. The first four facets meet at the +Y tip and the
    // last four at the -Y tip, both sets in the same order around the Y axis.
    const int faces[8][3] = {{0, 2, 4}, {4, 2, 1}, {1, 2, 5}, {5, 2, 0}, {4, 3, 0}, {1, 3, 4}, {5, 3, 1}, {0, 3, 5}};
    Octahedron shape;
    for (int f = 0; f < 8; ++f) {
        for (int corner = 0; corner < 3; ++corner) {
            // Taken before the push, so it is the new vertex's own number; the indices simply run
            // from 0 to 23.
            shape.indices.push_back(static_cast<std::uint32_t>(shape.positions.size()));
            shape.positions.push_back(tips[faces[f][corner]]);
            shape.faceOfVertex.push_back(f);
        }
    }
    return shape;
}

// Spins a point about the flight axis (+Z).
glm::vec3 spunAboutFlight(glm::vec3 p, float radians) {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

}  // namespace

ArenaModelDescription ArenaProjectileModels::magic() {
    // A pulsing, spinning orb of light blue and white facets, stretched along its flight (+Z).
    const Octahedron shape = octahedron();
    ArenaModelDescription model;
    model.name = "jad-magic-projectile";
    model.paletteWidth = 3;
    model.paletteHeight = 1;
    model.paletteRGBA = {111, 168, 255, 255, 190, 215, 255, 255, 60, 90, 200, 255};
    model.indices = shape.indices;
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        const glm::vec3 p = shape.positions[i];
        model.positions.push_back({p.x * 0.3f, p.y * 0.3f, p.z * 0.5f});
        model.textureCoordinates.push_back(paletteTexel(shape.faceOfVertex[i] % 3, model.paletteWidth));
    }
    const float pulse[4] = {1.0f, 1.15f, 1.3f, 1.15f};
    for (int frame = 0; frame < 4; ++frame) {
        std::vector<glm::vec3> target;
        for (const glm::vec3& p : model.positions) {
            // Each frame adds 22.5 degrees. A fifth would reach 90, where the outline matches
            // frame 0 because the x and y radii are equal, so the loop closes smoothly. In frame 2
            // the tip (0.3, 0, 0) grows to 0.39 and turns 45 degrees, to about (0.276, 0.276, 0).
            target.push_back(spunAboutFlight(p * pulse[frame], 0.3926991f * static_cast<float>(frame)));
        }
        model.targets.push_back(target);
    }
    // Each pair is a target number and its length in ticks, so the loop lasts 2 ticks.
    model.animations.push_back({"idle", {{0, 0.5}, {1, 0.5}, {2, 0.5}, {3, 0.5}}});
    return model;
}

ArenaModelDescription ArenaProjectileModels::ranged() {
    // A tumbling boulder of orange-brown and dark facets, flattened a little.
    const Octahedron shape = octahedron();
    ArenaModelDescription model;
    model.name = "jad-ranged-projectile";
    model.paletteWidth = 2;
    model.paletteHeight = 1;
    model.paletteRGBA = {200, 118, 60, 255, 120, 70, 40, 255};
    model.indices = shape.indices;
    for (std::size_t i = 0; i < shape.positions.size(); ++i) {
        const glm::vec3 p = shape.positions[i];
        model.positions.push_back({p.x * 0.4f, p.y * 0.3f, p.z * 0.35f});
        // Even facets take the first colour and odd ones the second, so neighbours around the Y
        // axis differ while the facets above and below each other match.
        model.textureCoordinates.push_back(paletteTexel(shape.faceOfVertex[i] % 2, model.paletteWidth));
    }
    constexpr float quarterTurn = 1.5707963f;
    for (int frame = 0; frame < 3; ++frame) {
        std::vector<glm::vec3> target;
        for (const glm::vec3& p : model.positions) {
            // Tumbles about the flight direction's side axis.
            const float a = quarterTurn * 0.66f * static_cast<float>(frame);
            target.push_back({p.x, std::cos(a) * p.y - std::sin(a) * p.z, std::sin(a) * p.y + std::cos(a) * p.z});
        }
        model.targets.push_back(target);
    }
    model.animations.push_back({"idle", {{0, 0.5}, {1, 0.5}, {2, 0.5}}});
    return model;
}

std::vector<ArenaModelDescription> allArenaModels() {
    std::vector<ArenaModelDescription> models{ArenaProjectileModels::magic(), ArenaProjectileModels::ranged()};
    // Models are moved, not copied, since each carries its full vertex and target lists. The order
    // is projectiles, actors, bosses, gear, then category gear, and nothing here looks for
    // repeated names.
    for (auto& model : ArenaActorModels::all()) {
        models.push_back(std::move(model));
    }
    for (auto& model : ArenaBossModels::all()) {
        models.push_back(std::move(model));
    }
    for (auto& model : ArenaGearModels::all()) {
        models.push_back(std::move(model));
    }
    for (auto& model : ArenaCategoryGearModels::all()) {
        models.push_back(std::move(model));
    }
    return models;
}

}  // namespace orvane::arenaassets
