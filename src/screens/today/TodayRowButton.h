#pragma once

#include <QAbstractButton>

class QHBoxLayout;

namespace orvane {

// A whole row that reacts to a click, in the plain style: no plate, only a
// faint wash under the pointer. Its content goes into row().
class TodayRowButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TodayRowButton(QWidget* parent = nullptr);

    QHBoxLayout* row() const { return row_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
};

}  // namespace orvane
