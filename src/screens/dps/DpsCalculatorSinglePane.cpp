/*
 * Lays out the single-lane calculator and keeps it in step with one lane, one target slug and the
 * model. Input edits, target choices and model signals all lead to refresh, which evaluates the
 * lane and passes the result to the card, results, exclusions and planner. The lane exists twice,
 * in lane_ and in the input stack: refresh hands lane_ down and takes back what the stack changed.
 * The defaults wait for a show and for the combat stats; until then refresh leaves the stack alone
 * and no live gear or levels are synced.
 */
#include "screens/dps/DpsCalculatorSinglePane.h"

#include <QBoxLayout>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "screens/dps/DpsLaneInputStack.h"
#include "screens/dps/DpsLayoutReset.h"
#include "screens/dps/DpsWidthSwitch.h"
#include "screens/dps/MaxHitCardView.h"
#include "screens/dps/SingleLaneResultsPanel.h"
#include "screens/dps/UpgradePlannerPanel.h"
#include "features/dps/DpsTargetSearch.h"
#include "screens/dps/DpsTargetPicker.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {

namespace {

constexpr int kResultsWideFrom = 760;
constexpr int kBuildWideFrom = 840;

OrvanePanel* singlePanePanel(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(12);
    return panel;
}

template <typename T>
void observeForPane(std::vector<SignalConnection>& connections, Published<T>& value, std::function<void()> then) {
    // The new value is dropped because the callbacks read the model themselves; one plain function
    // type then fits Published values of different types.
    connections.push_back(value.observe([then = std::move(then)](const T&) { then(); }));
}

}  // namespace

DpsCalculatorSinglePane::DpsCalculatorSinglePane(DpsCalculatorScreenModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("dps-calculator-single"));
    QWidget* column = ScrollingPageColumn::fill(*this, QStringLiteral("dps-calculator"), 1200).column;
    auto* layout = qobject_cast<QVBoxLayout*>(column->layout());
    if (layout == nullptr) {
        layout = new QVBoxLayout(column);
    }
    layout->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    header->addWidget(
        new PlainLabel(QStringLiteral("DPS calculator"), TextStyle::screenTitle, ColorToken::textPrimary, column));
    auto* intro = new PlainLabel(QStringLiteral("Generic tri-style max hit, hit chance, and DPS from bundled wiki "
                                                "stats. Numbers are estimates \u2014 see exclusions below."),
                                 TextStyle::secondary, ColorToken::textSecondary, column);
    intro->setWordWrap(true);
    header->addWidget(intro);
    layout->addLayout(header);

    card_ = new MaxHitCardView(column);
    layout->addWidget(card_);

    resultsArrangement_ = new DpsWidthSwitch(kResultsWideFrom, 16, 16, column);
    resultsArrangement_->setObjectName(QStringLiteral("dps-results-arrangement"));
    auto* exclusions = singlePanePanel(resultsArrangement_);
    exclusions->setObjectName(QStringLiteral("dps-not-modeled"));
    exclusions->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Not modeled"), QStringLiteral("Conservative"), {}, exclusions));
    exclusionsLayout_ = new QVBoxLayout;
    exclusionsLayout_->setSpacing(12);
    exclusions->contentLayout()->addLayout(exclusionsLayout_);
    exclusions->contentLayout()->addStretch(1);
    results_ = new SingleLaneResultsPanel(resultsArrangement_);
    resultsArrangement_->boxLayout()->addWidget(exclusions, 1, Qt::AlignTop);
    resultsArrangement_->boxLayout()->addWidget(results_, 1, Qt::AlignTop);
    layout->addWidget(resultsArrangement_);

    auto* build = singlePanePanel(column);
    build->setObjectName(QStringLiteral("dps-build"));
    loadoutHeaderLayout_ = new QVBoxLayout;
    build->contentLayout()->addLayout(loadoutHeaderLayout_);
    buildArrangement_ = new DpsWidthSwitch(kBuildWideFrom, 24, 16, build);
    buildArrangement_->setObjectName(QStringLiteral("dps-build-arrangement"));
    auto* buildColumn = new QWidget(buildArrangement_);
    auto* buildColumnLayout = new QVBoxLayout(buildColumn);
    buildColumnLayout->setContentsMargins(0, 0, 0, 0);
    buildColumnLayout->setSpacing(16);
    targetLayout_ = new QVBoxLayout;
    buildColumnLayout->addLayout(targetLayout_);
    stack_ = new DpsLaneInputStack(model_, true, 1, buildColumn);
    buildColumnLayout->addWidget(stack_);
    buildArrangement_->boxLayout()->addWidget(buildColumn, 1);
    // Wide gives the equipment two columns and tighter spacing. The start values above, spacing 16
    // and one column, match the narrow case.
    connect(buildArrangement_, &DpsWidthSwitch::arrangementChanged, this, [this, buildColumnLayout](bool wide) {
        buildColumnLayout->setSpacing(wide ? 12 : 16);
        stack_->setEquipmentColumnCount(wide ? 2 : 1);
    });
    build->contentLayout()->addWidget(buildArrangement_);
    layout->addWidget(build);

    plannerSlot_ = new QWidget(column);
    plannerSlot_->setObjectName(QStringLiteral("dps-upgrade-planner-slot"));
    auto* plannerLayout = new QVBoxLayout(plannerSlot_);
    plannerLayout->setContentsMargins(0, 0, 0, 0);
    // The planner gets a function that reads the hand-off when asked, not a copy, because
    // setLaneBHandOff can be called only after this constructor is done.
    planner_ = new UpgradePlannerPanel(
        model_, [this] { return laneBHandOff_; }, plannerSlot_);
    plannerLayout->addWidget(planner_);
    layout->addWidget(plannerSlot_);
    layout->addStretch(1);

    connect(stack_, &DpsLaneInputStack::laneEdited, this, &DpsCalculatorSinglePane::laneEditedByInputs);

    const auto redraw = [this] { refresh(); };
    // The snapshot list and its worn items change one after the other: the
    // sync waits for both, so it never pairs a new id with the old items.
    const auto gearMoved = [this] {
        if (gearSyncPending_) {
            return;
        }
        // Gear signals within one turn of the event loop collapse into one sync: the first sets
        // the flag and starts the timer, the second returns early. With this as the timer's
        // context, the call is dropped if the pane is gone.
        gearSyncPending_ = true;
        QTimer::singleShot(0, this, [this] {
            gearSyncPending_ = false;
            // The flag is tested first because applyDefaults primes the watch; before that the
            // watch is not asked what changed.
            if (defaultsApplied_ && watch_.gearChanged(model_)) {
                DpsSinglePaneLogic::syncLiveGear(lane_, model_);
            }
            refresh();
        });
    };
    observeForPane(connections_, model_.gearSnapshots(), gearMoved);
    observeForPane(connections_, model_.latestGearItems(), gearMoved);
    observeForPane(connections_, model_.currentSnapshot(), [this] {
        if (defaultsApplied_ && watch_.hiscoresChanged(model_)) {
            DpsSinglePaneLogic::syncLiveLevels(lane_, model_);
        }
        refresh();
    });
    // The stats may be read only after the first show: the defaults are taken then.
    const auto statsArrived = [this] {
        // Before the first show this only redraws, and showEvent takes the defaults. After it,
        // each stats signal tries again, since applyDefaults returns early until the combat stats
        // are read.
        if (isVisible() && !defaultsApplied_) {
            applyDefaults();
        }
        refresh();
    };
    observeForPane(connections_, model_.itemStats(), statsArrived);
    observeForPane(connections_, model_.monsterStats(), statsArrived);
    observeForPane(connections_, model_.spells(), redraw);
    observeForPane(connections_, model_.items(), redraw);
    auto& calculator = model_.calculator();
    observeForPane(connections_, calculator.userDidEditLoadout, redraw);
    observeForPane(connections_, calculator.offersGearReload, redraw);
    observeForPane(connections_, calculator.latestGearSnapshotID, redraw);
    observeForPane(connections_, calculator.gearCapturedAt, redraw);
    observeForPane(connections_, calculator.missingStatsItemIDs, redraw);
    observeForPane(connections_, calculator.levelsSource, redraw);
    observeForPane(connections_, calculator.levelsFetchedAt, redraw);
    observeForPane(connections_, calculator.connectBoostedLevels, redraw);
    // This first pass fills the layouts and creates the target picker, but has no defaults yet and
    // leaves the stack untouched.
    refresh();
}

void DpsCalculatorSinglePane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window, and
    // need no new defaults.
    if (event->spontaneous()) {
        return;
    }
    applyDefaults();
    refresh();
}

void DpsCalculatorSinglePane::applyDefaults() {
    // Target, weapon and synced gear come from the stats, which may be read
    // only after the first show.
    if (!model_.combatStatsRead()) {
        return;
    }
    // The remembered target fills only an empty slug, so a choice already made here survives later
    // shows. It is settled before the lane's defaults because they take the slug.
    if (selectedSlug_.empty() && targetMemory_ != nullptr) {
        selectedSlug_ = DpsTargetSearch::defaultTarget(model_.monsterStats()(), *targetMemory_);
    }
    DpsSinglePaneLogic::applyDefaults(lane_, selectedSlug_, model_);
    // The watch is primed only with the first defaults; the flag then opens the gear and hiscores
    // syncs set up in the constructor.
    if (!defaultsApplied_) {
        defaultsApplied_ = true;
        watch_.prime(model_);
    }
}

void DpsCalculatorSinglePane::laneEditedByInputs() {
    // A signal without a real change stops here and saves an evaluation. A change reported while
    // refresh loads the stack lands in lane_, and the nested refresh call asks for another pass.
    if (lane_ == stack_->lane()) {
        return;
    }
    lane_ = stack_->lane();
    refresh();
}

void DpsCalculatorSinglePane::refresh() {
    // Loading the widgets can lead back into this method. A nested call only leaves a mark and
    // returns, so the layouts are not rebuilt under the pass that is filling them.
    if (refreshing_) {
        refreshAgain_ = true;
        return;
    }
    refreshing_ = true;
    DpsSinglePaneLogic::Evaluation evaluation;
    do {
        refreshAgain_ = false;
        evaluation = DpsSinglePaneLogic::evaluate(lane_, selectedSlug_, model_);
        const std::string styleLabel(label(lane_.style));
        const auto& output = evaluation.output;
        // Without an output the card gets no max hit and a count of 0; an output with three
        // entries in notModeled gives 3. The monster's name is passed separately, so a target can
        // show without a result.
        card_->setValues(output ? std::optional(output->displayMaxHit) : std::nullopt, styleLabel,
                         evaluation.monster ? std::optional(evaluation.monster->name) : std::nullopt,
                         output ? static_cast<std::int64_t>(output->notModeled.size()) : 0);
        results_->setResult(output, evaluation.monster);

        resetDpsLayout(exclusionsLayout_);
        for (const auto& line : DpsSinglePaneLogic::exclusionLines(output)) {
            auto* text = new PlainLabel(toQString(line), TextStyle::caption, ColorToken::textSecondary,
                                        exclusionsLayout_->parentWidget());
            text->setObjectName(QStringLiteral("dps-not-modeled-line"));
            text->setWordWrap(true);
            exclusionsLayout_->addWidget(text);
        }
        resetDpsLayout(loadoutHeaderLayout_);
        loadoutHeaderLayout_->addWidget(new OrvaneSectionHeader(QStringLiteral("Loadout"), toQString(styleLabel), {},
                                                                loadoutHeaderLayout_->parentWidget()));
        rebuildTargetPicker();
        // Before the defaults, lane_ must not overwrite the inputs. In a do-while, continue jumps
        // to the condition, so a refresh requested during this pass still gets its turn.
        if (!defaultsApplied_) {
            continue;
        }
        stack_->setLane(lane_);
        // The stack may adjust the lane it is given. Its version then wins and another pass
        // evaluates it, since the figures above belong to the old lane. The loop can end once the
        // stack returns the lane unchanged.
        if (!(stack_->lane() == lane_)) {
            lane_ = stack_->lane();
            refreshAgain_ = true;
        }
    } while (refreshAgain_);
    refreshing_ = false;
    // The planner is told after the loop, so it gets the settled lane with the input from the last
    // pass and no intermediate state.
    planner_->setLaneContext(lane_, evaluation.input, evaluation.monster.has_value(),
                             DpsSinglePaneLogic::hasWeapon(lane_, model_.itemStatsByID()));
}

void DpsCalculatorSinglePane::rebuildTargetPicker() {
    const auto& monsters = model_.monsterStats()();
    const QString selection = toQString(DpsSinglePaneLogic::bossLabel(selectedSlug_, monsters));
    // Made once and then only relabelled: targetChosen runs refresh and so leads back here while
    // the picker is still emitting, and replacing it would destroy the sender.
    if (target_ == nullptr) {
        // The monsters are read at query time, so stats that arrive later are searched without a
        // new picker.
        const auto search = [this](const QString& query) {
            return dpsTargetHits(model_.monsterStats()(), query);
        };
        target_ = new DpsTargetPicker(search, 96, targetLayout_->parentWidget());
        target_->setObjectName(QStringLiteral("dps-target"));
        connect(target_, &DpsTargetPicker::targetChosen, this, [this](const QString& slug) {
            selectedSlug_ = slug.toStdString();
            // Writes through to the caller's string, which lets the next screen start on the same
            // target.
            if (targetMemory_ != nullptr) {
                *targetMemory_ = selectedSlug_;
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
