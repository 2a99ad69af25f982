#pragma once

#include <QAbstractButton>

namespace orvane {

class PlainLabel;

// One step of a routine card: the tick box, the title and, when present, the
// note under it, all plain text; the whole row takes clicks.
class RoutineStepRow : public QAbstractButton {
    Q_OBJECT
public:
    RoutineStepRow(const QString& title, const QString& note, bool done, QWidget* parent = nullptr);

    bool isShownDone() const { return done_; }
    PlainLabel* titleLabel() const { return title_; }
    // Null when the step has no note.
    PlainLabel* noteLabel() const { return note_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool done_;
    PlainLabel* title_ = nullptr;
    PlainLabel* note_ = nullptr;
};

}  // namespace orvane
