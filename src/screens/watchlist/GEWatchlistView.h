#pragma once

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/watchlist/WatchlistAutoRefresh.h"
#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "records/prices/WatchlistAlertDirection.h"

class QBoxLayout;
class QCheckBox;
class QVBoxLayout;

namespace orvane {

class GEItemDetailSheet;
class OrvaneButton;
class OrvaneWarningBanner;
class PlainLabel;
class UserDefaults;
class WatchlistAddItemSheet;
class WatchlistPageModel;
class WatchlistRowGrid;

// The Tools tab's "GE watchlist": header with the Auto-refresh switch,
// "Refresh prices" and "Add item", the refreshing note, the issue banner, the
// threshold alerts that fire, then the empty state or the grid of watched
// items. Showing the page loads the watchlist (never fetching prices); the
// auto-refresh runs only while the page is shown, the switch is on and the
// application is active.
class GEWatchlistView : public QWidget {
    Q_OBJECT
public:
    // `timer` replaces the page's own QTimer (tests drive it by hand).
    GEWatchlistView(WatchlistPageModel& model, UserDefaults& defaults, QWidget* parent = nullptr,
                    WatchlistRefreshTimer* timer = nullptr);
    ~GEWatchlistView() override;

    QCheckBox* autoRefreshSwitch() const { return switch_; }
    OrvaneButton* refreshButton() const { return refreshButton_; }
    OrvaneButton* addButton() const { return addButton_; }
    PlainLabel* refreshingLabel() const { return refreshing_; }
    // The banner on show, or null.
    OrvaneWarningBanner* issueBanner() const { return banner_; }
    // The alerts panel on show, or null.
    QWidget* alertsPanel() const { return alertsPanel_; }
    // The grid on show, or null while the empty state shows.
    WatchlistRowGrid* grid() const { return grid_; }
    QWidget* emptyState() const { return empty_; }
    WatchlistAutoRefresh& autoRefresh() { return autoRefresh_; }
    // The sheets while they are open, or null.
    GEItemDetailSheet* detailSheet() const;
    WatchlistAddItemSheet* addSheet() const;

    void openDetail(std::int64_t itemID);
    void openAddSheet();
    // What the application's active-state changes do to the auto-refresh.
    void applicationStateChanged(Qt::ApplicationState state);
    // Draws the model's current state now instead of on the next turn.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void scheduleRefresh();
    void refreshAlerts();
    void refreshBody();
    void saveAlert(std::int64_t itemID, std::optional<WatchlistAlertDirection> direction,
                   std::optional<std::int64_t> price);

    WatchlistPageModel& model_;
    UserDefaults& defaults_;
    std::unique_ptr<WatchlistRefreshTimer> ownTimer_;
    WatchlistAutoRefresh autoRefresh_;
    LocalizedFormatter formatter_;
    QBoxLayout* headerRow_ = nullptr;
    QCheckBox* switch_ = nullptr;
    OrvaneButton* refreshButton_ = nullptr;
    OrvaneButton* addButton_ = nullptr;
    PlainLabel* refreshing_ = nullptr;
    PlainLabel* refreshingSymbol_ = nullptr;
    QVBoxLayout* bannerSlot_ = nullptr;
    OrvaneWarningBanner* banner_ = nullptr;
    QVBoxLayout* alertsSlot_ = nullptr;
    QWidget* alertsPanel_ = nullptr;
    std::vector<std::string> shownAlertIDs_;
    QVBoxLayout* bodySlot_ = nullptr;
    WatchlistRowGrid* grid_ = nullptr;
    QWidget* empty_ = nullptr;
    QWidget* detail_ = nullptr;
    QWidget* add_ = nullptr;
    bool refreshPending_ = false;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
