#pragma once

#include <QAbstractButton>
#include <QImage>

#include "ui/LaidOutTextCache.h"

namespace orvane {

// The closed dropdown: an inset cut-corner well with the current value and a
// chevron. Clicking opens the owner's menu.
class DropdownField : public QAbstractButton {
    Q_OBJECT
public:
    explicit DropdownField(QWidget* parent = nullptr);

    // A maximum width of 0 lets the field stretch.
    void setMaximumFieldWidth(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void changeEvent(QEvent* event) override;

private:
    static void paintWell(QPainter& painter, const QRectF& plate, bool dark);

    int maximumFieldWidth_ = 0;
    QImage well_;  // the well and chevron at the field's size and look
    bool wellDark_ = false;
    QString elidedFor_;
    int elidedWidth_ = -1;
    QString elided_;
    LaidOutTextCache laidOut_;
};

}  // namespace orvane
