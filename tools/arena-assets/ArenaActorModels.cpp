/*
 * Describes three arena figures as coloured boxes, tapers and prisms hung on a tree of parts,
 * together with their animations. Each function creates parts from the root outwards, fills them
 * with shapes, records poses as turns and shifts of parts, and strings the poses into named
 * animations before handing out the description. Shapes are given in the coordinates of the whole
 * standing model, not relative to their part: the feet are at y 0, the face looks towards positive
 * z, and index 0 of a pair is the side with negative x. A part's own point is where it turns.
 */
#include "ArenaActorModels.h"

#include <algorithm>

#include "ArenaPartModel.h"

namespace orvane::arenaassets {

namespace {

using Pose = ArenaPartModel::Pose;
using PartPose = ArenaPartModel::PartPose;

// Angles are in degrees. A negative x turn raises what lies in front of the pivot and swings a
// hanging leg or arm forward; a positive one does the opposite.
PartPose turned(float x, float y = 0.0f, float z = 0.0f) { return {{x, y, z}, {0.0f, 0.0f, 0.0f}}; }
PartPose moved(glm::vec3 offset) { return {{0.0f, 0.0f, 0.0f}, offset}; }
// For poses where a part both tips and shifts, such as the falls in the death animations.
PartPose turnedAndMoved(glm::vec3 degrees, glm::vec3 offset) { return {degrees, offset}; }

}  // namespace

ArenaModelDescription ArenaActorModels::tztokJad() {
    // A four-legged lava beast: a dark red hide cracked with glowing orange,
    // a ridge of yellow spikes, a heavy head with a jaw that drops to roar.
    enum Colour { hide, hideDark, glow, spike, eye, claw };
    // The colours are picked by the enum's values, so both lists must keep the same order: hide is
    // 0 and takes the first entry, claw is 5 and takes the last.
    ArenaPartModel m("tztok-jad",
                     {{150, 42, 28}, {92, 26, 20}, {236, 112, 30}, {246, 184, 64}, {255, 236, 120}, {52, 34, 30}});
    // The pivot lies far back, almost under the hind hips at z -0.38. A negative turn of the root
    // therefore lifts the front while the hind feet stay near the ground.
    const int root = m.part({0.0f, 0.0f, -0.4f});
    // The head, the tail and all four legs hang on the body, so moving it carries them along.
    const int body = m.part({0.0f, 0.55f, 0.0f}, root);
    m.box(body, {-0.4f, 0.45f, -0.55f}, {0.4f, 1.02f, 0.45f}, hide);
    m.box(body, {-0.34f, 0.4f, -0.45f}, {0.34f, 0.47f, 0.38f}, hideDark);
    // Glowing cracks along the flanks.
    m.box(body, {-0.41f, 0.62f, -0.35f}, {-0.39f, 0.68f, 0.25f}, glow);
    // The slab straddles the hide's side at x 0.4 and stands out by 0.01. Flush with it, the two
    // faces would compete for the same pixels.
    m.box(body, {0.39f, 0.62f, -0.35f}, {0.41f, 0.68f, 0.25f}, glow);
    m.box(body, {-0.41f, 0.8f, -0.2f}, {-0.39f, 0.84f, 0.1f}, glow);
    m.box(body, {0.39f, 0.8f, -0.2f}, {0.41f, 0.84f, 0.1f}, glow);
    // The spiked ridge, tallest over the shoulders.
    const float ridgeZ[5] = {-0.45f, -0.25f, -0.05f, 0.15f, 0.33f};
    const float ridgeH[5] = {0.16f, 0.24f, 0.3f, 0.34f, 0.26f};
    // Each step sets one spike on the spine and a shorter one on either side, leaning outwards. At
    // z 0.15 the middle one is 0.34 high and the side ones 55 percent of that, 0.187. A top size
    // of zero brings each to a point.
    for (int i = 0; i < 5; ++i) {
        m.taper(body, {0.0f, 1.02f, ridgeZ[i]}, {0.09f, 0.07f}, {0.0f, 0.0f}, ridgeH[i], spike, {0, 0, -0.05f});
        m.taper(body, {-0.24f, 1.0f, ridgeZ[i] + 0.05f}, {0.05f, 0.05f}, {0.0f, 0.0f}, ridgeH[i] * 0.55f, spike,
                {-0.04f, 0, -0.03f});
        m.taper(body, {0.24f, 1.0f, ridgeZ[i] + 0.05f}, {0.05f, 0.05f}, {0.0f, 0.0f}, ridgeH[i] * 0.55f, spike,
                {0.04f, 0, -0.03f});
    }
    // Tail.
    m.taper(body, {0.0f, 0.62f, -0.62f}, {0.1f, 0.08f}, {0.02f, 0.02f}, 0.3f, hideDark, {0, -0.15f, -0.2f});

    const int head = m.part({0.0f, 0.9f, 0.42f}, body);
    m.box(head, {-0.25f, 0.78f, 0.42f}, {0.25f, 1.18f, 0.82f}, hide);
    m.box(head, {-0.2f, 1.0f, 0.8f}, {-0.08f, 1.07f, 0.84f}, eye);
    m.box(head, {0.08f, 1.0f, 0.8f}, {0.2f, 1.07f, 0.84f}, eye);
    m.taper(head, {-0.18f, 1.16f, 0.55f}, {0.05f, 0.05f}, {0.0f, 0.0f}, 0.2f, spike, {-0.08f, 0, -0.12f});
    m.taper(head, {0.18f, 1.16f, 0.55f}, {0.05f, 0.05f}, {0.0f, 0.0f}, 0.2f, spike, {0.08f, 0, -0.12f});
    // The jaw hangs on the head, so its angle adds to the head's. It turns about its rear edge at
    // z 0.46, and a positive angle opens it.
    const int jaw = m.part({0.0f, 0.8f, 0.46f}, head);
    m.box(jaw, {-0.22f, 0.64f, 0.46f}, {0.22f, 0.79f, 0.86f}, hideDark);
    m.box(jaw, {-0.18f, 0.78f, 0.8f}, {0.18f, 0.82f, 0.84f}, glow);

    // Legs: front left, front right, back left, back right.
    const glm::vec3 hips[4] = {
        {-0.3f, 0.55f, 0.28f}, {0.3f, 0.55f, 0.28f}, {-0.3f, 0.55f, -0.38f}, {0.3f, 0.55f, -0.38f}};
    int legs[4] = {};
    for (int i = 0; i < 4; ++i) {
        legs[i] = m.part(hips[i], body);
        const glm::vec3 h = hips[i];
        // The leg reaches up to 0.6, well inside the body, whose underside is at 0.4, so no gap
        // opens at the hip when it swings.
        m.box(legs[i], {h.x - 0.1f, 0.08f, h.z - 0.1f}, {h.x + 0.1f, 0.6f, h.z + 0.1f}, hide);
        m.box(legs[i], {h.x - 0.12f, 0.0f, h.z - 0.1f}, {h.x + 0.12f, 0.1f, h.z + 0.16f}, hideDark);
        m.box(legs[i], {h.x - 0.1f, 0.0f, h.z + 0.16f}, {h.x + 0.1f, 0.05f, h.z + 0.2f}, claw);
        // Wider than the leg by 0.005 on each side and in front, so the glow shows on three faces.
        m.box(legs[i], {h.x - 0.105f, 0.3f, h.z + 0.08f}, {h.x + 0.105f, 0.34f, h.z + 0.105f}, glow);
    }

    // An empty pose is the model as built. Animations reuse it as their neutral frame.
    const int rest = m.pose({});
    const int breathe = m.pose({{body, moved({0, -0.02f, 0})}, {head, turned(4)}});
    // Each frame pairs a pose with its length, not with a point in time, so this cycle lasts 2.0.
    m.animation("idle", {{rest, 1.0}, {breathe, 1.0}});

    // Diagonal legs go together, as in a trot: 0 and 3 reach forward while 1 and 2 push back. With
    // the hip at 0.55, a turn of 22 degrees carries the foot forward by about 0.2.
    const int stepA = m.pose({{legs[0], turned(-22)},
                              {legs[3], turned(-22)},
                              {legs[1], turned(18)},
                              {legs[2], turned(18)},
                              {body, moved({0, 0.02f, 0})}});
    const int stepB = m.pose({{legs[0], turned(18)},
                              {legs[3], turned(18)},
                              {legs[1], turned(-22)},
                              {legs[2], turned(-22)},
                              {body, moved({0, 0.02f, 0})}});
    // The rest pose between the steps brings the legs back under the body, and the last one leads
    // into the first step when the cycle repeats.
    m.animation("walk", {{stepA, 0.5}, {rest, 0.5}, {stepB, 0.5}, {rest, 0.5}});

    // Windup: sinks back on its haunches, head raised.
    const int crouch = m.pose({{root, turned(-6)}, {head, turned(-14)}, {jaw, turned(12)}});
    // The same stance taken further, so the figure keeps sinking through the windup instead of
    // holding still.
    const int crouchDeep = m.pose({{root, turned(-10)}, {head, turned(-20)}, {jaw, turned(20)}});
    m.animation("windup", {{crouch, 1.0}, {crouchDeep, 1.0}});

    // Magic: rears up on the hind legs and roars, then drops forward.
    const int rear = m.pose(
        {{root, turned(-24)}, {legs[0], turned(-30)}, {legs[1], turned(-30)}, {head, turned(-18)}, {jaw, turned(26)}});
    // The front legs differ by five degrees, which keeps the rearing figure from looking mirrored.
    const int roar = m.pose(
        {{root, turned(-30)}, {legs[0], turned(-45)}, {legs[1], turned(-40)}, {head, turned(-26)}, {jaw, turned(34)}});
    // The root goes slightly past level, to 4 degrees, so the fall forward has weight. The front
    // legs are not listed and return to their built position.
    const int drop = m.pose({{root, turned(4)}, {head, turned(12)}, {jaw, turned(22)}});
    m.animation("attack", {{rear, 0.75}, {roar, 0.75}, {drop, 1.0}});

    // Ranged: crouches, leaps and stamps the ground.
    const int squat = m.pose({{body, moved({0, -0.08f, 0})},
                              {head, turned(10)},
                              {legs[0], turned(-10)},
                              {legs[1], turned(-10)},
                              {legs[2], turned(12)},
                              {legs[3], turned(12)}});
    // The root is lifted here, not the body, and the front and hind legs spread apart in the air.
    const int leap = m.pose({{root, moved({0, 0.18f, 0})},
                             {legs[0], turned(-24)},
                             {legs[1], turned(-24)},
                             {legs[2], turned(24)},
                             {legs[3], turned(24)},
                             {head, turned(-16)},
                             {jaw, turned(18)}});
    // No legs are listed, so they come back straight beneath the body for the landing.
    const int stamp = m.pose({{body, moved({0, -0.05f, 0})}, {head, turned(18)}, {jaw, turned(10)}});
    m.animation("attack-ranged", {{squat, 0.75}, {leap, 0.75}, {stamp, 1.0}});

    // Melee: rakes with the front left claw.
    const int raise = m.pose({{legs[0], turned(-70)}, {body, turned(-5)}, {head, turned(-6, 10)}});
    // The head's second angle is a sideways turn. It goes from 10 to -8 while the leg comes down
    // from -70 to -20, so the head swings across with the blow.
    const int rake = m.pose({{legs[0], turned(-20)}, {body, turned(5)}, {head, turned(10, -8)}, {jaw, turned(16)}});
    // Ends in the rest pose, unlike the two other attacks, which end in their impact.
    m.animation("attack-melee", {{raise, 0.75}, {rake, 0.5}, {rest, 0.75}});

    // Death: buckles, rolls onto its side and sinks.
    const int buckle =
        m.pose({{legs[0], turned(30)}, {legs[1], turned(30)}, {head, turned(20)}, {root, moved({0, -0.08f, 0})}});
    // The roll about z grows from 30 to 70 to 82 degrees over the last three poses, and the root's
    // shift changes with it because the pivot stays at ground level.
    const int tip = m.pose({{root, turnedAndMoved({0, 0, 30}, {0, -0.1f, 0})},
                            {head, turned(26)},
                            {jaw, turned(16)},
                            {legs[1], turned(-20)}});
    const int fallen = m.pose({{root, turnedAndMoved({0, 0, 70}, {0.1f, -0.08f, 0})},
                               {head, turned(30)},
                               {jaw, turned(20)},
                               {legs[1], turned(-40)},
                               {legs[3], turned(-30)}});
    // The drop to -0.25 takes part of the body below the ground.
    const int sunk = m.pose({{root, turnedAndMoved({0, 0, 82}, {0.2f, -0.25f, 0})},
                             {head, turned(34)},
                             {jaw, turned(24)},
                             {legs[1], turned(-40)},
                             {legs[3], turned(-30)}});
    // There is no way back to rest: the last frame is the sunken body.
    m.animation("death", {{buckle, 0.75}, {tip, 0.75}, {fallen, 0.75}, {sunk, 0.75}});
    return m.description();
}

ArenaModelDescription ArenaActorModels::ytHurkot() {
    // A stooped little healer of grey-brown rock with glowing orange seams and eyes.
    enum Colour { rock, rockDark, seam, eye, shadow };
    // Listed in the order of the enum, with the shadow's near-black last.
    ArenaPartModel m("yt-hurkot", {{104, 88, 78}, {62, 52, 48}, {238, 128, 44}, {255, 210, 90}, {15, 15, 13}});
    // The shadow on the ground sets its width, so it fits its tile at a healer's height.
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    // The disc is 0.84 across, while the arms reach only 0.31 to either side, so the disc decides
    // the width. It is just 0.004 thick.
    m.prism(ground, {0.0f, 0.0f, 0.0f}, 0.42f, 8, 0.004f, shadow);
    // A second part without a parent, so the shadow stays flat on the ground when the figure
    // steps, tips or falls.
    const int root = m.part({0.0f, 0.0f, 0.0f});
    // The arms and head follow the torso, but the legs hang on the root, so a hunch or a blow
    // leaves the feet where they are.
    const int torso = m.part({0.0f, 0.45f, 0.0f}, root);
    m.taper(torso, {0.0f, 0.42f, 0.0f}, {0.2f, 0.14f}, {0.24f, 0.16f}, 0.36f, rock, {0, 0, 0.06f});
    m.box(torso, {-0.2f, 0.55f, 0.1f}, {0.2f, 0.58f, 0.16f}, seam);
    const int head = m.part({0.0f, 0.78f, 0.06f}, torso);
    m.box(head, {-0.13f, 0.74f, 0.0f}, {0.13f, 0.96f, 0.26f}, rockDark);
    m.box(head, {-0.1f, 0.85f, 0.26f}, {-0.03f, 0.89f, 0.28f}, eye);
    m.box(head, {0.03f, 0.85f, 0.26f}, {0.1f, 0.89f, 0.28f}, eye);
    int arms[2] = {};
    int legs[2] = {};
    for (int side = 0; side < 2; ++side) {
        // Mirrors the limb's centre only. The half width is subtracted and added after that, so
        // the lower corner stays the lower one on both sides: the left arm runs from -0.30 to
        // -0.18 and the right from 0.18 to 0.30.
        const float s = side == 0 ? -1.0f : 1.0f;
        arms[side] = m.part({s * 0.26f, 0.74f, 0.06f}, torso);
        m.box(arms[side], {s * 0.24f - 0.06f, 0.3f, 0.0f}, {s * 0.24f + 0.06f, 0.76f, 0.12f}, rock);
        m.box(arms[side], {s * 0.24f - 0.07f, 0.22f, 0.0f}, {s * 0.24f + 0.07f, 0.31f, 0.14f}, rockDark);
        // Stands out from the arm by 0.001 so that it stays visible.
        m.box(arms[side], {s * 0.24f - 0.061f, 0.5f, 0.09f}, {s * 0.24f + 0.061f, 0.53f, 0.121f}, seam);
        legs[side] = m.part({s * 0.1f, 0.44f, 0.0f}, root);
        m.box(legs[side], {s * 0.1f - 0.07f, 0.0f, -0.07f}, {s * 0.1f + 0.07f, 0.44f, 0.07f}, rockDark);
    }
    const int rest = m.pose({});
    const int hunch = m.pose({{torso, turned(6)}, {head, turned(-6)}, {arms[0], turned(-6)}, {arms[1], turned(-6)}});
    m.animation("idle", {{rest, 1.0}, {hunch, 1.0}});
    // Each arm swings against the leg on its own side: leg 0 reaches forward while arm 0 goes
    // back.
    const int stepA = m.pose({{legs[0], turned(-28)},
                              {legs[1], turned(24)},
                              {arms[0], turned(20)},
                              {arms[1], turned(-20)},
                              {root, moved({0, 0.02f, 0})}});
    const int stepB = m.pose({{legs[0], turned(24)},
                              {legs[1], turned(-28)},
                              {arms[0], turned(-20)},
                              {arms[1], turned(20)},
                              {root, moved({0, 0.02f, 0})}});
    // The cycle lasts 1.0, half as long as the large beast's walk.
    m.animation("walk", {{stepA, 0.25}, {rest, 0.25}, {stepB, 0.25}, {rest, 0.25}});
    // Only the arm on the positive side strikes. It is raised to -150 degrees and comes down to
    // -40, a sweep of 110, while the torso bends from -8 to 14.
    const int raise = m.pose({{arms[1], turned(-150)}, {torso, turned(-8)}});
    const int strike = m.pose({{arms[1], turned(-40)}, {torso, turned(14)}, {head, turned(8)}});
    m.animation("attack-melee", {{raise, 0.75}, {strike, 0.5}, {rest, 0.75}});
    const int slump = m.pose({{torso, turned(24)}, {head, turned(16)}, {root, moved({0, -0.06f, 0})}});
    // The root turns about a point on the ground, so the whole figure falls on its face, first to
    // 60 degrees and then to 88.
    const int topple = m.pose({{root, turnedAndMoved({60, 0, 0}, {0, 0.0f, 0.1f})}, {head, turned(14)}});
    const int down =
        m.pose({{root, turnedAndMoved({88, 0, 0}, {0, 0.04f, 0.2f})}, {arms[0], turned(-40)}, {arms[1], turned(-30)}});
    m.animation("death", {{slump, 0.75}, {topple, 0.75}, {down, 0.75}});
    return m.description();
}

// The main measures come from PlayerFrame and not from numbers written here, so shapes made to fit
// over the body can use the same frame. Changing one there moves the body with it.
ArenaModelDescription ArenaActorModels::playerBase() {
    // A plain adventurer in a brown tunic and dark trousers; the gear goes over it.
    enum Colour { skin, tunic, trousers, hair, shoes, shadow };
    ArenaPartModel m("player-base",
                     {{226, 176, 134}, {120, 92, 64}, {70, 62, 54}, {70, 46, 28}, {54, 42, 32}, {15, 15, 13}});
    using F = PlayerFrame;
    // The shadow on the ground sets the model's width, so the player is one and a half tiles tall.
    const int ground = m.part({0.0f, 0.0f, 0.0f});
    m.prism(ground, {0.0f, 0.0f, 0.0f}, F::shadowRadius, 8, 0.004f, shadow);
    const int root = m.part({0.0f, 0.0f, 0.0f});
    const int torso = m.part({0.0f, F::hipY, 0.0f}, root);
    // The tunic ends 0.03 above the shoulder line, exactly where the neck begins, and the neck
    // ends where the head begins.
    m.box(torso, {-F::torsoHalfX, F::hipY, -F::torsoHalfZ}, {F::torsoHalfX, F::shoulderY + 0.03f, F::torsoHalfZ},
          tunic);
    m.box(torso, {-0.05f, F::shoulderY + 0.03f, -0.05f}, {0.05f, F::neckY, 0.05f}, skin);
    const int head = m.part({0.0f, F::neckY, 0.0f}, torso);
    m.box(head, {-F::headHalf, F::neckY, -F::headHalf}, {F::headHalf, F::headTopY - 0.04f, F::headHalf}, skin);
    // The hair starts 0.02 below the top of the skin and is 0.01 wider all round, so it sits over
    // the head like a cap without a seam.
    m.box(head, {-F::headHalf - 0.01f, F::headTopY - 0.06f, -F::headHalf - 0.01f},
          {F::headHalf + 0.01f, F::headTopY, F::headHalf + 0.01f}, hair);
    int arms[2] = {};
    int legs[2] = {};
    for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? -1.0f : 1.0f;
        const float inner = s * F::armInnerX;
        const float outer = s * F::armOuterX;
        arms[side] = m.part({s * 0.32f, F::shoulderY, 0.0f}, torso);
        // Mirroring swaps which edge is the lower one: on the left the outer edge has the smaller
        // x. min and max put the corners in order for either side.
        m.box(arms[side], {std::min(inner, outer), F::handY + 0.08f, -0.06f},
              {std::max(inner, outer), F::shoulderY + 0.02f, 0.06f}, tunic);
        // The hand takes over at the height where the sleeve ends and is 0.01 narrower on each
        // side, so it seems to come out of the sleeve.
        m.box(arms[side], {std::min(inner, outer) + 0.01f, F::handY - 0.02f, -0.05f},
              {std::max(inner, outer) - 0.01f, F::handY + 0.08f, 0.05f}, skin);
        const float legIn = s * F::legInnerX;
        const float legOut = s * F::legOuterX;
        legs[side] = m.part({s * 0.11f, F::hipY, 0.0f}, root);
        m.box(legs[side], {std::min(legIn, legOut), 0.1f, -0.08f}, {std::max(legIn, legOut), F::hipY, 0.08f}, trousers);
        // The shoe reaches to z 0.13 but the leg only to 0.08, which gives the foot a toe pointing
        // forward.
        m.box(legs[side], {std::min(legIn, legOut), 0.0f, -0.09f}, {std::max(legIn, legOut), 0.1f, 0.13f}, shoes);
    }
    const int rest = m.pose({});
    // The arms turn by opposite angles because they are mirror images, so both move the same way
    // relative to the body.
    const int breathe =
        m.pose({{torso, moved({0, -0.012f, 0})}, {arms[0], turned(0, 0, -3)}, {arms[1], turned(0, 0, 3)}});
    m.animation("idle", {{rest, 1.0}, {breathe, 1.0}});
    const int stepA = m.pose({{legs[0], turned(-26)},
                              {legs[1], turned(22)},
                              {arms[0], turned(20)},
                              {arms[1], turned(-18)},
                              {root, moved({0, 0.015f, 0})}});
    const int stepB = m.pose({{legs[0], turned(22)},
                              {legs[1], turned(-26)},
                              {arms[0], turned(-18)},
                              {arms[1], turned(20)},
                              {root, moved({0, 0.015f, 0})}});
    m.animation("walk", {{stepA, 0.25}, {rest, 0.25}, {stepB, 0.25}, {rest, 0.25}});
    // This model has only the idle and walk animations.
    return m.description();
}

// Builds all three anew on each call.
std::vector<ArenaModelDescription> ArenaActorModels::all() { return {tztokJad(), ytHurkot(), playerBase()}; }

}  // namespace orvane::arenaassets
