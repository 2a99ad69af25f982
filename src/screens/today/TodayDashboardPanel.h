#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <optional>

#include "features/today/TodayPanelDetailStyle.h"
#include "kit/ColorToken.h"
#include "kit/TodaySoftIconKind.h"

class QPainter;
class QVBoxLayout;

namespace orvane {

struct TodayPanelHeader {
    QString title;
    std::optional<QString> systemImage;
    // Wins over the system image.
    std::optional<TodaySoftIconKind> softIcon;
    std::optional<QString> detail;
    // A 196-px cap at the leading edge instead of a full-width band.
    bool compactHeader = false;
    TodayPanelDetailStyle detailStyle = TodayPanelDetailStyle::text;
    ColorToken bodyColor = ColorToken::bgPanel;
};

// The frame of every Today panel: a painted header band over a two-line
// rule, a padded body, the cut-corner outline and a cached drop shadow.
class TodayDashboardPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int headerHeight = 38;
    static constexpr int ruleHeight = 2;
    static constexpr int compactCapWidth = 196;

    explicit TodayDashboardPanel(TodayPanelHeader header, QWidget* parent = nullptr);

    // Where the panel's rows go.
    QVBoxLayout* body() const { return body_; }
    const TodayPanelHeader& header() const { return header_; }

    // The header band, the painted cap and the rule, in widget coordinates.
    QRect headerBandRect() const;
    QRect capRect() const;
    QRect ruleRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF plateRect() const;
    void paintFrame(QPainter& painter, bool dark) const;

    TodayPanelHeader header_;
    QVBoxLayout* body_ = nullptr;
    // The painted frame of the current size and scheme, shared with every
    // panel of the same size and look.
    QPixmap frame_;
    QString frameKey_;
};

}  // namespace orvane
