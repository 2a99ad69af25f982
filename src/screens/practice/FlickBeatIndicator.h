#pragma once

#include <QWidget>

namespace orvane {

// The metronome's beat: an amber disc, faint while stopped.
class FlickBeatIndicator : public QWidget {
    Q_OBJECT
public:
    explicit FlickBeatIndicator(QWidget* parent = nullptr);

    void setLit(bool lit);
    bool isLit() const { return lit_; }

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};

}  // namespace orvane
