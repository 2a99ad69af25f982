#pragma once

#include <QAbstractButton>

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

private:
    int maximumFieldWidth_ = 0;
};

}  // namespace orvane
