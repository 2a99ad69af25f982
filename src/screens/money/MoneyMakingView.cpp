/*
 * Builds the money-making page once and then keeps it in step with the model. The filter controls
 * copy filters_, change one field and hand the copy to setFilters, which calls refresh; a change
 * in the model and showing the page lead there too. refresh writes the filters back to the
 * controls, asks the model for the ranked methods and gives them to the grid. The grid reports
 * clicks as row numbers into ranked_, so the two must be updated together. While the profile is an
 * ironman one, the check box is held on and disabled.
 */
#include "screens/money/MoneyMakingView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "features/money/MoneyMakingPageText.h"
#include "features/money/MoneyMakingRanker.h"
#include "features/money/MoneyMakingToolModel.h"
#include "records/money/MoneyMethodDerivedValues.h"
#include "screens/money/MoneyMethodGridView.h"
#include "screens/money/MoneyMethodDetailSheet.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {
namespace {

constexpr int kMoneyColumnWidth = 1100;
// The order is that of the dropdown, whose entries after "All" are found here by index minus one.
constexpr MoneyMethodIntensity kMoneyIntensities[] = {MoneyMethodIntensity::afk, MoneyMethodIntensity::low,
                                                      MoneyMethodIntensity::high};
// Entries match the sort dropdown by index. A new mode also needs the upper limit of the clamp in
// the sort handler raised.
constexpr MoneyMethodSortMode kMoneySortModes[] = {MoneyMethodSortMode::guide, MoneyMethodSortMode::bestForYou};

QString moneyQt(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// The load ends with the page: a page gone before it returns is not touched.
Task<void> runMoneySummaryRefresh(MoneyMakingToolModel& model) {
    auto refresh = model.refreshPersonalSummaries();
    co_await refresh;
}

}  // namespace

MoneyMakingView::MoneyMakingView(MoneyMakingToolModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("money-making"));
    const auto page = ScrollingPageColumn::fill(*this, QStringLiteral("money-making"), kMoneyColumnWidth);
    scroll_ = page.scroll;
    column_ = page.column;
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    header->addWidget(new PlainLabel(QStringLiteral("Money-making"), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* subtitle = new PlainLabel(QStringLiteral("Curated GP/hr bands ranked for your profile. Tap a method for "
                                                   "steps, live IO prices, and your history."),
                                    TextStyle::secondary, ColorToken::textSecondary);
    subtitle->setWordWrap(true);
    header->addWidget(subtitle);
    auto* badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(12);
    // A pack without a generation date is shown with the model's current time.
    badgeRow->addWidget(
        new FreshnessBadge(FreshnessState::bundled, model_.contentGeneratedAt().value_or(model_.now())));
    auto* counts = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary);
    counts->setObjectName(QStringLiteral("money-counts"));
    counts_ = counts;
    badgeRow->addWidget(counts);
    badgeRow->addStretch(1);
    header->addLayout(badgeRow);
    column->addLayout(header);

    auto* filters = new OrvanePanel(OrvaneSurfaceRole::standard);
    filters->setObjectName(QStringLiteral("money-filters"));
    filters->contentLayout()->setSpacing(12);
    // Holds the filter header in a layout of its own, so refresh can replace the header without
    // disturbing the controls below it.
    filtersDetailSlot_ = new QWidget(filters);
    new QVBoxLayout(filtersDetailSlot_);
    filtersDetailSlot_->layout()->setContentsMargins(0, 0, 0, 0);
    filters->contentLayout()->addWidget(filtersDetailSlot_);
    // A plain QBoxLayout, because its direction can change later: resizeEvent switches it between
    // a row and a column.
    controls_ = new QBoxLayout(QBoxLayout::LeftToRight);
    controls_->setSpacing(16);
    QStringList intensityLabels{QStringLiteral("All")};
    for (const auto intensity : kMoneyIntensities) {
        intensityLabels << moneyQt(label(intensity));
    }
    intensity_ = new OrvaneDropdown(QStringLiteral("Intensity"), intensityLabels, intensityLabels.front(), 190, 64);
    intensity_->setObjectName(QStringLiteral("money-filter-intensity"));
    connect(intensity_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        auto next = filters_;
        // Index 0 is "All" and a negative index means no selection; both clear the filter. Index 2
        // gives kMoneyIntensities[1], which is low.
        next.intensity = index <= 0 ? std::nullopt : std::optional(kMoneyIntensities[index - 1]);
        setFilters(next);
    });
    controls_->addWidget(intensity_, 0, Qt::AlignTop | Qt::AlignLeft);
    // Made with the pack's categories: a dropdown replaced on the first
    // refresh cost the page's first paint a walk of its focus chain.
    categories_ = MoneyMakingRanker::categories(model_.moneyMethods());
    category_ = makeCategoryDropdown();
    controls_->addWidget(category_, 0, Qt::AlignTop | Qt::AlignLeft);
    QStringList sortLabels;
    for (const auto mode : kMoneySortModes) {
        sortLabels << moneyQt(label(mode));
    }
    sort_ = new OrvaneDropdown(QStringLiteral("Sort"), sortLabels, sortLabels.front(), 160, 40);
    sort_->setObjectName(QStringLiteral("money-filter-sort"));
    connect(sort_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        auto next = filters_;
        // Clamping keeps an index of -1, for no selection, inside the array: it becomes 0, the
        // guide order.
        next.sortMode = kMoneySortModes[std::clamp(index, 0, 1)];
        setFilters(next);
    });
    controls_->addWidget(sort_, 0, Qt::AlignTop | Qt::AlignLeft);
    ironman_ = new QCheckBox(QStringLiteral("Ironman-safe only"));
    ironman_->setObjectName(QStringLiteral("money-filter-ironman"));
    ironman_->setFont(OrvaneTheme::font(TextStyle::body));
    connect(ironman_, &QCheckBox::toggled, this, [this](bool on) {
        // An ironman profile keeps the filter on whatever is clicked.
        if (model_.isIronmanProfile()) {
            // The click has already changed the box, so the controls are written again to put the
            // tick back. filters_ is left alone.
            syncControls();
            return;
        }
        auto next = filters_;
        next.ironmanOnly = on;
        setFilters(next);
    });
    // Centred on the dropdowns beside it, whose boxes are taller than a check box.
    controls_->addWidget(ironman_, 0, Qt::AlignVCenter | Qt::AlignLeft);
    controls_->addStretch(1);
    filters->contentLayout()->addLayout(controls_);
    auto* ironmanNote = new PlainLabel(QStringLiteral("Ironman profiles always hide GE-reliant methods."),
                                       TextStyle::caption, ColorToken::textSecondary);
    ironmanNote->setObjectName(QStringLiteral("money-ironman-note"));
    ironmanNote_ = ironmanNote;
    filters->contentLayout()->addWidget(ironmanNote);
    column->addWidget(filters);

    auto* sortNote = new PlainLabel(QStringLiteral("Best for you blends the guide midpoint with your median when you "
                                                   "have \u22653 matched sessions (inferred)."),
                                    TextStyle::caption, ColorToken::textSecondary);
    sortNote->setObjectName(QStringLiteral("money-sort-note"));
    sortNote->setWordWrap(true);
    sortNote_ = sortNote;
    column->addWidget(sortNote);

    EmptyStateContent empty;
    empty.title = QStringLiteral("No methods match");
    empty.message =
        QStringLiteral("Try clearing filters or rebuild the content pack if this list should not be empty.");
    empty.systemImage = QStringLiteral("banknote");
    empty.contentIconSize = 72;
    empty_ = new OrvaneEmptyState(std::move(empty));
    empty_->setObjectName(QStringLiteral("money-empty"));
    column->addWidget(empty_);

    grid_ = new MoneyMethodGridView;
    column->addWidget(grid_);
    column->addStretch(1);
    connect(grid_, &MoneyMethodGridView::methodChosen, this, [this](int row) {
        // The row is checked against the current list before it is used, so a number outside it
        // opens nothing. The sign is tested first, because a negative row cast to an unsigned type
        // would become a huge index.
        if (row >= 0 && static_cast<std::size_t>(row) < ranked_.size()) {
            openDetail(ranked_[static_cast<std::size_t>(row)]);
        }
    });
    connect(grid_, &MoneyMethodGridView::wikiRequested, this,
            [this](const QString& title, const QString& url) {
                model_.wikiPageRequest().set(WikiPageRequest{title.toStdString(), url.toStdString()});
            });

    // The profile state is recorded and the rule applied before the first refresh, which then sees
    // no change of profile and already ranks with the right filter. The grid and the controls must
    // exist by now, since refresh writes to them.
    wasIronman_ = model_.isIronmanProfile();
    applyIronmanRule();
    changed_ = model_.changed().connect([this] { refresh(); });
    refresh();
}

MoneyMakingView::~MoneyMakingView() = default;

// The single way in for changes from the controls. Equal filters return early, so a control
// reporting what is already set does not rank the methods again.
void MoneyMakingView::setFilters(MoneyMethodFilters filters) {
    if (filters == filters_) {
        return;
    }
    filters_ = std::move(filters);
    refresh();
}

// Turns the filter on and never off. After a switch from an ironman profile to another one it
// stays set, and the user can then clear it.
void MoneyMakingView::applyIronmanRule() {
    if (model_.isIronmanProfile()) {
        filters_.ironmanOnly = true;
    }
}

void MoneyMakingView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. They do not count as opening the page and start no new load.
    if (event->spontaneous()) {
        return;
    }
    applyIronmanRule();
    refresh();
    // The page is refreshed first with what the model has, and the summaries load afterwards
    // without holding it up. The task is given the model and not this widget.
    startDetached(runMoneySummaryRefresh(model_));
}

void MoneyMakingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The content width is the widget's less 32, up to the column's maximum: 800 gives 768, while
    // 1200 would give 1168 and is cut to 1100.
    const int width = std::min(this->width() - 32, kMoneyColumnWidth);
    // When the row of filters no longer fits, the same controls are stacked instead; none of them
    // is created again.
    controls_->setDirection(width >= filtersRowWidth - 32 ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    const int columns = MoneyMakingPageText::cardColumnCount(width);
    // Resizing sends many events, so the grid hears of a width only when it changes the number of
    // columns.
    if (columns != columns_) {
        columns_ = columns;
        grid_->setColumns(columns_);
    }
}

// Makes the dropdown from categories_, which must be set beforehand. Its handler looks the index
// up in the same list, so the labels and the list have to change together.
OrvaneDropdown* MoneyMakingView::makeCategoryDropdown() {
    QStringList labels{QStringLiteral("All")};
    for (const auto& category : categories_) {
        labels << QString::fromStdString(MoneyMakingPageText::categoryLabel(category));
    }
    auto* dropdown = new OrvaneDropdown(QStringLiteral("Category"), labels, QStringLiteral("All"), 210, 64);
    dropdown->setObjectName(QStringLiteral("money-filter-category"));
    connect(dropdown, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        auto next = filters_;
        // Index 0, a negative one and one past the list mean no category. With two categories,
        // index 2 gives categories_[1], and index 3 clears the filter.
        next.category = index <= 0 || static_cast<std::size_t>(index) > categories_.size()
                            ? std::nullopt
                            : std::optional(categories_[static_cast<std::size_t>(index) - 1]);
        setFilters(next);
    });
    return dropdown;
}

// Replaces the dropdown only if the categories differ, so an ordinary refresh keeps the widget
// along with its focus.
void MoneyMakingView::rebuildCategoryOptions(const std::vector<std::string>& categories) {
    if (categories == categories_ && category_ != nullptr) {
        return;
    }
    categories_ = categories;
    auto* replacement = makeCategoryDropdown();
    controls_->replaceWidget(category_, replacement);
    // The old dropdown leaves the page at once but is deleted later, from the event loop. A
    // refresh can be running inside that dropdown's own signal, where deleting it directly would
    // destroy the sender.
    category_->hide();
    category_->setParent(nullptr);
    category_->deleteLater();
    category_ = replacement;
}

// Writes filters_ and the profile into the controls, so they show the state in force even if it
// was changed elsewhere.
void MoneyMakingView::syncControls() {
    const bool ironman = model_.isIronmanProfile();
    intensity_->setSelection(filters_.intensity ? moneyQt(label(*filters_.intensity)) : QStringLiteral("All"));
    // Selections are set by text, so this label must be formed in the same way as the entries in
    // makeCategoryDropdown.
    category_->setSelection(filters_.category
                                ? QString::fromStdString(MoneyMakingPageText::categoryLabel(*filters_.category))
                                : QStringLiteral("All"));
    sort_->setSelection(moneyQt(label(filters_.sortMode)));
    {
        // Without the blocker, setChecked would emit toggled and run the click handler, which for
        // an ironman profile calls this method again.
        const QSignalBlocker block(ironman_);
        ironman_->setChecked(filters_.ironmanOnly || ironman);
    }
    ironman_->setEnabled(!ironman);
    ironmanNote_->setVisible(ironman);
    sortNote_->setVisible(filters_.sortMode == MoneyMethodSortMode::bestForYou);
}

// Brings the page in line with the model. The order matters: the ironman rule comes before the
// ranking that uses the filters, and the category dropdown is renewed before a selection is set on
// it.
void MoneyMakingView::refresh() {
    const bool ironman = model_.isIronmanProfile();
    // Acts on a change of profile rather than on each refresh. Going from a normal profile to an
    // ironman one sets the filter here; the way back leaves it as it was.
    if (ironman != wasIronman_) {
        wasIronman_ = ironman;
        applyIronmanRule();
    }
    const auto style = model_.recommendationStyle();
    // The header is rebuilt the first time, when no style has been recorded yet, and after that
    // only for a different style.
    if (!shownStyle_ || *shownStyle_ != style) {
        shownStyle_ = style;
        auto* detailLayout = filtersDetailSlot_->layout();
        // takeAt hands the item to the caller but does not delete the widget in it, so both are
        // deleted. The loop ends when takeAt returns null.
        while (auto* item = detailLayout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        detailLayout->addWidget(new OrvaneSectionHeader(QStringLiteral("Filters"), moneyQt(label(style))));
    }
    rebuildCategoryOptions(MoneyMakingRanker::categories(model_.moneyMethods()));
    syncControls();

    auto ranked = model_.rankedMoneyMethods(filters_);
    // The count line and both visibility calls read the new list here, before it is moved into
    // ranked_ below.
    counts_->setText(QString::fromStdString(
        MoneyMakingPageText::countsLine(MoneyMakingPageText::eligibleCount(ranked), ranked.size())));
    empty_->setVisible(ranked.empty());
    grid_->setVisible(!ranked.empty());
    // An equal list is not sent again, which spares the grid a rebuild. The flag lets the first
    // list through even when it is empty and so equal to the initial ranked_.
    if (!rankedShown_ || ranked != ranked_) {
        ranked_ = std::move(ranked);
        rankedShown_ = true;
        grid_->setMethods(ranked_);
    }
}

MoneyMethodDetailSheet* MoneyMakingView::detailSheet() const { return sheet_.data(); }

void MoneyMakingView::openDetail(const RankedMoneyMethod& ranked) {
    // One sheet at a time: while one exists, choosing another method does nothing.
    if (sheet_ != nullptr) {
        return;
    }
    auto* sheet = new MoneyMethodDetailSheet(model_, ranked, this);
    // The sheet deletes itself when closed. sheet_ has to read as null from then on, or the test
    // above would keep any further sheet from opening.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet_ = sheet;
    sheet->open();
}

}  // namespace orvane
