#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "features/attempts/AttemptFilters.h"
#include "features/attempts/AttemptsPageContent.h"
#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "records/mistakes/DeathAttemptSuggestion.h"

class QScrollArea;
class QVBoxLayout;

namespace orvane {

class AttemptDetailView;
class AttemptFiltersPanel;
class AttemptHistoryList;
class AttemptHistoryListModel;
class AttemptsToolModel;
class ManualAttemptSheet;
class OrvaneButton;
class PlainLabel;

// The Tools tab's "Attempts" page: header and summary, filters, the deaths
// that could be logged, the weakness panel and death signature, then the
// issue banner, an empty state or the charts, comparison and history, and
// last the selected attempt's detail. Showing the page and each encounter
// change load the trends; a newer load makes an older one's follow-up moot.
class AttemptTrendsView : public QWidget {
    Q_OBJECT
public:
    explicit AttemptTrendsView(AttemptsToolModel& model, QWidget* parent = nullptr);
    ~AttemptTrendsView() override;

    AttemptFilters& filters() { return filters_; }
    const AttemptsPageContent& content() const { return content_; }
    PlainLabel* summaryLabel() const { return summary_; }
    OrvaneButton* logAttemptButton() const { return logAttempt_; }
    AttemptFiltersPanel* filtersPanel() const { return filtersPanel_; }
    AttemptHistoryListModel& historyModel() const { return *historyModel_; }
    AttemptHistoryList* history() const { return history_; }
    // The detail on show, or null.
    AttemptDetailView* detailView() const { return detail_; }
    // The manual sheet while it is open, or null.
    ManualAttemptSheet* manualSheet() const;
    const std::optional<std::string>& loggingDeathEventID() const { return loggingDeathEventID_; }
    // Whether the page's last encounter load has yet to finish.
    bool isLoading() const { return loading_; }

    // The page's actions, as its buttons run them.
    void openManualEntry();
    void logDeath(const DeathAttemptSuggestion& suggestion);
    void practise(const std::string& drillSlug);

    // Starts the encounter load now rather than at the first showing.
    void start();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startEncounterLoad();
    void encounterLoadFinished(std::uint64_t generation);
    void deathLogged(const std::optional<std::string>& attemptID);
    void selectionChanged();
    void refreshBody();
    void refreshSurfaces();
    void refreshDetail();
    void clearLayout(QVBoxLayout& layout);

    AttemptsToolModel& model_;
    AttemptFilters filters_;
    AttemptsPageContent content_;
    LocalizedFormatter formatter_;
    QScrollArea* scroll_ = nullptr;
    PlainLabel* summary_ = nullptr;
    OrvaneButton* logAttempt_ = nullptr;
    AttemptFiltersPanel* filtersPanel_ = nullptr;
    QVBoxLayout* surfaces_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* historyBlock_ = nullptr;
    AttemptHistoryListModel* historyModel_ = nullptr;
    AttemptHistoryList* history_ = nullptr;
    QVBoxLayout* detailSlot_ = nullptr;
    AttemptDetailView* detail_ = nullptr;
    QWidget* sheet_ = nullptr;
    std::optional<std::string> loggingDeathEventID_;
    bool started_ = false;
    bool loading_ = false;
    std::uint64_t encounterLoadGeneration_ = 0;
    std::uint64_t detailLoadGeneration_ = 0;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
