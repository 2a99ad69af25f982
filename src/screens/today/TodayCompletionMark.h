#pragma once

#include <QWidget>

namespace orvane {

// The square tick box of routine and step rows.
class TodayCompletionMark : public QWidget {
    Q_OBJECT
public:
    explicit TodayCompletionMark(bool isDone, QWidget* parent = nullptr);

    bool isDone() const { return isDone_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isDone_;
};

}  // namespace orvane
