/*
 * Tests the settings page and its Dink, Connect and journal panels as widgets over a fake model.
 * Values set on the fake flow into labels, switches and banners; clicks and keys flow back and are
 * read from what the fake recorded. Many tests never show their panel, so visibility is asked
 * relative to a root widget. The layout tests do show theirs and process events after a resize,
 * because sizes and positions are settled only then. The clipboard is shared by the whole
 * application, so each copy test fills it just before reading it.
 */
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "FakeSettingsPageModel.h"
#include "screens/settings/AttributionView.h"
#include "screens/settings/CopyButton.h"
#include "screens/settings/MiddleElidedLabel.h"
#include "screens/settings/SettingsConnectPanel.h"
#include "screens/settings/SettingsDinkPanel.h"
#include "screens/settings/SettingsJournalPanel.h"
#include "screens/settings/SettingsPage.h"
#include "screens/settings/SymbolTextLabel.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneWarningBanner.h"

namespace orvane {
namespace {

using testing::FakeSettingsPageModel;

// The default QWidget is enough for checks such as isEnabled() or width(); a type is named where
// its own methods are needed. A missing child is reported by name without ending the test, and the
// null is returned.
template <typename T = QWidget>
T* named(QWidget* root, const char* name) {
    auto* found = root->findChild<T*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList labelTexts(QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>()) {
        // Relative to root, so labels of a panel that was never shown still count, while hidden
        // ones do not.
        if (label->isVisibleTo(root)) {
            texts << label->text();
        }
    }
    return texts;
}

constexpr const char* dinkAddress =
    "http://127.0.0.1:48631/ingest/dink/0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

TEST(SettingsDinkPanelWidget, CopyPutsTheShownAddressOnTheClipboardAndConfirmsForTwoSeconds) {
    FakeSettingsPageModel model;
    model.dinkURL = dinkAddress;
    // dinkURL is assigned directly, so this signal is what announces the change. The panel is
    // built afterwards and has to pick up the address by itself.
    model.urlsChanged.emit();
    SettingsDinkPanel panel(model);
    auto* copy = named<CopyButton>(&panel, "dink-copy");
    EXPECT_EQ(named<MiddleElidedLabel>(&panel, "dink-address")->text(), QString::fromUtf8(dinkAddress));

    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QString::fromUtf8(dinkAddress));
    EXPECT_EQ(copy->text(), "Copied");
    QTest::qWait(1000);
    copy->click();  // a second copy does not extend the first one's two seconds
    // The clicks come at about 0 and 1000 ms and the check at about 2100 ms. The first click's two
    // seconds are over by then, whereas a restarted timer would keep "Copied" until about 3000 ms.
    QTest::qWait(1100);
    EXPECT_EQ(copy->text(), "Copy");
}

TEST(SettingsDinkPanelWidget, WithoutATokenTheWordsAreShownAndCopied) {
    FakeSettingsPageModel model;
    SettingsDinkPanel panel(model);
    // No address was set, so the label holds these words, and the copy button takes what the label
    // shows.
    EXPECT_EQ(named<MiddleElidedLabel>(&panel, "dink-address")->text(), "Token unavailable");
    named<CopyButton>(&panel, "dink-copy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), "Token unavailable");
}

TEST(SettingsDinkPanelWidget, SaysWhereTheAddressSecretIsKept) {
    struct Case {
        std::optional<std::string> keptIn;
        const char* shown;
    };
    // The panel wraps the model's words in a sentence: "in the desktop keyring" becomes "Its
    // secret is kept in the desktop keyring." Without a value the label is empty and hidden, not a
    // sentence with a gap.
    for (const auto& c :
         {Case{std::nullopt, ""}, Case{"in the desktop keyring", "Its secret is kept in the desktop keyring."},
          Case{"in a file only you can read, in /home/p/.local/share/OrvaneRS/IngestTokens",
               "Its secret is kept in a file only you can read, in "
               "/home/p/.local/share/OrvaneRS/IngestTokens."}}) {
        // Names the case in a failure message, as the checks below are the same for each.
        SCOPED_TRACE(c.shown);
        FakeSettingsPageModel model;
        SettingsDinkPanel panel(model);
        // Set after the panel is built, so this covers the update path. One signal serves both the
        // address and the place where its secret is kept.
        model.dinkURL = dinkAddress;
        model.tokenKeptIn = c.keptIn;
        model.urlsChanged.emit();
        auto* keptIn = named<QLabel>(&panel, "dink-token-kept-in");
        EXPECT_EQ(keptIn->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(keptIn->isVisibleTo(&panel), c.keptIn.has_value());
        // The text can hold a file path, which must be shown letter for letter and not read as
        // markup.
        EXPECT_EQ(keptIn->textFormat(), Qt::PlainText);
    }
}

TEST(SettingsDinkPanelWidget, ListenerSwitchedOffDisablesPortApplyAndRestartButNotScreenshots) {
    FakeSettingsPageModel model;
    SettingsDinkPanel panel(model);
    // click() toggles the box as a user would, so the change has to reach the model and come back
    // to disable the controls.
    named<QCheckBox>(&panel, "dink-enabled")->click();
    EXPECT_FALSE(model.listenerEnabled());
    EXPECT_FALSE(named(&panel, "dink-port")->isEnabled());
    EXPECT_FALSE(named(&panel, "dink-apply")->isEnabled());
    EXPECT_FALSE(named(&panel, "dink-restart")->isEnabled());
    EXPECT_TRUE(named(&panel, "dink-media")->isEnabled());
    auto* status = named<SymbolTextLabel>(&panel, "dink-status");
    EXPECT_EQ(status->text(), "Listener disabled in Settings");
    EXPECT_EQ(status->symbolName(), "pause.circle.fill");
}

TEST(SettingsDinkPanelWidget, PortFieldStoresAValidPortAndPutsTheStoredOneBackOtherwise) {
    FakeSettingsPageModel model;
    SettingsDinkPanel panel(model);
    auto* field = named<QLineEdit>(&panel, "dink-port");
    // Blanks around the number and a leading plus are accepted, and the field is rewritten as
    // plain digits. Return stores the port without a click on Apply.
    field->setText(" +8080 ");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), "8080");
    // A blank between the digits makes the text invalid; it is not joined up to 8081.
    field->setText("80 81");
    named<OrvaneButton>(&panel, "dink-apply")->click();
    // The field goes back to the port the model reports, not to the 8080 typed before, which the
    // fake only noted in portsSet. The single entry there also shows that the invalid text never
    // reached the model.
    EXPECT_EQ(field->text(), "48631");
    EXPECT_EQ(model.portsSet, (std::vector<std::uint16_t>{8080}));
}

TEST(SettingsDinkPanelWidget, BannersFollowTheErrorAndTheFirstEvent) {
    FakeSettingsPageModel model;
    SettingsDinkPanel panel(model);
    // A plain findChild, because null is the expected answer: without an error there is no banner
    // at all, not even a hidden one.
    EXPECT_EQ(panel.findChild<OrvaneWarningBanner*>(), nullptr);
    model.error.set("Port 48631 is already in use.");
    EXPECT_TRUE(labelTexts(&panel).contains("Port 48631 is already in use."));
    model.firstEventReceived.set(true);
    model.lastDink.set(Instant{std::chrono::seconds(1'700'000'000)});
    model.celebrating.set(true);
    EXPECT_TRUE(labelTexts(&panel).contains("First Dink event received"));
    EXPECT_TRUE(named<SymbolTextLabel>(&panel, "dink-last-webhook")->text().startsWith("Last webhook "));
    // Dismissing has to go through the model, so the flag itself is checked.
    named<OrvaneButton>(&panel, "dink-celebration-dismiss")->click();
    EXPECT_FALSE(model.celebrating());
}

TEST(SettingsDinkPanelWidget, StoredDinkEventsAreNoLongerAwaitedAfterARestart) {
    FakeSettingsPageModel model;
    // The model knows that an event once came but not when, as lastDink stays unset. Until a
    // stored event is there, the panel can only say that it is waiting.
    model.firstEventReceived.set(true);
    SettingsDinkPanel panel(model);
    auto* status = named<SymbolTextLabel>(&panel, "dink-last-webhook");
    EXPECT_EQ(status->text(), "Waiting for the first Dink webhook");
    RawPlayerEvent stored;
    stored.source = PlayerEventSource::dink;
    stored.receivedAt = Instant{std::chrono::seconds(1'700'000'000)};
    // lastDink is still unset, so the time now shown can come only from the receivedAt of this
    // stored event.
    model.events.set({stored});
    EXPECT_TRUE(status->text().startsWith("Last webhook ")) << status->text().toStdString();
}

TEST(SettingsConnectPanelWidget, ChosenFileIsImportedAndACancelledChooserKeepsTheLastLine) {
    FakeSettingsPageModel model;
    // A result from an earlier import, there to prove that cancelling does not wipe it.
    model.importStatus.set("Processed 3 journal records: 3 stored, 0 duplicates, 0 filtered, 0 failed.");
    SettingsConnectPanel panel(model);
    auto* status = named<QLabel>(&panel, "connect-import-status");

    // The call returns while the dialog is still open as a child of the panel, which is what lets
    // the test inspect and reject it.
    panel.chooseConnectFile();
    auto* dialog = named<QFileDialog>(&panel, "connect-import-dialog");
    EXPECT_EQ(dialog->windowTitle(), "Import Orvane Connect events");
    EXPECT_EQ(dialog->labelText(QFileDialog::Accept), "Import");
    EXPECT_EQ(dialog->nameFilters(), QStringList{"JSON or text (*.json *.ndjson *.jsonl *.txt)"});
    // The warning stands in the dialog itself, where the file is chosen.
    auto* warning = named<QLabel>(dialog, "connect-import-warning");
    EXPECT_EQ(warning->text(),
              "Review the category toggles first. Bank, inventory, and gear exports can contain "
              "sensitive account data.");
    // The dialog really is open, so isVisible() can be asked here instead of visibility relative
    // to a parent.
    EXPECT_TRUE(warning->isVisible());
    EXPECT_EQ(warning->textFormat(), Qt::PlainText);
    dialog->reject();
    EXPECT_TRUE(model.imports.empty());
    EXPECT_EQ(status->text(), "Processed 3 journal records: 3 stored, 0 duplicates, 0 filtered, 0 failed.");

    // No import was started here: text and enabled state of the button follow the model's flag,
    // not a click.
    model.importing.set(true);
    auto* button = named<OrvaneButton>(&panel, "connect-import");
    EXPECT_EQ(button->text(), QString::fromUtf8("Importing\u2026"));
    EXPECT_FALSE(button->isEnabled());
}

TEST(SettingsConnectPanelWidget, SwitchesFollowTheModelAndTheSubtitleFollowsTheListener) {
    FakeSettingsPageModel model;
    SettingsConnectPanel panel(model);
    // The two directions use different categories: a click here must write to the model, and a
    // change in the model below must tick the box.
    named<QCheckBox>(&panel, "connect-category-combat_telemetry")->click();
    EXPECT_TRUE(model.categories[ConnectEventCategory::combatTelemetry]());
    model.categories[ConnectEventCategory::bank].set(true);
    EXPECT_TRUE(named<QCheckBox>(&panel, "connect-category-bank")->isChecked());
    EXPECT_EQ(named<QLabel>(&panel, "connect-subtitle")->text(), "Shared listener stopped");
    model.listening.set(true);
    EXPECT_EQ(named<QLabel>(&panel, "connect-subtitle")->text(), "Ready for the full sideload plugin");
}

TEST(SettingsJournalPanelWidget, AnErrorHidesTheLastEventAndAPathTooLongIsElidedButCopiedWhole) {
    FakeSettingsPageModel model;
    model.lastJournal.set(Instant{std::chrono::seconds(1'700'000'000)});
    // An event time and a problem are set together, and the problem must win: its message shows
    // and the time does not.
    model.journalProblem.set("Permission denied");
    SettingsJournalPanel panel(model);
    const QStringList texts = labelTexts(&panel);
    EXPECT_TRUE(texts.contains("RuneLite journal unavailable"));
    // The line would end in a formatted time, so only its start is compared.
    for (const auto& text : texts) {
        EXPECT_FALSE(text.startsWith("Last local event")) << text.toStdString();
    }

    // Narrow enough that the path cannot fit. Eliding depends on the label's real width, which it
    // gets once the panel is shown and events are processed.
    panel.resize(260, panel.sizeHint().height());
    panel.show();
    QApplication::processEvents();
    auto* path = named<MiddleElidedLabel>(&panel, "journal-path");
    EXPECT_TRUE(path->shownText().contains(QChar(0x2026))) << path->shownText().toStdString();
    // One click selects the whole path, and copying must give all of it although the label shows
    // an ellipsis.
    QTest::mouseClick(path, Qt::LeftButton);
    EXPECT_TRUE(path->isAllSelected());
    QTest::keySequence(path, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard),
              "/home/player/.runelite/orvane-rs/events.ndjson");
}

TEST(SettingsPageWidget, ColumnStaysAt940AndTheWholeCreditsPanelOpensPlainTextCredits) {
    FakeSettingsPageModel model;
    // The second source has no value in its last two fields, so its line must be just "name ·
    // license" with no separator left dangling.
    model.packSources = {{"quest", "OSRS Wiki", "CC BY-NC-SA 3.0", "2026-06-19", std::nullopt},
                         {"ge_tax", "flipping-copilot", "BSD-2-Clause", std::nullopt, std::nullopt}};
    SettingsPage page(model);
    page.resize(1600, 900);
    page.show();
    QApplication::processEvents();
    // The window is far wider than the column, which must keep its width and not stretch to fill
    // it.
    EXPECT_EQ(named(&page, "settings-column")->width(), SettingsPage::kColumnWidth);

    auto* link = named(&page, "settings-attribution-link");
    // The click lands 4 pixels from the right edge at half height, so the whole panel has to
    // react, not only its words.
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(link->width() - 4, link->height() / 2));
    QApplication::processEvents();
    AttributionView* credits = page.attributionView();
    // Everything below reads the view, so a null ends the test here.
    ASSERT_NE(credits, nullptr);
    EXPECT_GE(credits->minimumWidth(), 520);
    EXPECT_GE(credits->minimumHeight(), 500);

    const QStringList texts = labelTexts(credits);
    for (const char* address : {"https://oldschool.runescape.wiki", "https://secure.runescape.com",
                                "https://runelite.net", "https://github.com/pajlads/DinkPlugin"}) {
        EXPECT_TRUE(texts.contains(address)) << address;
    }
    EXPECT_TRUE(texts.contains("Content pack sources"));
    EXPECT_TRUE(texts.contains("quest"));
    EXPECT_TRUE(texts.contains(QString::fromUtf8("flipping-copilot \u00b7 BSD-2-Clause")));
    // Credits and source lines hold addresses and text from content packs. With plain text and no
    // external links, an address remains words to read and cannot be followed.
    for (QWidget* root : {static_cast<QWidget*>(credits), named(&page, "settings-sources")}) {
        for (auto* label : root->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->openExternalLinks()) << label->text().toStdString();
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        }
    }
    credits->close();
}

// At the narrowest window (360 points) the panels' rows stack what does not
// fit side by side, so the page scrolls only up and down and every button
// can be scrolled to; wide again, the rows are side by side as before.
TEST(SettingsPageWidget, AtTheNarrowestWindowThePageFitsAndEveryButtonCanBeScrolledTo) {
    using namespace std::chrono_literals;
    FakeSettingsPageModel model;
    // What a player's page shows offline with events of a name no profile has.
    const Instant noon = std::chrono::sys_days{std::chrono::December / 21 / 2026} + 12h;
    DiagnosticsSnapshot snapshot;
    // Filled in so that long messages and the unmatched names section appear; an empty page would
    // leave fewer rows and buttons to test.
    snapshot.hiscores = {ServiceReachabilityStatus::unreachable, noon, "Couldn't resolve host name"};
    snapshot.prices = snapshot.hiscores;
    snapshot.contentPackGeneratedAt = noon - 50min;
    snapshot.contentSchemaVersion = "5";
    // Count and names are separate values of the fake, so this 40 is matched by hand to the 40 of
    // the name below.
    snapshot.unmatchedRSNEventCount = 40;
    model.snapshot.set(snapshot);
    model.unknownNames.set({{"Lord Zezima1", 40, noon}});
    RawPlayerEvent event;
    event.id = "e1";
    event.receivedAt = noon;
    event.type = "COLLECTION_LOG";
    event.rsn = "Lord Zezima1";
    model.events.set({event});
    SettingsPage page(model);
    page.resize(1280, 800);
    page.show();
    QApplication::processEvents();
    auto* scroll = named<QScrollArea>(&page, "settings-scroll");
    ASSERT_NE(scroll, nullptr);
    const auto rows = named(&page, "settings-column")->findChildren<FoldingRow*>();
    // Without a minimum the loops over the rows would pass even if none were found. The same
    // pointers are used again at the end, so rows have to survive both resizes.
    ASSERT_GT(rows.size(), 6);
    for (auto* row : rows) {
        EXPECT_FALSE(row->isStacked()) << row->sideBySideWidth();
    }

    page.resize(360, 640);
    QApplication::processEvents();
    // Content no wider than the viewport is what keeps the page from scrolling sideways.
    EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width());
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    int checked = 0;
    for (auto* button : named(&page, "settings-column")->findChildren<OrvaneButton*>()) {
        // A hidden button cannot be scrolled into view, so it is left out and not counted.
        if (!button->isVisibleTo(&page)) {
            continue;
        }
        scroll->ensureWidgetVisible(button, 0, 0);
        QApplication::processEvents();
        // The position is taken relative to the viewport, so contains() holds only if the whole
        // button is in view, not just a part of it.
        const QRect shown(button->mapTo(scroll->viewport(), QPoint()), button->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown))
            << button->text().toStdString() << " at " << shown.x() << "+" << shown.width();
        // Nothing overlaps a button: each widget of its row keeps its own room.
        for (auto* sibling : button->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Only direct children of the button's parent are compared, because their geometry()
            // is in the same coordinates as the button's own. Hidden ones take no room on screen
            // and are passed over.
            if (sibling != button && sibling->isVisibleTo(&page)) {
                EXPECT_FALSE(sibling->geometry().intersects(button->geometry()))
                    << button->text().toStdString() << " under " << sibling->metaObject()->className();
            }
        }
        ++checked;
    }
    // Proves that the loop really tested buttons and did not skip them all.
    EXPECT_GT(checked, 5);

    // Folding must be undone at the first size, so a row may not stay stacked once it has been
    // narrow.
    page.resize(1280, 800);
    QApplication::processEvents();
    for (auto* row : rows) {
        EXPECT_FALSE(row->isStacked());
    }
}

}  // namespace
}  // namespace orvane
