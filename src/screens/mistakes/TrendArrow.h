#pragma once

#include <QWidget>

#include "features/mistakes/WeaknessTrendDirection.h"

namespace orvane {

// Which way a weakness is heading: down in moss while it improves, flat in
// the secondary colour, up in wine while it worsens.
class TrendArrow : public QWidget {
    Q_OBJECT
public:
    explicit TrendArrow(WeaknessTrendDirection direction, QWidget* parent = nullptr);

    WeaknessTrendDirection direction() const { return direction_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WeaknessTrendDirection direction_;
};

}  // namespace orvane
