#pragma once

#include <QWidget>

namespace orvane {

// A score on an amber shield, the header detail of scored panels.
class TodayScoreShield : public QWidget {
    Q_OBJECT
public:
    explicit TodayScoreShield(QString score, QWidget* parent = nullptr);

    QString score() const { return score_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString score_;
};

}  // namespace orvane
