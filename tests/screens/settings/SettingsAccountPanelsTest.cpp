/*
 * Drives the settings panels over FakeSettingsPageModel, whose published values the tests set and
 * whose recorded requests they check. A control sends a request and goes on showing the old state
 * until the fake publishes a new value, or until finishPending lets a running operation return.
 * Each test therefore checks twice: once after the click, once after the answer. The rows of the
 * data review and unlock lists are painted, not built from widgets, so helpers work out click
 * points from the delegates' rectangles and read the rows' text through the models.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "FakeSettingsPageModel.h"
#include "screens/settings/CreateProfileSheet.h"
#include "screens/settings/DataReviewListModel.h"
#include "screens/settings/AssumedUnlockRowDelegate.h"
#include "screens/settings/AssumedUnlocksListModel.h"
#include "screens/settings/AssumedUnlocksListView.h"
#include "screens/settings/DataReviewRowDelegate.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "screens/settings/RenameProfileSheet.h"
#include "screens/settings/SettingsAssumedUnlocksPanel.h"
#include "screens/settings/SettingsDataReviewPanel.h"
#include "screens/settings/SettingsNotificationsPanel.h"
#include "screens/settings/SettingsPreferencesPanel.h"
#include "screens/settings/SettingsProfilesPanel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

using testing::FakeSettingsPageModel;

// Widgets a rebuild replaced are hidden until they go; only shown ones count.
template <typename T>
QList<T*> settingsShown(QWidget* root, const QString& name = {}) {
    // A widget added to a shown parent shows on the next turn of the event loop.
    QApplication::processEvents();
    QList<T*> found;
    // findChildren searches the whole tree below root, and isVisibleTo leaves out a child that is
    // hidden itself or sits in a hidden parent below root.
    for (T* child : root->findChildren<T*>(name)) {
        if (child->isVisibleTo(root)) {
            found << child;
        }
    }
    return found;
}

// Callers use contains on this list, which compares whole label texts: "1 active" would not match
// a label reading "11 active".
QStringList settingsShownTexts(QWidget* root) {
    QStringList texts;
    for (auto* label : settingsShown<QLabel>(root)) {
        texts << label->text();
    }
    return texts;
}

// Builds a profile from the fields these tests care about and leaves the rest at their defaults.
// Without an rsn the profile has none, which is different from a blank one.
PlayerProfile panelProfile(std::string id, std::string name, bool active, std::optional<std::string> rsn = {},
                           bool archived = false) {
    PlayerProfile profile;
    profile.id = std::move(id);
    profile.name = std::move(name);
    profile.rsn = std::move(rsn);
    profile.isActive = active;
    profile.isArchived = archived;
    return profile;
}

TEST(SettingsProfilesPanelWidget, OneProfileOffersNoArchiveAndTwoOfferItOnBothRows) {
    FakeSettingsPageModel model;
    // The RSN carries spaces on both sides, and the row is expected to show it trimmed and in
    // place of the profile's name.
    model.profileList.set({panelProfile("a", "Main", true, " Zezima ")});
    SettingsProfilesPanel panel(model);
    panel.show();
    EXPECT_TRUE(settingsShown<OrvaneButton>(&panel, "profile-archive").isEmpty());
    // The only profile is already the active one, so there is nothing to switch to.
    EXPECT_TRUE(settingsShown<OrvaneButton>(&panel, "profile-switch").isEmpty());
    EXPECT_TRUE(settingsShown<TodayDivider>(&panel).isEmpty());
    EXPECT_TRUE(settingsShownTexts(&panel).contains("Zezima"));
    EXPECT_TRUE(settingsShownTexts(&panel).contains("1 active"));

    // The panel is not rebuilt by the test: publishing a second profile has to add the row, the
    // divider between the two rows and the archive buttons by itself.
    model.profileList.set({panelProfile("a", "Main", true), panelProfile("b", "Alt", false)});
    EXPECT_EQ(settingsShown<OrvaneButton>(&panel, "profile-archive").size(), 2);
    const auto switches = settingsShown<OrvaneButton>(&panel, "profile-switch");
    ASSERT_EQ(switches.size(), 1);
    // The button's parent is the row widget, whose profileID property tells which profile the
    // button belongs to. It must be the inactive "b".
    EXPECT_EQ(switches.front()->parentWidget()->property("profileID").toString(), "b");
    EXPECT_EQ(settingsShown<TodayDivider>(&panel).size(), 1);
    switches.front()->click();
    EXPECT_EQ(model.switches, std::vector<std::string>{"b"});
    EXPECT_FALSE(settingsShownTexts(&panel).contains("Archived"));  // no archived section
}

// A profile's name comes from plug-in payloads and import files: markup in it
// is shown as typed, never as bold text or a live link.
TEST(SettingsProfilesPanelWidget, ArchiveConfirmationShowsAMarkedUpNameAsTyped) {
    const std::string markup = "<b>x</b><a href=\"https://example.com\">y</a>";
    FakeSettingsPageModel model;
    model.profileList.set({panelProfile("a", "Main", true), panelProfile("b", markup, false)});
    SettingsProfilesPanel panel(model);
    panel.show();
    panel.confirmArchive(model.activeProfiles()[1]);
    QMessageBox* box = panel.archiveConfirmation();
    ASSERT_NE(box, nullptr);
    // This is the object name QMessageBox gives its own informative label. The format is checked
    // on that label because it is the one that draws the name.
    auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(informative, nullptr);
    EXPECT_EQ(informative->textFormat(), Qt::PlainText);
    // The tags must still be in the text. Escaping or stripping them would change what the player
    // reads.
    EXPECT_TRUE(informative->text().contains(QString::fromStdString(markup)));
    box->close();
}

TEST(SettingsProfilesPanelWidget, ArchiveLineAppearsOnlyWhenTheStoreArchived) {
    FakeSettingsPageModel model;
    // The second profile has both a name and an RSN, so the checks below can tell which of the two
    // each place shows.
    model.profileList.set({panelProfile("a", "Main", true), panelProfile("b", "Alt", false, "Zezima")});
    SettingsProfilesPanel panel(model);
    panel.show();

    // The confirmation quotes the profile's own name, not the RSN the row shows.
    panel.confirmArchive(model.activeProfiles()[1]);
    // The box is fetched again for each confirmation, as confirmArchive is called twice in this
    // test.
    QMessageBox* box = panel.archiveConfirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    EXPECT_EQ(box->informativeText(), "\"Alt\" will be hidden from the sidebar. Its data stays on this computer.");
    box->findChild<QPushButton*>("archive-profile-confirm")->click();
    // The request has been recorded but not answered yet. The two outcomes below differ only in
    // whether the lists change before finishPending.
    ASSERT_EQ(model.archives, std::vector<std::string>{"b"});
    // Refused: the lists are unchanged when the operation returns.
    model.finishPending();
    EXPECT_TRUE(settingsShown<QLabel>(&panel, "profiles-action-message").isEmpty());

    panel.confirmArchive(model.activeProfiles()[1]);
    panel.archiveConfirmation()->findChild<QPushButton*>("archive-profile-confirm")->click();
    // The archived list has to be published before the operation returns, because the panel tells
    // success from refusal by what the lists hold at that moment. In the other order this would
    // look like the refusal above.
    model.profileList.set({panelProfile("a", "Main", true), panelProfile("b", "Alt", false, "Zezima", true)});
    model.finishPending();
    const auto lines = settingsShown<QLabel>(&panel, "profiles-action-message");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front()->text(), "Archived Alt.");
    // Archiving left a single active profile, and the last one offers no archive button.
    EXPECT_TRUE(settingsShown<OrvaneButton>(&panel, "profile-archive").isEmpty());
    const auto archived = settingsShown<QLabel>(&panel, "archived-profile-name");
    ASSERT_EQ(archived.size(), 1);
    // The archived row goes by the RSN, as active rows do, while the message above it uses the
    // profile's own name.
    EXPECT_EQ(archived.front()->text(), "Zezima");
}

TEST(SettingsProfilesPanelWidget, CreateSheetNeedsANameAndStaysOpenUntilTheModelReturns) {
    FakeSettingsPageModel model;
    model.profileList.set({panelProfile("a", "Main", true)});
    SettingsProfilesPanel panel(model);
    panel.show();
    panel.showCreateSheet();
    CreateProfileSheet* sheet = panel.createSheet();
    ASSERT_NE(sheet, nullptr);
    auto* name = sheet->findChild<QLineEdit*>("create-profile-name");
    // A name of nothing but spaces counts as no name, so the create button stays disabled.
    name->setText("   ");
    EXPECT_FALSE(sheet->createButton()->isEnabled());
    name->setText(" Iron Alt ");
    sheet->findChild<QLineEdit*>("create-profile-rsn")->setText("");
    sheet->findChild<OrvaneDropdown*>("create-profile-account-type")->setSelection("Main");
    sheet->createButton()->click();
    sheet->createButton()->click();  // a second press while the first runs stores nothing more
    ASSERT_EQ(model.creations.size(), 1U);
    EXPECT_EQ(model.creations[0].name, " Iron Alt ");  // the model trims
    EXPECT_EQ(model.creations[0].rsn, std::nullopt);
    EXPECT_EQ(model.creations[0].type, AccountType::main);
    EXPECT_TRUE(sheet->isVisible());
    model.finishPending();
    // Objects released with deleteLater are destroyed by a DeferredDelete event, which is normally
    // handled on return to the event loop. The test never returns there, so it sends the event
    // itself before it expects the sheet to be gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.createSheet(), nullptr);
}

TEST(SettingsProfilesPanelWidget, RenameStartsFromTheOwnNameAndClosesWhenTheModelReturns) {
    FakeSettingsPageModel model;
    model.profileList.set({panelProfile("a", "Main", true, "Zezima")});
    SettingsProfilesPanel panel(model);
    panel.show();
    settingsShown<OrvaneButton>(&panel, "profile-rename").front()->click();
    RenameProfileSheet* sheet = panel.renameSheet();
    ASSERT_NE(sheet, nullptr);
    auto* name = sheet->findChild<QLineEdit*>("rename-profile-name");
    // The field starts with the stored name "Main" although the row shows the RSN. Starting from
    // the RSN would let a plain save overwrite the name with it.
    EXPECT_EQ(name->text(), "Main");
    // A line break is blank space too, so this name is refused like an empty one.
    name->setText(" \n");
    EXPECT_FALSE(sheet->saveButton()->isEnabled());
    name->setText("Renamed");
    sheet->saveButton()->click();
    EXPECT_EQ(model.renames, (std::vector<std::pair<std::string, std::string>>{{"a", "Renamed"}}));
    // The request is out, but the sheet stays open until finishPending lets the rename return.
    EXPECT_TRUE(sheet->isVisible());
    model.finishPending();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.renameSheet(), nullptr);
}

TEST(SettingsPreferencesPanelWidget, PickersFollowTheModelAndTheTraySwitchTheDesktop) {
    FakeSettingsPageModel model;
    // The second argument says whether the desktop has a system tray. With false, the switch is
    // disabled and the caption gives the reason.
    SettingsPreferencesPanel panel(model, false);
    auto* type = panel.findChild<OrvaneDropdown*>("preferences-account-type");
    EXPECT_FALSE(type->isEnabled());  // no active profile
    EXPECT_FALSE(panel.findChild<ModelBoundCheckBox*>("preferences-tray")->isEnabled());
    EXPECT_EQ(panel.findChild<QLabel*>("preferences-tray-caption")->text(),
              "No system tray is available on this desktop.");

    // The picker is enabled by a profile published after the panel was built, so the panel has to
    // follow the list and not read it just once.
    model.profileList.set({panelProfile("a", "Main", true)});
    EXPECT_TRUE(type->isEnabled());
    model.type.set(AccountType::hardcoreIronman);
    EXPECT_EQ(type->selection(), "Hardcore Ironman");

    // A second panel over the same model shows the other case, since tray availability is given at
    // construction.
    SettingsPreferencesPanel withTray(model, true);
    auto* tray = withTray.findChild<ModelBoundCheckBox*>("preferences-tray");
    EXPECT_TRUE(tray->isEnabled());
    EXPECT_TRUE(tray->isChecked());
    tray->click();
    // The box was checked, so the click asks for false. The request is all that the click changes.
    EXPECT_EQ(model.trayItemRequests, std::vector<bool>{false});
    EXPECT_TRUE(tray->isChecked());  // until the model republishes
    model.trayItem.set(false);
    EXPECT_FALSE(tray->isChecked());
}

TEST(SettingsNotificationsPanelWidget, QuietHoursDimWhileOffAndEqualTimesShowTheHint) {
    FakeSettingsPageModel model;
    // These values are set before the panel exists, so this part tests how the panel reads its
    // first state. The changes further down test how it follows later ones.
    model.notifying.set(false);
    model.quietStart.set("25:00");
    model.quietEnd.set("07:05");
    model.permission.set(OrvaneNotificationPermission::denied);
    SettingsNotificationsPanel panel(model);
    panel.show();
    auto* section = panel.findChild<QWidget*>("notifications-quiet-hours");
    EXPECT_FALSE(section->isEnabled());
    EXPECT_DOUBLE_EQ(panel.quietHoursOpacity(), 0.55);
    auto* start = panel.findChild<QComboBox*>("quiet-hours-start");
    auto* end = panel.findChild<QComboBox*>("quiet-hours-end");
    // One choice for each quarter of an hour: 24 * 4 = 96.
    EXPECT_EQ(start->count(), 96);
    EXPECT_EQ(start->currentText(), "22:00");  // unparsable start falls back
    EXPECT_EQ(end->currentIndex(), -1);        // 07:05 is off the quarter hours
    // 7 * 60 + 5 = 425. The panel keeps the exact stored time even though the combo box has no
    // entry to select for it.
    EXPECT_EQ(panel.quietEndMinutes(), 425);
    const auto note = panel.findChild<QLabel*>("notifications-permission");
    EXPECT_TRUE(note->isVisibleTo(&panel));
    EXPECT_EQ(note->text(), "No desktop notification service is running. In-app timers still run.");

    model.notifying.set(true);
    EXPECT_TRUE(section->isEnabled());
    EXPECT_DOUBLE_EQ(panel.quietHoursOpacity(), 1.0);
    auto* hint = panel.findChild<QLabel*>("quiet-hours-equal-hint");
    EXPECT_FALSE(hint->isVisibleTo(&panel));
    // Entry 88 is 88 * 15 = 1320 minutes, which is 22:00, the same as the start. Setting the index
    // from code does not emit activated, which Qt keeps for a choice by the user, so the test
    // emits it on the next line.
    end->setCurrentIndex(88);
    Q_EMIT end->activated(88);
    EXPECT_TRUE(hint->isVisibleTo(&panel));
    // Both times go out together, and the start sent is the 22:00 on display, not the "25:00" that
    // could not be parsed.
    EXPECT_EQ(model.quietHoursSent, (std::vector<std::pair<std::string, std::string>>{{"22:00", "22:00"}}));

    model.permission.set(OrvaneNotificationPermission::allowed);
    EXPECT_FALSE(note->isVisibleTo(&panel));
    panel.findChild<ModelBoundCheckBox*>("notifications-enabled")->click();
    // Notifications were switched on above, so the click asks for false.
    EXPECT_EQ(model.notifyingRequests, std::vector<bool>{false});
}

// A click at the middle of a painted button of a row of the data review list.
void clickDataReviewButton(SettingsDataReviewPanel& panel, int row, bool accept) {
    // The delegate works out its button rectangles from the row's rectangle, so the click uses the
    // same functions. A hit then does not depend on sizes copied into the test.
    const QRect cell = panel.list()->visualRect(panel.rows()->index(row));
    const QRect button = accept ? DataReviewRowDelegate::acceptRect(cell) : DataReviewRowDelegate::rejectRect(cell);
    QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, {}, button.center());
}

TEST(SettingsDataReviewPanelWidget, EmptyStateThenRowsWhoseAcceptHandsOverTheObservation) {
    FakeSettingsPageModel model;
    SettingsDataReviewPanel panel(model);
    panel.resize(640, 800);
    panel.show();
    EXPECT_EQ(settingsShown<OrvaneEmptyState>(&panel).size(), 1);
    EXPECT_TRUE(settingsShownTexts(&panel).contains("Nothing to review"));
    EXPECT_TRUE(settingsShownTexts(&panel).contains("0 quarantined"));
    // The list itself is hidden while there is nothing to review, so that only the empty state
    // takes up room.
    EXPECT_FALSE(panel.list()->isVisibleTo(&panel));

    FactObservation first;
    first.id = "o1";
    first.entityType = "skill";
    first.entityKey = "Attack";
    first.factKey = "level.quarantined";
    first.valueJSON = "40";
    first.source = FactSource::publicData;
    // The second observation is a copy that differs in id and value alone. The comparisons below
    // therefore fail if the panel hands over the wrong row's observation.
    FactObservation second = first;
    second.id = "o2";
    // The value is JSON text, so the inner quotes belong to it and show up in the row.
    second.valueJSON = "\"<b>text</b>\"";
    model.quarantined.set({first, second});
    EXPECT_TRUE(settingsShown<OrvaneEmptyState>(&panel).isEmpty());
    EXPECT_TRUE(settingsShownTexts(&panel).contains("2 quarantined"));
    ASSERT_TRUE(panel.list()->isVisibleTo(&panel));
    ASSERT_EQ(panel.rows()->rowCount(), 2);
    // The row's title is built from the type, the key and the fact key without its ".quarantined"
    // ending.
    EXPECT_EQ(panel.rows()->index(0).data().toString(), "skill/Attack \u00b7 level");
    // Painted as it is: the markup is text, never rich text.
    EXPECT_EQ(panel.rows()->index(1).data(DataReviewListModel::valueRole).toString(),
              "Proposed value: \"<b>text</b>\"");
    // Two rows are under the height limit, so the list is exactly as tall as its rows.
    EXPECT_EQ(panel.list()->height(), 2 * DataReviewRowDelegate::rowHeight());

    // The second row is accepted first, which would catch a panel that hands over the first
    // observation whichever row was clicked.
    clickDataReviewButton(panel, 1, true);
    ASSERT_EQ(model.accepted.size(), 1U);
    EXPECT_EQ(model.accepted[0], second);
    clickDataReviewButton(panel, 0, false);
    ASSERT_EQ(model.rejected.size(), 1U);
    EXPECT_EQ(model.rejected[0], first);
    // A click beside the buttons asks for nothing.
    const QRect cell = panel.list()->visualRect(panel.rows()->index(0));
    // Four pixels in from the top right corner is still inside the row, but outside both button
    // rectangles.
    QTest::mouseClick(panel.list()->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 4, cell.top() + 4));
    EXPECT_EQ(model.accepted.size() + model.rejected.size(), 2U);
}

// Republished once per stored fact during an import: a longer list is the
// same few widgets, however many rows it holds, and shows a bounded height.
TEST(SettingsDataReviewPanelWidget, ALongListRepublishedCreatesNoWidgetsPerRow) {
    FakeSettingsPageModel model;
    SettingsDataReviewPanel panel(model);
    panel.show();
    FactObservation fact;
    fact.entityType = "skill";
    fact.entityKey = "Attack";
    fact.factKey = "level.quarantined";
    std::vector<FactObservation> facts;
    // Holds -1 until the baseline is taken, a number that no widget count can equal.
    qsizetype widgets = -1;
    for (int count = 1; count <= 400; ++count) {
        fact.id = "o" + std::to_string(count);
        fact.valueJSON = std::to_string(count);
        // New facts go in front, so the last one published, with value 400, ends up in row 0.
        facts.insert(facts.begin(), fact);
        model.quarantined.set(facts);
        QApplication::processEvents();
        // The baseline is taken at two facts, once the list has replaced the empty state and has
        // been updated once. Pending deletions are carried out first, or widgets on their way out
        // would be counted.
        if (count == 2) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            widgets = panel.findChildren<QWidget*>().size();
        }
    }
    // Deletions are flushed here as well, so that both counts are taken under the same conditions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.findChildren<QWidget*>().size(), widgets);
    EXPECT_EQ(panel.rows()->rowCount(), 400);
    EXPECT_EQ(panel.rows()->index(0).data(DataReviewListModel::valueRole).toString(), "Proposed value: 400");
    EXPECT_TRUE(settingsShownTexts(&panel).contains("400 quarantined"));
    // With 400 rows the height stops at visibleRows rows, and the list scrolls within it.
    EXPECT_EQ(panel.list()->height(), SettingsDataReviewPanel::visibleRows * DataReviewRowDelegate::rowHeight());
}

// The list's lines as the player reads them: "# category" for a heading
// ("| # category" below a divider), "[x] name" or "[ ] name" for an entry.
QStringList unlockLines(const SettingsAssumedUnlocksPanel& panel) {
    QStringList lines;
    const auto* rows = panel.rows();
    for (int row = 0; row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row);
        const QString text = index.data(Qt::DisplayRole).toString();
        // Headings are told apart first, because the check state is meaningful for entries alone.
        // The divider is a property of the heading below it, not a row of its own.
        if (index.data(AssumedUnlocksListModel::headingRole).toBool()) {
            lines << (index.data(AssumedUnlocksListModel::dividerAboveRole).toBool() ? "| # " : "# ") + text;
        } else {
            lines << (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? "[x] " : "[ ] ") + text;
        }
    }
    return lines;
}

// A left click where the row paints its check box.
void clickUnlock(SettingsAssumedUnlocksPanel& panel, const QString& slug) {
    auto* list = panel.list();
    const QModelIndex index = panel.rows()->index(panel.rows()->rowOf(slug));
    // A slug that is unknown or filtered out gives no valid index. A failed ASSERT leaves this
    // helper but not the calling test, which carries on without the click.
    ASSERT_TRUE(index.isValid()) << slug.toStdString();
    const QRect box = list->rowDelegate()->clickRect(list->visualRect(index), index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
}

TEST(SettingsAssumedUnlocksPanelWidget, BoxesShowTheModelAndAreDisabledWithoutAProfile) {
    FakeSettingsPageModel model;
    model.unlockCatalogue = {{"fairy-rings", "Fairy rings", "transport", "Needs a staff."},
                             {"ectophial", "Ectophial", "teleport", std::nullopt},
                             {"spirit-trees", "Spirit trees", "transport", std::nullopt}};
    // "gone" is owned but has no catalogue entry. It gets no row and is left out of the count,
    // which is why the panel says "1 owned".
    model.owned.set({{"ectophial", true}, {"gone", true}});
    SettingsAssumedUnlocksPanel panel(model);
    panel.resize(600, 500);
    panel.show();
    EXPECT_TRUE(settingsShownTexts(&panel).contains("1 owned"));
    // "teleport" sorts before "transport"; two groups, one divider.
    EXPECT_EQ(unlockLines(panel), (QStringList{"# teleport", "[x] Ectophial", "| # transport", "[ ] Fairy rings",
                                               "[ ] Spirit trees"}));
    // The loop covers headings as well as entries: no row may be checkable while there is no
    // active profile.
    for (int row = 0; row < panel.rows()->rowCount(); ++row) {
        EXPECT_FALSE(panel.rows()->index(row).flags() & Qt::ItemIsUserCheckable);
    }
    clickUnlock(panel, "fairy-rings");
    EXPECT_TRUE(model.ownershipRequests.empty());  // no profile: nothing to store it for

    // Publishing a profile makes the existing rows checkable without a new panel.
    model.profileList.set({panelProfile("a", "Main", true)});
    EXPECT_TRUE(panel.rows()->index(panel.rows()->rowOf("fairy-rings")).flags() & Qt::ItemIsUserCheckable);
    clickUnlock(panel, "fairy-rings");
    // A click asks for the opposite of the shown state: the box is empty, so true is requested.
    EXPECT_EQ(model.ownershipRequests, (std::vector<std::pair<std::string, bool>>{{"fairy-rings", true}}));
    EXPECT_TRUE(unlockLines(panel).contains("[ ] Fairy rings"));  // the store decides
    model.owned.set({{"ectophial", true}, {"fairy-rings", true}});
    EXPECT_TRUE(unlockLines(panel).contains("[x] Fairy rings"));
    EXPECT_TRUE(settingsShownTexts(&panel).contains("2 owned"));
    clickUnlock(panel, "fairy-rings");
    // The model has published the entry as owned by now, so the same click asks for false.
    EXPECT_EQ(model.ownershipRequests.back(), (std::pair<std::string, bool>{"fairy-rings", false}));

    // The word occurs only in the entry's note, "Needs a staff.", so this checks that notes are
    // searched and that case is ignored. The group left over comes first now, so its heading loses
    // the divider.
    panel.filterField()->setText("STAFF");
    EXPECT_EQ(unlockLines(panel), (QStringList{"# transport", "[x] Fairy rings"}));
    EXPECT_TRUE(settingsShownTexts(&panel).contains("2 owned"));  // the filter never changes the count
    EXPECT_FALSE(settingsShownTexts(&panel).contains("No unlocks match your filter."));
    panel.filterField()->setText("nothing like it");
    EXPECT_TRUE(settingsShownTexts(&panel).contains("No unlocks match your filter."));
    EXPECT_FALSE(panel.list()->isVisibleTo(&panel));
    panel.filterField()->clear();
    // Three entries and two headings.
    EXPECT_EQ(unlockLines(panel).size(), 5);
    EXPECT_FALSE(settingsShownTexts(&panel).contains("No unlocks match your filter."));
}

TEST(SettingsAssumedUnlocksPanelWidget, TypingFiltersTheRowsWithoutMakingAWidgetAndTheListFitsThem) {
    FakeSettingsPageModel model;
    // Of the 120 entries, every third is a fairy ring (40), every fifth has a note (24), and the
    // remainder by 4 spreads them over four groups.
    for (int index = 0; index < 120; ++index) {
        const std::string number = std::to_string(index);
        model.unlockCatalogue.push_back({"u" + number, (index % 3 == 0 ? "Fairy ring " : "Glider ") + number,
                                         "group " + std::to_string(index % 4),
                                         index % 5 == 0 ? std::optional<std::string>("A note long enough to wrap "
                                                                                     "at a narrow width, twice over.")
                                                        : std::nullopt});
    }
    SettingsAssumedUnlocksPanel panel(model);
    // The narrow width makes long notes wrap, so row heights differ and the list's height cannot
    // be a row count times a constant.
    panel.resize(420, 600);
    panel.show();
    QApplication::processEvents();
    // Both baselines are taken after the events have run, when the first layout is done.
    const auto widgets = panel.findChildren<QWidget*>().size();
    const int fullHeight = panel.list()->height();
    panel.filterField()->setFocus();
    struct Step {
        const char* keys;
        int entries;
    };
    // One key at a time: "fai" keeps the 40 fairy rings, "fairy ring 1" the nine numbered 1…, "fairy ring 11" 111, 114 and 117
    const Step steps[] = {{"f", 40}, {"ai", 40}, {"ry ring 1", 9}, {"1", 3}};
    for (const auto& step : steps) {
        // The field is not cleared between steps, so the keys add up: "f", "fai", "fairy ring 1",
        // "fairy ring 11".
        QTest::keyClicks(panel.filterField(), step.keys);
        QApplication::processEvents();
        int entries = 0;
        int height = 0;
        for (int row = 0; row < panel.rows()->rowCount(); ++row) {
            const QModelIndex index = panel.rows()->index(row);
            entries += panel.rows()->isHeading(row) ? 0 : 1;
            // Headings add to the height too, so it is summed over all rows while only entries are
            // counted.
            height += panel.list()->rowDelegate()->height(index);
            EXPECT_TRUE(panel.rows()->isHeading(row) ||
                        index.data(Qt::DisplayRole).toString().startsWith("Fairy ring"));
        }
        EXPECT_EQ(entries, step.entries) << step.keys;
        EXPECT_EQ(panel.list()->height(), height) << step.keys;  // as tall as its rows: the page scrolls
        // Filtering changes rows in the model and must not add or drop a widget.
        EXPECT_EQ(panel.findChildren<QWidget*>().size(), widgets) << step.keys;
    }
    // The text is 13 characters long by now and is taken back one key at a time, so the list
    // widens again through each shorter filter.
    for (int left = static_cast<int>(panel.filterField()->text().size()); left > 0; --left) {
        QTest::keyClick(panel.filterField(), Qt::Key_Backspace);
    }
    QApplication::processEvents();
    EXPECT_EQ(panel.rows()->rowCount(), 124);  // every entry and the 4 headings again
    // The height has to come back exactly. A row height remembered from a filtered state would
    // show up here.
    EXPECT_EQ(panel.list()->height(), fullHeight);
    EXPECT_EQ(panel.findChildren<QWidget*>().size(), widgets);
}

TEST(SettingsAssumedUnlocksPanelWidget, TabReachesTheListArrowsSkipHeadingsAndSpaceAsksForTheOtherValue) {
    FakeSettingsPageModel model;
    model.unlockCatalogue = {{"fairy-rings", "Fairy rings", "transport", std::nullopt},
                             {"ectophial", "Ectophial", "teleport", std::nullopt},
                             {"spirit-trees", "Spirit trees", "transport", std::nullopt}};
    // Space asks for a change just when there is a profile to store it for.
    model.profileList.set({panelProfile("a", "Main", true)});
    model.owned.set({{"spirit-trees", true}});
    SettingsAssumedUnlocksPanel panel(model);
    panel.resize(600, 500);
    panel.show();
    // A widget has keyboard focus only while its window is the active one, so without this
    // hasFocus below would be false.
    QApplication::setActiveWindow(&panel);
    panel.filterField()->setFocus();
    QTest::keyClick(panel.filterField(), Qt::Key_Tab);
    auto* list = panel.list();
    ASSERT_TRUE(list->hasFocus());
    // Reads the slug from the current index at each call, so a check tells which entry is current
    // whatever row it is in.
    const auto current = [&] { return list->currentIndex().data(AssumedUnlocksListModel::slugRole).toString(); };
    EXPECT_EQ(current(), "ectophial");  // the first entry, not its heading
    // The row above is the "teleport" heading with no entry before it, so the current entry must
    // stay where it is.
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(current(), "ectophial");
    QTest::keyClick(list, Qt::Key_Down);  // past the "transport" heading
    EXPECT_EQ(current(), "fairy-rings");
    // Fairy rings is not owned, so this asks for true. Spirit trees is owned, so Space on it
    // further down asks for false.
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(current(), "spirit-trees");
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Home);
    EXPECT_EQ(current(), "ectophial");
    EXPECT_EQ(model.ownershipRequests,
              (std::vector<std::pair<std::string, bool>>{{"fairy-rings", true}, {"spirit-trees", false}}));

    // The current entry stays current while the filter still shows it.
    QTest::keyClick(list, Qt::Key_Down);
    // Two steps down lead from Ectophial over Fairy rings to Spirit trees. The filter then removes
    // the rows above it and moves it from row 4 to row 1, so currency has to follow the entry and
    // not the row number.
    QTest::keyClick(list, Qt::Key_Down);
    panel.filterField()->setText("trees");
    EXPECT_EQ(current(), "spirit-trees");
    EXPECT_EQ(list->accessibleName(), "Assumed unlocks & teleports");
    const QModelIndex spirit = list->currentIndex();
    // The row has no widgets that a screen reader could read, so its name and check state have to
    // come from the model's roles.
    EXPECT_EQ(spirit.data(Qt::AccessibleTextRole).toString(), "Spirit trees");
    EXPECT_EQ(spirit.data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// The right edge of what an entry's row paints, found against the row's own background at its far right.
int unlockInkRight(const QString& name) {
    FakeSettingsPageModel model;
    model.unlockCatalogue = {{"only", name.toStdString(), "misc", std::nullopt}};
    SettingsAssumedUnlocksPanel panel(model);
    panel.resize(600, 300);
    panel.show();
    QApplication::processEvents();
    auto* list = panel.list();
    // Row 0 is the "misc" heading, so the single entry is in row 1.
    const QRect row = list->visualRect(panel.rows()->index(1));
    const QImage image = list->viewport()->grab(row).toImage();
    // The sample is taken at the last column, halfway down, where a short name leaves the
    // background bare. A name reaching that far would spoil the comparison.
    const QRgb background = image.pixel(image.width() - 1, image.height() / 2);
    // Stays -1 if nothing but background was painted. The result counts image pixels, which need
    // not match widget coordinates on a scaled display, so it is good for comparing two names and
    // not as a position.
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                right = std::max(right, x);
            }
        }
    }
    return right;
}

// Both names are painted in panels of the same size with the same check box and font, so the
// ampersand's own width is what moves the right edge.
TEST(SettingsAssumedUnlocksPanelWidget, AnAmpersandInANameIsShownNotTakenForAShortcutMark) {
    // Taken as a mark, "R&D" would paint as "RD" with the D underlined.
    EXPECT_GT(unlockInkRight("R&D"), unlockInkRight("RD"));
}

// An empty catalogue gives the same message as a filter without matches, even though the filter
// field is untouched. The owned slug has no entry, so it does not count.
TEST(SettingsAssumedUnlocksPanelWidget, AnEmptyCatalogueMatchesNothing) {
    FakeSettingsPageModel model;
    model.owned.set({{"fairy-rings", true}});
    SettingsAssumedUnlocksPanel panel(model);
    panel.show();
    EXPECT_TRUE(settingsShownTexts(&panel).contains("No unlocks match your filter."));
    EXPECT_TRUE(settingsShownTexts(&panel).contains("0 owned"));
}

}  // namespace
}  // namespace orvane
