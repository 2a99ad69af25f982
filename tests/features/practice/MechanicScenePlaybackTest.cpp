/*
 * Checks how a lesson's timeline is played tick by tick and how its forms reach the drawing.
 * Building a playback applies the actions of tick 0; each step then moves on one tick, applies the
 * actions listed for it and returns a frame with the tick, actions, positions and caption.
 * Positions, captions and forms last until a later action changes them, while the list of actions
 * belongs to the current tick. Once the last tick is reached, further steps change nothing, and
 * restart brings back the state of a new playback.
 */
#include "features/practice/MechanicScenePlayback.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "features/practice/MechanicSceneCatalog.h"
#include "features/practice/MechanicSceneDrawing.h"

namespace orvane {
namespace {

using PlaybackPositions = std::map<std::string, std::vector<std::int64_t>>;

// Fields without a parameter, such as the style, keep their defaults and are set by the caller
// where a test needs them.
MechanicSceneAction playbackAction(std::string kind, std::optional<std::string> actor = {},
                                   std::optional<std::string> text = {},
                                   std::optional<std::vector<std::int64_t>> to = {}) {
    MechanicSceneAction action;
    action.kind = std::move(kind);
    action.actor = std::move(actor);
    action.text = std::move(text);
    action.destination = std::move(to);
    return action;
}

// Gives two actors with known spawns, jad at 1, 1 and you at 2, 3, and a summary that serves as
// the caption until an action brings a text.
MechanicScene playbackScene(std::vector<MechanicSceneMoment> timeline) {
    MechanicScene scene;
    scene.id = "lesson";
    scene.summary = "Summary";
    scene.arena = {4, 4, {}};
    scene.actors = {{"jad", "boss", "Jad", 3, {1, 1}}, {"you", "player", "You", 1, {2, 3}}};
    scene.timeline = std::move(timeline);
    return scene;
}

TEST(MechanicScenePlayback, AnEmptyTimelineIsFinishedAtTheSummary) {
    MechanicScenePlayback playback(playbackScene({}));
    EXPECT_EQ(playback.maximumTick(), 0);
    EXPECT_TRUE(playback.isFinished());
    const auto before = playback.frame();
    EXPECT_EQ(before,
              (MechanicScenePlaybackFrame{0, {}, PlaybackPositions{{"jad", {1, 1}}, {"you", {2, 3}}}, "Summary"}));
    // With a last tick of 0 the playback is finished at once, so the step returns the same frame
    // and does not count on to 1.
    EXPECT_EQ(playback.step(), before);
    EXPECT_EQ(playback.currentTick(), 0);
}

TEST(MechanicScenePlayback, TickZeroAppliesBeforeTheFirstFrame) {
    const std::vector<MechanicSceneAction> opening{playbackAction("move", "you", {}, std::vector<std::int64_t>{0, 0}),
                                                   playbackAction("note", {}, "Opening")};
    // No step is taken: the move and the caption must already be in place after construction. The
    // moment at tick 2 keeps the lesson from ending at 0.
    const MechanicScenePlayback playback(playbackScene({{0, opening}, {2, {}}}));
    EXPECT_EQ(playback.caption(), "Opening");
    EXPECT_EQ(playback.actorPositions().at("you"), (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(playback.activeActions(), opening);
}

TEST(MechanicScenePlayback, StepsVisitEveryTickInTurn) {
    const auto cue = playbackAction("cue", "jad", "Cue");
    const auto impact = playbackAction("impact", "you", "Impact");
    const auto silent = playbackAction("projectile", "jad");
    // The actor is not in the scene and the tile lies outside the 4 by 4 arena. The move is still
    // recorded as given, so ghost gains a position of 9, -1.
    const auto stranger = playbackAction("move", "ghost", {}, std::vector<std::int64_t>{9, -1});
    const auto noDestination = playbackAction("move", "jad");
    // The moments are out of order on purpose, and tick 3 is split in two. Its actions are joined
    // in list order, and the moment at -2 is not played, since playback begins at 0.
    MechanicScenePlayback playback(playbackScene({
        {3, {cue, silent}},
        {1, {stranger, noDestination}},
        {3, {impact, playbackAction("wobble")}},
        {-2, {playbackAction("note", {}, "Never")}},
    }));
    EXPECT_EQ(playback.maximumTick(), 3);

    struct Expected {
        std::int64_t tick;
        std::vector<MechanicSceneAction> actions;
        std::string caption;
        bool ghost;
    };
    // Tick 2 has no moment of its own but still gets a frame, with no actions. At tick 3 both cue
    // and impact carry a text and the later one wins; the wobble after them has none and leaves
    // "Impact" standing. The fourth step is past the end and repeats tick 3.
    const Expected steps[] = {
        {1, {stranger, noDestination}, "Summary", true},
        {2, {}, "Summary", true},
        {3, {cue, silent, impact, playbackAction("wobble")}, "Impact", true},
        {3, {cue, silent, impact, playbackAction("wobble")}, "Impact", true},
    };
    for (const Expected& expected : steps) {
        const auto frame = playback.step();
        EXPECT_EQ(frame.tick, expected.tick);
        EXPECT_EQ(frame.actions, expected.actions) << "tick " << expected.tick;
        EXPECT_EQ(frame.caption, expected.caption) << "tick " << expected.tick;
        EXPECT_EQ(frame.actorPositions.contains("ghost"), expected.ghost);
        EXPECT_EQ(frame.actorPositions.at("jad"), (std::vector<std::int64_t>{1, 1})) << "a move without a tile";
    }
    EXPECT_TRUE(playback.isFinished());
    EXPECT_EQ(playback.frame().actorPositions.at("ghost"), (std::vector<std::int64_t>{9, -1}));
}

TEST(MechanicScenePlayback, OnlyNegativeTicksAreFinishedFromTheStart) {
    // The last tick is the largest in the list, here -1, and a moment without actions counts
    // towards it. Playback starts at 0, which is already past it, so the step stays at 0 and the
    // note is not shown.
    MechanicScenePlayback playback(playbackScene({{-4, {playbackAction("note", {}, "Never")}}, {-1, {}}}));
    EXPECT_EQ(playback.maximumTick(), -1);
    EXPECT_TRUE(playback.isFinished());
    EXPECT_EQ(playback.step().tick, 0);
    EXPECT_EQ(playback.caption(), "Summary");
}

TEST(MechanicScenePlayback, RestartEqualsAFreshPlayback) {
    auto scene = playbackScene({{0, {playbackAction("note", {}, "Start")}},
                                {2, {playbackAction("move", "jad", "Moved", std::vector<std::int64_t>{3, 3})}}});
    // A repeated actor id keeps the first actor's spawn.
    scene.actors.push_back({"jad", "boss", "Copy", 1, {0, 0}});
    MechanicScenePlayback playback(scene);
    EXPECT_EQ(playback.actorPositions().at("jad"), (std::vector<std::int64_t>{1, 1}));
    // Two steps are needed to reach the move at tick 2, so that there is a changed position and
    // caption for restart to undo.
    playback.step();
    playback.step();
    ASSERT_EQ(playback.caption(), "Moved");
    playback.restart();
    // Compares the whole state, so anything that a step changes and restart forgets would show
    // here if equality covers it.
    EXPECT_EQ(playback, MechanicScenePlayback(scene));
    EXPECT_EQ(playback.caption(), "Start");
}

TEST(MechanicScenePlayback, FormsColourTheirActorFromTheirTickUntilTheNext) {
    auto green = playbackAction("form", "jad");
    green.style = "green";
    auto blue = playbackAction("form", "jad");
    blue.style = "blue";
    auto unknown = playbackAction("form", "you");
    unknown.style = "sparkly";
    // The empty moment at tick 3 makes the lesson run one tick beyond the last change of form.
    MechanicScenePlayback playback(playbackScene({{0, {green}}, {2, {blue, unknown}}, {3, {}}}));
    const SceneCanvasLayout layout(playback.scene().arena, 400, 400);
    // Builds the drawing anew on each call and refers to the playback itself, so it shows the tick
    // reached by then. An empty result means that the token has no form colour or that no token
    // bears the label.
    const auto fillOf = [&](const std::string& label) {
        for (const auto& token : MechanicSceneDrawing::build(playback, layout).tokens) {
            if (token.label == label) {
                return token.formFill;
            }
        }
        return std::optional<SrgbColor>{};
    };
    EXPECT_EQ(fillOf("Jad"), MechanicSceneDrawing::formColor("green"));
    playback.step();
    EXPECT_EQ(fillOf("Jad"), MechanicSceneDrawing::formColor("green"));  // a form lasts
    playback.step();
    EXPECT_EQ(fillOf("Jad"), MechanicSceneDrawing::formColor("blue"));
    EXPECT_EQ(fillOf("You"), std::nullopt);  // a form without a colour keeps the kind's
    EXPECT_NE(MechanicSceneDrawing::formColor("green"), MechanicSceneDrawing::formColor("red"));
    EXPECT_NE(MechanicSceneDrawing::formColor("red"), MechanicSceneDrawing::formColor("blue"));
    // Going back to tick 0 must drop the blue form and apply the green one again.
    playback.restart();
    EXPECT_EQ(fillOf("Jad"), MechanicSceneDrawing::formColor("green"));
}

TEST(MechanicScenePlayback, TheZulrahLessonShowsItsThreeForms) {
    const auto catalog = MechanicSceneCatalog::loadBundled();
    const auto zulrah = std::find_if(catalog.scenes.begin(), catalog.scenes.end(),
                                     [](const MechanicScene& scene) { return scene.id == "zulrah-phases"; });
    // Must stop the test on failure, because the iterator is dereferenced next.
    ASSERT_NE(zulrah, catalog.scenes.end());
    MechanicScenePlayback playback(*zulrah);
    std::vector<std::string> forms;
    // The form is read before the check for the end, so tick 0 and the last tick both count. A
    // form held over several ticks is added once, while a return to an earlier form would be added
    // again; the result is thus the exact order of changes.
    while (true) {
        const auto form = playback.actorForms().find("zulrah");
        if (form != playback.actorForms().end() && (forms.empty() || forms.back() != form->second)) {
            forms.push_back(form->second);
        }
        if (playback.isFinished()) {
            break;
        }
        playback.step();
    }
    EXPECT_EQ(forms, (std::vector<std::string>{"green", "red", "blue"}));
}

}  // namespace
}  // namespace orvane
