#pragma once

#include <QAbstractButton>

namespace orvane {

// One milestone of a goal card: a tick box in accentAmber and the title as
// plain text; the whole row takes clicks.
class GoalMilestoneRow : public QAbstractButton {
    Q_OBJECT
public:
    GoalMilestoneRow(const QString& title, bool done, QWidget* parent = nullptr);

    bool isShownDone() const { return done_; }
    void setShownDone(bool done);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool done_;
};

}  // namespace orvane
