#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "features/dps/DpsInput.h"
#include "features/dps/DpsLaneBHandOff.h"
#include "features/dps/DpsLaneState.h"
#include "features/dps/UpgradePlannerPresenter.h"
#include "foundation/Signal.h"
#include "foundation/Task.h"

class QLineEdit;
class QVBoxLayout;
class QHBoxLayout;

namespace orvane {

class DpsCalculatorScreenModel;
class OrvaneButton;
class UpgradePlannerPinChip;

// The gear upgrade planner under the single-lane calculator: one-slot
// upgrades for the lane against its target, a greedy pack, pins, a budget
// and the planner's own prices. Ranking runs on the model's worker when an
// input changes; the newest run's result replaces the shown one.
class UpgradePlannerPanel : public QWidget {
    Q_OBJECT
public:
    // Read at click time: the root sets the screen's hand-off after building it.
    using HandOffSource = std::function<DpsLaneBHandOff()>;

    UpgradePlannerPanel(DpsCalculatorScreenModel& model, HandOffSource handOff, QWidget* parent = nullptr);

    // The lane and what the screen derived from it, on every screen refresh.
    void setLaneContext(const DpsLaneState& lane, std::optional<DpsInput> engineInput, bool hasTarget, bool hasWeapon);
    void refreshPrices(bool force);

    const UpgradePlannerState& state() const { return state_; }
    const UpgradePlannerResult& result() const { return result_; }
    // Ranking runs started, and whether the newest has not come back yet.
    std::uint64_t computeGeneration() const { return generation_; }
    bool isComputing() const { return computing_; }

Q_SIGNALS:
    // A result (or the first empty one) is on screen.
    void resultShown();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static Task<void> refreshTask(QPointer<UpgradePlannerPanel> panel, DpsCalculatorScreenModel* model,
                                  std::vector<std::int64_t> ids, bool force, std::uint64_t ticket);
    static Task<void> computeTask(QPointer<UpgradePlannerPanel> panel, Executor& worker, Executor& home,
                                  UpgradePlannerInputs inputs, std::uint64_t generation);

    UpgradePlannerMode mode() const;
    void itemStatsChanged();
    void recompute();
    void showResult(UpgradePlannerResult result);
    void draw();
    void drawHeader(const UpgradePlannerContent& shown);
    void drawRows(const UpgradePlannerContent& shown);
    void drawPack(const UpgradePlannerContent& shown);
    void budgetEdited();
    void togglePin(DpsEquipmentSlot slot);
    void applyRecommendation(std::int64_t itemID);
    void applyPack();

    DpsCalculatorScreenModel& model_;
    HandOffSource handOff_;
    UpgradePlannerState state_;
    DpsLaneState lane_;
    std::optional<DpsInput> engineInput_;
    bool hasTarget_ = false;
    bool hasWeapon_ = false;
    std::shared_ptr<const std::vector<GameItemStats>> itemStats_;
    std::shared_ptr<const std::vector<GameItem>> items_;
    std::size_t refreshedStatsCount_ = 0;
    bool shownOnce_ = false;
    std::uint64_t refreshTicket_ = 0;
    std::optional<UpgradePlannerInputs> lastInputs_;
    std::uint64_t generation_ = 0;
    bool computing_ = false;
    UpgradePlannerResult result_;
    std::vector<SignalConnection> connections_;

    QHBoxLayout* headerTitleLayout_;
    OrvaneButton* refresh_;
    QWidget* budgetRow_;
    QLineEdit* budget_;
    QHBoxLayout* freshnessLayout_;
    QVBoxLayout* bannerLayout_;
    std::vector<UpgradePlannerPinChip*> pins_;
    QVBoxLayout* rowsLayout_;
    OrvaneButton* packToggle_;
    QWidget* packContent_;
    QVBoxLayout* packLayout_;
};

}  // namespace orvane
