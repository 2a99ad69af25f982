/*
 * Checks the wiki sheet when no page can be shown, and the two buttons that ask for a wiki page.
 * The sheet runs on services whose page load fails and on a web module path that does not exist,
 * so it settles in its unavailable state. What it passes to the desktop ends up in a recording
 * opener. The buttons are tested without a sheet: a click stores a request in a published value,
 * which the test reads back.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "features/wiki/WikiBrowserModel.h"
#include "features/wiki/WikiPageCacheError.h"
#include "platform/ExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "screens/wiki/WikiBrowserSheet.h"
#include "screens/wiki/WikiOpenButton.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

// Records addresses instead of launching anything, so a test can tell a refused address from an
// opened one.
class CountingOpener final : public ExternalOpener {
public:
    void open(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

// No page ever loads: the sheet shows its unavailable state, no web view.
class UnreachableWiki final : public WikiBrowserServices {
public:
    Task<std::optional<WikiHistoryEntry>> recordPageView(std::string, std::string) override { co_return std::nullopt; }
    Task<WikiCachedPage> loadPage(std::string, std::string, std::stop_token) override {
        throw WikiPageCacheError::transportFailed("Couldn't connect");
        // Never reached, but its co_return makes this function a coroutine. The error then belongs
        // to the returned task instead of escaping from the call itself.
        co_return WikiCachedPage{};
    }
    Task<void> setPagePinned(std::string, bool, std::optional<std::string>) override { co_return; }
};

TEST(WikiBrowserSheet, OpenInBrowserHandsOnlyWebAddressesToTheDesktop) {
    struct OpenCase {
        const char* url;
        std::size_t opens;
    };
    const OpenCase cases[] = {{"file:///home/player/run.desktop", 0},
                              {"javascript:alert(1)", 0},
                              {"https://oldschool.runescape.wiki/w/Rune", 1}};
    for (const auto& c : cases) {
        UnreachableWiki services;
        CountingOpener opener;
        WikiWebModule module(QStringLiteral("/nonexistent/orvane-wiki-web.so"));
        // Services, module and opener are locals declared before the sheet, so they outlive it.
        WikiBrowserSheet sheet(std::make_shared<WikiBrowserModel>(services, "Page", c.url), module, opener);
        sheet.show();
        // Lets the failing load run to its end before the page area is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(sheet.content().pageArea, WikiBrowserSheetContent::PageArea::unavailable) << c.url;
        // With nothing to show, both ways out stay offered.
        EXPECT_TRUE(sheet.openInBrowserButton()->isVisible());
        EXPECT_TRUE(sheet.doneButton()->isVisible());
        EXPECT_FALSE(sheet.backButton()->isVisible());
        // The button is offered for the file and script addresses too. The check happens on the
        // click, which for those two must open nothing.
        sheet.openInBrowserButton()->click();
        EXPECT_EQ(opener.opened.size(), c.opens) << c.url;
        sheet.close();
    }
}

TEST(WikiOpenButton, StoresTheRequestAndNamesThePageInItsHelp) {
    Published<std::optional<WikiPageRequest>> request;
    WikiOpenButton iconOnly(request, "Abyssal whip", "https://oldschool.runescape.wiki/w/Abyssal_whip",
                            QStringLiteral("Wiki"), OrvaneButtonRole::quiet, true);
    // In the icon-only form the "Wiki" title is not shown, so the tool tip has to say which page
    // opens.
    EXPECT_TRUE(iconOnly.text().isEmpty());
    EXPECT_EQ(iconOnly.toolTip(), QStringLiteral("Open Abyssal whip in the in-app wiki viewer"));
    iconOnly.click();
    ASSERT_TRUE(request.get().has_value());
    EXPECT_EQ(*request.get(), (WikiPageRequest{"Abyssal whip", "https://oldschool.runescape.wiki/w/Abyssal_whip"}));

    WikiOpenIconButton bare(request, "Rune", "https://oldschool.runescape.wiki/w/Rune");
    EXPECT_EQ(bare.toolTip(), QStringLiteral("Open Rune in the in-app wiki viewer"));
    bare.click();
    // Both buttons write to the same value, and the later click replaces the earlier request.
    EXPECT_EQ(request.get()->title, "Rune");

    // Same address, another title: the same request to the presenter, but not equal.
    const WikiPageRequest a{"Rune", "https://oldschool.runescape.wiki/w/Rune"};
    const WikiPageRequest b{"Runes", "https://oldschool.runescape.wiki/w/Rune"};
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
}

}  // namespace
}  // namespace orvane
