/*
 * Puts states into the account page through setState and reads back what a player would meet:
 * visible texts, enabled buttons, widths and emitted signals. The page is given a fixed clock, and
 * the builders date their snapshots back from the same instant. New widgets and new sizes settle
 * in the event loop, so events are processed before texts or geometry are read. Builders return a
 * state by value, which a test may alter and publish again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QScrollArea>
#include <QSignalSpy>

#include <chrono>

#include "screens/account/AccountFetchPanel.h"
#include "screens/account/AccountPage.h"
#include "screens/account/SnapshotHistoryModel.h"
#include "support/RecordBuilders.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using std::chrono::seconds;

const Instant kNow = Instant{} + seconds(1'750'000'000);

using testing::makeGearSnapshot;
using testing::makeItem;
using testing::makeProfile;

// Gathers the text of each label below root that is not hidden by itself or by a parent on the way
// up. Repeated texts stay in the list, and some tests count them.
QStringList visibleTexts(const QWidget& root) {
    // Widgets added to a shown page appear on the next turn of the event loop.
    QApplication::processEvents();
    QStringList texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&root)) {
            texts << label->text();
        }
    }
    return texts;
}

// Each list pairs a ranked entry with an unranked one, so a single snapshot covers both wordings
// for a missing rank. Zulrah has a score but no rank, Vorkath a rank but a score of zero.
HiscoreSnapshot snapshot(const std::string& id, Instant fetchedAt) {
    HiscoreSnapshot made;
    made.id = id;
    made.profileID = "p1";
    made.fetchedAt = fetchedAt;
    made.skills = {{"Overall", 1, 1500, 20'000'000}, {"Runecraft", std::nullopt, 50, 101'333}};
    made.activities = {{"Zulrah", std::nullopt, 75}, {"Vorkath", 12, 0}};
    return made;
}

AccountPageState withSnapshot() {
    AccountPageState state;
    state.rsn = "Zezima";
    state.profiles = {makeProfile("p1", true)};
    // The newest comes first, and the current snapshot is taken from the front. The two hold the
    // same figures and differ only in id and age.
    state.snapshots = {snapshot("new", kNow - seconds(60)), snapshot("old", kNow - seconds(86400 * 9))};
    state.currentSnapshot = state.snapshots.front();
    return state;
}

class AccountPageTest : public ::testing::Test {
protected:
    AccountPageTest() : page(nullptr, [] { return kNow; }) {
        // Must be set before show: the page then counts as shown and gets a real layout, but no
        // window appears on the screen.
        page.setAttribute(Qt::WA_DontShowOnScreen);
        page.resize(900, 700);
        page.show();
    }

    AccountPage page;
};

TEST_F(AccountPageTest, WithoutProfileItAsksToConnectACharacter) {
    page.setState(AccountPageState{});
    const QStringList texts = visibleTexts(page);
    EXPECT_TRUE(texts.contains("Connect a character"));
    EXPECT_TRUE(texts.contains("No hiscore snapshot yet"));
    const OrvaneButton* button = page.fetchPanel()->fetchButton();
    EXPECT_EQ(button->text(), "Connect & fetch");
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(page.historyView()->isVisibleTo(&page));

    // A fetch under way keeps the button disabled even though a name is now present, and takes the
    // empty notice away until it ends.
    auto state = AccountPageState{};
    state.rsn = "Zezima";
    state.isFetchingHiscores = true;
    page.setState(state);
    EXPECT_FALSE(page.fetchPanel()->fetchButton()->isEnabled());
    EXPECT_EQ(page.fetchPanel()->fetchButton()->accessibleName(), "Fetching hiscores");
    EXPECT_FALSE(visibleTexts(page).contains("No hiscore snapshot yet"));

    // The name is there: the message points at the button, not at the field.
    state.isFetchingHiscores = false;
    page.setState(state);
    const QStringList shown = visibleTexts(page);
    EXPECT_TRUE(shown.contains("No hiscore snapshot yet"));
    EXPECT_TRUE(
        shown.contains("Press Connect & fetch above to save the first public Jagex snapshot on this computer."));
    EXPECT_FALSE(shown.contains("Enter your RSN above to save the first public Jagex snapshot on this computer."));
}

TEST_F(AccountPageTest, TablesStandSideBySideFromSevenHundredSixtyPoints) {
    page.setState(withSnapshot());
    // 760 is the narrowest width that still holds both tables side by side; 759 pins the limit
    // from below.
    page.resize(760, 700);
    QApplication::processEvents();
    EXPECT_TRUE(page.tablesSideBySide());
    page.resize(759, 700);
    QApplication::processEvents();
    EXPECT_FALSE(page.tablesSideBySide());
}

TEST_F(AccountPageTest, FetchControlsFallIntoAColumnWhenTheRowDoesNotFit) {
    page.setState(withSnapshot());
    QApplication::processEvents();
    EXPECT_TRUE(page.fetchPanel()->controlsInRow());
    page.resize(480, 700);
    QApplication::processEvents();
    EXPECT_FALSE(page.fetchPanel()->controlsInRow());
    // Stacking the tables lets the page follow the window's width at once.
    EXPECT_LE(page.scrollArea()->widget()->width(), 480);
    page.resize(900, 700);
    QApplication::processEvents();
    EXPECT_TRUE(page.fetchPanel()->controlsInRow());
}

// At the narrowest window no note holds the page of a new profile wider than
// its scroll area, which never scrolls sideways: nothing is cut off at the
// right.
TEST_F(AccountPageTest, AtTheNarrowestWindowANewProfilesPageIsNoWiderThanItsScrollArea) {
    AccountPageState newProfile;
    newProfile.rsn = "Zezima";
    newProfile.profiles = {makeProfile("p1", true)};
    page.setState(newProfile);
    page.resize(360, 640);
    QApplication::processEvents();
    // Makes sure the long note is really on the page, as the width check would prove little
    // without it.
    EXPECT_TRUE(visibleTexts(page).contains("Enable Equipment in Orvane Connect, then change one worn item."));
    EXPECT_LE(page.scrollArea()->widget()->width(), page.scrollArea()->viewport()->width());
}

// A snapshot as wide as the game's hiscores make one: every skill at its
// largest figures, the longest activity names, gains in the millions.
AccountPageState withWidestSnapshot() {
    HiscoreSnapshot made = snapshot("wide", kNow - seconds(60));
    made.skills = {{"Overall", 1'999'999, 2277, 4'600'000'000},
                   {"Runecraft", 1'999'999, 99, 200'000'000},
                   {"Construction", 1'999'999, 99, 200'000'000}};
    made.activities = {{"Chambers of Xeric: Challenge Mode", 1'999'999, 99'999},
                       {"Theatre of Blood: Hard Mode", 1'999'999, 99'999}};
    HiscoreSnapshot older = made;
    older.id = "older";
    older.fetchedAt = kNow - seconds(86400 * 40);
    // Each skill gains exactly 9,999,999 between the two snapshots. The smallest figure,
    // 200,000,000, falls to 190,000,001, so none drops below zero.
    for (auto& skill : older.skills) {
        skill.xp -= 9'999'999;
    }
    // Keeps the name and profile of the usual state. The list and the current snapshot are
    // replaced together, so that the current one is still the front of the list.
    auto state = withSnapshot();
    state.snapshots = {made, older};
    state.currentSnapshot = made;
    return state;
}

// The same with a snapshot shown: its tables, gains and badges fall into a
// narrow arrangement (each rank under its name) and back when it widens,
// every figure still shown.
TEST_F(AccountPageTest, AtTheNarrowestWindowASnapshotsPageIsNoWiderThanItsScrollArea) {
    page.setState(withWidestSnapshot());
    for (const int width : {900, 360, 900}) {
        page.resize(width, 640);
        QApplication::processEvents();
        EXPECT_EQ(page.tablesCompact(), width == 360);
        const QStringList texts = visibleTexts(page);
        EXPECT_TRUE(texts.contains("Chambers of Xeric: Challenge Mode"));
        // Three skills and two activities share this rank, which makes five. An exact count also
        // fails if a rank is shown both in its column and under its name.
        EXPECT_EQ(texts.count("#1,999,999"), 5) << "every rank shown at " << width;
        EXPECT_LE(page.scrollArea()->widget()->width(), page.scrollArea()->viewport()->width()) << "at " << width;
    }
}

TEST_F(AccountPageTest, AbsentRanksReadDashForSkillsAndUnrankedForActivities) {
    page.setState(withSnapshot());
    const QStringList texts = visibleTexts(page);
    EXPECT_TRUE(texts.contains("Jagex connection"));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("\u2014")));
    EXPECT_TRUE(texts.contains("Unranked"));
    EXPECT_TRUE(texts.contains("1 scored"));
    EXPECT_TRUE(texts.contains("2 rows"));
    EXPECT_EQ(texts.count("Not enough history yet"), 1);
    EXPECT_EQ(page.historyView()->model()->rowCount(), 2);
    // Both snapshots hold two skills and two activities, so the text is the same whichever of them
    // stands in this row.
    EXPECT_EQ(page.historyView()->model()->index(1, 0).data(SnapshotHistoryModel::detailRole).toString(),
              QString::fromUtf8("2 skills \u00b7 2 activities"));
}

TEST_F(AccountPageTest, UnknownGearItemIsNamedByItsID) {
    auto state = withSnapshot();
    state.gearSnapshots = {makeGearSnapshot("g1", kNow)};
    state.latestGearItems = {{3, 12345, 1}, {0, 10828, 1}};
    // Only 10828 has an entry here. 12345 finds no name and falls back to its number.
    state.items = {makeItem(10828, "<b>Helm</b> of neitiznot")};
    page.setState(state);
    const QStringList texts = visibleTexts(page);
    EXPECT_TRUE(texts.contains("Item 12345"));
    EXPECT_TRUE(texts.contains("Weapon"));
    // Names from outside are shown verbatim, never as markup.
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        // A QLabel left at its default guesses the format and would draw these tags as bold text.
        // The loop passes if no label holds the tag, so the check after it makes sure that one
        // does.
        if (label->text().contains("<b>")) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    EXPECT_TRUE(texts.contains("<b>Helm</b> of neitiznot"));

    // The items are still in the state, yet the issue takes their place on the page.
    state.gearIssue = "Equipment payload could not be parsed.";
    page.setState(state);
    EXPECT_TRUE(visibleTexts(page).contains("Gear sync unavailable"));
    EXPECT_FALSE(visibleTexts(page).contains("Item 12345"));
}

TEST_F(AccountPageTest, SignalsCarryTheControlsToTheOwner) {
    auto state = withSnapshot();
    // Two warnings with the same text must give two banners, not one merged. Dismissing one
    // reports its text, not its position.
    state.startupWarnings = {{"Backup failed"}, {"Backup failed"}};
    state.fetchIssue = "Enter a RuneScape name.";
    page.setState(state);
    // The spies start after the first setState, so they count only what the clicks and the later
    // republishing cause.
    QSignalSpy fetches(&page, &AccountPage::fetchRequested);
    QSignalSpy dismissals(&page, &AccountPage::warningDismissed);
    QSignalSpy edits(&page, &AccountPage::rsnEdited);

    page.fetchPanel()->fetchButton()->click();
    // The offline view's own button asks for the same fetch, hence two signals from two different
    // buttons.
    page.findChild<OrvaneOfflineView*>()->findChild<OrvaneButton*>()->click();
    EXPECT_EQ(fetches.count(), 2);

    const auto banners = page.findChildren<OrvaneWarningBanner*>();
    ASSERT_EQ(banners.size(), 2);
    banners.front()->findChild<OrvaneButton*>()->click();
    ASSERT_EQ(dismissals.count(), 1);
    EXPECT_EQ(dismissals.front().front().toString(), "Backup failed");

    // Republishing the name the player is typing keeps the field as it is.
    QLineEdit* field = page.fetchPanel()->nameField();
    field->setFocus();
    // Setting a QLineEdit's text moves the cursor to the end, here from 2 to 6 in "Zezima". A
    // cursor still at 2 shows that the field was not rewritten, so a player can type on in the
    // middle of the name.
    field->setCursorPosition(2);
    page.setState(state);
    EXPECT_EQ(field->cursorPosition(), 2);
    EXPECT_EQ(edits.count(), 0);
}

}  // namespace
}  // namespace orvane
