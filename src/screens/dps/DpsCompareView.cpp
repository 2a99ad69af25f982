/*
 * Shows lanes side by side against one target, with each lane's scores and its difference to lane
 * A. The presenter holds the lanes, the target and the focused lane, while each column's input
 * stack edits a copy. Edits, toolbar actions and target choices change the presenter and then call
 * refresh, which scores the lanes together and reloads the columns; model signals lead to refresh
 * as well. Width takes its own path: applyWidth and placeColumns only show, hide and size what
 * refresh has filled. The stacks are loaded only after the lanes are seeded, which waits for the
 * first show.
 */
#include "screens/dps/DpsCompareView.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <functional>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/DpsCompareMetrics.h"
#include "screens/dps/DpsDeltaChipRow.h"
#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/DpsLayoutReset.h"
#include "screens/dps/DpsSegmentedPicker.h"
#include "ui/OrvaneButton.h"
#include "features/dps/DpsTargetSearch.h"
#include "screens/dps/DpsTargetPicker.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {

namespace {

constexpr int kComparePageWidth = 1800;
// Three lane columns share 1100 px and one has 360 px: the columns pad less
// and the level fields are narrower than on the single-lane screen.
constexpr int kCompareLanePadding = 12;
constexpr int kCompareLevelFieldWidth = 48;

OrvanePanel* comparePanel(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(12);
    return panel;
}

OrvaneButton* compareToolButton(const QString& text, const QString& name, QWidget* parent) {
    auto* button = new OrvaneButton(text, OrvaneButtonRole::quiet, true, parent);
    button->setObjectName(name);
    return button;
}

template <typename T>
void observeForCompare(std::vector<SignalConnection>& connections, Published<T>& value, std::function<void()> then) {
    connections.push_back(value.observe([then = std::move(then)](const T&) { then(); }));
}

// Builds one lane's figures as a new widget. refreshColumn replaces the whole block on each pass,
// so nothing in it is ever updated in place.
QWidget* compareMetricsBlock(const std::optional<DpsLaneMetrics>& metrics, QWidget* parent) {
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("dps-compare-metrics"));
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    // With no metrics the block holds just the hint; the dereferences below rely on this early
    // return.
    if (!metrics) {
        auto* text = new PlainLabel(QString::fromUtf8(DpsCompareMetrics::noMetricsText), TextStyle::caption,
                                    ColorToken::textSecondary, block);
        text->setObjectName(QStringLiteral("dps-compare-no-metrics"));
        text->setWordWrap(true);
        layout->addWidget(text);
        return block;
    }
    for (const auto& line : DpsCompareMetrics::metricLines(*metrics)) {
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        auto* label = new PlainLabel(toQString(line.label), TextStyle::body, ColorToken::textPrimary, block);
        label->setObjectName(QStringLiteral("dps-compare-metric-label"));
        auto* value = new PlainLabel(toQString(line.value), OrvaneTheme::digitsFont(TextStyle::bodyEmphasis),
                                     ColorToken::textPrimary, block);
        value->setObjectName(QStringLiteral("dps-compare-metric-value"));
        row->addWidget(label);
        row->addStretch(1);
        row->addWidget(value);
        layout->addLayout(row);
    }
    // The reason goes below the figures and does not replace them. A zeroReason of "too low" would
    // read "No damage: too low".
    if (metrics->zeroReason) {
        auto* why = new PlainLabel(toQString("No damage: " + *metrics->zeroReason), TextStyle::caption,
                                   ColorToken::textSecondary, block);
        why->setObjectName(QStringLiteral("dps-compare-zero-reason"));
        why->setWordWrap(true);
        layout->addWidget(why);
    }
    return block;
}

}  // namespace

// laneB belongs to the caller and must outlive this view, since the presenter is built on it.
// DpsCalculatorView keeps it in its state and deletes its screens first.
DpsCompareView::DpsCompareView(DpsCalculatorScreenModel& model, DpsLaneState& laneB, QWidget* parent)
    : QWidget(parent), model_(model), presenter_(model, laneB) {
    setObjectName(QStringLiteral("dps-compare"));
    const auto canvas = ScrollingPageColumn::fill(*this, QStringLiteral("dps-compare"), kComparePageWidth);
    // Lane inputs wider than a narrow window stay reachable.
    canvas.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QWidget* page = canvas.column;
    auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(page);
    }
    layout->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(
        new PlainLabel(QStringLiteral("Compare loadouts"), TextStyle::screenTitle, ColorToken::textPrimary, page));
    auto* intro =
        new PlainLabel(QStringLiteral("Independent A/B lanes against the same target. Wide layouts unlock lane C."),
                       TextStyle::secondary, ColorToken::textSecondary, page);
    intro->setWordWrap(true);
    header->addWidget(intro);
    layout->addLayout(header);

    auto* target = comparePanel(page);
    target->setObjectName(QStringLiteral("dps-compare-shared-target"));
    target->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Shared target"), QStringLiteral("All lanes"), {}, target));
    targetLayout_ = new QVBoxLayout;
    target->contentLayout()->addLayout(targetLayout_);
    layout->addWidget(target);

    auto* toolbar = new QHBoxLayout;
    toolbar->setSpacing(8);
    auto* swap = compareToolButton(QStringLiteral("Swap A \u2194 B"), QStringLiteral("dps-compare-swap"), page);
    auto* copyAB = compareToolButton(QStringLiteral("Copy A \u2192 B"), QStringLiteral("dps-compare-copy-a-b"), page);
    // The two copies into lane C are kept as members because applyWidth hides them whenever that
    // lane has no room.
    copyAC_ = compareToolButton(QStringLiteral("Copy A \u2192 C"), QStringLiteral("dps-compare-copy-a-c"), page);
    copyBC_ = compareToolButton(QStringLiteral("Copy B \u2192 C"), QStringLiteral("dps-compare-copy-b-c"), page);
    for (auto* button : {swap, copyAB, copyAC_, copyBC_}) {
        toolbar->addWidget(button);
    }
    toolbar->addStretch(1);
    layout->addLayout(toolbar);
    // The stacks are not swapped directly: the presenter's lanes change, and refresh loads them
    // into the columns.
    connect(swap, &QAbstractButton::clicked, this, [this] {
        presenter_.swapAB();
        refresh();
    });
    const auto copying = [this](DpsCompareLane from, DpsCompareLane to) {
        // The returned slot holds its own copies of from and to, so it stays valid after the
        // constructor has ended.
        return [this, from, to] {
            presenter_.copy(from, to);
            refresh();
        };
    };
    connect(copyAB, &QAbstractButton::clicked, this, copying(DpsCompareLane::a, DpsCompareLane::b));
    connect(copyAC_, &QAbstractButton::clicked, this, copying(DpsCompareLane::a, DpsCompareLane::c));
    connect(copyBC_, &QAbstractButton::clicked, this, copying(DpsCompareLane::b, DpsCompareLane::c));

    // The block for narrow windows: B's difference to A, and a picker for the one lane on show. It
    // is built at any width, and applyWidth only toggles it.
    collapsedBlock_ = new QWidget(page);
    collapsedBlock_->setObjectName(QStringLiteral("dps-compare-collapsed"));
    auto* collapsed = new QVBoxLayout(collapsedBlock_);
    collapsed->setContentsMargins(0, 0, 0, 0);
    collapsed->setSpacing(12);
    auto* summary = new QWidget(collapsedBlock_);
    summary->setObjectName(QStringLiteral("dps-compare-sticky-delta"));
    summaryLayout_ = new QVBoxLayout(summary);
    summaryLayout_->setContentsMargins(0, 0, 0, 0);
    summaryLayout_->setSpacing(8);
    collapsed->addWidget(summary);
    lanePicker_ = new DpsSegmentedPicker(
        QStringLiteral("Lane"), {toQString(segmentText(DpsCompareLane::a)), toQString(segmentText(DpsCompareLane::b))},
        0, collapsedBlock_);
    lanePicker_->setObjectName(QStringLiteral("dps-compare-lane-picker"));
    connect(lanePicker_, &DpsSegmentedPicker::chosen, this, [this](int index) {
        // Segment 1 is lane B and segment 0 is lane A, in the order of the labels above. Lane C
        // has no segment, so it cannot be picked here. The focus changes no score, which is why
        // placing the columns is enough and no refresh follows.
        presenter_.setFocusedLane(index == 1 ? DpsCompareLane::b : DpsCompareLane::a);
        placeColumns();
    });
    collapsed->addWidget(lanePicker_);
    layout->addWidget(collapsedBlock_);

    auto* lanes = new QWidget(page);
    lanes->setObjectName(QStringLiteral("dps-compare-lanes"));
    auto* row = new QHBoxLayout(lanes);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // All lanes get a column whatever the width, so lane C keeps its inputs while it is hidden and
    // needs no rebuilding when the window grows.
    for (const auto lane : allDpsCompareLanes) {
        buildColumn(lane, lanes);
        row->addWidget(column(lane).panel, 1, Qt::AlignTop);
    }
    layout->addWidget(lanes);
    layout->addStretch(1);

    const auto redraw = [this] { refresh(); };
    // The stats may be read only after the first show: the lanes are seeded then.
    const auto statsArrived = [this] {
        // Before the first show, seeding is left to showEvent, because the target memory may be
        // set only after construction. Once the view is visible, each stats signal tries again.
        if (isVisible()) {
            seedIfNeeded();
        }
        refresh();
    };
    observeForCompare(connections_, model_.itemStats(), statsArrived);
    observeForCompare(connections_, model_.monsterStats(), statsArrived);
    observeForCompare(connections_, model_.spells(), redraw);
    observeForCompare(connections_, model_.items(), redraw);
    // Lanes never follow captures here; the strips only show what is new.
    observeForCompare(connections_, model_.gearSnapshots(), redraw);
    observeForCompare(connections_, model_.latestGearItems(), redraw);
    auto& calculator = model_.calculator();
    observeForCompare(connections_, calculator.userDidEditLoadout, redraw);
    observeForCompare(connections_, calculator.offersGearReload, redraw);
    observeForCompare(connections_, calculator.latestGearSnapshotID, redraw);
    observeForCompare(connections_, calculator.gearCapturedAt, redraw);
    observeForCompare(connections_, calculator.missingStatsItemIDs, redraw);
    observeForCompare(connections_, calculator.levelsSource, redraw);
    observeForCompare(connections_, calculator.levelsFetchedAt, redraw);
    observeForCompare(connections_, calculator.connectBoostedLevels, redraw);

    // The columns, the copy buttons and the collapsed block must all exist by now. The width is
    // still provisional, so showEvent and resizeEvent repeat this call.
    applyWidth(width());
    refresh();
}

void DpsCompareView::buildColumn(DpsCompareLane lane, QWidget* parent) {
    // A reference into the stored column, so the pointers set here are the ones refreshColumn uses
    // later.
    LaneColumn& entry = column(lane);
    entry.panel = comparePanel(parent);
    entry.panel->setObjectName(QStringLiteral("dps-compare-lane-") + toQString(rawValue(lane)));
    entry.panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Separate layouts let refreshColumn empty and refill the header, chips and metrics while the
    // input stack below them stays the same widget and keeps its place.
    entry.header = new QVBoxLayout;
    entry.chips = new QVBoxLayout;
    entry.metrics = new QVBoxLayout;
    entry.panel->contentLayout()->addLayout(entry.header);
    entry.panel->contentLayout()->addLayout(entry.chips);
    entry.panel->contentLayout()->addLayout(entry.metrics);
    entry.panel->setPadding(kCompareLanePadding);
    entry.stack = new DpsLaneInputStack(model_, true, 1, entry.panel);
    // The level fields are found by object name, once, right after the stack is made. If that
    // prefix changed in the stack, they would keep their normal width without any error.
    for (auto* field : entry.stack->findChildren<QLineEdit*>()) {
        if (field->objectName().startsWith(QStringLiteral("dps-level-"))) {
            field->setFixedWidth(kCompareLevelFieldWidth);
        }
    }
    entry.panel->contentLayout()->addWidget(entry.stack);
    entry.panel->contentLayout()->addStretch(1);
    // One method serves the stacks of all columns, so each connection carries its own lane.
    connect(entry.stack, &DpsLaneInputStack::laneEdited, this, [this, lane] { laneEditedByInputs(lane); });
}

DpsLaneInputStack* DpsCompareView::laneInputs(DpsCompareLane lane) const {
    // The enum value is used as the array index, so the lanes' values must stay within columns_
    // and match its order.
    return columns_[static_cast<std::size_t>(lane)].stack;
}

QWidget* DpsCompareView::laneColumn(DpsCompareLane lane) const {
    return columns_[static_cast<std::size_t>(lane)].panel;
}

void DpsCompareView::seedIfNeeded() {
    // This runs on each show and on stats signals, so it must not disturb a target already chosen:
    // the default fills only an empty slug, and only once there are stats to choose from. It is
    // set first so that the presenter already has it when it seeds the lanes.
    if (presenter_.selectedBossSlug().empty() && targetMemory_ != nullptr && model_.combatStatsRead()) {
        presenter_.setSelectedBossSlug(DpsTargetSearch::defaultTarget(model_.monsterStats()(), *targetMemory_));
    }
    presenter_.seedIfNeeded();
}

void DpsCompareView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A show from the window system, such as a restore from minimised, brings nothing new to seed
    // or lay out.
    if (event->spontaneous()) {
        return;
    }
    // Seeding comes before refresh because refreshColumn loads the stacks only once the presenter
    // has seeded.
    seedIfNeeded();
    applyWidth(width());
    refresh();
}

void DpsCompareView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyWidth(event->size().width());
}

void DpsCompareView::applyWidth(int width) {
    // Both flags follow the presenter's width rules and must be updated before placeColumns, which
    // reads them. No score depends on them, so resizing needs no refresh.
    showsLaneC_ = DpsComparePresenter::showsLaneC(width);
    collapsed_ = DpsComparePresenter::isCollapsed(width);
    copyAC_->setVisible(showsLaneC_);
    copyBC_->setVisible(showsLaneC_);
    collapsedBlock_->setVisible(collapsed_);
    placeColumns();
}

void DpsCompareView::placeColumns() {
    const DpsCompareLane focused = presenter_.focusedLane();
    lanePicker_->setCurrent(focused == DpsCompareLane::b ? 1 : 0);
    for (const auto lane : allDpsCompareLanes) {
        // Side by side, A and B are shown and C joins them when there is room. Collapsed, the
        // focus alone decides: with B focused, A and C are hidden whatever showsLaneC_ says.
        bool shown = lane != DpsCompareLane::c || showsLaneC_;
        if (collapsed_) {
            shown = lane == focused;
        }
        column(lane).panel->setVisible(shown);
        // Side by side, the lanes divide the width evenly whatever their contents
        // ask for, so a wide strip or field never pushes the last lane off the
        // window; a lone lane keeps its contents' width.
        column(lane).panel->setSizePolicy(collapsed_ ? QSizePolicy::Expanding : QSizePolicy::Ignored,
                                          QSizePolicy::Preferred);
    }
}

void DpsCompareView::laneEditedByInputs(DpsCompareLane lane) {
    const DpsLaneState& edited = column(lane).stack->lane();
    // A stack may report a lane the presenter already holds, for example after being loaded from
    // it. Comparing first keeps such a report from starting another pass.
    if (presenter_.lane(lane) == edited) {
        return;
    }
    presenter_.setLane(lane, edited);
    refresh();
}

void DpsCompareView::refresh() {
    // Edits reported while the columns are being loaded lead back here. The nested call only asks
    // for another round, so the layouts are not rebuilt in the middle of a pass.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    do {
        refreshAgain_ = false;
        rebuildTargetPicker();
        // One set of scores serves the columns and the summary, so the differences shown in a pass
        // rest on the same lane A.
        const auto scores = presenter_.scores();
        for (const auto lane : allDpsCompareLanes) {
            refreshColumn(lane, scores);
        }
        refreshSummary(scores);
    } while (refreshAgain_);
    refreshing_ = false;
}

void DpsCompareView::refreshColumn(DpsCompareLane lane, const DpsComparePresenter::Scores& scores) {
    LaneColumn& entry = column(lane);
    const DpsLaneState& state = presenter_.lane(lane);
    QWidget* panel = entry.panel;
    resetDpsLayout(entry.header);
    entry.header->addWidget(
        new OrvaneSectionHeader(toQString(laneTitle(lane)), toQString(label(state.style)), {}, panel));
    resetDpsLayout(entry.chips);
    // Lane A goes through the same test as the others. Chips appear only when deltaVersusA gives a
    // value; otherwise their layout stays empty.
    if (const auto delta = scores.deltaVersusA(lane)) {
        entry.chips->addWidget(new DpsDeltaChipRow(*delta, panel));
    }
    resetDpsLayout(entry.metrics);
    entry.metrics->addWidget(compareMetricsBlock(scores.of(lane), panel));
    // An unseeded lane still gets its header and metrics, but it is not loaded into the stack, and
    // the stack's starting contents are not read back into the presenter here.
    if (!presenter_.didSeed()) {
        return;
    }
    entry.stack->setLane(state);
    // The stack keeps style and stance among a new weapon's styles.
    if (!(entry.stack->lane() == state)) {
        // The adjusted lane is stored and the whole view goes round again, not just this column:
        // the figures above were scored with the old lane, and a change to A also moves the
        // differences of B and C.
        presenter_.setLane(lane, entry.stack->lane());
        refreshAgain_ = true;
    }
}

void DpsCompareView::refreshSummary(const DpsComparePresenter::Scores& scores) {
    // Filled even while the collapsed block is hidden, so narrowing the window can show it at once
    // without a refresh.
    resetDpsLayout(summaryLayout_);
    QWidget* summary = summaryLayout_->parentWidget();
    summaryLayout_->addWidget(new OrvaneSectionHeader(QString::fromUtf8(DpsCompareMetrics::summaryTitle),
                                                      QString::fromUtf8(DpsCompareMetrics::summaryDetail), {},
                                                      summary));
    // Only B is compared with A, matching the two lanes the picker beside it offers. The return at
    // the end of this branch leaves either this line or the empty text, not both.
    if (const auto delta = scores.deltaVersusA(DpsCompareLane::b)) {
        auto* line = new QWidget(summary);
        line->setObjectName(QStringLiteral("dps-compare-summary-line"));
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(8);
        row->addWidget(new PlainLabel(toQString(segmentText(DpsCompareLane::b)), TextStyle::caption,
                                      ColorToken::textSecondary, line),
                       0, Qt::AlignVCenter);
        row->addWidget(new DpsDeltaChipRow(*delta, line), 1, Qt::AlignVCenter);
        summaryLayout_->addWidget(line);
        return;
    }
    auto* empty = new PlainLabel(QString::fromUtf8(DpsCompareMetrics::summaryEmptyText), TextStyle::caption,
                                 ColorToken::textSecondary, summary);
    empty->setObjectName(QStringLiteral("dps-compare-summary-empty"));
    empty->setWordWrap(true);
    summaryLayout_->addWidget(empty);
}

void DpsCompareView::rebuildTargetPicker() {
    const QString selection = toQString(presenter_.bossLabel(presenter_.selectedBossSlug()));
    // The picker outlives each refresh because choosing a target starts one from inside the
    // picker's own signal. After its creation only the label is brought up to date with the
    // presenter.
    if (target_ == nullptr) {
        // The search reads the model's monsters on each query, so it covers stats that arrive
        // after the picker is made.
        const auto search = [this](const QString& query) { return dpsTargetHits(model_.monsterStats()(), query); };
        target_ = new DpsTargetPicker(search, 72, targetLayout_->parentWidget());
        target_->setObjectName(QStringLiteral("dps-compare-target"));
        connect(target_, &DpsTargetPicker::targetChosen, this, [this](const QString& slug) {
            presenter_.setSelectedBossSlug(slug.toStdString());
            // Kept in the caller's string so that the single-lane screen can start on this target
            // after a mode switch. The slug is read back from the presenter, so both hold the same
            // one.
            if (targetMemory_ != nullptr) {
                *targetMemory_ = presenter_.selectedBossSlug();
            }
            refresh();
        });
        targetLayout_->addWidget(target_);
    }
    if (target_->currentLabel() != selection) {
        target_->setCurrentLabel(selection);
    }
}

}  // namespace orvane
