/*
 * Builds eight pieces of worn gear as small meshes made of boxes and tapers. Each function opens a
 * part model with its own name and palette, adds one part at the origin, places its shapes and
 * returns the finished description. Sizes come from the PlayerFrame constants plus small margins,
 * so the pieces follow the body when those constants change. The functions share only the three
 * masori colours, and all() calls each function once.
 */
#include "ArenaGearModels.h"

#include <algorithm>

#include "ArenaActorModels.h"
#include "ArenaPartModel.h"

namespace orvane::arenaassets {

namespace {

using F = PlayerFrame;

// Masori's sand-coloured leather with gold trim.
const ArenaPartModel::Colour masoriSand{204, 170, 112};
const ArenaPartModel::Colour masoriGold{232, 190, 70};
const ArenaPartModel::Colour masoriShade{120, 90, 58};

}  // namespace

ArenaModelDescription ArenaGearModels::masoriMask() {
    // The enumerators follow the order of the colours in the constructor's list, so a colour that
    // is moved or inserted must change in both places.
    enum Colour { sand, gold, shade };
    ArenaPartModel m("masori-mask-f", {masoriSand, masoriGold, masoriShade});
    const int p = m.part({0, 0, 0});
    const float h = F::headHalf + 0.025f;
    m.box(p, {-h, F::neckY - 0.01f, -h}, {h, F::headTopY + 0.03f, h}, sand);
    // The slit starts on the front face at z = h and ends 0.015 beyond it, because a face lying
    // level with the mask would flicker against it.
    m.box(p, {-h + 0.03f, F::headTopY - 0.12f, h}, {h - 0.03f, F::headTopY - 0.07f, h + 0.015f}, shade);  // eye slit
    m.box(p, {-0.02f, F::neckY + 0.02f, h}, {0.02f, F::headTopY - 0.12f, h + 0.02f}, gold);               // nose guard
    m.taper(p, {0, F::headTopY + 0.03f, -0.02f}, {0.03f, 0.1f}, {0.0f, 0.02f}, 0.1f, gold, {0, 0, -0.05f});
    return m.description();
}

ArenaModelDescription ArenaGearModels::masoriBody() {
    enum Colour { sand, gold, shade };
    ArenaPartModel m("masori-body-f", {masoriSand, masoriGold, masoriShade});
    const int p = m.part({0, 0, 0});
    const float x = F::torsoHalfX + 0.025f;
    const float z = F::torsoHalfZ + 0.025f;
    m.box(p, {-x, F::hipY + 0.06f, -z}, {x, F::shoulderY + 0.05f, z}, sand);
    // The band is 0.005 larger than the body box on all four sides, which keeps its faces clear of
    // the body's.
    m.box(p, {-x - 0.005f, F::hipY + 0.06f, -z - 0.005f}, {x + 0.005f, F::hipY + 0.11f, z + 0.005f}, gold);
    m.box(p, {-0.03f, F::hipY + 0.11f, z}, {0.03f, F::shoulderY, z + 0.012f}, shade);
    // s picks the side. The corners are written out per side so that the first has the smaller x:
    // on the negative side the outer edge of the arm is the low one.
    for (const float s : {-1.0f, 1.0f}) {
        // Shoulder guards over the tops of the arms.
        m.box(p, {s > 0 ? F::armInnerX - 0.02f : -F::armOuterX - 0.02f, F::shoulderY - 0.1f, -0.09f},
              {s > 0 ? F::armOuterX + 0.02f : -F::armInnerX + 0.02f, F::shoulderY + 0.06f, 0.09f}, gold);
    }
    return m.description();
}

ArenaModelDescription ArenaGearModels::masoriChaps() {
    enum Colour { sand, gold, shade };
    ArenaPartModel m("masori-chaps-f", {masoriSand, masoriGold, masoriShade});
    const int p = m.part({0, 0, 0});
    for (const float s : {-1.0f, 1.0f}) {
        // Multiplying by s mirrors the leg, but it also swaps which edge is smaller. The min and
        // max below put the low corner first again on both sides.
        const float in = s * (F::legInnerX - 0.01f);
        const float out = s * (F::legOuterX + 0.02f);
        m.box(p, {std::min(in, out), 0.16f, -0.1f}, {std::max(in, out), F::hipY + 0.02f, 0.1f}, sand);
        m.box(p, {std::min(in, out), 0.45f, 0.1f}, {std::max(in, out), 0.55f, 0.112f}, gold);  // knee plate
    }
    // The belt reaches down to hipY - 0.04 while the legs end at hipY + 0.02, so the 0.06 overlap
    // hides the seam between them.
    m.box(p, {-F::torsoHalfX - 0.02f, F::hipY - 0.04f, -F::torsoHalfZ - 0.02f},
          {F::torsoHalfX + 0.02f, F::hipY + 0.07f, F::torsoHalfZ + 0.02f}, shade);
    return m.description();
}

ArenaModelDescription ArenaGearModels::necklaceOfAnguish() {
    enum Colour { gold, gem };
    ArenaPartModel m("necklace-of-anguish", {{236, 186, 60}, {200, 40, 48}});
    const int p = m.part({0, 0, 0});
    // This is 0.005 further out than the masori body's 0.025 margin, so the necklace shows in
    // front when both are worn.
    const float z = F::torsoHalfZ + 0.03f;
    m.box(p, {-0.12f, F::shoulderY - 0.02f, z}, {0.12f, F::shoulderY + 0.02f, z + 0.02f}, gold);
    m.box(p, {-0.13f, F::shoulderY - 0.02f, -0.02f}, {-0.09f, F::shoulderY + 0.05f, z}, gold);
    m.box(p, {0.09f, F::shoulderY - 0.02f, -0.02f}, {0.13f, F::shoulderY + 0.05f, z}, gold);
    // The gem starts at shoulderY - 0.13 and is 0.11 tall, so it ends at shoulderY - 0.02, the
    // lower edge of the gold bar it hangs from.
    m.taper(p, {0, F::shoulderY - 0.13f, z + 0.01f}, {0.0f, 0.0f}, {0.05f, 0.015f}, 0.11f, gem);
    return m.description();
}

ArenaModelDescription ArenaGearModels::avasAssembler() {
    enum Colour { cloth, hem, brass, glow };
    ArenaPartModel m("avas-assembler", {{58, 70, 56}, {36, 44, 36}, {176, 130, 62}, {120, 220, 200}});
    const int p = m.part({0, 0, 0});
    const float back = -F::torsoHalfZ - 0.035f;
    // A cape hanging from the shoulders, wider at the hem.
    m.taper(p, {0, 0.55f, back - 0.05f}, {0.3f, 0.02f}, {0.22f, 0.02f}, F::shoulderY - 0.5f, cloth, {0, 0, 0.05f});
    // The hem overlaps the cape by 0.01 in height, from 0.55 to 0.56, and is 0.01 wider on each
    // side.
    m.box(p, {-0.31f, 0.5f, back - 0.075f}, {0.31f, 0.56f, back - 0.03f}, hem);
    // The assembler's box and its arrow-catching nozzle on the back.
    m.box(p, {-0.09f, 1.0f, back - 0.13f}, {0.09f, 1.22f, back - 0.02f}, brass);
    m.box(p, {-0.035f, 1.08f, back - 0.15f}, {0.035f, 1.14f, back - 0.13f}, glow);
    return m.description();
}

ArenaModelDescription ArenaGearModels::zaryteVambraces() {
    enum Colour { plate, trim };
    ArenaPartModel m("zaryte-vambraces", {{112, 84, 132}, {196, 172, 214}});
    const int p = m.part({0, 0, 0});
    for (const float s : {-1.0f, 1.0f}) {
        const float in = s * (F::armInnerX - 0.02f);
        const float out = s * (F::armOuterX + 0.02f);
        m.box(p, {std::min(in, out), F::handY + 0.02f, -0.08f}, {std::max(in, out), F::handY + 0.24f, 0.08f}, plate);
        // The 0.003 margin is applied after min and max, so it widens the trim outwards on both
        // arms.
        m.box(p, {std::min(in, out) - 0.003f, F::handY + 0.2f, -0.083f},
              {std::max(in, out) + 0.003f, F::handY + 0.24f, 0.083f}, trim);
    }
    return m.description();
}

ArenaModelDescription ArenaGearModels::pegasianBoots() {
    enum Colour { leather, wing, sole };
    ArenaPartModel m("pegasian-boots", {{226, 222, 206}, {150, 200, 236}, {92, 86, 80}});
    const int p = m.part({0, 0, 0});
    for (const float s : {-1.0f, 1.0f}) {
        const float in = s * (F::legInnerX - 0.015f);
        const float out = s * (F::legOuterX + 0.015f);
        m.box(p, {std::min(in, out), 0.03f, -0.1f}, {std::max(in, out), 0.2f, 0.15f}, leather);
        m.box(p, {std::min(in, out), 0.0f, -0.1f}, {std::max(in, out), 0.03f, 0.15f}, sole);
        // A small wing on the outer side of each boot.
        const float wingX = s * (F::legOuterX + 0.015f);
        // The wing is centred 0.01 outside the boot and is 0.01 in half width, so its inner edge
        // touches the leather.
        m.taper(p, {wingX + s * 0.01f, 0.12f, -0.02f}, {0.01f, 0.06f}, {0.01f, 0.01f}, 0.14f, wing,
                {s * 0.03f, 0, -0.07f});
    }
    return m.description();
}

ArenaModelDescription ArenaGearModels::toxicBlowpipe() {
    enum Colour { pipe, dark, fang };
    ArenaPartModel m("toxic-blowpipe", {{70, 150, 64}, {32, 70, 36}, {228, 226, 200}});
    const int p = m.part({0, 0, 0});
    const float x = (F::armInnerX + F::armOuterX) / 2;
    const float y = F::handY + 0.03f;
    // Held in the right hand, pointing ahead.
    m.box(p, {x - 0.025f, y - 0.025f, -0.12f}, {x + 0.025f, y + 0.025f, 0.5f}, pipe);
    m.box(p, {x - 0.035f, y - 0.035f, -0.16f}, {x + 0.035f, y + 0.035f, -0.1f}, dark);
    m.box(p, {x - 0.03f, y + 0.025f, 0.1f}, {x + 0.03f, y + 0.07f, 0.2f}, dark);
    m.taper(p, {x, y - 0.02f, 0.5f}, {0.03f, 0.02f}, {0.0f, 0.0f}, 0.08f, fang, {0, 0.02f, 0.08f});
    return m.description();
}

std::vector<ArenaModelDescription> ArenaGearModels::all() {
    return {masoriMask(),    masoriBody(),      masoriChaps(),   necklaceOfAnguish(),
            avasAssembler(), zaryteVambraces(), pegasianBoots(), toxicBlowpipe()};
}

}  // namespace orvane::arenaassets
