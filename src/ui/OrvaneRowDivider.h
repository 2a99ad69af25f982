#pragma once

#include <QWidget>

#include "kit/ColorToken.h"

namespace orvane {

// The thin horizontal rule between the rows of a list.
class OrvaneRowDivider : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneRowDivider(ColorToken tint = ColorToken::borderDim, QWidget* parent = nullptr);

    // Below 1 the rule recedes, for a divider on a translucent surface.
    void setOpacity(double opacity);

    QSize sizeHint() const override { return {1, 1}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken tint_;
    double opacity_ = 1.0;
};

}  // namespace orvane
