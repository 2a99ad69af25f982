/*
 * Drives the library page, its quest and diary sections and the card grid against a preview model
 * held in memory. A fixture fills the model's lists, the view is built over the model and the
 * window's search field, and a test then changes a list, types text, sets a request or sends
 * input. Changes made straight to the model's lists reach the page through publish(). Results are
 * mostly read from the sections' own list models, so many tests need no shown window. Those that
 * click or measure show the widget and let events run first, because rows have no geometry before
 * layout.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <mutex>

#include "features/codex/PreviewCodexLibraryModel.h"
#include "features/wiki/WikiFakes.h"
#include "foundation/HTTPTransportError.h"
#include "features/wiki/WikiPictureCache.h"
#include "screens/codex/LibraryPictureSource.h"
#include "support/TempDirectory.h"
#include "foundation/ManualExecutor.h"
#include "screens/codex/CodexCardCatalogue.h"
#include "screens/codex/CodexCardDelegate.h"
#include "screens/codex/CodexCardWarmer.h"
#include "screens/codex/CodexCardGridView.h"
#include "screens/codex/CodexCardListModel.h"
#include "screens/codex/CodexCompletionBadge.h"
#include "screens/codex/CodexDiariesSection.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/codex/CodexQuestDelegate.h"
#include "screens/codex/CodexQuestListModel.h"
#include "screens/codex/CodexQuestsSection.h"
#include "screens/codex/CodexSegmentedPicker.h"
#include "ui/OrvaneBadge.h"
#include "ui/CompactScrollerStyle.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneCard.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

// The name equals the slug, so text typed into the search matches both alike and card keys can be
// compared with the same word.
GameItem libraryItem(const std::string& slug, bool members = false) {
    GameItem item;
    // Hashing gives a slug the same id throughout a run, but the number depends on the standard
    // library and two slugs may collide. A test that checks an id on screen sets it itself.
    item.id = static_cast<std::int64_t>(std::hash<std::string>{}(slug) % 100000);
    item.slug = slug;
    item.name = slug;
    item.members = members;
    return item;
}

GameBoss libraryBoss(const std::string& slug) {
    GameBoss boss;
    boss.slug = slug;
    boss.name = slug;
    return boss;
}

// The name carries a prefix before the slug, so a filter such as "q99" is found inside "Quest
// q99".
GameQuest libraryQuest(const std::string& slug) {
    GameQuest quest;
    quest.slug = slug;
    quest.name = "Quest " + slug;
    return quest;
}

// The value is JSON text, so "true" marks a quest or diary task as done. The source is synced,
// which keeps these facts distinct from the manual ones a toggle records.
ResolvedFact libraryFact(const std::string& value) {
    ResolvedFact fact;
    fact.observation.valueJSON = value;
    fact.observation.source = FactSource::synced;
    return fact;
}

// Declare the fixture before any view built on it. Locals are destroyed in reverse order, so the
// view goes first, while the model and search field it refers to are still alive.
struct LibraryFixture {
    PreviewCodexLibraryModel model;
    QLineEdit search;

    LibraryFixture() {
        model.itemList = {libraryItem("bones"), libraryItem("coins"), libraryItem("abyssal-whip", true)};
        model.bossList = {libraryBoss("zulrah"), libraryBoss("vorkath")};
        // A prompt of the window's own, so a test can see the page replace it and later give it
        // back.
        search.setPlaceholderText(QStringLiteral("Search goals"));
    }
};

// Reads the keys in row order from the grid's model, not from painted cells, so it works on a grid
// that was never shown.
std::vector<QString> cardKeys(CodexCardGridView* grid) {
    std::vector<QString> keys;
    for (int row = 0; row < grid->cards()->rowCount(); ++row) {
        keys.push_back(grid->cards()->card(row).key);
    }
    return keys;
}

// The window keeps the cards between visits: a page made again lays out the
// cards the last one had (the same cards, not made again), and a changed
// catalogue makes them again for every page that shows it.
TEST(CodexLibraryPage, APageMadeAgainShowsTheWindowsKeptCards) {
    LibraryFixture fixture;
    const auto cards = std::make_shared<CodexCardCatalogue>();
    std::uint64_t firstGeneration = 0;
    {
        // This page is destroyed at the end of the block, so only the shared catalogue can carry
        // cards over to the next one.
        CodexLibraryView first(fixture.model, &fixture.search, {}, {}, cards);
        EXPECT_EQ(cardKeys(first.itemGrid()), (std::vector<QString>{"bones", "coins", "abyssal-whip"}));
        // The generation changes when the cards are made again. Asking with an unchanged list
        // leaves it alone, so an equal number later proves the same cards were reused.
        firstGeneration = cards->items(fixture.model.itemList).generation;
    }
    CodexLibraryView again(fixture.model, &fixture.search, {}, {}, cards);
    EXPECT_EQ(cardKeys(again.itemGrid()), (std::vector<QString>{"bones", "coins", "abyssal-whip"}));
    EXPECT_EQ(cardKeys(again.bossGrid()), (std::vector<QString>{"zulrah", "vorkath"}));
    EXPECT_EQ(cards->items(fixture.model.itemList).generation, firstGeneration) << "made again for the second page";

    // Same count, another item: the cards follow, as does the search over them.
    fixture.model.itemList = {libraryItem("bones"), libraryItem("shark"), libraryItem("abyssal-whip", true)};
    // The list was assigned directly, so this call is what tells the open page to look at it
    // again.
    fixture.model.publish();
    EXPECT_EQ(cardKeys(again.itemGrid()), (std::vector<QString>{"bones", "shark", "abyssal-whip"}));
    EXPECT_NE(cards->items(fixture.model.itemList).generation, firstGeneration);
    fixture.search.setText(QStringLiteral("shark"));
    // The search answers later, so the event loop has to run until the answer belongs to the
    // latest search started. Reading the shown items before that could see the previous list.
    QTRY_COMPARE(again.answeredSearch(), again.startedSearch());
    ASSERT_EQ(again.shownItems().size(), 1u);
    EXPECT_EQ(again.shownItems().front().slug, "shark");
}

// The window makes the cards on a thread of its own once the catalogue has
// loaded, so the first page lays out cards already made; a catalogue that
// changes while they are made is made again, and nothing is made while the
// model still loads.
TEST(CodexLibraryPage, TheWindowMakesTheCardsBeforeTheFirstVisit) {
    LibraryFixture fixture;
    // Set before the warmer is built, so its first look at the model finds it still loading.
    fixture.model.bootstrapping = true;
    const auto cards = std::make_shared<CodexCardCatalogue>();
    CodexCardWarmer warmer(fixture.model, cards);
    QSignalSpy warmed(&warmer, &CodexCardWarmer::warmed);
    // Both steps are needed before the count means anything: the first waits for work on the other
    // thread, the second delivers whatever that work posted back to this one.
    warmer.waitForPending();
    QCoreApplication::processEvents();
    EXPECT_EQ(warmed.count(), 0) << "made while the model was loading";

    fixture.model.bootstrapping = false;
    fixture.model.publish();
    // Waits for the worker without running the event loop, so the finished cards are not handed
    // over yet. That leaves room to change the catalogue in between.
    warmer.waitForPending();
    // The catalogue changes before the cards are handed over: those are stale.
    fixture.model.itemList.push_back(libraryItem("shark"));
    fixture.model.publish();
    // The stale cards are dropped and made again, and only the second set is announced. The count
    // therefore reaches 1, not 2, which the check at the end of the test confirms.
    QTRY_COMPARE(warmed.count(), 1);
    // Taken before the page exists, so the comparison below shows whether building the page made
    // the cards a second time.
    const auto generation = cards->items(fixture.model.itemList).generation;

    CodexLibraryView page(fixture.model, &fixture.search, {}, {}, cards);
    EXPECT_EQ(cardKeys(page.itemGrid()), (std::vector<QString>{"bones", "coins", "abyssal-whip", "shark"}));
    EXPECT_EQ(cards->items(fixture.model.itemList).generation, generation) << "made again for the page";
    fixture.search.setText(QStringLiteral("shark"));
    QTRY_COMPARE(page.answeredSearch(), page.startedSearch());
    ASSERT_EQ(page.shownItems().size(), 1u) << "the search index came with the cards";
    EXPECT_EQ(page.shownItems().front().slug, "shark");

    // Warmed once: later changes are the page's to follow.
    fixture.model.publish();
    // Waiting and then running events gives a second announcement every chance to arrive, so a
    // count still at 1 shows that none was made.
    warmer.waitForPending();
    QCoreApplication::processEvents();
    EXPECT_EQ(warmed.count(), 1);
}

// Cards the page made while the warmer worked are kept, not replaced.
TEST(CodexLibraryPage, CardsMadeMeanwhileAreKept) {
    LibraryFixture fixture;
    const auto cards = std::make_shared<CodexCardCatalogue>();
    // Prepared from the lists alone, without touching the catalogue, as work done on another
    // thread would be. The two calls that follow then make the catalogue's own cards first.
    auto prepared = CodexCardCatalogue::prepare(fixture.model.itemList, fixture.model.bossList);
    const auto generation = cards->items(fixture.model.itemList).generation;
    cards->bosses(fixture.model.bossList);
    // The prepared cards are moved in, yet adopt() reports that the catalogue already has its own.
    // The unchanged generation below shows those were not swapped out under a page that may be
    // using them.
    EXPECT_EQ(cards->adopt(std::move(prepared), fixture.model.itemList, fixture.model.bossList),
              CodexCardCatalogue::Adoption::alreadyMade);
    EXPECT_EQ(cards->items(fixture.model.itemList).generation, generation);
}

TEST(CodexLibraryPage, HeaderSectionsAndFooter) {
    LibraryFixture fixture;
    CodexLibraryView view(fixture.model, &fixture.search);
    const auto labels = view.findChildren<PlainLabel*>();
    // Looks the title up by its text among all labels, so the test does not depend on where the
    // header places it.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](PlainLabel* label) { return label->text() == QStringLiteral("Library"); }));
    QStringList segments;
    for (auto* segment : view.sectionPicker()->segments()) {
        segments << segment->text();
    }
    // Compares the whole list, so a section added, renamed or moved has to be changed here too.
    EXPECT_EQ(segments, (QStringList{"Items", "Bosses", "Quests", "Diaries", "Combat Achievements", "Guides", "Clues",
                                     "Slayer"}));
    EXPECT_EQ(view.footer()->text(),
              QStringLiteral("Data & images: OSRS Wiki (oldschool.runescape.wiki), CC BY-NC-SA 3.0"));
    EXPECT_EQ(view.section(), CodexLibrarySection::items);
    // A null pointer means no banner was made at all, not that one exists and is hidden.
    EXPECT_EQ(view.launchBanner(), nullptr);
}

// In the narrowest window the section tabs wrap instead of cutting their labels.
TEST(CodexLibraryPage, SectionTabsKeepTheirWholeLabelsAtAnyWidth) {
    // The first width is too narrow for eight labels on one line and the second is wide enough, so
    // both layouts are covered.
    for (const int width : {360, 1280}) {
        SCOPED_TRACE(width);
        LibraryFixture fixture;
        CodexLibraryView view(fixture.model, &fixture.search);
        view.resize(width, 800);
        view.show();
        QApplication::processEvents();
        // A larger minimum would stop the window from being made this narrow at all.
        EXPECT_LE(view.minimumSizeHint().width(), width);
        auto* picker = view.sectionPicker();
        // Maps the picker's right edge into the page's coordinates, because its own are relative
        // to its parent.
        EXPECT_LE(picker->mapTo(&view, QPoint(picker->width(), 0)).x(), view.width());
        const QRect area = picker->rect();
        for (auto* segment : picker->segments()) {
            SCOPED_TRACE(segment->text().toStdString());
            // A segment at least as wide as its size hint has room for the whole label. The check
            // after it catches lines that wrap outside the picker's own height.
            EXPECT_GE(segment->width(), segment->sizeHint().width());
            EXPECT_TRUE(area.contains(segment->geometry())) << segment->x() << "," << segment->y();
        }
        const auto& segments = picker->segments();
        // Segments that share the first one's top are on the same line, so a single different top
        // means the picker has wrapped.
        const bool oneLine = std::all_of(segments.begin(), segments.end(),
                                         [&](const OrvaneButton* s) { return s->y() == segments.front()->y(); });
        EXPECT_EQ(oneLine, width == 1280);
    }
}

// Two items of one name are two cards a player can tell apart.
TEST(CodexLibraryPage, ItemsSharingANameShowDifferentCards) {
    LibraryFixture fixture;
    GameItem full = libraryItem("bucket");
    full.name = "Bucket";
    // Fixed ids replace the hashed ones because the expected card lines below spell them out.
    full.id = 1925;
    // A copy, so name and membership are equal and only the slug and id set below tell the two
    // items apart.
    GameItem other = full;
    other.slug = "bucket-3727";
    other.id = 3727;
    fixture.model.itemList = {full, other};
    CodexLibraryView view(fixture.model, &fixture.search);
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();
    auto* cards = view.itemGrid()->cards();
    ASSERT_EQ(cards->rowCount(), 2);
    EXPECT_EQ(cards->card(0).line, QStringLiteral("Free-to-play item · ID 1925"));
    EXPECT_EQ(cards->card(1).line, QStringLiteral("Free-to-play item · ID 3727"));
}

TEST(CodexLibraryPage, WithoutAContentPackBothGridsAreEmptyUnderTheBanner) {
    PreviewCodexLibraryModel model;
    // Text here stands for a failed launch. The model's lists are left unfilled, so both grids
    // have nothing to show.
    model.launch = "game.db is missing.";
    QLineEdit search;
    CodexLibraryView view(model, &search);
    ASSERT_NE(view.launchBanner(), nullptr);
    const auto texts = view.launchBanner()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("Content pack unavailable"); }));
    // Uses isHidden() because the page was never shown: isVisible() would be false for every
    // child, while isHidden() is true only for a widget that was itself hidden.
    EXPECT_FALSE(view.itemsEmptyState()->isHidden());
    EXPECT_FALSE(view.bossesEmptyState()->isHidden());
    EXPECT_TRUE(view.itemGrid()->isHidden());
}

// The search field belongs to the window, so the page borrows its prompt and has to return the
// earlier one when it is destroyed at the end of the inner block.
TEST(CodexLibraryPage, TheWindowSearchPromptFollowsTheSectionAndIsGivenBack) {
    LibraryFixture fixture;
    {
        CodexLibraryView view(fixture.model, &fixture.search);
        EXPECT_EQ(fixture.search.placeholderText(), QStringLiteral("Search items and bosses…"));
        view.setSection(CodexLibrarySection::bosses);
        // Items and bosses are filtered by the same search, so moving between them leaves the
        // prompt as it was.
        EXPECT_EQ(fixture.search.placeholderText(), QStringLiteral("Search items and bosses…"));
        view.setSection(CodexLibrarySection::quests);
        EXPECT_EQ(fixture.search.placeholderText(), QStringLiteral("Search library…"));
    }
    EXPECT_EQ(fixture.search.placeholderText(), QStringLiteral("Search goals"));
}

TEST(CodexLibraryPage, TheGridsFollowTheSearchHits) {
    LibraryFixture fixture;
    CodexLibraryView view(fixture.model, &fixture.search);
    EXPECT_EQ(cardKeys(view.itemGrid()), (std::vector<QString>{"bones", "coins", "abyssal-whip"}));
    EXPECT_EQ(view.bossGrid()->cards()->rowCount(), 2);

    // Text made only of spaces is not the same as no text: it leaves both grids empty, while the
    // empty text at the end of the test brings all three items back.
    fixture.search.setText(QStringLiteral("   "));
    EXPECT_TRUE(view.shownItems().empty());
    EXPECT_TRUE(view.shownBosses().empty());
    EXPECT_FALSE(view.itemsEmptyState()->isHidden());

    // One answer holds hits of both kinds and repeats one of them. Each grid takes its own kind,
    // and the repeated hit gives one card, not two.
    fixture.model.hits = std::vector<GameSearchResult>{
        {"item", "coins", "Coins"}, {"item", "coins", "Coins"}, {"boss", "vorkath", "Vorkath"}};
    fixture.search.setText(QStringLiteral("co"));
    EXPECT_EQ(cardKeys(view.itemGrid()), (std::vector<QString>{"coins"}));
    // "vorkath" does not contain "co", so this card can only come from the model's hits and not
    // from matching names.
    EXPECT_EQ(cardKeys(view.bossGrid()), (std::vector<QString>{"vorkath"}));
    EXPECT_EQ(fixture.model.searches.back(), "co");

    fixture.search.setText(QString());
    EXPECT_EQ(view.shownItems().size(), 3U);
}

// Typed while another section shows, the text asks the content search
// nothing (only the grids use its hits); the grids follow it once one shows.
TEST(CodexLibraryPage, TextTypedOnAnotherSectionFiltersTheGridsOnceOneShows) {
    LibraryFixture fixture;
    CodexLibraryView view(fixture.model, &fixture.search);
    view.setSection(CodexLibrarySection::quests);
    // Counted after the section change, so searches made while the page was being built do not
    // blur the comparison.
    const auto searches = fixture.model.searches.size();
    fixture.model.hits = std::vector<GameSearchResult>{{"item", "coins", "Coins"}, {"boss", "zulrah", "Zulrah"}};
    fixture.search.setText(QStringLiteral("co"));
    EXPECT_EQ(fixture.model.searches.size(), searches);
    view.setSection(CodexLibrarySection::bosses);
    // Exactly one search is made on the way back, with the text as it now stands. Both grids below
    // are filtered from that single answer.
    ASSERT_EQ(fixture.model.searches.size(), searches + 1);
    EXPECT_EQ(fixture.model.searches.back(), "co");
    EXPECT_EQ(cardKeys(view.bossGrid()), (std::vector<QString>{"zulrah"}));
    EXPECT_EQ(cardKeys(view.itemGrid()), (std::vector<QString>{"coins"}));
}

TEST(CodexLibraryPage, HitsOfAnOlderTextNeverFilterANewerOne) {
    LibraryFixture fixture;
    ManualExecutor gate;
    // Searches now queue in the gate and answer only when the test runs them, one at a time and in
    // the order they were started.
    fixture.model.searchGate = &gate;
    CodexLibraryView view(fixture.model, &fixture.search);
    // Clears whatever building the page queued, so the next two entries are the searches for
    // "coins" and "bones".
    gate.runUntilIdle();
    fixture.search.setText(QStringLiteral("coins"));
    fixture.search.setText(QStringLiteral("bones"));
    // Reads the page afresh on each call, so the same check can be repeated between answers.
    const auto shownSlugs = [&view] {
        std::vector<std::string> slugs;
        for (const auto& item : view.shownItems()) {
            slugs.push_back(item.slug);
        }
        return slugs;
    };
    // Until its own search answers, the newer text shows the items its name
    // matches; the older search's answer (coins) never joins them.
    EXPECT_EQ(shownSlugs(), std::vector<std::string>{"bones"});
    // This runs the older search, for "coins". Its answer arrives while "bones" is the current
    // text and has to be dropped.
    ASSERT_TRUE(gate.runOne());
    EXPECT_EQ(shownSlugs(), std::vector<std::string>{"bones"});
    ASSERT_TRUE(gate.runOne());
    EXPECT_EQ(shownSlugs(), std::vector<std::string>{"bones"});
}

TEST(CodexLibraryPage, TheModelsNoteShowsOnlyAfterAToggleMadeHere) {
    LibraryFixture fixture;
    fixture.model.questList = {libraryQuest("a")};
    // Set before the page exists, so the note is already there when publish() runs. It stays
    // unshown because no toggle was made on this page.
    fixture.model.issue = "Clearing a done mark waits for your review in Settings.";
    CodexLibraryView view(fixture.model, &fixture.search);
    fixture.model.publish();
    EXPECT_EQ(view.issueBanner(), nullptr);
    view.setSection(CodexLibrarySection::quests);
    // The list needs a real size before visualRect() can return a row that can be clicked.
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();
    auto* list = view.questsSection()->list();
    ASSERT_NE(list, nullptr);
    const QRect row = list->visualRect(view.questsSection()->rows()->index(0));
    // The box is painted by the delegate and is not a widget, so the click goes to the viewport at
    // the place the delegate computes for that row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CodexQuestDelegate::boxRect(row).center());
    ASSERT_NE(view.issueBanner(), nullptr);
    const auto texts = view.issueBanner()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](QLabel* label) {
        return label->text() == QStringLiteral("Clearing a done mark waits for your review in Settings.");
    }));
}

// The cases show 12 points of spacing between columns: two need 2 × 320 + 12 = 652, so 651 still
// gives one, and three need 3 × 320 + 2 × 12 = 984. At 2000, six take 1980 and a seventh would not
// fit. Widths too small for one column, even 0, still give one, so the result can be used as a
// divisor.
TEST(CodexLibraryPage, AGridFitsColumnsOfAtLeast320Points) {
    struct Case {
        int width;
        int columns;
    };
    for (const auto& c : std::vector<Case>{{0, 1}, {319, 1}, {652, 2}, {651, 1}, {984, 3}, {2000, 6}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CodexCardGridView::columnsForWidth(c.width), c.columns);
    }
}

// A grid long enough to scroll still shows every column its width holds,
// also when the width is an exact multiple of the columns' cells.
TEST(CodexLibraryPage, AScrollingGridKeepsEveryColumnItsWidthHolds) {
    // Shown before its cards arrive, as the page is while the pack loads.
    CodexCardGridView grid;
    grid.resize(1020, 600);
    grid.show();
    QCoreApplication::processEvents();
    std::vector<CodexCard> cards;
    // Sixty cards in three columns make twenty rows, more than the 600 points of height can hold,
    // so the grid has to scroll.
    for (int i = 0; i < 60; ++i) {
        cards.push_back({QString::number(i), QStringLiteral("Card"), QStringLiteral("Members item"),
                         QStringLiteral("shippingbox"), std::nullopt});
    }
    grid.cards()->setCards(std::move(cards));
    // The view lays its items out a moment later.
    QTest::qWait(50);
    ASSERT_TRUE(grid.verticalScrollBar()->isVisible());
    // 1020 and 1146 divide evenly by three, where a cell rounded up by one point would push the
    // last column to the next row. 1021 leaves a remainder.
    for (const int viewportWidth : {1020, 1021, 1146}) {
        SCOPED_TRACE(viewportWidth);
        // Adds whatever the frame and scroll bar take from the grid, so that the viewport, not the
        // grid, gets the width under test.
        grid.resize(viewportWidth + grid.width() - grid.viewport()->width(), 600);
        QTest::qWait(50);
        ASSERT_EQ(grid.viewport()->width(), viewportWidth);
        const int columns = grid.columns();
        ASSERT_EQ(columns, 3);
        const QRect first = grid.visualRect(grid.cards()->index(0));
        const QRect last = grid.visualRect(grid.cards()->index(columns - 1));
        // The same top as the first card means the last column really is in the first row and did
        // not wrap.
        EXPECT_EQ(last.top(), first.top());
        EXPECT_LE(last.right(), grid.viewport()->width());
    }
}

// A row holds every column its width is given, with few cards as with many
// and under the application's overlay scrollers as under plain Fusion; there
// the last column's card ends at the grid's right edge, with no strip of
// spacing left after it.
TEST(CodexLibraryPage, ARowOfCardsSpansTheGridsWidth) {
    struct Case {
        bool overlayScrollers;
        int width;
        int cards;
    };
    // The narrowest case lies below the 320 points of one card, and the pairs with 6 and 60 cards
    // differ in whether the rows need to scroll. Each case has more cards than columns, so the
    // first row is full.
    for (const auto& c : std::vector<Case>{{true, 312, 6},
                                           {true, 700, 6},
                                           {true, 1009, 6},
                                           {true, 1009, 60},
                                           {false, 700, 6},
                                           {false, 1009, 60}}) {
        SCOPED_TRACE(::testing::Message() << c.overlayScrollers << " " << c.width << " " << c.cards);
        CodexCardGridView grid;
        CompactScrollerStyle overlay;
        if (c.overlayScrollers) {
            grid.setStyle(&overlay);
            // A style set on a widget is not passed on to its children, so the scroll bar needs it
            // as well.
            grid.verticalScrollBar()->setStyle(&overlay);
        }
        std::vector<CodexCard> cards;
        for (int i = 0; i < c.cards; ++i) {
            cards.push_back({QString::number(i), QStringLiteral("Card"), QStringLiteral("Members item"),
                             QStringLiteral("shippingbox"), std::nullopt});
        }
        grid.cards()->setCards(std::move(cards));
        grid.resize(c.width, 600);
        grid.show();
        QTest::qWait(50);
        const int columns = grid.columns();
        // Overlay scrollers leave the whole width to the cards: 1009 gives three columns. Plain
        // Fusion is expected to lose 16 points: 700 leaves 684, enough for two columns, and 1009
        // leaves 993, still enough for three.
        EXPECT_EQ(columns, CodexCardGridView::columnsForWidth(c.overlayScrollers ? c.width : c.width - 16));
        const QRect first = grid.visualRect(grid.cards()->index(0));
        const QRect last = grid.visualRect(grid.cards()->index(columns - 1));
        ASSERT_EQ(last.top(), first.top()) << columns;
        // Mapped to the grid itself, so a margin left of the viewport would show up here too.
        EXPECT_EQ(grid.viewport()->mapTo(&grid, first.topLeft()).x(), 0);
        if (c.overlayScrollers) {
            // A cell includes the spacing to the right of its card, so the card's own edge is
            // found by taking that off.
            const int cardRight = grid.viewport()->mapTo(&grid, last.topRight()).x() - CodexCardDelegate::spacing;
            // Cells have whole widths, so rounding can cost up to a point per column. With three
            // columns in 1009 points the edge may lie anywhere from 1005 to 1008.
            EXPECT_GE(cardRight, grid.width() - 1 - columns);
            EXPECT_LE(cardRight, grid.width() - 1);
        }
    }
}

TEST(CodexLibraryPage, PaletteRequestsChooseTheSectionAndAreCleared) {
    LibraryFixture fixture;
    CodexLibraryView view(fixture.model, &fixture.search);
    // The second round sets an equal request again. It has to move the page once more, which
    // relies on the first having been cleared after it was handled.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        view.setSection(CodexLibrarySection::items);
        fixture.model.request.set(GameSearchResult{"guide", "zulrah-guide", "Zulrah guide"});
        EXPECT_EQ(view.section(), CodexLibrarySection::guides);
        EXPECT_EQ(fixture.search.text(), QStringLiteral("Zulrah guide"));
        EXPECT_EQ(fixture.model.request.get(), std::nullopt);
    }
    fixture.model.request.set(GameSearchResult{"slayer_task", "abyssal-demons", "Abyssal demons"});
    EXPECT_EQ(view.section(), CodexLibrarySection::slayer);
    // A slayer request only picks the section, and the title left in the search field by the guide
    // request is emptied instead of filtering the new section.
    EXPECT_TRUE(fixture.search.text().isEmpty());
    // An item request does not change the section: the page stays on slayer.
    fixture.model.request.set(GameSearchResult{"item", "coins", "Coins"});
    EXPECT_EQ(view.section(), CodexLibrarySection::slayer);
}

TEST(CodexLibraryPage, ARequestSetBeforeThePageIsHandledOnce) {
    LibraryFixture fixture;
    // No page is there to hear this change, so the page has to look for a waiting request while it
    // is being built.
    fixture.model.request.set(GameSearchResult{"clue_step", "c1", "Dig near a tree"});
    CodexLibraryView first(fixture.model, &fixture.search);
    EXPECT_EQ(first.section(), CodexLibrarySection::clues);
    EXPECT_EQ(fixture.search.text(), QStringLiteral("Dig near a tree"));
    CodexLibraryView second(fixture.model, &fixture.search);
    // The first page took the request and cleared it, so the second opens on the default section.
    EXPECT_EQ(second.section(), CodexLibrarySection::items);
}

// Quests q0 to q11 carry a done fact and the other 148 have none, which gives the "12/160" the
// header test expects.
struct QuestFixture : LibraryFixture {
    QuestFixture() {
        for (int i = 0; i < 160; ++i) {
            model.questList.push_back(libraryQuest("q" + std::to_string(i)));
            if (i < 12) {
                model.questFacts["q" + std::to_string(i)] = libraryFact("true");
            }
        }
    }
};

TEST(CodexQuestsSection, TheHeaderCountsEveryQuestUnderAnyFilter) {
    QuestFixture fixture;
    CodexQuestsSection section(fixture.model);
    EXPECT_EQ(section.header()->text(), QStringLiteral("Quests 12/160"));
    // Only one name contains "q99". A shorter "q9" would match eleven: q9 itself and q90 to q99.
    section.filterField()->setText(QStringLiteral("q99"));
    EXPECT_EQ(section.shownQuests().size(), 1U);
    EXPECT_EQ(section.header()->text(), QStringLiteral("Quests 12/160"));
    section.eligibleSwitch()->setChecked(true);
    EXPECT_EQ(section.header()->text(), QStringLiteral("Quests 12/160"));
}

TEST(CodexQuestsSection, TheEmptyTextFollowsTheSwitch) {
    LibraryFixture fixture;
    auto done = libraryQuest("done");
    fixture.model.questList = {done};
    fixture.model.questFacts["done"] = libraryFact("true");
    CodexQuestsSection section(fixture.model);
    EXPECT_EQ(section.emptyState(), nullptr);
    // The only quest is done, so it is not eligible and the list becomes empty with no filter text
    // at all.
    section.eligibleSwitch()->setChecked(true);
    ASSERT_NE(section.emptyState(), nullptr);
    const auto texts = section.emptyState()->findChildren<QLabel*>();
    const auto shows = [&](const char* text) {
        return std::any_of(texts.begin(), texts.end(),
                           [&](QLabel* label) { return label->text() == QString::fromUtf8(text); });
    };
    EXPECT_TRUE(shows("No quests match"));
    EXPECT_TRUE(shows("No eligible quests right now. Turn off the filter or enter more progress."));
    // The switch goes off first, because its message would otherwise take the place of the one
    // about the filter text.
    section.eligibleSwitch()->setChecked(false);
    section.filterField()->setText(QStringLiteral("zzz"));
    // The labels are looked up again, since the earlier list was taken from the empty state shown
    // before the switch went off.
    const auto plain = section.emptyState()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(plain.begin(), plain.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("Try a different filter."); }));
}

// Asks the list model for the role, so it checks what is marked for each row and not just the
// section's index.
bool questSelected(const CodexQuestsSection& section, int row) {
    return section.rows()->index(row).data(CodexQuestListModel::selectedRole).toBool();
}

// Sends the key straight to the widget, so neither focus nor a shown window is needed. Qt offers
// an ignored key to the parents up to the window, so false means that none of them took it.
bool sendQuestKey(QWidget* target, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

TEST(CodexQuestsSection, KeysMoveAndToggleWithinTheList) {
    LibraryFixture fixture;
    fixture.model.questList = {libraryQuest("a"), libraryQuest("b"), libraryQuest("c")};
    CodexQuestsSection section(fixture.model);
    ASSERT_NE(section.list(), nullptr);
    // Up on the first row moves nothing but is still accepted, so the key does not travel on to a
    // parent.
    EXPECT_TRUE(sendQuestKey(section.list(), Qt::Key_Up));
    EXPECT_EQ(section.selectedIndex(), 0);
    EXPECT_TRUE(sendQuestKey(section.list(), Qt::Key_Down));
    EXPECT_TRUE(sendQuestKey(section.list(), Qt::Key_Down));
    // The third press has no row to go to: with three quests the selection stops at index 2 and
    // does not wrap to the top.
    EXPECT_TRUE(sendQuestKey(section.list(), Qt::Key_Down));
    EXPECT_EQ(section.selectedIndex(), 2);
    EXPECT_TRUE(questSelected(section, 2));
    EXPECT_FALSE(questSelected(section, 0));
    EXPECT_FALSE(sendQuestKey(section.list(), Qt::Key_A));

    EXPECT_TRUE(sendQuestKey(section.list(), Qt::Key_Space));
    EXPECT_EQ(fixture.model.toggledQuests, (std::vector<std::string>{"c"}));

    // A click on the card selects without toggling; one on its box toggles.
    section.resize(800, 600);
    section.show();
    QApplication::processEvents();
    const QRect first = section.list()->visualRect(section.rows()->index(0));
    // Four points below the top edge of the row lies inside the card but clear of its box and wiki
    // symbol.
    QTest::mouseClick(section.list()->viewport(), Qt::LeftButton, {}, QPoint(first.center().x(), first.top() + 4));
    EXPECT_EQ(section.selectedIndex(), 0);
    EXPECT_TRUE(questSelected(section, 0));
    EXPECT_EQ(fixture.model.toggledQuests.size(), 1U);
    const QRect second = section.list()->visualRect(section.rows()->index(1));
    QTest::mouseClick(section.list()->viewport(), Qt::LeftButton, {}, CodexQuestDelegate::boxRect(second).center());
    // The toggle lands on the row that was clicked, "b", although row 0 was the selected one.
    EXPECT_EQ(fixture.model.toggledQuests, (std::vector<std::string>{"c", "b"}));
    // The wiki symbol asks for the quest's page.
    QTest::mouseClick(section.list()->viewport(), Qt::LeftButton, {}, CodexQuestDelegate::wikiRect(second).center());
    ASSERT_TRUE(fixture.model.wikiPageRequest().get().has_value());
    EXPECT_EQ(fixture.model.wikiPageRequest().get()->url, fixture.model.questList[1].wikiURL);
    // Filtering keeps the same widgets.
    const auto widgets = section.findChildren<QWidget*>().size();
    section.filterField()->setText(QStringLiteral("b"));
    section.filterField()->setText(QString());
    // Widgets given to deleteLater() remain children until this event is delivered. Sending it now
    // keeps them out of the count, so the count compares only widgets that stay.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(section.findChildren<QWidget*>().size(), widgets);

    section.filterField()->setText(QStringLiteral("nothing like it"));
    // With no match there is no list, so callers have to check list() for null. The selection
    // falls back to 0.
    ASSERT_EQ(section.list(), nullptr);
    EXPECT_EQ(section.selectedIndex(), 0);
}

TEST(CodexQuestsSection, AnEmptyListPassesEveryKeyOn) {
    LibraryFixture fixture;
    fixture.model.questList = {libraryQuest("a")};
    // The list stands alone, without a section, so no one connected to it handles its keys.
    CodexQuestList list;
    std::vector<int> seen;
    // Only records the key and leaves the event unaccepted, which is the case under test.
    QObject::connect(&list, &CodexQuestList::keyPressed, [&](QKeyEvent* event) { seen.push_back(event->key()); });
    // No handler accepts: the list passes the key to its parent.
    EXPECT_FALSE(sendQuestKey(&list, Qt::Key_Down));
    EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Down}));
}

TEST(CodexQuestsSection, UntickingRecordsFalseAndTheBadgeNamesTheSource) {
    LibraryFixture fixture;
    fixture.model.questList = {libraryQuest("a")};
    CodexQuestsSection section(fixture.model);
    // The badge names the completion's source; none is "Unknown".
    const auto source = [&] { return section.rows()->index(0).data(CodexQuestListModel::sourceRole); };
    // No fact exists yet, so the role gives an invalid value, not some default source that the
    // badge would then name.
    EXPECT_FALSE(source().isValid());
    sendQuestKey(section.list(), Qt::Key_Space);
    EXPECT_EQ(fixture.model.questFacts.at("a").observation.valueJSON, "true");
    sendQuestKey(section.list(), Qt::Key_Space);
    // Taking the mark off stores an explicit false and keeps the fact. That is why a source is
    // still there to be read below, now the manual one.
    EXPECT_EQ(fixture.model.questFacts.at("a").observation.valueJSON, "false");
    ASSERT_TRUE(source().isValid());
    EXPECT_EQ(static_cast<FactSource>(source().toInt()), FactSource::manual);
    EXPECT_FALSE(section.rows()->index(0).data(CodexQuestListModel::completeRole).toBool());
}

TEST(CodexQuestsSection, AShrinkingListPullsTheSelectionBack) {
    LibraryFixture fixture;
    for (int i = 0; i < 10; ++i) {
        // Gives keep0 to keep3 followed by drop4 to drop9, so the filter below leaves the first
        // four rows.
        fixture.model.questList.push_back(
            libraryQuest(i < 4 ? "keep" + std::to_string(i) : "drop" + std::to_string(i)));
    }
    CodexQuestsSection section(fixture.model);
    section.setSelectedIndex(7);
    section.filterField()->setText(QStringLiteral("keep"));
    EXPECT_EQ(section.shownQuests().size(), 4U);
    // Index 7 no longer exists among four rows, so the selection moves to the last one, 3, and not
    // back to the top.
    EXPECT_EQ(section.selectedIndex(), 3);
    EXPECT_TRUE(questSelected(section, 3));
}

TEST(CodexDiariesSection, RegionsTiersProgressAndDividers) {
    LibraryFixture fixture;
    // Listed out of order on purpose: karamja comes before Ardougne, and the hard diary before the
    // easy one. The section has to sort the regions by name and the diaries by tier.
    fixture.model.diaryList = {{"k-easy", "karamja", DiaryTier::easy, ""},
                               {"a-hard", "Ardougne", DiaryTier::hard, ""},
                               {"a-easy", "Ardougne", DiaryTier::easy, ""}};
    // Only the easy Ardougne diary has tasks, and one of its three is done below, hence a fraction
    // of 1/3 and the text "1/3 tasks".
    fixture.model.diaryTaskList = {
        {"t1", "a-easy", 1, "One", {}}, {"t2", "a-easy", 2, "Two", {}}, {"t3", "a-easy", 3, "Three", {}}};
    fixture.model.diaryFacts["t2"] = libraryFact("true");
    CodexDiariesSection section(fixture.model);
    ASSERT_EQ(section.regions().size(), 2U);
    EXPECT_EQ(section.regions()[0].region, "Ardougne");
    EXPECT_EQ(section.regions()[0].diaries[0].slug, "a-easy");
    EXPECT_EQ(section.regions()[1].region, "karamja");
    const auto cards = section.findChildren<QWidget*>(QStringLiteral("codex-diary-card"));
    ASSERT_EQ(cards.size(), 3);
    QWidget* easy = nullptr;
    for (auto* card : cards) {
        // Cards share one object name, so the accessible name, made of tier and region, is what
        // tells them apart.
        if (card->accessibleName() == QStringLiteral("Easy · Ardougne")) {
            easy = card;
        }
    }
    ASSERT_NE(easy, nullptr);
    auto* bar = easy->findChild<OrvaneProgressBar*>();
    EXPECT_DOUBLE_EQ(bar->fraction(), 1.0 / 3.0);
    const auto labels = bar->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](QLabel* label) { return label->text() == QStringLiteral("1/3 tasks"); }));
    // Dividers stand between tasks, not after each one: three tasks give two.
    EXPECT_EQ(easy->findChildren<TodayDivider*>().size(), 2);
    EXPECT_EQ(easy->findChildren<QWidget*>(QStringLiteral("codex-diary-task")).size(), 3);
}

// Answers by address, since two lookups run at once: the whip's query and
// image come, anything else finds the wiki unreachable.
class PictureTransport final : public HTTPTransport {
public:
    // Called from the threads that do the lookups, so the lock covers the list of addresses. An
    // address is noted before it is answered, so failed requests count as well.
    HTTPTransportResponse send(const HTTPRequest& request) override {
        std::lock_guard lock(mutex);
        asked.push_back(request.url);
        // A picture takes two requests: this query answers with the image's address, and the next
        // branch serves the bytes from it.
        if (request.url.find("titles=Dragon%20bones") != std::string::npos) {
            return HTTPTransportResponse(
                R"({"query":{"pages":{"7":{"thumbnail":{"source":"https://oldschool.runescape.wiki/images/Bones.png"}}}}})",
                200, {});
        }
        if (request.url == "https://oldschool.runescape.wiki/images/Bones.png") {
            return HTTPTransportResponse(png, 200, {});
        }
        throw HTTPTransportError::loadingFailed("Couldn't connect");
    }
    // Begins like a PNG but holds no image data. The test only compares these bytes with what the
    // picture source returns.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "pixels";
    std::mutex mutex;
    std::vector<std::string> asked;
};

TEST(CodexLibraryPage, CardsWithoutArtShowTheirWikiPictureElseTheirCategoryGlyph) {
    // A fresh folder for the cache, so no picture is found from an earlier run and each lookup has
    // to go through the transport.
    const testing::TempDirectory folder;
    auto transport = std::make_shared<PictureTransport>();
    LibraryFixture fixture;
    // Set before the page is built, so that its picture source has this cache to ask.
    fixture.model.pictures = std::make_shared<WikiPictureCache>(folder.path(), transport, "1.0");
    fixture.model.itemList = {libraryItem("Dragon bones"), libraryItem("Shark")};
    fixture.model.bossList = {libraryBoss("zulrah")};
    CodexLibraryView view(fixture.model, &fixture.search);
    view.resize(1280, 800);
    view.show();
    QApplication::processEvents();
    view.itemGrid()->grab();  // paints the cards, which ask for their pictures
    view.pictureSource()->waitForPending();

    const auto& cards = view.itemGrid()->cards()->cards();
    ASSERT_EQ(cards.size(), 2U);
    EXPECT_EQ(cards[0].pictureTitle, QStringLiteral("Dragon bones"));
    // Both items lack art, yet their glyphs differ because the glyph follows the category found
    // for the item, here from names such as "bones" and "Shark".
    EXPECT_EQ(cards[0].placeholder, QStringLiteral("pawprint"));
    EXPECT_EQ(cards[1].placeholder, QStringLiteral("fork.knife"));
    const auto picture = view.pictureSource()->picture(QStringLiteral("Dragon bones"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->toStdString(), transport->png);
    // Offline: no picture, asked once, the glyph stays.
    EXPECT_TRUE(view.pictureSource()->isSettled(QStringLiteral("Shark")));
    EXPECT_EQ(view.pictureSource()->picture(QStringLiteral("Shark")), std::nullopt);
    // Painting again asks again for every visible card. Shark's failed lookup is settled, so it
    // must not lead to another request.
    view.itemGrid()->grab();
    view.pictureSource()->waitForPending();
    // The three are the query for the bones, their image, and the failed query for Shark. The boss
    // adds none, because its grid was not painted. The list is read without the lock, which is
    // fine once no lookup is pending.
    EXPECT_EQ(transport->asked.size(), 3U);  // nothing asked twice
    EXPECT_EQ(view.bossGrid()->cards()->cards()[0].placeholder, QStringLiteral("drop"));
}

}  // namespace
}  // namespace orvane
