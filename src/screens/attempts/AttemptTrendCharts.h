#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

#include "features/attempts/AttemptTrendData.h"

class QGridLayout;

namespace orvane {

class OrvanePanel;

// The attempts screen's five trend panels (wave reached, death waves, section
// splits, supply efficiency, prayer accuracy) in a grid of two columns of at
// least 300 px, one when narrower, under an optional note that hand-logged
// attempts are included. Each panel shows its chart or its empty message.
class AttemptTrendCharts : public QWidget {
    Q_OBJECT
public:
    AttemptTrendCharts(AttemptTrendData data, std::optional<std::int64_t> personalBestWave, bool includesManualAttempts,
                       QWidget* parent = nullptr);

    // The note row, or null when no hand-logged attempt is charted.
    QWidget* manualNote() const { return manualNote_; }
    QWidget* grid() const { return grid_; }
    int columnCount() const { return columns_; }

    static constexpr int chartHeight = 190;

    // One column's least width, whatever the columns shown: two columns'
    // would hold a narrowing page at their width, and the grid never folds.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OrvanePanel* chartPanel(const QString& name, const QString& title, const QString& sentence, QWidget* content);
    QWidget* chartEmpty(const QString& message);
    QWidget* waveDepthPanel(std::optional<std::int64_t> personalBestWave);
    QWidget* deathHistogramPanel();
    QWidget* splitTrendPanel();
    QWidget* supplyPanel();
    QWidget* prayerPanel();
    void arrange(int columns);

    AttemptTrendData data_;
    QWidget* manualNote_ = nullptr;
    QWidget* grid_;
    QGridLayout* gridLayout_;
    std::vector<QWidget*> panels_;
    int columns_ = 0;
};

}  // namespace orvane
