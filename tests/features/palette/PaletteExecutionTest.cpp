/*
 * Checks how a chosen palette action becomes calls on PaletteCommandTarget, and how the
 * highlighted index moves. The target is a recorder that turns calls into text, so comparing one
 * ordered list catches a wrong order as well as a wrong argument. The index test uses the same
 * recorder to show that a refused selection makes no call.
 */
#include "features/palette/PaletteExecution.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane {
namespace {

using A = PaletteAction;

// Writes down each call as one line.
class RecordingTarget : public PaletteCommandTarget {
public:
    std::vector<std::string> calls;

    void closePalette() override { calls.push_back("close"); }
    void navigate(RootDestination d) override { calls.push_back("navigate " + std::string(toString(d))); }
    void chooseTool(ToolsSection s) override { calls.push_back("tool " + std::string(toString(s))); }
    void setFocusedRoutineID(const std::string& id) override { calls.push_back("focus " + id); }
    void setRequestedCodexEntity(const GameSearchResult& e) override { calls.push_back("codex " + e.id()); }
    void startGrowthTimer(const std::string& kind) override { calls.push_back("timer " + kind); }
    void toggleRoutineStep(const std::string& r, const std::string& s) override {
        calls.push_back("step " + r + "/" + s);
    }
    void runAccountAudit() override { calls.push_back("audit"); }
    void createStandaloneNote(const std::string& body) override { calls.push_back("note " + body); }
    void toggleMiniPanel() override { calls.push_back("mini"); }
    void exportPlayerData() override { calls.push_back("export"); }
};

TEST(PaletteExecution, EachActionClosesFirstThenActsAndNavigates) {
    struct Case {
        PaletteAction action;
        std::vector<std::string> calls;
    };
    // Expected calls start with close, and a navigate call, where there is one, comes last, so the
    // focus or tool is already set when the page changes. Marking a step, the mini panel and the
    // export do not navigate.
    const Case cases[] = {
        {{A::Navigate{RootDestination::goals}}, {"close", "navigate goals"}},
        {{A::StartTimer{"herb"}}, {"close", "timer herb", "navigate today"}},
        {{A::StartRoutine{"r1"}}, {"close", "focus r1", "navigate today"}},
        {{A::MarkStepDone{"r1", "s2"}}, {"close", "step r1/s2"}},
        {{A::OpenCodex{{"guide", "zulrah", "Zulrah"}}}, {"close", "codex guide:zulrah", "navigate codex"}},
        {{A::OpenTool{ToolsSection::watchlist}}, {"close", "tool watchlist", "navigate tools"}},
        {{A::RunAudit{}}, {"close", "audit", "navigate today"}},
        {{A::ToggleMiniPanel{}}, {"close", "mini"}},
        {{A::AddNote{}}, {"close", "note New note", "navigate today"}},
        {{A::ExportData{}}, {"close", "export"}},
        {{A::ShowMaxHit{}}, {"close", "tool dpsCalculator", "navigate tools"}},
    };
    for (const auto& c : cases) {
        RecordingTarget target;
        PaletteExecution::execute(c.action, target);
        // Index 1 is the first call after close and labels a failure; at() would throw for a case
        // with fewer than two expected calls.
        EXPECT_EQ(target.calls, c.calls) << c.calls.at(1);
    }
}

TEST(PaletteExecution, SelectionStaysInsideTheList) {
    const std::vector<PaletteItem> rows{{"a", "A", std::nullopt, "", "Action", {A::RunAudit{}}},
                                        {"b", "B", std::nullopt, "", "Action", {A::AddNote{}}}};
    RecordingTarget target;
    // Two rows give the valid indices 0 and 1, so 2 is the first one past the end.
    EXPECT_FALSE(PaletteExecution::executeSelected(rows, 2, target));
    EXPECT_FALSE(PaletteExecution::executeSelected(rows, -1, target));
    EXPECT_FALSE(PaletteExecution::executeSelected({}, 0, target));
    // Not even close is recorded for a refused index, so the palette stays open.
    EXPECT_TRUE(target.calls.empty());
    EXPECT_TRUE(PaletteExecution::executeSelected(rows, 1, target));
    EXPECT_EQ(target.calls.at(1), "note New note");

    // Moves stop at the ends without wrapping: with two rows, down from 1 stays at 1. With no rows
    // the result is 0, not count - 1.
    EXPECT_EQ(PaletteExecution::movedUp(0), 0);
    EXPECT_EQ(PaletteExecution::movedUp(3), 2);
    EXPECT_EQ(PaletteExecution::movedDown(1, 2), 1);
    EXPECT_EQ(PaletteExecution::movedDown(0, 2), 1);
    EXPECT_EQ(PaletteExecution::movedDown(0, 0), 0);
}

}  // namespace
}  // namespace orvane
