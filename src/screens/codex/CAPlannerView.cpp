/*
 * Builds the planner page once and then keeps it in step with the screen model. Any change to the
 * model or its filters leads to refresh, which makes a complete new content value, compares it
 * with the last one and rebuilds only the sections that differ. User input goes the other way: the
 * search field, dropdowns and check boxes only set values or start work on the model, and the page
 * follows through the observers. Searches run detached and carry a generation number, so only the
 * answer to the latest one is applied.
 */
#include "screens/codex/CAPlannerView.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>

#include <functional>

#include "features/codex/CAPlannerScreenModel.h"
#include "screens/codex/CAPlannerTaskDelegate.h"
#include "screens/codex/CAPlannerTaskListModel.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The text and the callback are taken by value, so they live in the coroutine's frame across the
// suspension. The model is held by reference and must outlive the search; the view need not, as
// its callback checks for that.
Task<void> runPlannerSearch(CAPlannerScreenModel& model, std::string text,
                            std::function<void(std::vector<GameSearchResult>)> finished) {
    auto search = model.searchContent(std::move(text), CAPlannerScreenContent::searchLimit);
    auto hits = co_await search;
    finished(std::move(hits));
}

// Empties a layout for rebuilding. takeAt passes ownership of the item to the caller, and deleting
// the item leaves its widget alive, so the two are disposed of separately. The widget goes through
// deleteLater because the rebuild can start from its own signal: choosing in a dropdown sets a
// filter, which can lead to refreshFilters replacing that same dropdown.
void clearPlannerLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Rows wait for deletion; their names must not answer lookups meanwhile.
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        }
        delete item;
    }
}

// Installs the layout on the widget, which then owns it. The hosts made this way are later
// refilled through their layout().
QVBoxLayout* plannerColumn(QWidget* widget, int spacing) {
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

QWidget* plannerMetric(const QString& label, const QString& value) {
    auto* metric = new QWidget;
    auto* box = plannerColumn(metric, 2);
    box->addWidget(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary));
    auto* shown = new PlainLabel(value, TextStyle::bodyEmphasis, ColorToken::textPrimary);
    shown->setWordWrap(true);
    // Caps a wrapped value at two lines with 2 pixels to spare: a line spacing of 16 gives 34.
    shown->setMaximumHeight(QFontMetrics(shown->font()).lineSpacing() * 2 + 2);
    box->addWidget(shown);
    return metric;
}

// The search field's cut-corner inset behind a frameless line edit.
class PlannerSearchBox final : public QWidget {
public:
    explicit PlannerSearchBox(QLineEdit* edit, QWidget* parent = nullptr) : QWidget(parent) {
        auto* box = new QHBoxLayout(this);
        box->setContentsMargins(8, 0, 8, 0);
        box->addWidget(edit);
        setMinimumHeight(30);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(cutCornerPath(QRectF(rect()), 5),
                         OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
    }
};

}  // namespace

// The order matters: all widgets are created first, then the observers are connected, and only
// then does refresh run, because it writes to nearly every widget made here. Hosts such as the
// points and ladder panels stay empty until that first refresh fills them.
CAPlannerView::CAPlannerView(CAPlannerScreenModel& model, bool showsScreenChrome, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("tools.caPlanner"));
    // The task list grows and shrinks with every keystroke; what sits above
    // it has not changed and is not painted again.
    setAttribute(Qt::WA_StaticContents);
    column_ = plannerColumn(this, 16);
    if (showsScreenChrome) {
        auto* header = new QWidget(this);
        auto* box = plannerColumn(header, 4);
        box->addWidget(
            new PlainLabel(toQString(CAPlannerScreenContent::title), TextStyle::screenTitle, ColorToken::textPrimary));
        auto* subtitle = new PlainLabel(toQString(CAPlannerScreenContent::subtitle), TextStyle::secondary,
                                        ColorToken::textSecondary);
        subtitle->setWordWrap(true);
        box->addWidget(subtitle);
        column_->addWidget(header);
    }
    bannerHost_ = new QWidget(this);
    plannerColumn(bannerHost_, 0);
    bannerHost_->hide();
    column_->addWidget(bannerHost_);

    syncLine_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary, this);
    syncLine_->setObjectName(QStringLiteral("ca-planner-sync-status"));
    column_->addWidget(syncLine_);

    pointsPanel_ = new QWidget(this);
    plannerColumn(pointsPanel_, 0);
    column_->addWidget(pointsPanel_);
    ladderPanel_ = new QWidget(this);
    ladderPanel_->setObjectName(QStringLiteral("ca-planner-ladder"));
    plannerColumn(ladderPanel_, 0);
    column_->addWidget(ladderPanel_);

    whatIf_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::textSecondary, this);
    whatIf_->setObjectName(QStringLiteral("ca-planner-what-if"));
    whatIf_->setWordWrap(true);
    column_->addWidget(whatIf_);

    auto* filters = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    filtersLayout_ = filters->contentLayout();
    filtersLayout_->setSpacing(12);
    filtersHeader_ = new QWidget(filters);
    plannerColumn(filtersHeader_, 0);
    filtersLayout_->addWidget(filtersHeader_);
    search_ = new QLineEdit(filters);
    search_->setObjectName(QStringLiteral("ca-planner-search"));
    search_->setAccessibleName(QStringLiteral("ca-planner-search"));
    search_->setPlaceholderText(toQString(CAPlannerScreenContent::searchPlaceholder));
    search_->setFrame(false);
    search_->setAttribute(Qt::WA_MacShowFocusRect, false);
    search_->setText(toQString(model_.planner().searchText().get()));
    filtersLayout_->addWidget(new PlannerSearchBox(search_, filters));
    dropdownRow_ = new QWidget(filters);
    auto* row = new QHBoxLayout(dropdownRow_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    filtersLayout_->addWidget(dropdownRow_);
    column_->addWidget(filters);

    auto* tasks = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    tasksLayout_ = tasks->contentLayout();
    tasksLayout_->setSpacing(12);
    tasksHeader_ = new QWidget(tasks);
    plannerColumn(tasksHeader_, 0);
    tasksLayout_->addWidget(tasksHeader_);
    emptyTasks_ = new PlainLabel(toQString(CAPlannerScreenContent::noTasks), TextStyle::secondary,
                                 ColorToken::textSecondary, tasks);
    tasksLayout_->addWidget(emptyTasks_);
    taskModel_ = new CAPlannerTaskListModel(this);
    delegate_ = new CAPlannerTaskDelegate(this);
    list_ = new QListView(tasks);
    list_->setObjectName(QStringLiteral("ca-planner-tasks"));
    list_->setModel(taskModel_);
    list_->setItemDelegate(delegate_);
    // Headers and task rows differ in height, so the view must ask the delegate for each row's
    // size.
    list_->setUniformItemSizes(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setMouseTracking(true);
    // The host scrolls; the list shows every row and paints only those in view.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->viewport()->setAutoFillBackground(false);
    list_->setAutoFillBackground(false);
    tasksLayout_->addWidget(list_);
    column_->addWidget(tasks);
    column_->addStretch(1);

    // textEdited fires for the user's typing only, not for setText, so the observer below can
    // write the model's text into the field without sending it back again.
    connect(search_, &QLineEdit::textEdited, this,
            [this](const QString& text) { model_.planner().setSearchText(text.toStdString()); });
    connect(delegate_, &CAPlannerTaskDelegate::toggleRequested, this, &CAPlannerView::toggle);
    connect(delegate_, &CAPlannerTaskDelegate::wikiRequested, this, [this](const QString& title, const QString& url) {
        model_.wikiPageRequest().set(WikiPageRequest{title.toStdString(), url.toStdString()});
    });

    // The callbacks hold a guarded pointer, which turns null when the view is destroyed, and not a
    // bare this.
    QPointer<CAPlannerView> guard(this);
    // Takes any arguments and ignores them, so one callable serves filters of different value
    // types; refresh reads the current values from the model itself.
    const auto redraw = [guard](const auto&...) {
        if (guard) {
            guard->refresh();
        }
    };
    auto& planner = model_.planner();
    connections_.push_back(model_.changed().connect([redraw] { redraw(); }));
    connections_.push_back(planner.observeTierFilter(redraw));
    connections_.push_back(planner.observeTypeFilter(redraw));
    connections_.push_back(planner.observeBossFilter(redraw));
    connections_.push_back(planner.observeCompletedFilter(redraw));
    connections_.push_back(planner.observeFtsMatchedIDs(redraw));
    // A new search text does not redraw the page directly; it starts a search.
    connections_.push_back(planner.observeSearchText([guard](const std::string& text) {
        if (!guard) {
            return;
        }
        // The text is usually the one just typed here. Setting it again would move the cursor to
        // the end while the user edits in the middle, so the field is written only when another
        // source changed it.
        if (guard->search_->text().toStdString() != text) {
            guard->search_->setText(toQString(text));
        }
        guard->startSearch();
    }));

    refresh();
    startSearch();
}

// The connections go first, while the members are still alive. The guarded pointers turn null only
// in the base class's destruction, which comes after the members are gone, so they do not cover
// that span.
CAPlannerView::~CAPlannerView() { connections_.clear(); }

// Wraps a view with its title and subtitle in a vertical scroller. The scroll area takes ownership
// of the view, and as a resizable one it gives the view its own width, which is what lets
// fitFilters react to the window.
QWidget* CAPlannerView::inScrollArea(CAPlannerScreenModel& model, QWidget* parent) {
    auto* scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("tools.caPlanner.scroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(new CAPlannerView(model, true, scroll));
    return scroll;
}

std::vector<OrvaneDropdown*> CAPlannerView::dropdowns() const { return dropdowns_; }

void CAPlannerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitFilters(event->size().width());
}

// The page never scrolls sideways: where the four dropdowns do not fit side
// by side they stack, as the money-making filters do.
void CAPlannerView::fitFilters(int width) {
    // The constructor installs a horizontal layout here, and the base type's direction can be
    // switched later without rebuilding the row.
    auto* row = static_cast<QBoxLayout*>(dropdownRow_->layout());
    // The row's left offset is counted twice, which takes the right inset to be the same. With an
    // offset of 16, spacing of 16 and hints adding up to 868, the row needs 32 + 868 + 64 = 964,
    // so at 963 the dropdowns stack.
    int needed = 2 * dropdownRow_->mapTo(this, QPoint(0, 0)).x();
    for (const auto* dropdown : dropdowns_) {
        needed += dropdown->sizeHint().width() + row->spacing();
    }
    const auto direction = width >= needed ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (row->direction() != direction) {
        row->setDirection(direction);
    }
}

// Every start takes a new number, and earlier searches are left running. If search 5 for "a"
// answers after search 6 for "ab" has started, its number no longer matches and searchFinished
// drops it.
void CAPlannerView::startSearch() {
    const std::uint64_t generation = ++searchGeneration_;
    QPointer<CAPlannerView> guard(this);
    startDetached(runPlannerSearch(model_, model_.planner().searchText().get(),
                                   [guard, generation](std::vector<GameSearchResult> hits) {
                                       if (guard) {
                                           guard->searchFinished(generation, hits);
                                       }
                                   }));
}

void CAPlannerView::searchFinished(std::uint64_t generation, const std::vector<GameSearchResult>& hits) {
    // A slower search for an older text never filters the newer one's list.
    if (generation != searchGeneration_) {
        return;
    }
    answeredGeneration_ = generation;
    model_.planner().applySearchResults(hits);
}

void CAPlannerView::toggle(const QString& taskID) {
    // Set before the work starts, so that a refresh caused by it already finds the flag and can
    // show a resulting issue in this view. The row's check mark is not touched here; it changes
    // with the content of a later refresh.
    toggledHere_ = true;
    startDetached(model_.toggleCompleted(taskID.toStdString()));
}

// The comparisons must come before content_ is replaced, as they need the old value. The first
// call counts as a change everywhere, so that empty content still builds its panels. The filters
// and banner are updated on every call, since they also depend on state outside the compared
// fields.
void CAPlannerView::refresh() {
    auto next = CAPlannerScreenContent::make(model_.input(), model_.planner());
    const bool first = !hasContent_;
    const bool summaryChanged = first || next.metrics != content_.metrics ||
                                next.nextRewardLine != content_.nextRewardLine || next.ladder != content_.ladder ||
                                next.ladderDetail != content_.ladderDetail;
    const bool tasksChanged = first || next.groups != content_.groups || next.groupsDetail != content_.groupsDetail;
    content_ = std::move(next);
    hasContent_ = true;

    syncLine_->setText(toQString(content_.syncLine));
    syncLine_->setAccessibleName(syncLine_->text());
    whatIf_->setText(toQString(content_.whatIfLine));
    if (summaryChanged) {
        refreshSummary();
    }
    // The selections can change from the other host without new options.
    refreshFilters();
    if (tasksChanged) {
        refreshTasks();
    }
    refreshBanner();
}

// Rebuilds both panels from nothing, which is acceptable because refresh calls it only when one of
// their values differs. The old contents are hidden at once and deleted later, so old and new
// never show together.
void CAPlannerView::refreshSummary() {
    clearPlannerLayout(pointsPanel_->layout());
    auto* points = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, pointsPanel_);
    points->contentLayout()->setSpacing(12);
    auto* metrics = new QWidget(points);
    auto* row = new QHBoxLayout(metrics);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    for (const auto& metric : content_.metrics) {
        row->addWidget(plannerMetric(toQString(metric.label), toQString(metric.value)), 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    points->contentLayout()->addWidget(metrics);
    if (content_.nextRewardLine) {
        points->contentLayout()->addWidget(
            new PlainLabel(toQString(*content_.nextRewardLine), TextStyle::caption, ColorToken::textSecondary));
    }
    pointsPanel_->layout()->addWidget(points);

    clearPlannerLayout(ladderPanel_->layout());
    auto* ladder = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, ladderPanel_);
    auto* box = ladder->contentLayout();
    box->setSpacing(12);
    box->addWidget(new OrvaneSectionHeader(QStringLiteral("Reward ladder"), toQString(content_.ladderDetail)));
    if (content_.ladder.empty()) {
        box->addWidget(new PlainLabel(toQString(CAPlannerScreenContent::noThresholds), TextStyle::secondary,
                                      ColorToken::textSecondary));
    }
    for (const auto& step : content_.ladder) {
        auto* entry = new QWidget(ladder);
        auto* entryBox = plannerColumn(entry, 4);
        auto* line = new QWidget(entry);
        auto* lineBox = new QHBoxLayout(line);
        lineBox->setContentsMargins(0, 0, 0, 0);
        lineBox->setSpacing(8);
        lineBox->addWidget(new PlainLabel(toQString(step.rewardName), TextStyle::bodyEmphasis,
                                          step.reached ? ColorToken::accentMoss : ColorToken::textPrimary));
        lineBox->addStretch(1);
        auto* pointsText = new PlainLabel(toQString(step.pointsText), TextStyle::caption, ColorToken::textSecondary);
        pointsText->setFont(OrvaneTheme::tabularFiguresFont(TextStyle::caption));
        lineBox->addWidget(pointsText);
        // The button is given the same page request that a click on a task row's wiki symbol sets.
        lineBox->addWidget(new WikiOpenIconButton(model_.wikiPageRequest(), step.rewardName, step.wikiURL));
        entryBox->addWidget(line);
        entryBox->addWidget(
            new OrvaneProgressBar(step.progress, toQString(step.barLabel),
                                  step.reached ? OrvaneProgressTone::positive : OrvaneProgressTone::primary, true, 6));
        box->addWidget(entry);
    }
    ladderPanel_->layout()->addWidget(ladder);
}

// Makes one filter control. The slot number ties it to its option list and planner setter: 0 is
// tier, 1 type, 2 boss and 3 status, and the calls in refreshFilters must keep that order. When no
// option matches the selected value, the control shows "All".
OrvaneDropdown* CAPlannerView::makeDropdown(const QString& title,
                                            const std::vector<CAPlannerScreenContent::Option>& options,
                                            const std::optional<std::string>& selected, int controlWidth,
                                            int labelWidth, int slot) {
    QStringList labels;
    QString selection = QStringLiteral("All");
    for (const auto& option : options) {
        labels << toQString(option.label);
        if (option.value == selected) {
            selection = toQString(option.label);
        }
    }
    auto* dropdown = new OrvaneDropdown(title, labels, selection, controlWidth, labelWidth, dropdownRow_);
    // Only the slot is captured, and the options are looked up in content_ at the time of the
    // choice. The index fits them because refreshFilters replaces the dropdowns whenever a label
    // differs; the bounds check covers an index outside the list.
    connect(dropdown, &OrvaneDropdown::selectionChanged, this, [this, slot](int index, const QString&) {
        const auto& lists =
            std::array{&content_.tierOptions, &content_.typeOptions, &content_.bossOptions, &content_.statusOptions};
        const auto& list = *lists[static_cast<std::size_t>(slot)];
        if (index < 0 || index >= static_cast<int>(list.size())) {
            return;
        }
        // This has to be a copy. Setting a filter can run refresh before the setter returns, which
        // replaces content_ and with it the list that a reference would point into.
        const auto value = list[static_cast<std::size_t>(index)].value;
        auto& planner = model_.planner();
        switch (slot) {
            case 0:
                planner.setTierFilter(CAPlannerScreenContent::tierOf(value));
                break;
            case 1:
                planner.setTypeFilter(value);
                break;
            case 2:
                planner.setBossFilter(value);
                break;
            default:
                // A value that names no known status falls back to showing all tasks.
                planner.setCompletedFilter(CAPlannerScreenContent::statusOf(value).value_or(CACompletedFilter::all));
                break;
        }
    });
    return dropdown;
}

void CAPlannerView::refreshFilters() {
    // In place: a keystroke changes the counts, and a new header would lay
    // the whole page out again.
    if (filtersTitle_ == nullptr) {
        filtersTitle_ = new OrvaneSectionHeader(QStringLiteral("Filters"), toQString(content_.filtersDetail));
        filtersHeader_->layout()->addWidget(filtersTitle_);
    } else {
        filtersTitle_->setDetail(toQString(content_.filtersDetail));
    }

    const auto& planner = model_.planner();
    const auto tier = planner.tierFilter().get();
    const std::optional<std::string> tierValue =
        tier ? std::optional<std::string>(std::string(toString(*tier))) : std::nullopt;
    const std::optional<std::string> statusValue = std::string(toString(planner.completedFilter().get()));
    // Same order as the lists below and the slots in makeDropdown. An unset tier, type or boss is
    // an empty optional, while the status always has a text.
    const std::array<std::optional<std::string>, 4> selected{tierValue, planner.typeFilter().get(),
                                                             planner.bossFilter().get(), statusValue};
    const std::array lists{&content_.tierOptions, &content_.typeOptions, &content_.bossOptions,
                           &content_.statusOptions};
    // The controls are kept only if all four exist and their labels match exactly, order included.
    // On the first call there are none, so they are built; afterwards the usual case is a changed
    // selection, which is set in place.
    bool sameOptions = dropdowns_.size() == 4;
    for (std::size_t i = 0; sameOptions && i < 4; ++i) {
        QStringList labels;
        for (const auto& option : *lists[i]) {
            labels << toQString(option.label);
        }
        sameOptions = dropdowns_[i]->options() == labels;
    }
    if (sameOptions) {
        for (std::size_t i = 0; i < 4; ++i) {
            for (const auto& option : *lists[i]) {
                if (option.value == selected[i]) {
                    dropdowns_[i]->setSelection(toQString(option.label));
                }
            }
        }
        return;
    }
    // Clearing also takes out the trailing stretch, so it is added again below. The raw pointers
    // are dropped in the same step, because their widgets are now waiting for deletion.
    clearPlannerLayout(dropdownRow_->layout());
    dropdowns_.clear();
    auto* row = static_cast<QHBoxLayout*>(dropdownRow_->layout());
    dropdowns_.push_back(makeDropdown(QStringLiteral("Tier"), content_.tierOptions, selected[0], 140, 40, 0));
    dropdowns_.push_back(makeDropdown(QStringLiteral("Type"), content_.typeOptions, selected[1], 160, 40, 1));
    dropdowns_.push_back(makeDropdown(QStringLiteral("Boss"), content_.bossOptions, selected[2], 180, 40, 2));
    dropdowns_.push_back(makeDropdown(QStringLiteral("Status"), content_.statusOptions, selected[3], 140, 48, 3));
    for (auto* dropdown : dropdowns_) {
        row->addWidget(dropdown, 0, Qt::AlignTop);
    }
    row->addStretch(1);
    // New labels can change the size hints without the view being resized, so the direction is
    // worked out here too and not only in resizeEvent.
    fitFilters(width());
}

void CAPlannerView::refreshTasks() {
    if (tasksTitle_ == nullptr) {
        tasksTitle_ = new OrvaneSectionHeader(QStringLiteral("Tasks by boss"), toQString(content_.groupsDetail));
        tasksHeader_->layout()->addWidget(tasksTitle_);
    } else {
        tasksTitle_->setDetail(toQString(content_.groupsDetail));
    }
    const bool empty = content_.groups.empty();
    emptyTasks_->setVisible(empty);
    list_->setVisible(!empty);
    taskModel_->setGroups(content_.groups);
    // The list has no scroll bars of its own, so it must be exactly as tall as its rows. Two
    // groups with two and three tasks need 2 * 40 + 5 * 74 = 450.
    int height = 0;
    for (const auto& group : content_.groups) {
        height += CAPlannerTaskDelegate::headerHeight +
                  CAPlannerTaskDelegate::taskHeight * static_cast<int>(group.rows.size());
    }
    list_->setFixedHeight(height);
}

// Shows a problem only in a view where a task was toggled, so a second view on the same model
// stays quiet. The companion issue takes precedence, and the completion notice is asked for only
// when there is none.
void CAPlannerView::refreshBanner() {
    auto issue = toggledHere_ ? model_.companionIssue() : std::nullopt;
    if (!issue && toggledHere_) {
        issue = model_.completionNotice();
    }
    // The old banner is always replaced, even by the same text. It is deleted later and not at
    // once, because its own dismiss signal can be what called this method.
    if (banner_ != nullptr) {
        banner_->hide();
        banner_->deleteLater();
        banner_ = nullptr;
    }
    bannerHost_->setVisible(issue.has_value());
    if (!issue) {
        return;
    }
    auto* banner = new OrvaneWarningBanner(QStringLiteral("Combat achievements"), toQString(*issue), true, bannerHost_);
    banner->setObjectName(QStringLiteral("ca-planner-issue"));
    connect(banner, &OrvaneWarningBanner::dismissRequested, this, [this] {
        // Dismissing clears this view's flag and leaves the model's issue as it is. The banner
        // stays away until the next toggle made here.
        toggledHere_ = false;
        refreshBanner();
    });
    bannerHost_->layout()->addWidget(banner);
    banner_ = banner;
}

}  // namespace orvane
