#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/prices/CachedPrice.h"
#include "records/prices/WatchlistItem.h"
#include "ui/OrvanePanel.h"

class QVBoxLayout;

namespace orvane {

class LocalizedFormatter;
class OrvaneButton;
class OrvaneSparkline;
class WatchlistAlertControls;

// What one row of the watchlist shows.
struct WatchlistRowState {
    WatchlistItem item;
    std::optional<CachedPrice> price;
    std::string name;
    std::optional<std::int64_t> buyLimit;
    std::optional<std::vector<std::uint8_t>> icon;
};

// One watched item: icon, name, Buy/Sell, the margin line and freshness, the
// 48-px sparkline, "Remove" and the alert controls. A click anywhere outside
// those controls asks for the item's detail sheet.
class WatchlistItemRow : public OrvanePanel {
    Q_OBJECT
public:
    explicit WatchlistItemRow(QWidget* parent = nullptr);

    // Rebuilds the figures; the alert controls stay, so an edit in progress survives.
    void setState(const WatchlistRowState& state, const LocalizedFormatter& formatter);
    std::int64_t itemID() const { return itemID_; }

    WatchlistAlertControls* alertControls() const { return controls_; }
    OrvaneButton* removeButton() const { return remove_; }
    // The sparkline on show, or null.
    OrvaneSparkline* sparkline() const { return sparkline_; }
    QWidget* figures() const { return figures_; }

Q_SIGNALS:
    void openRequested(std::int64_t itemID);
    void removeRequested(std::int64_t itemID);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int64_t itemID_ = 0;
    QWidget* figures_ = nullptr;
    QVBoxLayout* sparkSlot_ = nullptr;
    OrvaneSparkline* sparkline_ = nullptr;
    OrvaneButton* remove_ = nullptr;
    WatchlistAlertControls* controls_ = nullptr;
    bool pressed_ = false;
};

}  // namespace orvane
