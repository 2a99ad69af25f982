#pragma once

#include <QWidget>

#include <optional>

#include "kit/ColorToken.h"

class QVBoxLayout;

namespace orvane {

// A flat fill cut at the corners holding a column of content: the cards of
// tonight's plan and the sample plan's well. The well adds an outline.
class TodayCutCornerFill : public QWidget {
    Q_OBJECT
public:
    TodayCutCornerFill(ColorToken fill, double cornerCut, QWidget* parent = nullptr);

    QVBoxLayout* contentLayout() const { return layout_; }
    ColorToken fill() const { return fill_; }
    // A 2-px stroke in edgeShadow with a 0.6-px borderInner stroke inside it.
    void setOutlined(bool outlined);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken fill_;
    double cornerCut_;
    bool outlined_ = false;
    QVBoxLayout* layout_;
};

}  // namespace orvane
