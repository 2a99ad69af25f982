/*
 * Hosts the Library page: a header, a section picker, banners and a stack with one page per
 * section. Each model change refreshes the header, banners, cards and grids. Typed text filters
 * the grids twice, at once with the hits of the last answered search and again when the new search
 * answers. itemRows_ and bossRows_ lead from a clicked card back to the model's lists, so they
 * must match the rows the grids show. A request from elsewhere in the program arrives as a
 * published value and becomes a section and a search text.
 */
#include "screens/codex/CodexLibraryView.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>

#include <functional>

#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibraryModel.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/codex/CodexBossDetailSheet.h"
#include "screens/codex/CodexCardDelegate.h"
#include "screens/codex/CodexCardGridView.h"
#include "screens/codex/CodexCardListModel.h"
#include "screens/codex/CodexDiariesSection.h"
#include "screens/codex/CodexItemDetailSheet.h"
#include "screens/codex/CodexQuestsSection.h"
#include "screens/codex/CodexSegmentedPicker.h"
#include "screens/codex/LibraryPictureSource.h"
#include "screens/teaching/ClueDetailView.h"
#include "screens/teaching/ClueLibrarySectionView.h"
#include "screens/teaching/GuideDetailView.h"
#include "screens/teaching/GuideLibrarySectionView.h"
#include "screens/teaching/SlayerAdvisorSectionView.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneLoadingView.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The text and the callback are taken by value because the coroutine can outlive the caller's
// arguments. The model is held by reference only. The callback receives the hits after the search
// resumes, so it must itself check that its receiver still exists.
Task<void> runLibrarySearch(CodexLibraryModel& model, std::string text,
                            std::function<void(std::vector<GameSearchResult>)> finished) {
    auto search = model.searchContent(std::move(text), CodexLibraryContent::searchLimit);
    auto hits = co_await search;
    finished(std::move(hits));
}

// Content may be passed without a parent: the layout puts it under the holder, and the scroll area
// takes the holder over. The 8 px on the right keep content clear of the scroll bar, and the
// stretch holds short content at the top.
QWidget* libraryScrolled(QWidget* content, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* holder = new QWidget;
    holder->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 8, 0);
    column->addWidget(content);
    column->addStretch(1);
    // Called after the holder has its layout; a scroll area does not properly show a widget whose
    // layout is added later.
    scroll->setWidget(holder);
    return scroll;
}

QWidget* libraryEmptyState(const char* title, const char* message, const char* symbol, QWidget* parent) {
    EmptyStateContent content;
    content.title = QString::fromUtf8(title);
    content.message = QString::fromUtf8(message);
    content.systemImage = QString::fromUtf8(symbol);
    content.contentIconSize = 72;
    return new OrvaneEmptyState(content, parent);
}

}  // namespace

// The order of construction matters. The picture source and the stack must exist before
// makeSection uses them, and both grids before refresh, which writes to them without a null check.
// An empty opener or card catalogue is replaced by a default, so later code can use both freely.
CodexLibraryView::CodexLibraryView(CodexLibraryModel& model, QLineEdit* searchField, CodexBossLessons lessons,
                                   TeachingLinkOpener opener, std::shared_ptr<CodexCardCatalogue> cards,
                                   QWidget* parent)
    : QWidget(parent),
      model_(model),
      searchField_(searchField),
      lessons_(std::move(lessons)),
      opener_(opener ? std::move(opener) : systemTeachingLinkOpener()),
      cards_(cards ? std::move(cards) : std::make_shared<CodexCardCatalogue>()) {
    setObjectName(QStringLiteral("codex.library"));
    pictures_ = new LibraryPictureSource(model_.pictureCache(), this);
    if (searchField_ == nullptr) {
        // Without the window's field the page keeps a hidden one of its own.
        searchField_ = new QLineEdit(this);
        searchField_->hide();
    }
    // Read before setSection first overwrites the prompt, so the destructor can put it back.
    originalPrompt_ = searchField_->placeholderText();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    header->setSpacing(16);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* title = new PlainLabel(QString::fromUtf8(CodexLibraryContent::title), TextStyle::screenTitle,
                                 ColorToken::textPrimary, this);
    title->setObjectName(QStringLiteral("codex-title"));
    titles->addWidget(title);
    auto* subtitle = new PlainLabel(QString::fromUtf8(CodexLibraryContent::subtitle), TextStyle::secondary,
                                    ColorToken::textSecondary, this);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    // A lasting slot lets refreshHeader swap the badge without touching the header's layout.
    headerBadgeSlot_ = new QWidget(this);
    auto* badgeBox = new QHBoxLayout(headerBadgeSlot_);
    badgeBox->setContentsMargins(0, 0, 0, 0);
    header->addWidget(headerBadgeSlot_, 0, Qt::AlignTop);
    column->addLayout(header);

    QStringList labels;
    for (const auto section : CodexLibrarySections::all) {
        labels << toQString(std::string(CodexLibrarySections::label(section)));
    }
    picker_ = new CodexSegmentedPicker(QStringLiteral("Section"), labels, 0, this);
    picker_->setObjectName(QStringLiteral("codex-sections"));
    // The picker's index is a position in the list of sections, while setSection sends the enum's
    // value back to the picker, so the list must stay in enum order.
    connect(picker_, &CodexSegmentedPicker::chosen, this,
            [this](int index) { setSection(CodexLibrarySections::all[static_cast<std::size_t>(index)]); });
    column->addWidget(picker_);

    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setSpacing(8);
    column->addLayout(bannerSlot_);

    stack_ = new QStackedWidget(this);
    loading_ = new OrvaneLoadingView(QString::fromUtf8(CodexLibraryContent::loadingTitle),
                                     QString::fromUtf8(CodexLibraryContent::loadingMessage), stack_);
    stack_->addWidget(loading_);
    column->addWidget(stack_, 1);

    footer_ = new PlainLabel(toQString(CodexLibraryContent::attributionFooter(model_.wikiHost())), TextStyle::caption,
                             ColorToken::textSecondary, this);
    footer_->setObjectName(QStringLiteral("codex-footer"));
    // The spacer is 8 - 12 = -4 px, which together with the layout's own 12 leaves 8 px above the
    // footer.
    column->addSpacing(8 - column->spacing());
    column->addWidget(footer_);

    // The grids are cheap to keep; the other sections are made when first shown.
    sections_[0] = makeSection(CodexLibrarySection::items);
    sections_[1] = makeSection(CodexLibrarySection::bosses);
    for (QWidget* grid : {sections_[0], sections_[1]}) {
        stack_->addWidget(grid);
    }

    connect(searchField_, &QLineEdit::textChanged, this, &CodexLibraryView::searchTextChanged);
    QPointer<CodexLibraryView> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->refresh();
        }
    }));
    // A child that has not been shown yet also counts as hidden, so the attribute tells the two
    // cases apart: a page just made still takes the request, and one hidden on purpose does not.
    connections_.push_back(model_.requestedCodexEntity().observe([guard](const auto&) {
        // A page its owner hid (it is on its way out) leaves the request to the next one.
        if (guard && !(guard->testAttribute(Qt::WA_WState_ExplicitShowHide) && guard->isHidden())) {
            guard->handleRequest();
        }
    }));

    setSection(CodexLibrarySection::items);
    refresh();
    // The window's field may already hold text, so a search is needed before the first keystroke.
    startSearch();
    // A request set before the page was made (the palette on another destination) is handled now.
    handleRequest();
}

// The connections go first, so no model change reaches a page that is being torn down. A field of
// the page's own is its child and goes with it; only the window's field gets its prompt back.
CodexLibraryView::~CodexLibraryView() {
    connections_.clear();
    if (searchField_ != nullptr && searchField_->parent() != this) {
        searchField_->setPlaceholderText(originalPrompt_);
    }
}

QString CodexLibraryView::searchText() const { return searchField_ != nullptr ? searchField_->text() : QString(); }

QWidget* CodexLibraryView::sectionWidget(CodexLibrarySection section) const {
    return sections_[static_cast<std::size_t>(section)];
}

// Null until the section is first shown. This section is its own stack page, so a cast is enough.
CodexQuestsSection* CodexLibraryView::questsSection() const {
    return qobject_cast<CodexQuestsSection*>(sectionWidget(CodexLibrarySection::quests));
}

// The diaries sit inside a scroll area, so the section is looked up among the page's descendants.
CodexDiariesSection* CodexLibraryView::diariesSection() const {
    auto* holder = sectionWidget(CodexLibrarySection::diaries);
    return holder != nullptr ? holder->findChild<CodexDiariesSection*>() : nullptr;
}

// Makes the page for one section and, for some, also sets the members that reach into it, such as
// itemGrid_ or clues_. The caller stores the result and adds it to the stack. A section whose
// model is not there leaves the switch and gets the empty state below.
QWidget* CodexLibraryView::makeSection(CodexLibrarySection section) {
    switch (section) {
        case CodexLibrarySection::items:
        case CodexLibrarySection::bosses: {
            const bool items = section == CodexLibrarySection::items;
            auto* page = new QWidget(stack_);
            page->setObjectName(items ? QStringLiteral("codex-items") : QStringLiteral("codex-bosses"));
            auto* box = new QVBoxLayout(page);
            box->setContentsMargins(0, 0, 0, 0);
            auto* grid = new CodexCardGridView(page);
            grid->setObjectName(items ? QStringLiteral("codex-item-grid") : QStringLiteral("codex-boss-grid"));
            grid->delegate()->setPictureSource(pictures_);
            // The viewport is the context object, so the connection ends with it. The whole
            // viewport is repainted because the signal is not matched to a card here.
            connect(pictures_, &LibraryPictureSource::pictureArrived, grid->viewport(),
                    [viewport = grid->viewport()] { viewport->update(); });
            box->addWidget(grid, 1);
            // The grid and its empty state share the page, and refreshGrids shows one or the
            // other.
            auto* empty = items ? libraryEmptyState("No items match", "Try a different search or clear the filter.",
                                                    "shippingbox", page)
                                : libraryEmptyState("No bosses match", "Try a different search or clear the filter.",
                                                    "shield", page);
            box->addWidget(empty);
            box->addStretch(0);
            if (items) {
                itemGrid_ = grid;
                itemsEmpty_ = empty;
                // The row counts shown cards, not catalogue items. With itemRows_ {12, 40}, a
                // click on row 1 opens item 40.
                connect(grid, &CodexCardGridView::cardChosen, this, [this](int row) {
                    if (row >= 0 && row < static_cast<int>(itemRows_.size())) {
                        openItem(model_.items()[itemRows_[static_cast<std::size_t>(row)]]);
                    }
                });
            } else {
                bossGrid_ = grid;
                bossesEmpty_ = empty;
                connect(grid, &CodexCardGridView::cardChosen, this, [this](int row) {
                    if (row >= 0 && row < static_cast<int>(bossRows_.size())) {
                        openBoss(model_.bosses()[bossRows_[static_cast<std::size_t>(row)]]);
                    }
                });
            }
            return page;
        }
        case CodexLibrarySection::quests: {
            // The quest list scrolls itself below the filter, painting only the cards in sight.
            auto* quests = new CodexQuestsSection(model_, stack_);
            // Clear of the scroll bar, as the page's scroll area kept its sections.
            quests->layout()->setContentsMargins(0, 0, 8, 0);
            // Marks this page as the place of the change, which lets refreshBanners show its
            // outcome here.
            connect(quests, &CodexQuestsSection::toggled, this, [this] { toggledHere_ = true; });
            return quests;
        }
        case CodexLibrarySection::diaries: {
            // Made without a parent, since libraryScrolled places it under its own holder.
            auto* diaries = new CodexDiariesSection(model_);
            connect(diaries, &CodexDiariesSection::toggled, this, [this] { toggledHere_ = true; });
            return libraryScrolled(diaries, stack_);
        }
        case CodexLibrarySection::combatAchievements:
            if (auto* planner = model_.caPlannerScreenModel()) {
                return libraryScrolled(new CAPlannerView(*planner, false), stack_);
            }
            break;
        case CodexLibrarySection::guides:
            if (auto* teaching = model_.teachingLibraryModel()) {
                guides_ = new GuideLibrarySectionView(*teaching, opener_);
                // searchTextChanged reaches only sections that exist, so one made later has to be
                // given the present text here.
                guides_->setSearchText(searchText());
                return libraryScrolled(guides_, stack_);
            }
            break;
        case CodexLibrarySection::clues:
            if (auto* teaching = model_.teachingLibraryModel()) {
                // The clue list scrolls itself, so only the rows in sight are painted.
                clues_ = new ClueLibrarySectionView(*teaching, opener_, stack_);
                clues_->setSearchText(searchText());
                return clues_;
            }
            break;
        case CodexLibrarySection::slayer:
            if (auto* teaching = model_.teachingLibraryModel()) {
                return libraryScrolled(new SlayerAdvisorSectionView(*teaching, opener_), stack_);
            }
            break;
    }
    // setSection keeps this page in the section's slot, so the section is not tried again while
    // this view lives.
    return libraryEmptyState("Section unavailable", "This section is not available here.", "books.vertical", stack_);
}

// The single way to change section, used by the picker, by requests and at construction.
void CodexLibraryView::setSection(CodexLibrarySection section) {
    section_ = section;
    picker_->setCurrent(static_cast<int>(section));
    if (searchField_ != nullptr) {
        searchField_->setPlaceholderText(toQString(std::string(CodexLibrarySections::searchPrompt(section))));
    }
    // A reference, so the page made below is stored in the array and reused on the next visit.
    auto& slot = sections_[static_cast<std::size_t>(section)];
    if (slot == nullptr) {
        slot = makeSection(section);
        stack_->addWidget(slot);
    }
    // Text typed while another section was showing left the grids unfiltered and the content
    // search unasked; both catch up here.
    if (gridsStale_ && (section == CodexLibrarySection::items || section == CodexLibrarySection::bosses)) {
        refreshGrids();
        startSearch();
    }
    showSectionContent();
}

void CodexLibraryView::showSectionContent() {
    // A section chosen during loading is remembered in section_ and appears when a later refresh
    // finds the loading over.
    stack_->setCurrentWidget(model_.isBootstrapping() ? loading_ : sections_[static_cast<std::size_t>(section_)]);
}

// Cards come before grids: setCards shows the whole catalogue again, and refreshGrids then applies
// the filter.
void CodexLibraryView::refresh() {
    refreshHeader();
    refreshBanners();
    refreshCards();
    refreshGrids();
    showSectionContent();
}

void CodexLibraryView::refreshHeader() {
    auto* box = headerBadgeSlot_->layout();
    while (QLayoutItem* item = box->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    // Without a generation time the slot stays empty.
    if (const auto generated = model_.contentGeneratedAt()) {
        auto* badge = new FreshnessBadge(FreshnessState::bundled, *generated, headerBadgeSlot_);
        badge->setObjectName(QStringLiteral("codex-freshness"));
        box->addWidget(badge);
    }
}

void CodexLibraryView::refreshBanners() {
    // The members are reset through pointers to them, so a removed banner is not touched again.
    // Deletion is deferred because this can run from a click on the banner being removed.
    for (QWidget** banner : {&launchBanner_, &issueBanner_}) {
        if (*banner != nullptr) {
            (*banner)->hide();
            (*banner)->deleteLater();
            *banner = nullptr;
        }
    }
    if (const auto issue = model_.launchIssue()) {
        launchBanner_ = new OrvaneWarningBanner(QString::fromUtf8(CodexLibraryContent::unavailableTitle),
                                                toQString(*issue), false, this);
        launchBanner_->setObjectName(QStringLiteral("codex-launch-issue"));
        bannerSlot_->addWidget(launchBanner_);
    }
    // A failed write, else the note on a change kept for review; only on the
    // page where the player made the change.
    const auto failure = toggledHere_ ? model_.companionIssue() : std::nullopt;
    // A failure takes precedence over a notice, and with toggledHere_ false neither is shown.
    const auto note = failure ? failure : (toggledHere_ ? model_.completionNotice() : std::nullopt);
    if (note) {
        auto* banner = new OrvaneWarningBanner(
            failure ? QStringLiteral("Completion not saved") : QStringLiteral("Waiting for review"), toQString(*note),
            true, this);
        banner->setObjectName(QStringLiteral("codex-companion-issue"));
        connect(banner, &OrvaneWarningBanner::dismissRequested, this, [this] {
            // Dismissing clears only this page's flag, not the model's issue, so the banner stays
            // away until the next toggle made here.
            toggledHere_ = false;
            refreshBanners();
        });
        // Inserted at the front, so it stands above the launch banner.
        bannerSlot_->insertWidget(0, banner);
        issueBanner_ = banner;
    }
}

// Serves both a keystroke and a search answer. The flag is set first and cleared by refreshGrids;
// when no grid is showing it stays set, and setSection acts on it later.
void CodexLibraryView::refreshGridsIfShown() {
    // The grids follow the text only while one is on show; the other
    // sections' keystrokes never filter fifteen thousand items.
    gridsStale_ = true;
    if (section_ == CodexLibrarySection::items || section_ == CodexLibrarySection::bosses) {
        refreshGrids();
    }
}

void CodexLibraryView::refreshCards() {
    // The cards are made once per catalogue (and kept by the window); a search only picks rows.
    const auto& items = cards_->items(model_.items());
    // An equal generation means the grid already holds these cards, so copying them and resetting
    // the model is skipped. The counts kept below serve as the cheap check in refreshGrids.
    if (items.generation != itemCardsShown_) {
        itemGrid_->cards()->setCards(items.cards);
        itemCardsShown_ = items.generation;
        itemCardCount_ = items.cards.size();
    }
    const auto& bosses = cards_->bosses(model_.bosses());
    if (bosses.generation != bossCardsShown_) {
        bossGrid_->cards()->setCards(bosses.cards);
        bossCardsShown_ = bosses.generation;
        bossCardCount_ = bosses.cards.size();
    }
}

void CodexLibraryView::refreshGrids() {
    gridsStale_ = false;
    // The catalogue changes only with the model, whose change makes the cards
    // again first; a keystroke compares nothing but the counts.
    if (model_.items().size() != itemCardCount_ || model_.bosses().size() != bossCardCount_) {
        // Rows are positions in the model's list and the grid looks them up without a bounds
        // check, so a catalogue of another size needs its cards in place before setRows.
        refreshCards();
    }
    const std::string text = searchText().toStdString();
    // The same positions go to the member and to the grid, which keeps a clicked row and the
    // opened item in step.
    itemRows_ = CodexLibraryContent::filteredItemRows(model_.items(), cards_->itemIndex(), text, hits_);
    itemGrid_->cards()->setRows(itemRows_);
    bossRows_ = CodexLibraryContent::filteredBossRows(model_.bosses(), text, hits_);
    bossGrid_->cards()->setRows(bossRows_);

    // A filter that keeps nothing swaps the grid for its empty state.
    itemGrid_->setVisible(!itemRows_.empty());
    itemsEmpty_->setVisible(itemRows_.empty());
    bossGrid_->setVisible(!bossRows_.empty());
    bossesEmpty_->setVisible(bossRows_.empty());
}

// Returns copies in grid order. The positions belong to the catalogue that was last filtered.
std::vector<GameItem> CodexLibraryView::shownItems() const {
    std::vector<GameItem> shown;
    for (const std::size_t row : itemRows_) {
        shown.push_back(model_.items()[row]);
    }
    return shown;
}

std::vector<GameBoss> CodexLibraryView::shownBosses() const {
    std::vector<GameBoss> shown;
    for (const std::size_t row : bossRows_) {
        shown.push_back(model_.bosses()[row]);
    }
    return shown;
}

void CodexLibraryView::searchTextChanged() {
    // Until the new search answers, the grids keep filtering by the last hits.
    refreshGridsIfShown();
    // Null until the section has been made.
    if (guides_ != nullptr) {
        guides_->setSearchText(searchText());
    }
    if (clues_ != nullptr) {
        clues_->setSearchText(searchText());
    }
    // The content search feeds only the grids: another section's keystroke
    // leaves it for when a grid shows again.
    if (section_ == CodexLibrarySection::items || section_ == CodexLibrarySection::bosses) {
        startSearch();
    } else {
        gridsStale_ = true;
    }
}

// Each search takes the next number, and only the answer to the latest is accepted. If typing
// starts searches 7 and 8 and 7 answers last, its hits are dropped. The guard covers an answer
// that comes after the page is gone.
void CodexLibraryView::startSearch() {
    const std::uint64_t generation = ++searchGeneration_;
    QPointer<CodexLibraryView> guard(this);
    startDetached(
        runLibrarySearch(model_, searchText().toStdString(), [guard, generation](std::vector<GameSearchResult> hits) {
            if (guard) {
                guard->searchFinished(generation, std::move(hits));
            }
        }));
}

void CodexLibraryView::searchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits) {
    // A slower search for an older text never filters the newer one's grids.
    if (generation != searchGeneration_) {
        return;
    }
    hits_ = std::move(hits);
    answeredGeneration_ = generation;
    // The second filter pass, now with hits that belong to the latest search.
    refreshGridsIfShown();
}

void CodexLibraryView::handleRequest() {
    auto& published = model_.requestedCodexEntity();
    // A copy, so it survives the clearing of the published value below.
    const auto request = published.get();
    if (!request) {
        return;
    }
    // Cleared once handled, so the next page does not handle it again and
    // the same request can be made twice.
    published.set(std::nullopt);
    const auto effect = CodexLibraryContent::effectOf(*request);
    if (!effect) {
        return;
    }
    // The section is set first because setText triggers searchTextChanged, which reads section_ to
    // decide whether the grids and the content search follow the text.
    setSection(effect->section);
    if (searchField_ != nullptr) {
        searchField_->setText(toQString(effect->searchText));
    }
}

// One sheet at a time, of either kind. The sheet copies the item, so the reference need not
// outlive this call. Its parent is the top-level window, which makes the modality cover the whole
// window.
void CodexLibraryView::openItem(const GameItem& item) {
    if (itemSheet_ != nullptr || bossSheet_ != nullptr) {
        return;
    }
    auto* sheet = new CodexItemDetailSheet(model_, item, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    itemSheet_ = sheet;
    // Returns at once, without an event loop of its own; the sheet deletes itself when closed.
    sheet->open();
}

void CodexLibraryView::openBoss(const GameBoss& boss) {
    if (itemSheet_ != nullptr || bossSheet_ != nullptr) {
        return;
    }
    // Unlike the item sheet, this one also needs the lessons and the link opener the page was
    // given.
    auto* sheet = new CodexBossDetailSheet(model_, boss, lessons_, opener_, window());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    bossSheet_ = sheet;
    sheet->open();
}

}  // namespace orvane
