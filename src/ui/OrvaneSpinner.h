#pragma once

#include <QTimer>
#include <QWidget>

namespace orvane {

// A small indeterminate spinner: an amber arc turning while visible.
class OrvaneSpinner : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneSpinner(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace orvane
