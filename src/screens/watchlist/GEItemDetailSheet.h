#pragma once

#include <QDialog>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "records/prices/WatchlistAlertDirection.h"

class QVBoxLayout;

namespace orvane {

class OrvaneTimeSeriesChart;
class PlainLabel;
class WatchlistAlertControls;
class WatchlistPageModel;
class WikiOpenButton;

// One watched item's sheet: name and buy limit, the cached price facts with
// the tax caption, the alert editor, the 1h chart with its high/low band and
// the wiki lookup. Everything is read from the watchlist model again on
// every change, so the sheet follows refreshes while it is open.
class GEItemDetailSheet : public QDialog {
    Q_OBJECT
public:
    GEItemDetailSheet(WatchlistPageModel& model, std::int64_t itemID, std::string name,
                      std::optional<std::int64_t> buyLimit, QWidget* parent = nullptr);

    std::int64_t itemID() const { return itemID_; }
    WatchlistAlertControls* alertControls() const { return controls_; }
    OrvaneTimeSeriesChart* chart() const { return chart_; }
    WikiOpenButton* wikiButton() const { return wiki_; }
    // The texts of the facts panel, top to bottom.
    QStringList factTexts() const;

private:
    void refresh();
    void saveDirection(std::optional<WatchlistAlertDirection> direction);
    void saveThreshold(std::optional<std::int64_t> threshold);

    WatchlistPageModel& model_;
    std::int64_t itemID_;
    std::string name_;
    LocalizedFormatter formatter_;
    QWidget* facts_ = nullptr;
    QVBoxLayout* factsBody_ = nullptr;
    WatchlistAlertControls* controls_ = nullptr;
    OrvaneTimeSeriesChart* chart_ = nullptr;
    WikiOpenButton* wiki_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
