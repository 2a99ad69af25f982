#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "app/FakeShellModel.h"
#include "app/RootView.h"
#include "app/TopBar.h"
#include "features/codex/PreviewCodexLibraryModel.h"
#include "features/shell/ShellModel.h"
#include "screens/codex/CodexLibraryView.h"

namespace orvane {
namespace {

// The window's model with a codex page model.
class CodexShellModel final : public ShellModel {
public:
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

CodexLibraryView* shownCodexPage(RootView& view) {
    QApplication::processEvents();
    return qobject_cast<CodexLibraryView*>(view.currentScreen());
}

// The palette sets the request and switches to the codex in one step.
TEST(CodexDestination, APaletteRequestFromAnotherDestinationOpensItsSection) {
    CodexShellModel model;
    RootView view(model, RootDestination::today);
    const GameSearchResult guide{"guide", "zulrah", "Zulrah guide"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view.setSelection(RootDestination::today);
        view.topBar()->searchField()->clear();
        model.codex.request.set(guide);
        view.setSelection(RootDestination::codex);
        auto* page = shownCodexPage(view);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->section(), CodexLibrarySection::guides);
        EXPECT_EQ(view.searchText(), QStringLiteral("Zulrah guide"));
        EXPECT_EQ(model.codex.request.get(), std::nullopt);
    }
    // While the codex is shown.
    model.codex.request.set(GameSearchResult{"clue_step", "c", "Dig here"});
    auto* page = shownCodexPage(view);
    EXPECT_EQ(page->section(), CodexLibrarySection::clues);
    EXPECT_EQ(view.searchText(), QStringLiteral("Dig here"));
    EXPECT_EQ(view.topBar()->searchField()->placeholderText(), QStringLiteral("Search library…"));
}

}  // namespace
}  // namespace orvane
