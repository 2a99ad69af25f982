/*
 * Runs the attempts page: it listens to the tool model and to its own filters, and rebuilds the
 * part of the page a change touches. Three slots in the scrolled column are cleared and refilled
 * by refreshSurfaces, refreshBody and refreshDetail, while the header, filters and history list
 * stay in place. User choices are written to the filters, whose observers then reload, narrow or
 * select, so a choice takes one path wherever it comes from. Loads run as detached tasks that
 * report back only while the page exists. refreshBody also computes the filtered attempts that the
 * selection is checked against, so it must run before any repair of the selection.
 */
#include "screens/attempts/AttemptTrendsView.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

#include "features/attempts/AttemptTrendsModel.h"
#include "features/attempts/AttemptsToolModel.h"
#include "kit/LocalizedFormatter.h"
#include "screens/attempts/AttemptDetailView.h"
#include "screens/attempts/AttemptFiltersPanel.h"
#include "screens/attempts/AttemptHistoryList.h"
#include "screens/attempts/AttemptHistoryListModel.h"
#include "screens/attempts/AttemptSplitComparePanel.h"
#include "screens/attempts/AttemptTrendCharts.h"
#include "screens/attempts/ManualAttemptSheet.h"
#include "screens/mistakes/DeathAttemptSuggestionStack.h"
#include "screens/mistakes/DeathSignatureCard.h"
#include "screens/mistakes/WeaknessPanel.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// The follow-ups run only while the page still exists; a newer encounter
// load makes an older one's follow-up moot.
Task<void> runAttemptsEncounterLoad(AttemptsToolModel& model, std::optional<std::string> encounterSlug,
                                    QPointer<AttemptTrendsView> view, std::uint64_t generation,
                                    std::function<void(std::uint64_t)> finished) {
    // The task is held in a local so that it stays alive across the await. The model is held by
    // reference and must outlive the load.
    auto load = model.loadTrends(std::move(encounterSlug));
    co_await load;
    // The callback captures the bare page pointer, so this check has to come after the await and
    // before the call: the page may have been destroyed in between.
    if (view) {
        finished(generation);
    }
}

// Needs no follow-up call: the loaded detail reaches the page through the observer of
// selectedAttemptDetail.
Task<void> runAttemptsDetailLoad(AttemptsToolModel& model, std::string id) {
    auto load = model.loadAttemptDetail(std::move(id));
    co_await load;
}

// Runs to its end even when the page goes away; only the page's own state
// waits for it.
Task<void> runAttemptsDeathLogging(AttemptsToolModel& model, DeathAttemptSuggestion suggestion,
                                   std::optional<std::string> encounterSlug, QPointer<AttemptTrendsView> view,
                                   std::function<void(const std::optional<std::string>&)> finished) {
    // The suggestion and the slug are parameters by value, so the coroutine owns copies, and
    // rebuilding the chips while it waits cannot take them away.
    auto accept = model.acceptDeathAttemptSuggestion(std::move(suggestion), std::move(encounterSlug));
    const auto attempt = co_await accept;
    if (view) {
        // No attempt is passed on as an empty id; the callback still has to run then, to end the
        // page's logging state.
        finished(attempt ? std::optional<std::string>(attempt->id) : std::nullopt);
    }
}

// Adds an empty container to the page and returns its layout. Callers reach the container through
// the layout's parentWidget(), to parent new content to it or to hide it whole; a hidden one takes
// neither room nor spacing in the column.
QVBoxLayout* attemptsSlot(QVBoxLayout& page, QWidget* parent) {
    auto* slot = new QWidget(parent);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(16);
    page.addWidget(slot);
    return layout;
}

}  // namespace

// Builds the fixed frame, connects the observers, then fills the slots from whatever the model
// already holds. No load starts here; that waits for the first show.
AttemptTrendsView::AttemptTrendsView(AttemptsToolModel& model, QWidget* parent)
    : QWidget(parent), model_(model), filters_(model.trends().encounterCatalog()) {
    setObjectName(QStringLiteral("attempt-trends"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("attempt-trends-scroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    // The page is kept to the viewport's width, and horizontal scrolling is off, so content has to
    // fold or wrap when the window narrows. A child with a large least width would be cut off
    // instead.
    scroll_->setWidgetResizable(true);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    outer->addWidget(scroll_);
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    auto* page = new QWidget;
    page->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    scroll_->setWidget(page);

    // Header: the button beside the titles while both fit, else under them.
    auto* header = new FoldingRow(12, 12, page);
    header->setObjectName(QStringLiteral("attempt-trends-header"));
    auto* titles = new QWidget(header);
    auto* titleLines = new QVBoxLayout(titles);
    titleLines->setContentsMargins(0, 0, 0, 0);
    titleLines->setSpacing(4);
    titleLines->addWidget(
        new PlainLabel(QStringLiteral("Attempt trends"), TextStyle::screenTitle, ColorToken::textPrimary));
    summary_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::textSecondary);
    summary_->setObjectName(QStringLiteral("attempt-trends-summary"));
    summary_->setWordWrap(true);
    titleLines->addWidget(summary_);
    header->addWidget(titles, 1);
    logAttempt_ = new OrvaneButton(QStringLiteral("Log attempt"), OrvaneButtonRole::primary, true);
    logAttempt_->setObjectName(QStringLiteral("attempt-trends-log-attempt"));
    header->addWidget(logAttempt_, 0, Qt::AlignTop);
    column->addWidget(header);

    filtersPanel_ = new AttemptFiltersPanel(filters_);
    column->addWidget(filtersPanel_);
    surfaces_ = attemptsSlot(*column, page);
    body_ = attemptsSlot(*column, page);

    // The list's rows come from refreshBody and its highlighted run from selectionChanged; the
    // list widget itself is never rebuilt with the body.
    historyModel_ = new AttemptHistoryListModel(filters_, this);
    historyBlock_ = new QWidget(page);
    historyBlock_->setObjectName(QStringLiteral("attempt-history-block"));
    auto* historyLayout = new QVBoxLayout(historyBlock_);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    historyLayout->setSpacing(8);
    historyLayout->addWidget(new OrvaneSectionHeader(QStringLiteral("Attempt history"),
                                                     QStringLiteral("Select a run for its timeline and death moment")));
    history_ = new AttemptHistoryList(*historyModel_);
    // Only the filter is written here; the observer of selectedAttemptID updates the highlight and
    // loads the detail, just as it does for a newly logged attempt.
    history_->onChoose = [this](const std::string& id) { filters_.selectedAttemptID.setIfChanged(id); };
    historyLayout->addWidget(history_);
    column->addWidget(historyBlock_);
    historyBlock_->hide();

    detailSlot_ = attemptsSlot(*column, page);
    column->addStretch(1);

    connect(logAttempt_, &QAbstractButton::clicked, this, [this] { openManualEntry(); });

    AttemptTrendsModel& trends = model_.trends();
    // refreshBody comes first because it recomputes content_.filtered, which the selection is then
    // checked against. While the page's own load runs, the check is left to encounterLoadFinished.
    connections_.push_back(trends.attempts.observe([this](const auto&) {
        refreshBody();
        // A reload the page did not start (the store changed) may overtake
        // the page's own, which then ends on the old list: the selection
        // follows the list that lands after it.
        if (!loading_) {
            filters_.refreshSelectedAttempt(content_.filtered);
        }
    }));
    connections_.push_back(trends.attemptDetails.observe([this](const auto&) { refreshBody(); }));
    connections_.push_back(trends.attemptsIssue.observe([this](const auto&) { refreshBody(); }));
    connections_.push_back(trends.deathAttemptSuggestions.observe([this](const auto&) { refreshSurfaces(); }));
    connections_.push_back(trends.weaknessProfile.observe([this](const auto&) { refreshSurfaces(); }));
    connections_.push_back(trends.deathSignature.observe([this](const auto&) { refreshSurfaces(); }));
    connections_.push_back(trends.selectedAttemptDetail.observe([this](const auto&) { refreshDetail(); }));
    // Another encounter needs other data, so this starts a load; the selection is repaired when
    // that load ends.
    connections_.push_back(filters_.selectedEncounterSlug.observe([this](const auto&) { startEncounterLoad(); }));
    // Outcome and range narrow what is loaded: nothing reloads, the selection is repaired.
    const auto narrowed = [this](const auto&) {
        refreshBody();
        filters_.refreshSelectedAttempt(content_.filtered);
    };
    connections_.push_back(filters_.selectedOutcome.observe(narrowed));
    connections_.push_back(filters_.selectedDateRange.observe(narrowed));
    connections_.push_back(filters_.selectedAttemptID.observe([this](const auto&) { selectionChanged(); }));

    // First fill, so that the page has its summary, body and slot visibility settled before any
    // observer fires.
    refreshBody();
    refreshSurfaces();
    refreshDetail();
}

AttemptTrendsView::~AttemptTrendsView() = default;

// A widget can be shown many times, for instance when the user switches back to the page; start()
// lets only the first one load.
void AttemptTrendsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    start();
}

void AttemptTrendsView::start() {
    if (started_) {
        return;
    }
    started_ = true;
    startEncounterLoad();
}

// Sets started_ as well, so an encounter chosen before the page is first shown is not loaded a
// second time by showEvent.
void AttemptTrendsView::startEncounterLoad() {
    started_ = true;
    loading_ = true;
    // Numbers the loads so that a late one can be told from the current one. If load 1 is still
    // running when the encounter changes, load 2 begins; when 1 ends, 1 is not equal to 2 and its
    // follow-up is dropped.
    const std::uint64_t generation = ++encounterLoadGeneration_;
    startDetached(runAttemptsEncounterLoad(model_, filters_.selectedEncounterSlug(), QPointer<AttemptTrendsView>(this),
                                           generation,
                                           [this](std::uint64_t finished) { encounterLoadFinished(finished); }));
}

// A superseded load returns before touching loading_, which therefore stays true until the newest
// load ends.
void AttemptTrendsView::encounterLoadFinished(std::uint64_t generation) {
    if (generation != encounterLoadGeneration_) {
        return;
    }
    loading_ = false;
    // Rebuilds even if no observer fired during the load, and brings content_.filtered up to date
    // for the repair on the next line.
    refreshBody();
    filters_.refreshSelectedAttempt(content_.filtered);
}

// refreshDetail runs before the load so that the previous run's detail disappears at once instead
// of standing under the new selection. When the selection has been cleared, the detail closes and
// nothing is loaded.
void AttemptTrendsView::selectionChanged() {
    historyModel_->setSelectedID(filters_.selectedAttemptID());
    refreshDetail();
    if (const auto& id = filters_.selectedAttemptID()) {
        ++detailLoadGeneration_;
        startDetached(runAttemptsDetailLoad(model_, *id));
    }
}

void AttemptTrendsView::clearLayout(QVBoxLayout& layout) {
    // takeAt() hands over the layout item, and returns null once the layout is empty, which ends
    // the loop. Deleting the item does not delete its widget, so the two are disposed of
    // separately.
    while (QLayoutItem* item = layout.takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Out of the page at once; deleted later, since a chip's own click may have asked for this.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

// Recomputes the page content from the filters and the model, then rebuilds the body from that one
// result, so the summary, charts and history list agree with each other. The old widgets go each
// time, along with any state they held.
void AttemptTrendsView::refreshBody() {
    const AttemptTrendsModel& trends = model_.trends();
    content_ = AttemptsPageContent::make(filters_, trends.attempts(), trends.attemptDetails(), trends.attemptsIssue(),
                                         model_.now());
    summary_->setText(toQString(content_.summary.sentence));
    clearLayout(*body_);
    QWidget* host = body_->parentWidget();
    switch (content_.body) {
        // The message is read without a check, so this relies on the content choosing this case
        // only when an issue is present.
        case AttemptsPageContent::Body::issue: {
            auto* banner = new OrvaneWarningBanner(QStringLiteral("Attempt history unavailable"),
                                                   toQString(*content_.issue), false, host);
            banner->setObjectName(QStringLiteral("attempt-trends-issue"));
            body_->addWidget(banner);
            break;
        }
        // Both cases share one widget; the title and message tell an empty history from filters
        // that match nothing.
        case AttemptsPageContent::Body::noAttempts:
        case AttemptsPageContent::Body::noMatches: {
            EmptyStateContent empty{toQString(AttemptsPageContent::emptyTitle(content_.body)),
                                    toQString(AttemptsPageContent::emptyMessage(content_.body)),
                                    QStringLiteral("waveform.path.ecg")};
            empty.contentIconSize = 72;
            auto* state = new OrvaneEmptyState(empty, host);
            state->setObjectName(QStringLiteral("attempt-trends-empty"));
            body_->addWidget(state);
            break;
        }
        case AttemptsPageContent::Body::history: {
            body_->addWidget(new AttemptTrendCharts(content_.trends, content_.personalBestWave,
                                                    content_.includesManualAttempts, host));
            // The comparison is optional and simply left out when there is none. An empty rsn is
            // passed as no value, so the panel does not have to treat an empty string as a special
            // case.
            if (content_.comparison) {
                const std::string rsn = model_.rsn();
                body_->addWidget(new AttemptSplitComparePanel(*content_.comparison, content_.comparisonTitle,
                                                              content_.summary,
                                                              rsn.empty() ? std::nullopt : std::optional(rsn), host));
            }
            break;
        }
    }
    const bool listed = content_.body == AttemptsPageContent::Body::history;
    // When the body shows something else, the list is emptied as well as hidden, so no rows from
    // an earlier state are kept.
    historyModel_->setAttempts(listed ? content_.filtered : std::vector<CombatAttempt>{});
    historyBlock_->setVisible(listed);
}

// Rebuilds up to three blocks in a fixed order: suggestion chips, weakness panel, death signature.
// Each is added only when the model has something for it.
void AttemptTrendsView::refreshSurfaces() {
    clearLayout(*surfaces_);
    const AttemptTrendsModel& trends = model_.trends();
    QWidget* host = surfaces_->parentWidget();
    if (!trends.deathAttemptSuggestions().empty()) {
        auto* chips = new QWidget(host);
        chips->setObjectName(QStringLiteral("attempt-trends-suggestions"));
        auto* chipLayout = new QVBoxLayout(chips);
        chipLayout->setContentsMargins(0, 0, 0, 0);
        chipLayout->setSpacing(8);
        // Passing the id of the event being logged lets the new chips reflect it, which is why
        // logDeath and deathLogged change the id before they refresh.
        DeathAttemptSuggestionStack::addChips(
            *chipLayout, trends.deathAttemptSuggestions(), loggingDeathEventID_,
            [this](const DeathAttemptSuggestion& suggestion) { logDeath(suggestion); }, formatter_);
        surfaces_->addWidget(chips);
    }
    if (AttemptFilters::showsWeaknessPanel(trends.weaknessProfile())) {
        auto* panel = new WeaknessPanel(
            trends.weaknessProfile(), AttemptFilters::availableDrillSlugs(model_.drillScenarios()),
            [this](const std::string& slug) { practise(slug); }, host);
        panel->setObjectName(QStringLiteral("attempt-trends-weakness"));
        surfaces_->addWidget(panel);
    }
    if (trends.deathSignature().kind != DeathSignatureReport::Kind::hidden) {
        auto* card = new DeathSignatureCard(trends.deathSignature(), host);
        card->setObjectName(QStringLiteral("attempt-trends-death-signature"));
        surfaces_->addWidget(card);
    }
    // clearLayout empties the layout at once, although the widgets are deleted later, so the count
    // covers only what was just added. Hiding the empty slot avoids a double gap in the column.
    surfaces_->parentWidget()->setVisible(surfaces_->count() > 0);
}

void AttemptTrendsView::refreshDetail() {
    const auto& detail = model_.trends().selectedAttemptDetail();
    const auto& selected = filters_.selectedAttemptID();
    // The model may still hold the detail of the run selected before. With "b" selected and "a"
    // loaded, the ids differ and the slot stays hidden until the detail of "b" arrives.
    const bool matches = detail && selected && detail->attempt.id == *selected;
    clearLayout(*detailSlot_);
    // clearLayout has just scheduled the old view for deletion, so the pointer must not outlive
    // this call.
    detail_ = nullptr;
    if (matches) {
        detail_ = new AttemptDetailView(*detail, detailSlot_->parentWidget());
        detailSlot_->addWidget(detail_);
    }
    detailSlot_->parentWidget()->setVisible(detail_ != nullptr);
}

// Null when no sheet is open, since the cast passes a null pointer through.
ManualAttemptSheet* AttemptTrendsView::manualSheet() const { return qobject_cast<ManualAttemptSheet*>(sheet_); }

// Allows one sheet at a time: a second click while one is open does nothing.
void AttemptTrendsView::openManualEntry() {
    if (sheet_ != nullptr) {
        return;
    }
    // The callback selects the attempt it is given, so the new run's detail opens through the same
    // observer as a click in the history.
    auto* sheet = new ManualAttemptSheet(
        model_, filters_.selectedEncounterSlug(),
        [this](const CombatAttempt& attempt) { filters_.selectedAttemptID.setIfChanged(attempt.id); }, this);
    // The sheet deletes itself on closing, so sheet_ has to be cleared by the finished signal;
    // otherwise it would dangle and block the next opening. open() returns without waiting for the
    // dialog, which is why the clearing cannot simply follow it.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet_ = sheet;
    connect(sheet, &QDialog::finished, this, [this] { sheet_ = nullptr; });
    sheet->open();
}

void AttemptTrendsView::logDeath(const DeathAttemptSuggestion& suggestion) {
    // Set before the refresh, so the chips are redrawn with this event marked before the task
    // starts.
    loggingDeathEventID_ = suggestion.deathEventID;
    refreshSurfaces();
    startDetached(
        runAttemptsDeathLogging(model_, suggestion, filters_.selectedEncounterSlug(), QPointer<AttemptTrendsView>(this),
                                [this](const std::optional<std::string>& attemptID) { deathLogged(attemptID); }));
}

// An empty id means no attempt came of it, so the selection stays as it was. The logging mark is
// cleared in both cases; otherwise the chip would stay marked after a failed try.
void AttemptTrendsView::deathLogged(const std::optional<std::string>& attemptID) {
    if (attemptID) {
        filters_.selectedAttemptID.setIfChanged(*attemptID);
    }
    loggingDeathEventID_.reset();
    refreshSurfaces();
}

void AttemptTrendsView::practise(const std::string&) { model_.showPracticeTool(); }

}  // namespace orvane
