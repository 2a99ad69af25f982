/*
 * Follows a search pick from the palette into the Library, through a real RootView over in-memory
 * models. Picking a result sets the codex model's request; the view then opens the matching
 * section, puts the result's title in the window's search and clears the request. The first test
 * sets that request directly, the second types into the palette and also follows the one search
 * field as it moves between compact header and top bar. Events are processed between an action and
 * its checks wherever the views need the event loop to catch up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <filesystem>

#include "app/CompactHeader.h"
#include "app/FakeShellModel.h"
#include "app/RootView.h"
#include "app/TopBar.h"
#include "features/codex/PreviewCodexLibraryModel.h"
#include "features/palette/PaletteModel.h"
#include "features/shell/ShellModel.h"
#include "foundation/UserDefaults.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/palette/PaletteResultList.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// The window's model with a codex page model.
class CodexShellModel final : public ShellModel {
public:
    // Everything but the codex is passed on to base, so its recording and its published values
    // stay in one place.
    Published<bool>& needsProfileSetup() override { return base.needsProfileSetup(); }
    Published<std::vector<PlayerProfile>>& profiles() override { return base.profiles(); }
    Published<std::string>& rsn() override { return base.rsn(); }
    Published<std::optional<std::string>>& launchIssue() override { return base.launchIssue(); }
    Published<bool>& isCommandPalettePresented() override { return base.isCommandPalettePresented(); }
    Task<void> bootstrap() override { return base.bootstrap(); }
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType type) override {
        return base.createProfile(std::move(name), std::move(rsn), type);
    }
    CodexLibraryModel* codexLibraryModel() override { return &codex; }

    testing::FakeShellModel base;
    PreviewCodexLibraryModel codex;
};

// Lets pending events run first, so that a screen change still queued is finished; null when the
// current screen is not the codex.
CodexLibraryView* shownCodexPage(RootView& view) {
    QApplication::processEvents();
    return qobject_cast<CodexLibraryView*>(view.currentScreen());
}

// The palette sets the request and switches to the codex in one step.
TEST(CodexDestination, APaletteRequestFromAnotherDestinationOpensItsSection) {
    CodexShellModel model;
    RootView view(model, RootDestination::today);
    const GameSearchResult guide{"guide", "zulrah", "Zulrah guide"};
    // The second round repeats the identical request, which must open the section again although
    // nothing about it differs from the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view.setSelection(RootDestination::today);
        // Empties the search, so the title found later must come from this round's request.
        view.topBar()->searchField()->clear();
        // The request is set while Today still shows, so the codex has to pick it up on being
        // opened and not only on a change.
        model.codex.request.set(guide);
        view.setSelection(RootDestination::codex);
        auto* page = shownCodexPage(view);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->section(), CodexLibrarySection::guides);
        EXPECT_EQ(view.searchText(), QStringLiteral("Zulrah guide"));
        // The request is used up once: left in place, it could be applied again on a later visit.
        EXPECT_EQ(model.codex.request.get(), std::nullopt);
    }
    // While the codex is shown.
    model.codex.request.set(GameSearchResult{"clue_step", "c", "Dig here"});
    auto* page = shownCodexPage(view);
    EXPECT_EQ(page->section(), CodexLibrarySection::clues);
    EXPECT_EQ(view.searchText(), QStringLiteral("Dig here"));
    EXPECT_EQ(view.topBar()->searchField()->placeholderText(), QStringLiteral("Search library…"));
}

// The palette over the codex model: its content search is the codex's, and a
// pick becomes the codex's request.
class CodexPaletteModel final : public PaletteModel {
public:
    // Keeps only a reference, so the shell model must outlive this one.
    explicit CodexPaletteModel(CodexShellModel& shell) : shell_(shell) {}
    // An empty snapshot, so the boss row the test looks for has to come from searchContent.
    PaletteSnapshot paletteSnapshot() const override { return {}; }
    Signal<>& paletteSourcesChanged() override { return changed_; }
    Task<std::vector<GameSearchResult>> searchContent(std::string text, std::int64_t limit) override {
        return shell_.codex.searchContent(std::move(text), limit);
    }
    // Writes the very flag the window watches, so closing the palette from the inside also hides
    // it.
    void setCommandPalettePresented(bool presented) override { shell_.base.isCommandPalettePresented().set(presented); }
    void setFocusedRoutineID(const std::string&) override {}
    // Publishing the entity is all a pick does here; opening the page is left to whoever watches
    // the request.
    void setRequestedCodexEntity(const GameSearchResult& entity) override { shell_.codex.request.set(entity); }
    void startGrowthTimer(const std::string&) override {}
    void toggleRoutineStep(const std::string&, const std::string&) override {}
    void runAccountAudit() override {}
    void createStandaloneNote(const std::string&) override {}
    std::string exportData(Instant) override { return {}; }

private:
    CodexShellModel& shell_;
    Signal<> changed_;
};

class CodexWithPaletteModel final : public ShellModel {
public:
    // These calls pass through two models to the same FakeShellModel, so a flag set through this
    // class and one set by the palette model are the same value.
    Published<bool>& needsProfileSetup() override { return shell.needsProfileSetup(); }
    Published<std::vector<PlayerProfile>>& profiles() override { return shell.profiles(); }
    Published<std::string>& rsn() override { return shell.rsn(); }
    Published<std::optional<std::string>>& launchIssue() override { return shell.launchIssue(); }
    Published<bool>& isCommandPalettePresented() override { return shell.isCommandPalettePresented(); }
    Task<void> bootstrap() override { return shell.bootstrap(); }
    Task<void> createProfile(std::string name, std::optional<std::string> rsn, AccountType type) override {
        return shell.createProfile(std::move(name), std::move(rsn), type);
    }
    CodexLibraryModel* codexLibraryModel() override { return &shell.codex; }
    PaletteModel* paletteModel() override { return &palette; }
    UserDefaults* userDefaults() override { return &defaults; }

    CodexShellModel shell;
    // Declared after shell, which it refers to, and so destroyed before it.
    CodexPaletteModel palette{shell};
    // Must come before defaults, whose initializer reads this directory's path; in turn defaults
    // is destroyed before the directory is removed.
    QTemporaryDir dir;
    UserDefaults defaults{std::filesystem::path(dir.path().toStdString()) / "defaults.json"};
};

// Narrow, the top bar is gone, yet the Library still filters by the window's
// search: the header holds that field while the Library shows, so a palette
// pick's search can be seen and cleared there.
TEST(CodexDestination, NarrowTheLibrarysSearchStaysInTheHeaderAndClears) {
    CodexWithPaletteModel model;
    for (const char* name : {"Abyssal whip", "Dragon claws"}) {
        GameItem item;
        item.name = name;
        // "Abyssal whip" becomes "abyssal-whip".
        item.slug = QString::fromLatin1(name).toLower().replace(' ', '-').toStdString();
        model.shell.codex.itemList.push_back(item);
    }
    for (const char* name : {"Chambers of Xeric", "Zulrah"}) {
        GameBoss boss;
        boss.name = name;
        boss.slug = QString::fromLatin1(name).toLower().replace(' ', '-').toStdString();
        model.shell.codex.bossList.push_back(boss);
    }
    RootView view(model, RootDestination::today);
    OrvaneTheme::applyScheme(&view, true);
    // 740 wide gives the compact layout, as asserted below; 1000 later gives the wide one.
    view.resize(740, 820);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_EQ(view.layoutKind(), ShellLayoutKind::compact);
    // This pointer is kept for the whole test: the layouts share one field and only change its
    // parent, so its text survives a resize.
    QLineEdit* field = view.topBar()->searchField();
    // No search field narrow while another destination shows.
    EXPECT_FALSE(field->isVisible());
    EXPECT_FALSE(view.compactHeader()->searchCapsule()->isVisible());

    model.isCommandPalettePresented().set(true);
    CommandPaletteView* palette = view.commandPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(palette->isVisible());
    QTest::keyClicks(palette->searchField(), QStringLiteral("Chambers of Xeric"));
    QApplication::processEvents();
    ASSERT_FALSE(palette->resultList()->rows().empty());
    // Return is expected to pick the top row, so that row is pinned down before the key is
    // pressed.
    ASSERT_EQ(palette->resultList()->rows().front().title, "Chambers of Xeric");
    QTest::keyClick(palette->searchField(), Qt::Key_Return);
    EXPECT_FALSE(palette->isVisible());

    auto* page = shownCodexPage(view);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->section(), CodexLibrarySection::bosses);
    ASSERT_EQ(view.searchText(), QStringLiteral("Chambers of Xeric"));
    ASSERT_TRUE(field->isVisible());
    EXPECT_TRUE(view.compactHeader()->isAncestorOf(field));
    // The field's geometry is relative to its parent, so it is moved into the header's coordinates
    // before checking that no part of it sticks out.
    EXPECT_TRUE(view.compactHeader()->rect().contains(
        field->geometry().translated(field->parentWidget()->mapTo(view.compactHeader(), QPoint(0, 0)))));
    EXPECT_EQ(field->placeholderText(), QString::fromUtf8("Search items and bosses\u2026"));

    // Neither item matches "Chambers of Xeric", so the search carried over from the bosses leaves
    // this section empty.
    page->setSection(CodexLibrarySection::items);
    QApplication::processEvents();
    ASSERT_NE(page->itemsEmptyState(), nullptr);
    EXPECT_TRUE(page->itemsEmptyState()->isVisible());
    // The field's own clear button, as a player clicks it.
    auto* clear = field->findChild<QToolButton*>();
    ASSERT_NE(clear, nullptr);
    ASSERT_TRUE(clear->isVisible());
    clear->click();
    QApplication::processEvents();
    EXPECT_TRUE(view.searchText().isEmpty());
    EXPECT_FALSE(page->itemsEmptyState()->isVisible());
    // With the search gone the full list is back, in its original order.
    EXPECT_EQ(page->shownItems(), model.shell.codex.itemList);

    // Typing there searches again; widened, the same field is the top bar's once more.
    QTest::keyClicks(field, QStringLiteral("whip"));
    QApplication::processEvents();
    // Of the two items only "Abyssal whip" contains the text.
    ASSERT_EQ(page->shownItems().size(), 1u);
    view.resize(1000, 820);
    ASSERT_EQ(view.layoutKind(), ShellLayoutKind::wide);
    EXPECT_TRUE(view.topBar()->isAncestorOf(field));
    EXPECT_TRUE(field->isVisible());
    // The clear button belongs to the compact header's use of the field and is switched off again
    // in the top bar.
    EXPECT_FALSE(field->isClearButtonEnabled());
    EXPECT_EQ(view.searchText(), QStringLiteral("whip"));
    // Narrow again on another destination: no field in the header.
    view.resize(740, 820);
    view.setSelection(RootDestination::goals);
    EXPECT_FALSE(view.compactHeader()->searchCapsule()->isVisible());
    EXPECT_FALSE(field->isVisible());
}

}  // namespace
}  // namespace orvane
