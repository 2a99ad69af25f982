/*
 * Builds boss and monster models in code, from coloured boxes, prisms and tapers hung on a tree of
 * parts. Each builder sets a palette, adds parts with their pivots, attaches shapes given in
 * whole-model coordinates, then defines poses and strings them into named animations before
 * returning the description. A child part follows its parent, so turning a torso carries the head
 * and arms with it. The ground shape hangs on a part of its own that no pose moves, so it stays
 * put while the figure bobs, falls or sinks. The integers returned for parts and poses belong to
 * the model that made them and can't be shared between builders.
 */
#include "ArenaBossModels.h"

#include "ArenaPartModel.h"

namespace orvane::arenaassets {

namespace {

using BossPartPose = ArenaPartModel::PartPose;

// Angles are in degrees about the part's pivot. A positive x tips an upright part toward +Z and a
// negative x swings a hanging arm up in front, so one argument covers a nod, a step or a raised
// arm.
BossPartPose bossTurned(float x, float y = 0.0f, float z = 0.0f) { return {{x, y, z}, {0.0f, 0.0f, 0.0f}}; }
BossPartPose bossMoved(glm::vec3 offset) { return {{0.0f, 0.0f, 0.0f}, offset}; }
// The order is turn first, then offset; both are braces of three numbers at the call sites, so
// swapping them would still compile.
BossPartPose bossTurnedAndMoved(glm::vec3 degrees, glm::vec3 offset) { return {degrees, offset}; }

}  // namespace

// The chain is root, torso, then head and arms, with the plinth outside it, which is what lets the
// death animation lower the whole giant while the plinth stays.
ArenaModelDescription ArenaBossModels::tzkalZuk() {
    // A towering obsidian giant set in the arena's north wall: a broad chest
    // seamed with lava, a horned crowned head and two huge arms that hurl fire.
    enum Colour { stone, stoneDark, lava, horn, eye, shadow };
    // The palette follows the order of the enum above, so lava, value 2, picks {240, 110, 28}.
    // Adding or moving a colour means changing both lists together.
    ArenaPartModel m("tzkal-zuk",
                     {{58, 44, 50}, {30, 22, 28}, {240, 110, 28}, {206, 176, 120}, {255, 230, 110}, {15, 15, 13}});
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    // The plinth he rises from sets the model's width: five tiles when drawn.
    m.prism(ground, {0.0f, 0.0f, 0.0f}, 1.25f, 8, 0.12f, stoneDark);
    // The pivot sits at the plinth's top, 0.12 up, where the chest also starts.
    const int root = m.part({0.0f, 0.12f, 0.0f});
    const int torso = m.part({0.0f, 0.9f, 0.0f}, root);
    m.taper(torso, {0.0f, 0.12f, 0.0f}, {0.55f, 0.35f}, {0.8f, 0.42f}, 1.5f, stone);
    // The seams start inside the sloping chest and end outside it, so they show along their
    // length. The chest front lies at about z = 0.36 at height 0.4 and 0.41 at height 1.5, and
    // this box spans 0.36 to 0.43.
    m.box(torso, {-0.06f, 0.4f, 0.36f}, {0.06f, 1.5f, 0.43f}, lava);
    m.box(torso, {-0.5f, 1.1f, 0.36f}, {0.5f, 1.16f, 0.44f}, lava);
    m.box(torso, {-0.35f, 0.7f, 0.32f}, {0.35f, 0.75f, 0.4f}, lava);
    // The pivot is at the top of the chest, 0.12 + 1.5 = 1.62, so the head nods from the neck and
    // not about its own middle.
    const int head = m.part({0.0f, 1.62f, 0.05f}, torso);
    m.box(head, {-0.28f, 1.62f, -0.2f}, {0.28f, 2.05f, 0.3f}, stoneDark);
    m.box(head, {-0.2f, 1.85f, 0.3f}, {-0.06f, 1.92f, 0.33f}, eye);
    m.box(head, {0.06f, 1.85f, 0.3f}, {0.2f, 1.92f, 0.33f}, eye);
    m.box(head, {-0.16f, 1.68f, 0.3f}, {0.16f, 1.73f, 0.33f}, lava);
    for (const float s : {-1.0f, 1.0f}) {
        // The zero top size brings the horn to a point, and the last argument shifts that point
        // outward and back, from x = 0.24 at the base to 0.49 at the tip on the +X side.
        m.taper(head, {s * 0.24f, 2.0f, 0.0f}, {0.07f, 0.07f}, {0.0f, 0.0f}, 0.45f, horn, {s * 0.25f, 0, -0.1f});
    }
    m.taper(head, {0.0f, 2.05f, 0.05f}, {0.1f, 0.08f}, {0.0f, 0.0f}, 0.3f, horn);
    int arms[2] = {};
    for (int side = 0; side < 2; ++side) {
        // Index 0 is the -X side and index 1 the +X side; the poses below rely on this, as arms[1]
        // is the one that throws.
        const float s = side == 0 ? -1.0f : 1.0f;
        arms[side] = m.part({s * 0.85f, 1.5f, 0.0f}, torso);
        // The half width is added after mirroring, so the first corner stays the smaller one on
        // both sides: -1.03 to -0.67 and 0.67 to 1.03. The pivot at 1.5 is near the arm's top, so
        // it swings from the shoulder.
        m.box(arms[side], {s * 0.85f - 0.18f, 0.55f, -0.18f}, {s * 0.85f + 0.18f, 1.6f, 0.18f}, stone);
        m.box(arms[side], {s * 0.85f - 0.22f, 0.35f, -0.2f}, {s * 0.85f + 0.22f, 0.58f, 0.22f}, stoneDark);
        m.box(arms[side], {s * 0.85f - 0.19f, 1.0f, 0.16f}, {s * 0.85f + 0.19f, 1.05f, 0.19f}, lava);
    }
    // An empty list moves no part, which gives the figure exactly as it was built.
    const int rest = m.pose({});
    const int smoulder = m.pose({{torso, bossMoved({0, -0.03f, 0})}, {head, bossTurned(5)}});
    m.animation("idle", {{rest, 1.5}, {smoulder, 1.5}});
    // Wind-up: draws back the right arm, head raised.
    const int draw = m.pose({{arms[1], bossTurned(-70)}, {head, bossTurned(-10)}, {torso, bossTurned(-5)}});
    m.animation("windup", {{draw, 1.0}, {m.pose({{arms[1], bossTurned(-110)}, {head, bossTurned(-14)}}), 1.0}});
    // The hurl: the arm swings through, the chest heaves forward.
    const int hurl = m.pose({{arms[1], bossTurned(-20)}, {torso, bossTurned(10)}, {head, bossTurned(8)}});
    // Opens with the same draw pose as the wind-up, then swings the arm from -70 to -20 degrees
    // while the torso goes from -5 to 10.
    m.animation("attack", {{draw, 0.5}, {hurl, 0.5}, {rest, 1.0}});
    // Death: slumps forward and sinks into the plinth.
    const int slump = m.pose({{torso, bossTurned(18)}, {head, bossTurned(20)}, {arms[0], bossTurned(30)},
                              {arms[1], bossTurned(30)}});
    // Moving root takes torso, head and arms down by 0.6 together. Turns add up along the chain,
    // so the head ends at 30 + 24 = 54 degrees.
    const int sink = m.pose({{root, bossMoved({0, -0.6f, 0})}, {torso, bossTurned(30)}, {head, bossTurned(24)}});
    m.animation("death", {{slump, 1.0}, {sink, 1.0}});
    return m.description();
}

// The slab has no parent and the shadow hangs on another part, so bobbing and tilting leave the
// shadow flat on the floor.
ArenaModelDescription ArenaBossModels::zukShield() {
    // The floating rock shield that drifts along the south of the arena: a
    // flat slab of cracked stone with a glowing core, hovering over its shadow.
    enum Colour { stone, stoneDark, core, shadow };
    ArenaPartModel m("zuk-shield", {{112, 98, 90}, {66, 56, 52}, {250, 170, 60}, {15, 15, 13}});
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    m.prism(ground, {0.0f, 0.0f, 0.0f}, 0.75f, 8, 0.004f, shadow);
    // The pivot is the middle of the main stone, which runs from 0.25 to 0.85, so tilts rock it
    // about its centre.
    const int slab = m.part({0.0f, 0.55f, 0.0f});
    m.box(slab, {-0.7f, 0.25f, -0.12f}, {0.7f, 0.85f, 0.12f}, stone);
    // This strip and the one below are shifted 0.05 in opposite directions, which breaks up the
    // slab's straight outline.
    m.box(slab, {-0.6f, 0.85f, -0.1f}, {0.55f, 0.95f, 0.1f}, stoneDark);
    m.box(slab, {-0.55f, 0.15f, -0.1f}, {0.6f, 0.25f, 0.1f}, stoneDark);
    m.box(slab, {-0.15f, 0.45f, 0.12f}, {0.15f, 0.65f, 0.15f}, core);
    // Repeats the core on the back face, so the glow shows from both sides.
    m.box(slab, {-0.15f, 0.45f, -0.15f}, {0.15f, 0.65f, -0.12f}, core);
    const int rest = m.pose({});
    const int bob = m.pose({{slab, bossMoved({0, 0.06f, 0})}});
    m.animation("idle", {{rest, 1.0}, {bob, 1.0}});
    const int tiltA = m.pose({{slab, bossTurnedAndMoved({0, 0, 4}, {0, 0.04f, 0})}});
    const int tiltB = m.pose({{slab, bossTurnedAndMoved({0, 0, -4}, {0, 0.04f, 0})}});
    m.animation("walk", {{tiltA, 0.5}, {tiltB, 0.5}});
    const int crack = m.pose({{slab, bossTurnedAndMoved({0, 0, 12}, {0, -0.2f, 0})}});
    // The pivot drops from 0.55 to 0.05, so the tilted stone comes to rest partly below the floor.
    const int fallen = m.pose({{slab, bossTurnedAndMoved({0, 0, 20}, {0, -0.5f, 0})}});
    m.animation("death", {{crack, 1.0}, {fallen, 1.0}});
    return m.description();
}

// Arms hang on the torso and legs on root, so leaning the torso moves shield and spear but leaves
// the feet planted.
ArenaModelDescription ArenaBossModels::solHeredit() {
    // The Colosseum's champion: a tall warrior in gold and bronze plate with
    // a crested helm, a round shield on the left arm and a long spear.
    enum Colour { gold, bronze, skin, crest, shaft, steel, shadow };
    ArenaPartModel m("sol-heredit", {{222, 178, 70}, {150, 98, 48}, {176, 124, 90}, {190, 40, 36}, {96, 68, 42},
                                     {196, 200, 208}, {15, 15, 13}});
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    m.prism(ground, {0.0f, 0.0f, 0.0f}, 0.8f, 8, 0.004f, shadow);
    // Shares its position with the ground part but must stay separate, or the shadow would rise
    // with each step and tip over in the death animation.
    const int root = m.part({0.0f, 0.0f, 0.0f});
    const int torso = m.part({0.0f, 1.05f, 0.0f}, root);
    m.taper(torso, {0.0f, 1.0f, 0.0f}, {0.26f, 0.16f}, {0.36f, 0.2f}, 0.72f, gold);
    // The belt overlaps the chest's lower edge and the tops of the legs, both at 1.0, and so hides
    // the joint when they turn.
    m.box(torso, {-0.3f, 0.95f, -0.17f}, {0.3f, 1.1f, 0.17f}, bronze);
    const int head = m.part({0.0f, 1.75f, 0.0f}, torso);
    m.box(head, {-0.13f, 1.72f, -0.13f}, {0.13f, 2.0f, 0.13f}, gold);
    m.box(head, {-0.09f, 1.8f, 0.13f}, {0.09f, 1.86f, 0.14f}, skin);
    m.box(head, {-0.03f, 2.0f, -0.2f}, {0.03f, 2.16f, 0.18f}, crest);
    int arms[2] = {};
    int legs[2] = {};
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        arms[side] = m.part({s * 0.42f, 1.66f, 0.0f}, torso);
        m.box(arms[side], {s * 0.42f - 0.07f, 1.05f, -0.07f}, {s * 0.42f + 0.07f, 1.7f, 0.07f}, bronze);
        m.box(arms[side], {s * 0.42f - 0.1f, 1.55f, -0.1f}, {s * 0.42f + 0.1f, 1.72f, 0.1f}, gold);
        // The hip pivot is at the top of the leg, so a step swings the foot and not the waist.
        legs[side] = m.part({s * 0.13f, 1.0f, 0.0f}, root);
        m.box(legs[side], {s * 0.13f - 0.09f, 0.12f, -0.09f}, {s * 0.13f + 0.09f, 1.0f, 0.09f}, bronze);
        m.box(legs[side], {s * 0.13f - 0.1f, 0.0f, -0.1f}, {s * 0.13f + 0.1f, 0.14f, 0.15f}, gold);
    }
    // The shield on the left forearm, the spear in the right hand.
    m.prism(arms[0], {-0.6f, 1.05f, 0.0f}, 0.26f, 8, 0.05f, gold);
    // The shaft is centred on the arm's x of 0.42 and passes through its lower end. Being attached
    // to arms[1], it follows that arm in every pose without one of its own.
    m.box(arms[1], {0.4f, 1.12f, -0.5f}, {0.44f, 1.16f, 0.75f}, shaft);
    m.taper(arms[1], {0.42f, 1.12f, 0.75f}, {0.03f, 0.02f}, {0.0f, 0.0f}, 0.2f, steel);
    const int rest = m.pose({});
    const int breathe = m.pose({{torso, bossMoved({0, -0.015f, 0})}, {arms[1], bossTurned(-4)}});
    m.animation("idle", {{rest, 1.0}, {breathe, 1.0}});
    // The legs swing opposite ways and stepB mirrors stepA. Root rises 0.02 on both strides and
    // comes back at the rest pose between them, which gives the walk its bob.
    const int stepA = m.pose({{legs[0], bossTurned(-24)}, {legs[1], bossTurned(20)}, {root, bossMoved({0, 0.02f, 0})}});
    const int stepB = m.pose({{legs[0], bossTurned(20)}, {legs[1], bossTurned(-24)}, {root, bossMoved({0, 0.02f, 0})}});
    m.animation("walk", {{stepA, 0.25}, {rest, 0.25}, {stepB, 0.25}, {rest, 0.25}});
    // The tell: raises spear and shield before the ground attack.
    const int raise = m.pose({{arms[1], bossTurned(-60)}, {arms[0], bossTurned(-40)}, {head, bossTurned(-8)}});
    m.animation("windup", {{raise, 1.0}, {m.pose({{arms[1], bossTurned(-90)}, {arms[0], bossTurned(-60)}}), 1.0}});
    // Spear and shield slam the ground around him.
    const int slam = m.pose({{arms[1], bossTurned(30)}, {arms[0], bossTurned(20)}, {torso, bossTurned(14)},
                             {root, bossMoved({0, -0.05f, 0})}});
    // The first pose is the one that opens the wind-up. In the slam the spear arm's 30 degrees add
    // to the torso's 14, so it ends 44 degrees from hanging.
    m.animation("attack", {{raise, 0.5}, {slam, 0.5}, {rest, 1.0}});
    // Melee: a thrust of the spear.
    const int drawBack = m.pose({{arms[1], bossTurnedAndMoved({-10, 0, 0}, {0, 0, -0.2f})}, {torso, bossTurned(0, 12)}});
    // The arm slides from -0.2 to 0.35, a reach of 0.55, while the torso twists from 12 to -8
    // degrees to put the body behind the thrust.
    const int thrust = m.pose({{arms[1], bossTurnedAndMoved({0, 0, 0}, {0, 0, 0.35f})}, {torso, bossTurned(8, -8)}});
    m.animation("attack-melee", {{drawBack, 0.5}, {thrust, 0.5}, {rest, 0.75}});
    const int kneel = m.pose({{legs[0], bossTurned(40)}, {root, bossMoved({0, -0.2f, 0})}, {torso, bossTurned(20)}});
    // Root's pivot is on the floor, so 80 degrees tips the whole figure forward about its feet.
    const int fall = m.pose({{root, bossTurnedAndMoved({80, 0, 0}, {0, 0.05f, 0.4f})}, {arms[1], bossTurned(-30)}});
    m.animation("death", {{kneel, 1.0}, {fall, 1.0}});
    return m.description();
}

ArenaModelDescription ArenaBossModels::ytMejKot() {
    // A hulking TzHaar brute of dark rock with orange seams, hunched forward,
    // swinging a heavy obsidian maul.
    enum Colour { rock, rockDark, seam, eye, maul, shadow };
    ArenaPartModel m("yt-mejkot",
                     {{96, 70, 60}, {54, 40, 36}, {236, 120, 40}, {255, 214, 100}, {36, 28, 34}, {15, 15, 13}});
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    m.prism(ground, {0.0f, 0.0f, 0.0f}, 0.5f, 8, 0.004f, shadow);
    const int root = m.part({0.0f, 0.0f, 0.0f});
    const int torso = m.part({0.0f, 0.6f, 0.0f}, root);
    // The last argument shifts the chest's top forward by 0.08. The head and arm pivots lie at z =
    // 0.1 and 0.08 to match, so changing the hunch means moving them too.
    m.taper(torso, {0.0f, 0.55f, 0.0f}, {0.24f, 0.17f}, {0.32f, 0.2f}, 0.5f, rock, {0, 0, 0.08f});
    m.box(torso, {-0.28f, 0.8f, 0.2f}, {0.28f, 0.84f, 0.25f}, seam);
    const int head = m.part({0.0f, 1.05f, 0.1f}, torso);
    m.box(head, {-0.15f, 1.0f, 0.02f}, {0.15f, 1.28f, 0.32f}, rockDark);
    m.box(head, {-0.11f, 1.14f, 0.32f}, {-0.03f, 1.19f, 0.34f}, eye);
    m.box(head, {0.03f, 1.14f, 0.32f}, {0.11f, 1.19f, 0.34f}, eye);
    int arms[2] = {};
    int legs[2] = {};
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        arms[side] = m.part({s * 0.36f, 1.0f, 0.08f}, torso);
        m.box(arms[side], {s * 0.36f - 0.08f, 0.45f, 0.0f}, {s * 0.36f + 0.08f, 1.05f, 0.16f}, rock);
        // The seam stands 0.001 outside the arm on its sides and front; faces lying in the same
        // plane would flicker against each other.
        m.box(arms[side], {s * 0.36f - 0.081f, 0.7f, 0.13f}, {s * 0.36f + 0.081f, 0.74f, 0.161f}, seam);
        legs[side] = m.part({s * 0.14f, 0.58f, 0.0f}, root);
        m.box(legs[side], {s * 0.14f - 0.09f, 0.0f, -0.09f}, {s * 0.14f + 0.09f, 0.58f, 0.09f}, rockDark);
    }
    // The maul in the right hand, head forward.
    m.box(arms[1], {0.34f, 0.44f, 0.04f}, {0.38f, 0.5f, 0.6f}, rockDark);
    // The maul's head is centred on the arm's x of 0.36 and overlaps the last 0.05 of the handle,
    // so no gap shows between them.
    m.box(arms[1], {0.27f, 0.36f, 0.55f}, {0.45f, 0.58f, 0.75f}, maul);
    const int rest = m.pose({});
    const int hunch = m.pose({{torso, bossTurned(6)}, {head, bossTurned(-5)}});
    m.animation("idle", {{rest, 1.0}, {hunch, 1.0}});
    // The free arm swings back as the leg on its side goes forward. The maul arm is left out, so
    // the heavy weapon hangs still through the walk.
    const int stepA = m.pose({{legs[0], bossTurned(-26)}, {legs[1], bossTurned(22)}, {arms[0], bossTurned(18)},
                              {root, bossMoved({0, 0.02f, 0})}});
    const int stepB = m.pose({{legs[0], bossTurned(22)}, {legs[1], bossTurned(-26)}, {arms[0], bossTurned(-18)},
                              {root, bossMoved({0, 0.02f, 0})}});
    m.animation("walk", {{stepA, 0.25}, {rest, 0.25}, {stepB, 0.25}, {rest, 0.25}});
    const int lift = m.pose({{arms[1], bossTurned(-140)}, {torso, bossTurned(-10)}});
    // Counting the torso, the maul arm goes from -150 to 8 degrees, a swing of 158, with the lift
    // held longer than the blow.
    const int smash = m.pose({{arms[1], bossTurned(-10)}, {torso, bossTurned(18)}, {head, bossTurned(10)}});
    m.animation("attack-melee", {{lift, 0.75}, {smash, 0.5}, {rest, 0.75}});
    const int slump = m.pose({{torso, bossTurned(26)}, {head, bossTurned(16)}, {root, bossMoved({0, -0.06f, 0})}});
    const int down = m.pose({{root, bossTurnedAndMoved({88, 0, 0}, {0, 0.05f, 0.2f})}, {arms[1], bossTurned(-30)}});
    m.animation("death", {{slump, 0.75}, {down, 0.75}});
    return m.description();
}

// Builds the models afresh on each call. A new builder has to be added here to be part of the set.
std::vector<ArenaModelDescription> ArenaBossModels::all() {
    return {tzkalZuk(), zukShield(), solHeredit(), ytMejKot()};
}

}  // namespace orvane::arenaassets
