#pragma once

#include <QWidget>

#include "records/money/MoneyMethodIntensity.h"

namespace orvane {

// A method's intensity ("AFK", "Low", "High") on an inset plate with cut corners.
class MoneyIntensityBadge : public QWidget {
    Q_OBJECT
public:
    explicit MoneyIntensityBadge(MoneyMethodIntensity intensity, QWidget* parent = nullptr);

    QString text() const { return text_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

}  // namespace orvane
