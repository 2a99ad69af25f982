/*
 * Drives the command palette with keys and clicks over a fake model, and checks which rows are
 * listed, where the highlight sits and what a chosen row does. Every test starts from a
 * PaletteFixture, which opens the palette in an active window. What a row does then shows up in
 * the fake model's call log, the shared defaults, the fake dialogs or the fixture's record of the
 * palette's signals. Content searches stay suspended until a test runs the manual executor, so the
 * moment between a key and its answer can be checked too.
 */
#include "screens/palette/CommandPaletteView.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <stdexcept>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/GameDay.h"
#include "foundation/ManualExecutor.h"
#include "foundation/UserDefaults.h"
#include "screens/palette/PaletteResultList.h"
#include "screens/tools/ToolsTabView.h"
#include "storage/player/PlayerDataExporter.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Each action adds a short text of a verb and an id to the log, so comparing the whole vector
// proves both what ran and that nothing else did. Searches and the presented flag are kept apart
// and do not show up there.
class FakePaletteModel : public PaletteModel {
public:
    std::vector<PlayerRoutine> routines;
    // Starts true, so a false can only come from the palette reporting that it closed.
    bool presented = true;
    std::vector<std::string> calls;
    // Must be set before a test runs the export row, since calling an empty std::function throws.
    std::function<std::string(Instant)> exporter;
    Signal<> changed;

    PaletteSnapshot paletteSnapshot() const override {
        PaletteSnapshot snapshot;
        snapshot.routines = routines;
        return snapshot;
    }
    Signal<>& paletteSourcesChanged() override { return changed; }
    void setCommandPalettePresented(bool value) override { presented = value; }
    void setFocusedRoutineID(const std::string& id) override { calls.push_back("focus " + id); }
    void setRequestedCodexEntity(const GameSearchResult& e) override { calls.push_back("codex " + e.id()); }
    void startGrowthTimer(const std::string& kind) override { calls.push_back("timer " + kind); }
    void toggleRoutineStep(const std::string& r, const std::string& s) override { calls.push_back("step " + r + s); }
    void runAccountAudit() override { calls.push_back("audit"); }
    void createStandaloneNote(const std::string& body) override { calls.push_back("note " + body); }
    std::string exportData(Instant now) override { return exporter(now); }

    // Answers from `contentHits` once the test drains `searches`; records each text asked.
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override {
        // Recorded before the suspension, so a test can see what was asked while the answer is
        // still pending. The text is taken by value, which keeps it alive in the coroutine across
        // the wait.
        searchTexts.push_back(text);
        searchLimits.push_back(limit);
        // The search stops here until the test runs the executor, and the hits are read only after
        // that.
        co_await resumeOn(searches);
        std::vector<GameSearchResult> found;
        for (const auto& hit : contentHits) {
            // A hit matches when its name contains the trimmed text in any case, so "chambers"
            // finds "Chambers of Xeric". The limit is recorded but not applied.
            if (QString::fromStdString(hit.name).contains(QString::fromStdString(text).trimmed(),
                                                          Qt::CaseInsensitive)) {
                found.push_back(hit);
            }
        }
        co_return found;
    }

    std::vector<GameSearchResult> contentHits;
    std::vector<std::string> searchTexts;
    std::vector<std::int64_t> searchLimits;
    ManualExecutor searches;
};

// Without an answer the save dialog counts as cancelled. The proposed names show whether the
// dialog was reached at all, and each error is kept as "message: detail".
class FakeDialogs : public ExportDialogs {
public:
    std::optional<QString> answer;
    QStringList proposed;
    QStringList errors;

    std::optional<QString> chooseSavePath(const QString& name, const QString&) override {
        proposed << name;
        return answer;
    }
    void showError(const QString& message, const QString& detail) override { errors << message + ": " + detail; }
};

// The order of members matters: the window comes after the model, defaults and dialogs, so it and
// its child palette are destroyed first, while the references the palette was given are still
// valid.
struct PaletteFixture {
    FakePaletteModel model;
    UserDefaults defaults;
    FakeDialogs dialogs;
    std::vector<RootDestination> shown;
    int miniToggles = 0;
    QWidget window;
    // Created with the window as its parent, which deletes it; the fixture must not.
    CommandPaletteView* palette = nullptr;

    PaletteFixture() {
        OrvaneTheme::applyScheme(&window, true);
        window.resize(900, 640);
        palette = new CommandPaletteView(model, defaults, dialogs, &window);
        QObject::connect(palette, &CommandPaletteView::navigateRequested,
                         [this](RootDestination d) { shown.push_back(d); });
        QObject::connect(palette, &CommandPaletteView::miniPanelToggleRequested, [this] { ++miniToggles; });
        // Pins the palette's time to 15 December 2026, so the date in the export's file name is
        // known.
        palette->setClock([] { return *GameDay::date("2026-12-15") + std::chrono::hours(15); });
        window.show();
        window.activateWindow();
        // A widget has focus only in an active window, so the palette is presented after the wait;
        // otherwise the focus checks could fail.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        palette->present();
    }

    // Arrows, Return and Escape go to the search field as well, since that is where the focus sits
    // when a player presses them.
    void key(Qt::Key k) { QTest::keyClick(palette->searchField(), k); }
    void type(const QString& text) { QTest::keyClicks(palette->searchField(), text); }
    // With no rows the index is still 0, so it is checked against the size before use. The
    // fallback text equals no row id a test expects.
    std::string selectedID() const {
        const auto& rows = palette->resultList()->rows();
        const auto index = palette->selectedIndex();
        return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? rows[static_cast<std::size_t>(index)].id
                                                                           : std::string("(none)");
    }
};

TEST(CommandPaletteView, OpensWithTheFieldFocusedAndTheFirstRowHighlighted) {
    PaletteFixture f;
    EXPECT_TRUE(f.palette->isVisible());
    EXPECT_TRUE(f.palette->searchField()->hasFocus());
    EXPECT_TRUE(f.palette->searchField()->text().isEmpty());
    EXPECT_EQ(f.palette->selectedIndex(), 0);
    // The fixed actions, the tools and a row for each destination.
    EXPECT_EQ(f.palette->resultList()->rows().size(), 22u);
    // Nobody sizes the palette here, so it has to have taken the window's whole area by itself.
    EXPECT_EQ(f.palette->geometry(), f.window.rect());
}

TEST(CommandPaletteView, ArrowsStopAtTheEndsAndTypingResetsTheHighlight) {
    PaletteFixture f;
    f.key(Qt::Key_Up);
    EXPECT_EQ(f.palette->selectedIndex(), 0);
    // Thirty presses are more than the 22 rows, so the highlight must stop at index 21 and not
    // wrap round to the top.
    for (int i = 0; i < 30; ++i) {
        f.key(Qt::Key_Down);
    }
    EXPECT_EQ(f.palette->selectedIndex(), 21);
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.palette->selectedIndex(), 21);
    // The highlight stood on 21, so 0 shows that typing moved it back.
    f.type(QStringLiteral("a"));
    EXPECT_EQ(f.palette->selectedIndex(), 0);
    // With no results the index stays at 0 and Return does nothing.
    f.type(QStringLiteral("qqqq"));
    EXPECT_TRUE(f.palette->resultList()->rows().empty());
    f.key(Qt::Key_Down);
    EXPECT_EQ(f.palette->selectedIndex(), 0);
    f.key(Qt::Key_Return);
    EXPECT_TRUE(f.palette->isVisible());
    EXPECT_TRUE(f.model.calls.empty());
}

TEST(CommandPaletteView, EscapeClosesWithoutRunningAnything) {
    PaletteFixture f;
    f.key(Qt::Key_Escape);
    EXPECT_FALSE(f.palette->isVisible());
    EXPECT_FALSE(f.model.presented);
    EXPECT_TRUE(f.model.calls.empty());
    EXPECT_TRUE(f.shown.empty());
    // A hidden palette does not report again, so a window reacting to the flag cannot loop.
    f.model.presented = true;
    f.palette->dismiss();
    EXPECT_TRUE(f.model.presented);
    // Presenting again starts afresh.
    f.type(QStringLiteral("x"));
    f.palette->present();
    EXPECT_TRUE(f.palette->searchField()->text().isEmpty());
}

TEST(CommandPaletteView, ChoosingTheWatchlistRowOpensThatTool) {
    PaletteFixture f;
    // Built before the click and never handed to the palette. The two share only the defaults, so
    // the tool view has to pick up the choice from there.
    ToolsTabView tools(f.defaults, {});
    const auto& rows = f.palette->resultList()->rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.id == "open-tool-watchlist"; });
    ASSERT_NE(it, rows.end());
    const auto index = static_cast<std::size_t>(it - rows.begin());
    f.palette->resize(f.window.size());
    // The index comes from the same list that gives the rectangle, and the rectangle is in the
    // list's own coordinates, which is what the click expects.
    QTest::mouseClick(f.palette->resultList(), Qt::LeftButton, {}, f.palette->resultList()->rowRect(index).center());
    EXPECT_FALSE(f.palette->isVisible());
    EXPECT_EQ(f.defaults.stringValue(ToolsSectionChoice::sectionKey), "watchlist");
    EXPECT_EQ(f.shown, std::vector<RootDestination>{RootDestination::tools});
    EXPECT_EQ(tools.section(), ToolsSection::watchlist);
}

TEST(CommandPaletteView, ReturnRunsTheSelectedRow) {
    PaletteFixture f;
    f.type(QStringLiteral("mini"));
    EXPECT_EQ(f.selectedID(), "action-mini");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.miniToggles, 1);
    // The mini panel row sends its own signal and must not navigate as well.
    EXPECT_TRUE(f.shown.empty());
    // Presenting clears the field, so "max hit" is not typed on to the end of "mini".
    f.palette->present();
    f.type(QStringLiteral("max hit"));
    EXPECT_EQ(f.selectedID(), "action-max-hit");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.defaults.stringValue(ToolsSectionChoice::sectionKey), "dpsCalculator");
}

TEST(CommandPaletteView, ExportWritesExactlyTheExportBytes) {
    PaletteFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.json"));
    PlayerDataExportEnvelope envelope;
    envelope.appVersion = "1.0";
    std::string expected;
    // Keeps the very bytes it returns, so the file can be compared with them. The time comes from
    // the palette, which puts its clock's value into the envelope.
    f.model.exporter = [&](Instant now) {
        envelope.exportedAt = now;
        expected = PlayerDataExporter::encode(envelope);
        return expected;
    };
    f.dialogs.answer = path;
    f.type(QStringLiteral("export player"));
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.dialogs.proposed, QStringList{QStringLiteral("orvane-rs-export-2026-12-15.json")});
    EXPECT_TRUE(f.dialogs.errors.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), expected);
    // Without this, an exporter that never ran would compare an empty text with an empty file and
    // pass.
    EXPECT_FALSE(expected.empty());
    EXPECT_TRUE(f.shown.empty());
}

TEST(CommandPaletteView, ExportFailuresShowExportFailedAndCancelShowsNothing) {
    PaletteFixture f;
    QTemporaryDir dir;
    // Presents anew each time, so the next round starts from an open palette and an empty field
    // whatever the last one did.
    const auto exportOnce = [&] {
        f.palette->present();
        f.type(QStringLiteral("export player"));
        f.key(Qt::Key_Return);
    };
    // No data: the error, and no save dialog.
    f.model.exporter = [](Instant) -> std::string { throw std::runtime_error("No player database is open."); };
    exportOnce();
    // The exception's own text becomes the detail of the error.
    EXPECT_EQ(f.dialogs.errors, QStringList{QStringLiteral("Export failed: No player database is open.")});
    EXPECT_TRUE(f.dialogs.proposed.isEmpty());

    // Cancelled: nothing written, nothing shown.
    f.dialogs.errors.clear();
    f.model.exporter = [](Instant) { return std::string("{}"); };
    f.dialogs.answer.reset();
    exportOnce();
    // The first round ended before the dialog, so the single name belongs to this one.
    EXPECT_EQ(f.dialogs.proposed.size(), 1);
    EXPECT_TRUE(f.dialogs.errors.isEmpty());

    // A folder that does not exist: the write fails.
    f.dialogs.answer = dir.filePath(QStringLiteral("missing/out.json"));
    exportOnce();
    ASSERT_EQ(f.dialogs.errors.size(), 1);
    // Only the start is compared, since the rest depends on how the write failed.
    EXPECT_TRUE(f.dialogs.errors.front().startsWith(QStringLiteral("Export failed: ")));
    EXPECT_FALSE(QFile::exists(*f.dialogs.answer));
}

TEST(CommandPaletteView, RowsFollowTheModelWhileOpen) {
    PaletteFixture f;
    PlayerRoutine routine;
    routine.id = "r1";
    routine.title = "Birdhouses";
    f.model.routines = {routine};
    // Assigning the routines tells nobody; the palette learns of the change from this signal.
    f.model.changed.emit();
    // The 22 rows of the opening test plus one for the routine.
    EXPECT_EQ(f.palette->resultList()->rows().size(), 23u);
    f.type(QStringLiteral("birdhouses"));
    EXPECT_EQ(f.selectedID(), "start-r1");
    f.key(Qt::Key_Return);
    // The row's id is "start-" and the routine's id, while the model is given the bare id.
    EXPECT_EQ(f.model.calls, std::vector<std::string>{"focus r1"});
    EXPECT_EQ(f.shown, std::vector<RootDestination>{RootDestination::today});
}

// The rows are folded once per change of the lists: a change made while the
// palette is closed is there when it opens again.
TEST(CommandPaletteView, ChangesWhileClosedShowWhenItOpens) {
    PaletteFixture f;
    f.type(QStringLiteral("birdhouses"));
    // No row exists for the routine yet, so the match further down can only come from the change
    // made while closed.
    EXPECT_TRUE(f.palette->resultList()->rows().empty());
    f.key(Qt::Key_Escape);
    PlayerRoutine routine;
    routine.id = "r1";
    routine.title = "Birdhouses";
    f.model.routines = {routine};
    f.model.changed.emit();
    f.palette->present();
    f.type(QStringLiteral("birdhouses"));
    EXPECT_EQ(f.selectedID(), "start-r1");
}

// Items and bosses come from the content search as the keys are typed; the
// panel says when it is still looking and when nothing matched.
TEST(CommandPaletteView, FindsItemsAndBossesAsTypedAndSaysWhenNothingMatched) {
    PaletteFixture f;
    // The first two values join with a colon to make the hit's id, such as boss:cox, and a palette
    // row puts "found-" in front of it.
    f.model.contentHits = {{"item_catalog", "4151", "Abyssal whip"}, {"boss", "cox", "Chambers of Xeric"}};
    f.type(QStringLiteral("chambers"));
    // Read straight after typing, so the search has to start with the key and not after a delay.
    EXPECT_EQ(f.model.searchLimits.back(), 50);
    EXPECT_TRUE(f.palette->resultList()->rows().empty());
    EXPECT_TRUE(f.palette->emptyLine()->isVisible());
    EXPECT_EQ(f.palette->emptyLine()->text(), QString::fromUtf8("Searching\u2026"));
    // Lets the waiting searches finish, which swaps the searching line for the rows.
    f.model.searches.runUntilIdle();
    ASSERT_FALSE(f.palette->resultList()->rows().empty());
    EXPECT_EQ(f.palette->resultList()->rows().front().title, "Chambers of Xeric");
    EXPECT_FALSE(f.palette->emptyLine()->isVisible());
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.model.calls, std::vector<std::string>{"codex boss:cox"});
    EXPECT_EQ(f.shown, std::vector{RootDestination::codex});

    // An older text's answer arriving late never lists its rows for the newer text.
    f.palette->present();
    f.type(QStringLiteral("abyssal whip"));
    f.type(QStringLiteral("zz"));
    f.model.searches.runUntilIdle();
    EXPECT_TRUE(f.palette->resultList()->rows().empty());
    EXPECT_EQ(f.palette->emptyLine()->text(), QString::fromUtf8("No matches for \u201Cabyssal whipzz\u201D."));
    // Removes the two added letters, so the text is "abyssal whip" again and its hit may be
    // listed.
    for (int i = 0; i < 2; ++i) {
        f.key(Qt::Key_Backspace);
    }
    f.model.searches.runUntilIdle();
    ASSERT_FALSE(f.palette->resultList()->rows().empty());
    EXPECT_EQ(f.palette->resultList()->rows().front().id, "found-item_catalog:4151");

    // While the next key's search runs, a hit the longer text still finds stays listed.
    f.palette->present();
    f.type(QStringLiteral("abyssal"));
    f.model.searches.runUntilIdle();
    // The text is now "abyssal w", which the name "Abyssal whip" still contains, so the row stays
    // though no new answer has come.
    f.type(QStringLiteral(" w"));
    ASSERT_FALSE(f.palette->resultList()->rows().empty());
    EXPECT_EQ(f.palette->resultList()->rows().front().id, "found-item_catalog:4151");
    // Finishes the searches still waiting while the model they read is alive.
    f.model.searches.runUntilIdle();
}

// Settings and every other destination are a palette row, so the narrow
// layout, which has no sidebar footer, still reaches them.
TEST(CommandPaletteView, TypingADestinationsNameOpensIt) {
    PaletteFixture f;
    f.type(QStringLiteral("Settings"));
    EXPECT_EQ(f.selectedID(), "open-page-settings");
    f.key(Qt::Key_Return);
    EXPECT_EQ(f.shown, std::vector{RootDestination::settings});
    EXPECT_FALSE(f.palette->isVisible());
}

}  // namespace
}  // namespace orvane
