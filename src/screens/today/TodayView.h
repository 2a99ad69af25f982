#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/shell/RootDestination.h"
#include "features/today/TodayAccountAuditPanelContent.h"
#include "features/today/TodayGoalPreview.h"
#include "kit/LocalizedFormatter.h"
#include "features/today/TodayLayoutMetrics.h"
#include "features/today/TodayPageModel.h"
#include "features/today/TodayProgressPreview.h"
#include "features/today/TodayRoutinePreview.h"
#include "features/today/TodaySignalPreview.h"
#include "features/today/TodayTimerPreview.h"
#include "foundation/Published.h"
#include "foundation/Signal.h"
#include "features/mistakes/WeaknessSuggestion.h"
#include "features/sessions/SessionTickerStats.h"
#include "features/today/ReentryBriefSummary.h"
#include "features/today/TodaySuggestionRule.h"
#include "features/today/WeekInReviewSummary.h"
#include "records/goals/PlayerGoal.h"
#include "records/hiscores/HiscoreSnapshot.h"
#include "records/loot/DeathRecord.h"
#include "records/mistakes/DeathAttemptSuggestion.h"
#include "records/routines/PlayerRoutine.h"

class QScrollArea;
class QTimer;
class QVBoxLayout;

namespace orvane {

class CoalescedRefresh;
class LocalizedFormatter;
class LoopSetupBanner;
class TodayGraveAssistantCard;
class TodayPageModel;
class TodayPinnedNotesSection;
class TodayResetsPanel;
class TodaySessionTickerCard;
class TodayTimersPanel;

// The Today destination: one scrolling column of the header, the data-source
// warnings, the session cards, the suggestions, goal celebrations, the loop
// setup banner, the pinned notes and the dashboard, wide (three columns over
// the progress strip) from a page width of 1000 px, else one stack. Model
// changes are followed once per burst (see CoalescedRefresh), remaking only
// the dashboard panels whose content changed; only the
// compact dashboard's timers (1 s) and resets (60 s) panels run on a clock,
// and they refresh themselves alone.
class TodayView : public QWidget {
    Q_OBJECT
public:
    using OpenDestination = std::function<void(RootDestination)>;

    static constexpr int maximumColumnWidth = 1440;

    // `shownSize`, when known, is the size the page is about to be shown at:
    // it then builds the arrangement that fits it at once, instead of the
    // narrow one first and the wide one as soon as it is laid out.
    TodayView(TodayPageModel& model, OpenDestination openDestination, QWidget* parent = nullptr,
              QSize shownSize = {});
    ~TodayView() override;

    // Rebuilds now instead of on the next turn.
    void rebuild();
    int rebuildCount() const { return rebuildCount_; }
    bool showsWideDashboard() const { return wide_; }
    const TodayLayoutMetrics& metrics() const { return metrics_; }
    const std::optional<std::string>& expandedRoutineID() const { return expandedRoutineID_; }
    const std::vector<TodayRoutinePreview>& previewRoutines() const { return previewRoutines_; }
    QScrollArea* scrollArea() const { return scroll_; }
    QWidget* column() const { return column_; }
    QWidget* dashboard() const { return dashboard_; }
    // The compact dashboard's clocks; null in the wide arrangement.
    QTimer* timersClock() const { return timersClock_; }
    QTimer* resetsClock() const { return resetsClock_; }
    // Rewrites the compact timers panel for the model's present time.
    void refreshTimers();
    void refreshResets();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRebuild();
    void applyFocusedRoutine();
    // What the top block shows, each live read-out asked once per rebuild.
    struct TopContent {
        std::string profileName;
        std::optional<HiscoreSnapshot> snapshot;
        std::optional<std::string> launchIssue;
        std::vector<PlayerDatabaseWarning> warnings;
        std::optional<std::string> fetchIssue;
        std::optional<HiscoresFetchNotice> fetchNotice;
        bool preview = false;
        std::optional<ReentryBriefSummary> reentry;
        std::optional<DeathRecord> grave;
        std::int64_t graveMinutes = 0;
        std::vector<DeathAttemptSuggestion> suggestions;
        std::optional<std::string> loggingDeathEventID;
        std::optional<WeekInReviewSummary> review;
        std::optional<std::string> rsn;
        std::optional<SessionTickerStats> ticker;
        std::optional<TodaySuggestionRule> rule;
        std::optional<WeaknessSuggestion> weakness;
        std::vector<PlayerGoal> celebrated;
        friend bool operator==(const TopContent&, const TopContent&) = default;
    };
    TopContent topContent() const;
    // Writes what changed into the shown top block; false when it must be remade.
    bool updateTopInPlace(const TopContent& top, const TopContent& shown);
    QWidget* buildTop(const TopContent& content, const LocalizedFormatter& formatter);
    void addWarnings(QVBoxLayout& layout, QWidget* parent, const TopContent& content);
    void addSessionCards(QVBoxLayout& layout, QWidget* parent, const TopContent& content,
                         const LocalizedFormatter& formatter);
    void addCelebrations(QVBoxLayout& layout, QWidget* parent, const TopContent& content);
    // The top block's session cards, in the order they show.
    enum class TopCard { reentry, grave, attempts, review, ticker, rule, weakness };
    static constexpr std::size_t topCardCount = 7;
    static bool sameTopCard(TopCard card, const TopContent& a, const TopContent& b);
    // The card `content` shows at `card`'s place; null when it shows none.
    QWidget* makeTopCard(TopCard card, const TopContent& content, QWidget* parent,
                         const LocalizedFormatter& formatter);
    // Writes `content` into the shown card; false when it needs a card of its own.
    bool rewriteTopCard(TopCard card, const TopContent& content);
    void replaceTopCard(TopCard card, const TopContent& content);
    QWidget* buildDashboard();
    QWidget* buildWideDashboard();
    QWidget* buildCompactDashboard();
    // What each dashboard panel was made from; a rebuild remakes only the
    // panels whose content changed, in the arrangement already shown.
    struct DashboardContent {
        std::vector<TodayRoutinePreview> routines;
        bool hasRoutines = false;
        std::optional<PlayerRoutine> expanded;
        std::vector<TodayGoalPreview> goals;
        bool hasSnapshot = false;
        std::vector<TodaySignalPreview> signals;
        std::optional<TodayAccountAuditPanelContent> account;
        std::vector<TodayProgressPreview> progress;
        bool hasProgressHistory = false;
        std::vector<TodayTimerPreview> timers;
        bool weeklyResets = false;
    };
    DashboardContent dashboardContent(const LocalizedFormatter& formatter) const;
    void updateDashboard(const DashboardContent& content);
    QWidget* duePanel(QWidget* parent, const DashboardContent& content);
    QWidget* goalsPanel(QWidget* parent, const DashboardContent& content);
    QWidget* signalsPanel(QWidget* parent, const DashboardContent& content);
    QWidget* starterPanel(QWidget* parent);
    QWidget* accountPanel(QWidget* parent, const DashboardContent& content);
    QWidget* progressPanel(QWidget* parent, const DashboardContent& content);
    TodayTimersPanel* makeTimersPanel(QWidget* parent);
    TodayResetsPanel* makeResetsPanel(QWidget* parent);
    void toggleRoutine(const std::string& id);
    void logDeath(const DeathAttemptSuggestion& suggestion);

    TodayPageModel& model_;
    // Made once: each makes its ICU formatters, and the page rebuilds after every post.
    LocalizedFormatter formatter_;
    OpenDestination openDestination_;
    std::vector<TodayRoutinePreview> previewRoutines_;
    std::optional<std::string> expandedRoutineID_;
    std::shared_ptr<Published<bool>> isInstallingCoreLoop_;
    std::optional<std::string> loggingDeathEventID_;

    QScrollArea* scroll_ = nullptr;
    QWidget* column_ = nullptr;
    QVBoxLayout* columnLayout_ = nullptr;
    QWidget* top_ = nullptr;
    std::optional<TopContent> shownTop_;
    double topSpacing_ = 0;
    // Each session card's widget in the top block, null where none shows,
    // and the block's place of the first of them.
    std::array<QPointer<QWidget>, topCardCount> topCards_;
    int topCardsStart_ = 0;
    QPointer<TodaySessionTickerCard> tickerCard_;
    QPointer<TodayGraveAssistantCard> graveCard_;
    LoopSetupBanner* banner_ = nullptr;
    TodayPinnedNotesSection* pinnedNotes_ = nullptr;
    QWidget* dashboard_ = nullptr;
    std::optional<DashboardContent> shownDashboard_;
    bool dashboardWide_ = false;
    TodayLayoutMetrics dashboardMetrics_;
    QWidget* wideGrid_ = nullptr;
    QWidget* starterPanel_ = nullptr;
    QWidget* duePanel_ = nullptr;
    QWidget* goalsPanel_ = nullptr;
    QWidget* signalsPanel_ = nullptr;
    QWidget* accountPanel_ = nullptr;
    QWidget* progressPanel_ = nullptr;
    QVBoxLayout* compactColumn_ = nullptr;
    TodayTimersPanel* timersPanel_ = nullptr;
    TodayResetsPanel* resetsPanel_ = nullptr;
    std::vector<TodayTimerPreview> shownTimers_;
    QTimer* timersClock_ = nullptr;
    QTimer* resetsClock_ = nullptr;

    bool wide_ = false;
    TodayLayoutMetrics metrics_;
    CoalescedRefresh* pendingRebuild_ = nullptr;
    bool appeared_ = false;
    int rebuildCount_ = 0;
    SignalConnection changed_;
    SignalConnection focusChanged_;
};

}  // namespace orvane
