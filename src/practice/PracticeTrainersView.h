#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "sim/CueAudioSink.h"
#include "sim/DrillScenarioDefinition.h"
#include "sim/DrillSessionModel.h"
#include "sim/DrillTickTimer.h"
#include "sim/MonotonicClock.h"
#include "sim/SimResult.h"

class QVBoxLayout;

namespace orvane {

class PracticeHubModel;
class PracticeScenarioGrid;
class PracticeTrainersModel;
class TrainerHistoryView;
class UserDefaults;

// The Tools tab's practice hub: one scrolling page showing the open drill in
// place of everything else, or the recommendations, the arena scenarios, the
// practice history, the key bindings and the classic trainers. Each time it
// is shown it reloads the practice results and the weakness profile, and
// honours the one-shot test hook that opens a scenario at once.
class PracticeTrainersView : public QWidget {
    Q_OBJECT
public:
    // The open drill's screen; `onBack` is the hub's close step. The review
    // to show is the hub model's `postDrillReview`.
    using DrillScreenFactory =
        std::function<QWidget*(PracticeTrainersModel& practice, std::shared_ptr<DrillSessionModel> session,
                               std::function<void()> onBack, QWidget* parent)>;
    // The key-binding editor over the four drill keys.
    using KeyBindingsEditorFactory = std::function<QWidget*(UserDefaults& defaults, QWidget* parent)>;

    struct Services {
        // Without one, a plain stand-in with the scenario and a back button.
        DrillScreenFactory drillScreen;
        // Without one the page shows no editor.
        KeyBindingsEditorFactory keyBindingsEditor;
        // What the classic trainers tick on; the awake clock, Qt timers and
        // the application's sounds when absent.
        std::shared_ptr<const MonotonicClock> clock;
        std::function<std::unique_ptr<DrillTickTimer>()> makeTimer;
        std::shared_ptr<CueAudioSink> audio;
    };

    explicit PracticeTrainersView(PracticeHubModel& model, Services services = {}, QWidget* parent = nullptr);
    ~PracticeTrainersView() override;

    // Opens a scenario with the profile's levels, the stored cue setting and
    // no prayer bonus (cards, recommendations and the test hook).
    void launch(const DrillScenarioDefinition& scenario);

    // What is on show, for tests and renderings.
    bool showsDrill() const { return drillScreen_ != nullptr; }
    QWidget* drillScreen() const { return drillScreen_; }
    QWidget* hubColumn() const { return hubColumn_; }
    PracticeScenarioGrid* scenarioGrid() const { return grid_; }
    TrainerHistoryView* history() const { return history_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void sync();
    void buildHub();
    void buildDrill();
    void clearPage();
    void refreshRecommendations();
    void refreshScenarios();
    void refreshTrainingIssue();
    void runTestHook();
    QWidget* makeDrillStandIn(std::shared_ptr<DrillSessionModel> session, std::function<void()> onBack);
    void addTrainers(QWidget* parent);

    PracticeHubModel& model_;
    PracticeTrainersModel& practice_;
    Services services_;
    std::map<std::string, std::string> catalogTitles_;

    QVBoxLayout* page_ = nullptr;
    QWidget* drillScreen_ = nullptr;
    std::shared_ptr<DrillSessionModel> shownSession_;
    QWidget* hubColumn_ = nullptr;
    QVBoxLayout* hubLayout_ = nullptr;
    QWidget* recommendations_ = nullptr;
    QWidget* scenarioSection_ = nullptr;
    QVBoxLayout* scenarioLayout_ = nullptr;
    QWidget* scenarioBody_ = nullptr;
    PracticeScenarioGrid* grid_ = nullptr;
    TrainerHistoryView* history_ = nullptr;
    QVBoxLayout* legacyLayout_ = nullptr;
    QWidget* trainingIssue_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    std::vector<SimResult> shownResults_;
    std::size_t hookScenarioCount_ = 0;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
