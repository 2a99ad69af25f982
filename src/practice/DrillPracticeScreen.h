#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "arena/ArenaFeedbackOverlay.h"
#include "arena/models/DrillArenaStage.h"
#include "features/mistakes/PostDrillReviewSummary.h"
#include "features/practice/DrillSaveGate.h"
#include "features/practice/DrillScreenModel.h"
#include "features/practice/PrayerDefinition.h"
#include "foundation/Signal.h"
#include "foundation/UserDefaults.h"
#include "practice/DrillArenaResources.h"
#include "practice/DrillArenaViewFactory.h"
#include "practice/JadClientRuntimeHost.h"
#include "sim/DrillSessionModel.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QStackedLayout;
class QVBoxLayout;

namespace orvane {

class DrillArenaPanel;
class DrillDeathReviewPanel;
class DrillHUDView;
class InventoryPanel;
class OrbsPanel;
class OrvaneButton;
class OrvaneDropdown;
class PlainLabel;
class PrayerBookPanel;

// The screen of one practice drill: the header, the 3D arena with the
// game-style side panels, the HUD and the transport row over it, the
// loadout row and notes, and after an attempt the death review and the
// post-drill review. The "inferno-triple-jad" drill shows the header and the
// embedded client page only. It prepares the arena's models before making
// the 3D view, lets the arena voice the cues while shown, and hands key
// presses to the session.
class DrillPracticeScreen final : public QWidget {
    Q_OBJECT
public:
    // Every reference must outlive the screen.
    DrillPracticeScreen(DrillScreenModel& model, DrillSessionModel& session, UserDefaults& defaults,
                        DrillArenaResources arena, DrillArenaViewFactory& arenaViews, JadClientRuntimeHost& jadHost,
                        QWidget* parent = nullptr);
    ~DrillPracticeScreen() override;

    // The practice hub's review of the last saved drill; none hides the panel.
    void setPostDrillReview(std::optional<PostDrillReviewSummary> review);

    bool isClientRuntime() const { return clientRuntime_; }
    bool arenaReady() const { return arenaReady_; }
    const std::optional<std::string>& arenaUnavailableNote() const { return unavailableNote_; }
    const PrayerSet& activePrayers() const { return activePrayers_; }
    const PrayerSet& nonOverheadDrainSet() const { return nonOverheadDrainSet_; }
    DrillArenaStage& stage() { return *stage_; }
    // The avatar's gear for the selected loadout.
    std::vector<std::string> gearModelNames() const;

    // The transport's two operations.
    void restart();
    void saveResult();

    // For tests and the gallery; null in the client-runtime variant or when absent.
    OrvaneButton* playButton() const { return play_; }
    OrvaneButton* stepButton() const { return step_; }
    OrvaneButton* restartButton() const { return restart_; }
    OrvaneButton* saveButton() const { return save_; }
    OrvaneButton* speedButton(int index) const;
    OrbsPanel* orbsPanel() const { return orbs_; }
    PrayerBookPanel* prayerBookPanel() const { return prayerBook_; }
    DrillHUDView* hud() const { return hud_; }
    OrvaneDropdown* loadoutDropdown() const { return loadoutDropdown_; }
    QWidget* loadoutRow() const { return loadoutRow_; }
    PlainLabel* loadoutBonusLabel() const { return loadoutBonus_; }
    QWidget* unavailableNoteView() const { return noteHolder_; }
    PlainLabel* drainNoteLabel() const { return drainNote_; }
    DrillDeathReviewPanel* deathReviewPanel() const { return deathReview_; }
    QWidget* postDrillPanel() const { return postDrill_; }
    QWidget* arenaView() const { return arenaView_; }
    QWidget* clientRuntimeArea() const { return clientArea_; }
    PlainLabel* headerStatusLabel() const { return headerStatus_; }
    QWidget* verificationBadge() const { return badge_; }

Q_SIGNALS:
    // "Scenarios", and the post-drill panel's weakness review.
    void backRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader();
    void buildArenaVariant(QVBoxLayout* column);
    void buildClientVariant(QVBoxLayout* column);
    QWidget* buildSidePanels();
    QWidget* buildTransport();
    void appear();
    void disappear();
    void prepareArena();
    void arenaPrepared(std::uint64_t generation, const std::vector<std::string>& failed,
                       const std::vector<std::string>& gear, const std::vector<std::string>& required);
    void showArenaView();
    void applyLoadout();
    void sessionChanged(DrillSessionModel::Field field);
    void loadInventoryItems();
    void refreshDuration();
    void refreshOrbs();
    void refreshTransport();
    void refreshLoadoutRow();
    void refreshDrainNote();
    void refreshReviewPanels();
    void refreshNote();
    void togglePlay();
    void stepOnce();
    void chooseSpeed(int index);
    void saveFinished(const DrillReview& pressed, const std::optional<std::string>& failure);

    DrillScreenModel& model_;
    DrillSessionModel& session_;
    UserDefaults& defaults_;
    DrillArenaResources arena_;
    DrillArenaViewFactory& arenaViews_;
    JadClientRuntimeHost& jadHost_;
    const bool clientRuntime_;
    std::unique_ptr<DrillArenaStage> stage_;
    ArenaFeedbackOverlay overlay_;
    std::optional<MonotonicInstant> lastFrame_;
    std::map<std::int64_t, GameItemStats> itemStatsByID_;
    std::vector<DpsLoadoutPreset> presets_;
    std::optional<PostDrillReviewSummary> postDrillReview_;
    PrayerSet activePrayers_;
    PrayerSet nonOverheadDrainSet_;
    bool arenaReady_ = false;
    std::optional<std::string> unavailableNote_;
    DrillSaveGate saveGate_;
    bool shown_ = false;
    std::uint64_t preparation_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    QVBoxLayout* column_ = nullptr;
    PlainLabel* headerStatus_ = nullptr;
    QWidget* badge_ = nullptr;
    DrillArenaPanel* arenaPanel_ = nullptr;
    QStackedLayout* viewportStack_ = nullptr;
    QWidget* loadingView_ = nullptr;
    QWidget* arenaView_ = nullptr;
    OrbsPanel* orbs_ = nullptr;
    PrayerBookPanel* prayerBook_ = nullptr;
    InventoryPanel* inventory_ = nullptr;
    DrillHUDView* hud_ = nullptr;
    OrvaneButton* play_ = nullptr;
    OrvaneButton* step_ = nullptr;
    OrvaneButton* restart_ = nullptr;
    OrvaneButton* save_ = nullptr;
    std::vector<OrvaneButton*> speeds_;
    QWidget* noteHolder_ = nullptr;
    QHBoxLayout* noteLayout_ = nullptr;
    QWidget* loadoutRow_ = nullptr;
    OrvaneDropdown* loadoutDropdown_ = nullptr;
    PlainLabel* loadoutBonus_ = nullptr;
    PlainLabel* drainNote_ = nullptr;
    QWidget* reviewHolder_ = nullptr;
    QVBoxLayout* reviewLayout_ = nullptr;
    DrillDeathReviewPanel* deathReview_ = nullptr;
    QWidget* postDrill_ = nullptr;
    QWidget* clientArea_ = nullptr;

    SignalConnection sessionConnection_;
    SignalConnection modelConnection_;
    SignalConnection defaultsConnection_;
    SignalConnection prayerSetsConnection_;
};

}  // namespace orvane
