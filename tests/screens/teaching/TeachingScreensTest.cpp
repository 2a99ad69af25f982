/*
 * Builds the guide, clue and slayer screens over a fake library model and checks the text, rows
 * and buttons they show, finding widgets by object name. The fixture seeds items, one guide, a
 * Ranged level of 75 and a tracked quest, and the expected checklist results follow from those
 * values. Links go to an opener that records the address, so no browser starts. Pages are built
 * directly or opened from their section, and notes saved on them are read back from the fake.
 * Tests that change the model under a built screen emit its changed signal before looking again.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "screens/teaching/BossGuideLearnPanel.h"
#include "screens/teaching/ClueDetailView.h"
#include "screens/teaching/ClueLibrarySectionView.h"
#include "screens/teaching/ClueStepListModel.h"
#include "screens/teaching/FakeTeachingLibraryModel.h"
#include "screens/teaching/GuideDetailView.h"
#include "screens/teaching/GuideLibrarySectionView.h"
#include "screens/teaching/SlayerAdvisorSectionView.h"
#include "support/RecordBuilders.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSectionHeader.h"

namespace orvane {
namespace {

using testing::FakeTeachingLibraryModel;

// The search covers the whole tree below root and follows child order, so the texts come out in
// the order in which the rows were added. No match gives an empty list.
QStringList teachingLabelTexts(const QWidget& root, const QString& objectName) {
    QStringList texts;
    for (const auto* label : root.findChildren<QLabel*>(objectName)) {
        texts << label->text();
    }
    return texts;
}

// The whole text must match, not a part of it, and hidden labels count too.
bool teachingShowsText(const QWidget& root, const QString& text) {
    for (const auto* label : root.findChildren<QLabel*>()) {
        if (label->text() == text) {
            return true;
        }
    }
    return false;
}

// One guide with a case for each rule under test: a level that is too low, a quest not done, an
// item of unknown ownership, a gear slug with no item behind it and one empty inventory slot.
GameGuide teachingFixtureGuide() {
    auto guide = testing::makeGuide("guide-vorkath", "Vorkath", "Acid and bombs");
    guide.bossSlug = "vorkath";
    guide.wikiURL = "https://oldschool.runescape.wiki/w/Vorkath";
    guide.fiveThings = {"Walk the acid", "Move off the bomb"};
    guide.mistakes = {"Forgetting antifire", "Late prayer", "No anti-venom"};
    guide.checklist = {{"Ranged 80", {{"Ranged", 80}}, {}, {}},
                       {"Dragon Slayer II", {}, {"dragon-slayer-ii"}, {}},
                       {"Antifire", {}, {}, {"antifire"}}};
    // The max tier stands before budget on purpose, so a page that sorted the tiers would be
    // noticed. Of the budget slugs, unknown-slug is not in the item list.
    guide.gearTiers = {{GuideGearTier::max, {"twisted-bow"}},
                       {GuideGearTier::budget, {"rune-crossbow", "unknown-slug", "shark"}}};
    // The slots fill a grid four wide, so 28 slots make 7 rows, and slot 5 falls at row 1, column
    // 1, as 5 = 1 × 4 + 1.
    guide.inventory.assign(28, std::string("shark"));
    guide.inventory[5] = std::nullopt;
    return guide;
}

class TeachingScreensTest : public ::testing::Test {
protected:
    TeachingScreensTest() {
        model.itemList.set({testing::makeItem("shark", "Shark"), testing::makeItem("rune-crossbow", "Rune crossbow"),
                            testing::makeItem("twisted-bow", "Twisted bow")});
        model.guideList.set({teachingFixtureGuide()});
        HiscoreSnapshot snapshot;
        // Five levels short of the guide's Ranged 80, so that requirement is known to be unmet,
        // not merely unknown.
        snapshot.skills = {{.name = "Ranged", .rank = std::nullopt, .level = 75, .xp = 0}};
        model.snapshot.set(snapshot);
        // Tracked but not completed, which makes the quest requirement count as incomplete.
        model.trackedQuests = {"dragon-slayer-ii"};
    }

    FakeTeachingLibraryModel model;
    std::vector<QUrl> opened;
    // Captures the fixture, which outlives the pages that the tests build as locals.
    TeachingLinkOpener opener = [this](const QUrl& url) { opened.push_back(url); };
};

TEST_F(TeachingScreensTest, GuidePageShowsNumberedRowsReasonsGearAndInventory) {
    GuideDetailView page(model, teachingFixtureGuide(), opener);
    EXPECT_EQ(page.size(), QSize(760, 780));
    EXPECT_EQ(page.windowModality(), Qt::WindowModal);
    // Both lists use the same object name, so they come back as one; the numbering starts again at
    // 1 for the mistakes.
    EXPECT_EQ(teachingLabelTexts(page, QStringLiteral("guide-numbered-row")),
              (QStringList{"1. Walk the acid", "2. Move off the bomb", "1. Forgetting antifire", "2. Late prayer",
                           "3. No anti-venom"}));
    // Exact evaluator reasons beside their symbols.
    EXPECT_EQ(teachingLabelTexts(page, QStringLiteral("guide-checklist-detail")),
              (QStringList{"Needs Ranged 80", "Required quest incomplete", "No gear or bank capture"}));
    QStringList symbols;
    for (const auto* row : page.findChildren<QWidget*>(QStringLiteral("guide-checklist-row"))) {
        symbols << row->property("symbol").toString();
    }
    EXPECT_EQ(symbols, (QStringList{"xmark.circle.fill", "xmark.circle.fill", "questionmark.circle"}));

    // Stored order, and an unknown slug draws nothing.
    const auto rows = page.findChildren<QWidget*>(QStringLiteral("guide-gear-row"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->property("tier").toString(), QStringLiteral("Max"));
    EXPECT_EQ(rows[1]->property("tier").toString(), QStringLiteral("Budget"));
    // Three slugs are stored and one has no item, so two icons remain and no gap is drawn for the
    // third.
    EXPECT_EQ(rows[1]->findChildren<QWidget*>(QStringLiteral("guide-gear-item")).size(), 2);

    QGridLayout* grid = page.inventoryGrid();
    EXPECT_EQ(grid->rowCount(), 7);
    EXPECT_EQ(grid->itemAtPosition(1, 1)->widget()->findChildren<GameEntityIcon*>().size(), 0);  // slot 5
    // Slot 6, next to the empty one, still has its icon, so the gap did not shift the slots after
    // it.
    EXPECT_EQ(grid->itemAtPosition(1, 2)->widget()->findChildren<GameEntityIcon*>().size(), 1);
    EXPECT_TRUE(teachingShowsText(
        page, QStringLiteral("Starting layout, not a claim of one correct setup. Adapt quantities to your route.")));

    auto* source = page.findChild<QAbstractButton*>(QStringLiteral("guide-source"));
    ASSERT_NE(source, nullptr);
    source->click();
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://oldschool.runescape.wiki/w/Vorkath"));
}

TEST_F(TeachingScreensTest, GuidePageInventoryOfThirtyAndANonWebSource) {
    auto guide = teachingFixtureGuide();
    // 30 slots need 8 rows of four. The last row holds just two cells and is not padded, so the
    // grid counts 30 items and not 32.
    guide.inventory.assign(30, std::nullopt);
    guide.wikiURL = "file:///etc/passwd";
    GuideDetailView page(model, guide, opener);
    EXPECT_EQ(page.inventoryGrid()->rowCount(), 8);
    EXPECT_EQ(page.inventoryGrid()->count(), 30);
    // The address is not a web one, so the page leaves the source button out altogether instead of
    // showing one that does nothing.
    EXPECT_EQ(page.findChild<QAbstractButton*>(QStringLiteral("guide-source")), nullptr);
}

TEST_F(TeachingScreensTest, ANoteAddedOnAGuideIsStoredForItAndShownOnReopen) {
    {
        // The inner block destroys this page before the next is built, so the note seen on
        // reopening can only have come from the model.
        GuideDetailView page(model, teachingFixtureGuide(), opener);
        page.notes()->presentEditor(std::nullopt);
        ASSERT_NE(page.notes()->editor(), nullptr);
        page.notes()->editor()->bodyField()->setPlainText(QStringLiteral("Bring a stamina"));
        page.notes()->editor()->saveButton()->click();
        // Lets work queued by the save run before the stored note is read.
        QApplication::processEvents();
        ASSERT_EQ(model.notes.written.size(), 1U);
        EXPECT_EQ(model.notes.written[0].entityType, std::optional<std::string>("guide"));
        EXPECT_EQ(model.notes.written[0].entityKey, std::optional<std::string>("guide-vorkath"));
        // The fake keeps saved notes apart from the ones it serves; copying them over plays the
        // part of storage.
        model.notes.noteList = model.notes.written;
    }
    GuideDetailView reopened(model, teachingFixtureGuide(), opener);
    EXPECT_EQ(reopened.findChildren<QWidget*>(QStringLiteral("note-row")).size(), 1);
}

TEST_F(TeachingScreensTest, LibraryCardsFilterAndOpenTheGuidePage) {
    auto other = testing::makeGuide("guide-zulrah", "Zulrah", "Rotations");
    other.bossSlug = "zulrah";
    model.guideList.set({teachingFixtureGuide(), other});
    GuideLibrarySectionView section(model, opener);
    EXPECT_EQ(section.findChildren<QAbstractButton*>(QStringLiteral("guide-card")).size(), 2);
    // Part of a name in the wrong case still finds Zulrah, so the search ignores case and matches
    // inside words.
    section.setSearchText(QStringLiteral("ZULR"));
    ASSERT_EQ(section.shownGuides().size(), 1U);
    EXPECT_EQ(section.shownGuides()[0].id, "guide-zulrah");
    section.setSearchText(QString());
    section.openGuide(teachingFixtureGuide());
    ASSERT_NE(section.openPage(), nullptr);
    section.openPage()->findChild<QAbstractButton*>(QStringLiteral("guide-done"))->click();
    // Plain event processing does not carry out deleteLater here, so the deferred deletes are sent
    // by name. The check below then sees the section with the closed page really gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(section.openPage(), nullptr);
    section.openGuide(teachingFixtureGuide());  // at once again
    EXPECT_NE(section.openPage(), nullptr);
    section.openPage()->reject();
}

TEST_F(TeachingScreensTest, LearnPanelShowsStateWordsWithoutReasonsAndOpensTheFullGuide) {
    // A capture now exists and holds the item, so the third requirement turns from unknown to met.
    model.ownedItems = std::set<std::string>{"antifire"};
    BossGuideLearnPanel panel(model, teachingFixtureGuide(), opener);
    EXPECT_EQ(panel.findChildren<QWidget*>(QStringLiteral("learn-mistake-row")).size(), 3);
    EXPECT_EQ(teachingLabelTexts(panel, QStringLiteral("learn-state-word")), (QStringList{"Not met", "Not met", "Met"}));
    // The panel gives only the verdict; the reasons are left to the full guide.
    EXPECT_FALSE(teachingShowsText(panel, QStringLiteral("Needs Ranged 80")));
    // Without a snapshot or a tracked quest, the first two requirements go from "Not met" to
    // "Unknown": missing data is not a failure. The item depends on the capture alone and stays
    // met.
    model.snapshot.set(std::nullopt);
    model.trackedQuests.clear();
    // The tracked set is a plain field, so the panel has to be told to read it again.
    model.changedSignal.emit();
    EXPECT_EQ(teachingLabelTexts(panel, QStringLiteral("learn-state-word")), (QStringList{"Unknown", "Unknown", "Met"}));

    panel.findChild<QAbstractButton*>(QStringLiteral("learn-open-guide"))->click();
    ASSERT_NE(panel.openPage(), nullptr);
    EXPECT_EQ(panel.openPage()->guide().id, "guide-vorkath");
    panel.openPage()->reject();
}

TEST_F(TeachingScreensTest, ClueRowsAndPage) {
    auto emote = testing::makeClueStep("c1", ClueStepKind::emote, "Dance in the bank", "Falador bank");
    emote.tier = "master";
    emote.solution = "Jig";
    emote.sourceURL = "https://oldschool.runescape.wiki/w/Emote_clues";
    auto anagram = testing::makeClueStep("c2", ClueStepKind::anagram, "A BAKER", "Varrock");
    anagram.tier = "hard";
    anagram.requirements = {"Spade", "Light source"};
    anagram.sourceURL = "javascript:alert(1)";
    // The anagram goes in first, and the rows keep that order instead of sorting by tier or text.
    model.clueList.set({anagram, emote});
    ClueLibrarySectionView section(model, opener);
    section.resize(800, 600);
    // The list must be laid out for visualRect to give a usable place for the click further down.
    section.show();
    auto* rows = section.rows();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0).data().toString(), QStringLiteral("A BAKER"));
    // The tier is stored in lower case and capitalised for display, then joined to the kind by a
    // middle dot.
    EXPECT_EQ(rows->index(0).data(ClueStepListModel::metaRole).toString(), QStringLiteral("Hard \u00B7 Anagram"));
    EXPECT_EQ(rows->index(1).data(ClueStepListModel::metaRole).toString(), QStringLiteral("Master \u00B7 Emote"));
    EXPECT_EQ(rows->index(1).data(ClueStepListModel::symbolRole).toString(), QStringLiteral("figure.wave"));
    EXPECT_EQ(rows->index(1).data(ClueStepListModel::solutionRole).toString(), QStringLiteral("Jig"));
    // Filtering keeps the widgets: the list is its only child that shows rows.
    const auto widgets = section.findChildren<QWidget*>().size();
    // The word occurs in the emote's "Falador bank" and not in its clue text, and it matches in
    // spite of the lower case.
    section.setSearchText(QStringLiteral("falador"));
    ASSERT_EQ(section.shownClues().size(), 1U);
    EXPECT_EQ(section.findChildren<QWidget*>().size(), widgets);
    // A click on the row opens its page.
    QApplication::processEvents();
    // The viewport receives a list's mouse events, not the list itself. After filtering, row 0 is
    // the emote, hence "c1" below.
    QTest::mouseClick(section.list()->viewport(), Qt::LeftButton, {},
                      section.list()->visualRect(rows->index(0)).center());
    ASSERT_NE(section.openPage(), nullptr);
    EXPECT_EQ(section.openPage()->clue().id, "c1");
    section.openPage()->reject();
    section.setSearchText(QString());
    EXPECT_EQ(rows->rowCount(), 2);

    ClueDetailView plain(model, emote, opener);
    EXPECT_EQ(plain.width(), 560);
    // This clue has no requirements, so the whole block is missing, not shown empty.
    EXPECT_EQ(plain.findChild<QWidget*>(QStringLiteral("clue-requirements")), nullptr);
    ASSERT_NE(plain.findChild<QAbstractButton*>(QStringLiteral("clue-source")), nullptr);
    ClueDetailView withNeeds(model, anagram, opener);
    EXPECT_TRUE(teachingShowsText(withNeeds, QStringLiteral("\u2022 Spade")));
    // A script address gets no source button, while the emote's web address above does.
    EXPECT_EQ(withNeeds.findChild<QAbstractButton*>(QStringLiteral("clue-source")), nullptr);

    withNeeds.notes()->presentEditor(std::nullopt);
    withNeeds.notes()->editor()->bodyField()->setPlainText(QStringLiteral("Spade first"));
    withNeeds.notes()->editor()->saveButton()->click();
    QApplication::processEvents();
    ASSERT_EQ(model.notes.written.size(), 1U);
    // The note is filed under the clue's type and its id, not its text, so it must find its way
    // back by "c2".
    EXPECT_EQ(model.notes.written[0].entityType, std::optional<std::string>("clue_step"));
    EXPECT_EQ(model.notes.written[0].entityKey, std::optional<std::string>("c2"));
}

// Sixty notes would make the page far taller than a display if it grew with its content.
TEST_F(TeachingScreensTest, CluePageNeverOutgrowsTheScreen) {
    auto clue = testing::makeClueStep("c1", ClueStepKind::cryptic, "Speak to the bartender", "Pub");
    for (int i = 0; i < 60; ++i) {
        auto note = testing::makeNote("n" + std::to_string(i), std::string("Note"), "A line of text");
        // Type and key must both name this clue, or the page would not count the notes as its own
        // and would stay short.
        note.entityType = "clue_step";
        note.entityKey = "c1";
        model.notes.noteList.push_back(note);
    }
    ClueDetailView page(model, clue, opener);
    ASSERT_NE(page.screen(), nullptr);
    // The available area leaves out taskbars and docks, so it can be a tighter limit than the full
    // screen height.
    EXPECT_LE(page.height(), page.screen()->availableGeometry().height());
}

// The name doubles as the task's id. Every task has weight 8 with duradel and konar and none with
// nieve, and its four reasons follow the order xp, gp, bossing, afk.
GameSlayerTask teachingSlayerTask(std::string name, std::int64_t level, GameSlayerTaskScores scores) {
    auto task = testing::makeSlayerTask(name, name, level);
    task.masters = {{"duradel", 8}, {"konar", 8}};
    task.scores = scores;
    task.because = {name + " xp", name + " gp", name + " bossing", name + " afk"};
    task.sourceURL = "https://oldschool.runescape.wiki/w/" + name;
    return task;
}

// A missing header also gives false, so a check that a text is absent means something only beside
// one that finds another text.
bool teachingSlayerHeaderShows(const QWidget& section, const QString& detail) {
    auto* header = section.findChild<OrvaneSectionHeader*>(QStringLiteral("slayer-header"));
    return header != nullptr && teachingShowsText(*header, detail);
}

TEST_F(TeachingScreensTest, SlayerSectionLevelPriorityAndMaster) {
    model.snapshot.set(std::nullopt);
    model.masterList.set({{"konar", "Konar quo Maten", "", ""}, {"nieve", "Nieve", "", ""}});
    model.goalList.set({testing::makeGoal("g1", "Fire cape"), testing::makeGoal("g2", "Bank 100m")});
    // Bats score 9 for bossing and Birds 9 for afk, so each priority has its own winner. Wyrms
    // score 9 in everything but need level 62; they stay in the list, yet come first in neither
    // case.
    model.taskList.set({teachingSlayerTask("Bats", 1, {.xp = 2, .gp = 1, .bossing = 9, .afk = 1}),
                        teachingSlayerTask("Birds", 1, {.xp = 1, .gp = 1, .bossing = 1, .afk = 9}),
                        teachingSlayerTask("Wyrms", 62, {.xp = 9, .gp = 9, .bossing = 9, .afk = 9})});
    SlayerAdvisorSectionView section(model, opener);
    EXPECT_EQ(section.choices().masterSlug, "konar");  // no "duradel": the first master
    // No snapshot: the level is unknown, not 1, and no task is held back for it.
    EXPECT_TRUE(teachingSlayerHeaderShows(section, QStringLiteral("Slayer level unknown")));
    EXPECT_FALSE(teachingSlayerHeaderShows(section, QStringLiteral("Slayer 1")));
    ASSERT_EQ(section.recommendations().size(), 3U);
    EXPECT_EQ(section.recommendations()[0].task.name, "Bats");
    // The first segment carries the priority drawn from the goals, here bossing, and it is the one
    // in force at the start.
    EXPECT_EQ(section.prioritySegments().front()->text(), QStringLiteral("From goal \u00B7 Bossing"));

    section.prioritySegments().back()->click();  // "Low attention"
    // Birds have 9 for afk against 1 for Bats, so the order turns round.
    EXPECT_EQ(section.recommendations()[0].task.name, "Birds");
    // Choosing another priority does not relabel the first segment; it goes on offering what the
    // goals suggest.
    EXPECT_EQ(section.prioritySegments().front()->text(), QStringLiteral("From goal \u00B7 Bossing"));
    // The weight is the one the task has with the chosen master, konar.
    EXPECT_EQ(teachingLabelTexts(section, QStringLiteral("slayer-requirement")).front(),
              QStringLiteral("Requires Slayer 1 \u00B7 task weight 8"));
    section.prioritySegments().front()->click();
    EXPECT_EQ(section.recommendations()[0].task.name, "Bats");

    // A later master list does not move the choice again.
    model.masterList.set({{"duradel", "Duradel", "", ""}});
    model.changedSignal.emit();
    EXPECT_EQ(section.choices().masterSlug, "konar");
}

}  // namespace
}  // namespace orvane
