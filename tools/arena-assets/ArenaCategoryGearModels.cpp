/*
 * Generates a plain gear model for each pairing of a catalogue material with a catalogue shape.
 * all() walks the materials, and stockPiece names the model, derives its palette from the material
 * and hands one part to the builder for that shape. The builders take their measurements from
 * PlayerFrame and add small margins, so the pieces wrap the player-base body in its own
 * coordinates and need no placing afterwards. Shape and colour are independent: builders refer to
 * palette slots, so a new material needs no new geometry.
 */
#include "ArenaCategoryGearModels.h"

#include <algorithm>
#include <string>

#include "ArenaActorModels.h"
#include "ArenaPartModel.h"
#include "features/practice/ArenaGearCatalog.h"

namespace orvane::arenaassets {

namespace {

using F = PlayerFrame;
using Colour = ArenaPartModel::Colour;

// The material's colour, a lighter trim and a darker shade of it.
std::vector<Colour> stockPalette(const ArenaGearCatalog::Material& material) {
    // Scales a channel, drops the fraction, then adds the lift. A channel of 101 gives a trim of
    // 116 + 36 = 152 and a shade of 55.
    const auto scaled = [&](float factor, int lift) {
        Colour c{};
        for (std::size_t i = 0; i < 3; ++i) {
            // The clamp must come before the narrowing cast: a channel of 240 would make a trim of
            // 312, which would wrap to 56 in eight bits and turn a bright edge dark.
            c[i] = static_cast<std::uint8_t>(std::clamp(static_cast<int>(material.colour[i] * factor) + lift, 0, 255));
        }
        return c;
    };
    // The fourth colour is fixed, so grips and hafts look the same in all materials.
    return {material.colour, scaled(1.15f, 36), scaled(0.55f, 0), {92, 70, 48}};
}

// These values index the list stockPalette returns, so the two orders must agree.
enum StockColour { mainColour, stockTrim, stockShade, stockGrip };

void stockHelm(ArenaPartModel& m, int p) {
    // Gives a shell 0.025 outside the head on its sides, 0.145 from the centre, so the head
    // doesn't poke through.
    const float h = F::headHalf + 0.025f;
    m.box(p, {-h, F::neckY + 0.04f, -h}, {h, F::headTopY + 0.035f, h}, mainColour);
    m.box(p, {-h + 0.03f, F::headTopY - 0.13f, h}, {h - 0.03f, F::headTopY - 0.08f, h + 0.012f}, stockShade);
    m.box(p, {-0.02f, F::headTopY + 0.035f, -h}, {0.02f, F::headTopY + 0.07f, h}, stockTrim);
}

void stockBody(ArenaPartModel& m, int p) {
    const float x = F::torsoHalfX + 0.025f;
    const float z = F::torsoHalfZ + 0.025f;
    m.box(p, {-x, F::hipY + 0.05f, -z}, {x, F::shoulderY + 0.05f, z}, mainColour);
    // The band is 0.005 larger than the body piece so that their faces don't coincide.
    m.box(p, {-x - 0.005f, F::hipY + 0.05f, -z - 0.005f}, {x + 0.005f, F::hipY + 0.1f, z + 0.005f}, stockTrim);
    for (const float s : {-1.0f, 1.0f}) {
        // The corners are picked per side to keep the smaller x first: 0.27 to 0.42 on one side,
        // -0.42 to -0.27 on the other. The inner edge stays 0.005 clear of the body piece at
        // 0.265.
        m.box(p, {s > 0 ? F::armInnerX - 0.02f : -F::armOuterX - 0.02f, F::shoulderY - 0.2f, -0.08f},
              {s > 0 ? F::armOuterX + 0.02f : -F::armInnerX + 0.02f, F::shoulderY + 0.04f, 0.08f}, mainColour);
    }
}

void stockLegs(ArenaPartModel& m, int p) {
    for (const float s : {-1.0f, 1.0f}) {
        const float in = s * (F::legInnerX - 0.01f);
        const float out = s * (F::legOuterX + 0.02f);
        // Mirroring swaps which edge is smaller, so min and max restore the order: for s = -1, in
        // is -0.02 and out is -0.22, and the box runs from -0.22 to -0.02.
        m.box(p, {std::min(in, out), 0.14f, -0.1f}, {std::max(in, out), F::hipY + 0.02f, 0.1f}, mainColour);
        m.box(p, {std::min(in, out), 0.44f, 0.1f}, {std::max(in, out), 0.54f, 0.112f}, stockTrim);
    }
}

void stockShield(ArenaPartModel& m, int p) {
    // On the left forearm, facing out.
    const float x = -F::armOuterX - 0.05f;
    // The plate's inner face is at x = -0.45, 0.05 beyond the arm's outer edge, and the trim is
    // laid on its outer face at -0.48.
    m.box(p, {x - 0.03f, F::handY - 0.05f, -0.18f}, {x, F::handY + 0.42f, 0.18f}, mainColour);
    m.box(p, {x - 0.04f, F::handY + 0.12f, -0.04f}, {x - 0.03f, F::handY + 0.26f, 0.04f}, stockTrim);
}

void stockCape(ArenaPartModel& m, int p) {
    const float back = -F::torsoHalfZ - 0.035f;
    // The hem hangs 0.05 further back than the top and is wider, so the cape flares. Its height of
    // 0.97 from 0.5 brings the top to 1.47, just above the shoulders.
    m.taper(p, {0, 0.5f, back - 0.05f}, {0.3f, 0.02f}, {0.22f, 0.02f}, F::shoulderY - 0.45f, mainColour,
            {0, 0, 0.05f});
    m.box(p, {-0.31f, 0.46f, back - 0.075f}, {0.31f, 0.51f, back - 0.03f}, stockShade);
}

void stockGloves(ArenaPartModel& m, int p) {
    for (const float s : {-1.0f, 1.0f}) {
        const float in = s * (F::armInnerX - 0.015f);
        const float out = s * (F::armOuterX + 0.015f);
        m.box(p, {std::min(in, out), F::handY - 0.04f, -0.07f}, {std::max(in, out), F::handY + 0.18f, 0.07f},
              mainColour);
        // The cuff is 0.003 larger than the glove around the arm, so it shows as a raised band.
        m.box(p, {std::min(in, out) - 0.003f, F::handY + 0.14f, -0.073f},
              {std::max(in, out) + 0.003f, F::handY + 0.18f, 0.073f}, stockTrim);
    }
}

void stockBoots(ArenaPartModel& m, int p) {
    for (const float s : {-1.0f, 1.0f}) {
        const float in = s * (F::legInnerX - 0.015f);
        const float out = s * (F::legOuterX + 0.015f);
        m.box(p, {std::min(in, out), 0.03f, -0.1f}, {std::max(in, out), 0.22f, 0.15f}, mainColour);
        // The sole fills the lowest 0.03, which is why the upper starts at that height and not at
        // the floor.
        m.box(p, {std::min(in, out), 0.0f, -0.1f}, {std::max(in, out), 0.03f, 0.15f}, stockShade);
    }
}

void stockNeck(ArenaPartModel& m, int p) {
    // At 0.15 the chain lies just in front of the body piece, whose front is at 0.145, so it stays
    // visible when both are worn.
    const float z = F::torsoHalfZ + 0.03f;
    m.box(p, {-0.12f, F::shoulderY - 0.02f, z}, {0.12f, F::shoulderY + 0.02f, z + 0.02f}, stockTrim);
    m.box(p, {-0.13f, F::shoulderY - 0.02f, -0.02f}, {-0.09f, F::shoulderY + 0.05f, z}, stockTrim);
    m.box(p, {0.09f, F::shoulderY - 0.02f, -0.02f}, {0.13f, F::shoulderY + 0.05f, z}, stockTrim);
    // The taper starts from a zero-sized base at 1.3 and widens upward, giving a pendant with its
    // point down whose top meets the chain at 1.4.
    m.taper(p, {0, F::shoulderY - 0.12f, z + 0.01f}, {0.0f, 0.0f}, {0.045f, 0.015f}, 0.1f, mainColour);
}

// Weapons sit in the right hand and point ahead (+Z) or up.
constexpr float stockHandX = (F::armInnerX + F::armOuterX) / 2;
// With the x above, this puts the grip's centre at (0.345, 0.89), midway across the arm and a
// little above the hand's height. Moving either constant shifts the weapons together.
constexpr float stockHandY = F::handY + 0.03f;

// Dagger, sword and two-handed sword share this grip and guard and differ in the blade. The width
// is a half width, so the two-handed sword's 0.06 makes a blade as wide as its guard.
void stockBladed(ArenaPartModel& m, int p, float length, float width) {
    m.box(p, {stockHandX - 0.02f, stockHandY - 0.02f, -0.08f}, {stockHandX + 0.02f, stockHandY + 0.02f, 0.04f}, stockGrip);
    m.box(p, {stockHandX - 0.06f, stockHandY - 0.02f, 0.04f}, {stockHandX + 0.06f, stockHandY + 0.02f, 0.07f}, stockTrim);
    m.taper(p, {stockHandX, stockHandY - 0.015f, 0.07f}, {width, 0.012f}, {0.004f, 0.006f}, length, mainColour);
}

// Shapes are matched by name, and a name with no branch falls through to the thrown weapon.
void stockWeapon(ArenaPartModel& m, int p, std::string_view shape) {
    if (shape == "dagger") {
        stockBladed(m, p, 0.22f, 0.03f);
    } else if (shape == "two-handed") {
        stockBladed(m, p, 0.85f, 0.06f);
    } else if (shape == "sword") {
        stockBladed(m, p, 0.55f, 0.04f);
    } else if (shape == "axe" || shape == "blunt") {
        // Axe and blunt weapon share the haft. The axe head is 0.03 thick and rises to one side of
        // it, while the blunt head is a block centred on it.
        m.box(p, {stockHandX - 0.02f, stockHandY - 0.02f, -0.08f}, {stockHandX + 0.02f, stockHandY + 0.02f, 0.45f}, stockGrip);
        if (shape == "axe") {
            m.box(p, {stockHandX - 0.015f, stockHandY - 0.02f, 0.3f}, {stockHandX + 0.015f, stockHandY + 0.2f, 0.46f}, mainColour);
        } else {
            m.box(p, {stockHandX - 0.07f, stockHandY - 0.07f, 0.36f}, {stockHandX + 0.07f, stockHandY + 0.07f, 0.52f}, mainColour);
        }
    } else if (shape == "whip") {
        m.box(p, {stockHandX - 0.02f, stockHandY - 0.02f, -0.06f}, {stockHandX + 0.02f, stockHandY + 0.02f, 0.1f}, stockGrip);
        m.taper(p, {stockHandX, stockHandY - 0.01f, 0.1f}, {0.012f, 0.012f}, {0.006f, 0.006f}, 0.5f, mainColour,
                {0, -0.3f, 0.15f});
    } else if (shape == "polearm") {
        m.box(p, {stockHandX - 0.02f, stockHandY - 0.02f, -0.4f}, {stockHandX + 0.02f, stockHandY + 0.02f, 0.7f}, stockGrip);
        m.taper(p, {stockHandX, stockHandY - 0.015f, 0.7f}, {0.04f, 0.012f}, {0.0f, 0.0f}, 0.22f, mainColour);
    } else if (shape == "claws") {
        for (const float dx : {-0.04f, 0.0f, 0.04f}) {
            m.taper(p, {stockHandX + dx, stockHandY - 0.01f, 0.04f}, {0.01f, 0.01f}, {0.002f, 0.002f}, 0.16f, mainColour);
        }
        m.box(p, {stockHandX - 0.06f, stockHandY - 0.04f, -0.04f}, {stockHandX + 0.06f, stockHandY + 0.04f, 0.05f}, stockTrim);
    } else if (shape == "staff") {
        // Staff and bow stand upright, so they are measured from the hand's height: the staff's
        // shaft runs from 0.51 to 1.41 and its head goes on top of that.
        m.box(p, {stockHandX - 0.02f, F::handY - 0.35f, -0.02f}, {stockHandX + 0.02f, F::handY + 0.55f, 0.02f}, stockGrip);
        m.box(p, {stockHandX - 0.05f, F::handY + 0.55f, -0.05f}, {stockHandX + 0.05f, F::handY + 0.65f, 0.05f}, mainColour);
    } else if (shape == "bow") {
        m.box(p, {stockHandX - 0.02f, F::handY - 0.3f, 0.04f}, {stockHandX + 0.02f, F::handY + 0.36f, 0.08f}, mainColour);
        // The string is a thin strip behind the stave, with a gap of 0.03 between them.
        m.box(p, {stockHandX - 0.005f, F::handY - 0.3f, 0.0f}, {stockHandX + 0.005f, F::handY + 0.36f, 0.01f}, stockTrim);
    } else if (shape == "crossbow") {
        m.box(p, {stockHandX - 0.03f, stockHandY - 0.03f, -0.1f}, {stockHandX + 0.03f, stockHandY + 0.03f, 0.4f}, stockGrip);
        m.box(p, {stockHandX - 0.25f, stockHandY, 0.3f}, {stockHandX + 0.25f, stockHandY + 0.03f, 0.36f}, mainColour);
    } else {  // thrown
        m.taper(p, {stockHandX, stockHandY - 0.015f, 0.0f}, {0.03f, 0.01f}, {0.0f, 0.0f}, 0.16f, mainColour);
        m.box(p, {stockHandX - 0.02f, stockHandY - 0.02f, -0.06f}, {stockHandX + 0.02f, stockHandY + 0.02f, 0.0f}, stockTrim);
    }
}

// The piece is one part at the origin with no poses. An armour shape added to the catalogue needs
// a branch here; without one it reaches stockWeapon and comes out as a thrown weapon.
ArenaModelDescription stockPiece(std::string_view shape, const ArenaGearCatalog::Material& material) {
    ArenaPartModel m(ArenaGearCatalog::modelName(shape, material.name), stockPalette(material));
    const int p = m.part({0, 0, 0});
    if (shape == "helm") {
        stockHelm(m, p);
    } else if (shape == "body") {
        stockBody(m, p);
    } else if (shape == "legs") {
        stockLegs(m, p);
    } else if (shape == "shield") {
        stockShield(m, p);
    } else if (shape == "cape") {
        stockCape(m, p);
    } else if (shape == "gloves") {
        stockGloves(m, p);
    } else if (shape == "boots") {
        stockBoots(m, p);
    } else if (shape == "neck") {
        stockNeck(m, p);
    } else {
        stockWeapon(m, p, shape);
    }
    return m.description();
}

}  // namespace

// The result is grouped by material, armour before weapons, in catalogue order. Its size is the
// number of materials times the number of shapes, so one more material adds a full set.
std::vector<ArenaModelDescription> ArenaCategoryGearModels::all() {
    std::vector<ArenaModelDescription> models;
    for (const auto& material : ArenaGearCatalog::materials) {
        for (const auto shape : ArenaGearCatalog::armourShapes) {
            models.push_back(stockPiece(shape, material));
        }
        for (const auto shape : ArenaGearCatalog::weaponShapes) {
            models.push_back(stockPiece(shape, material));
        }
    }
    return models;
}

}  // namespace orvane::arenaassets
