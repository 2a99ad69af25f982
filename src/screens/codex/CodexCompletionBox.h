#pragma once

#include <QAbstractButton>

namespace orvane {

// The quest and diary rows' completion box: a ticked moss square or an empty one.
class CodexCompletionBox : public QAbstractButton {
    Q_OBJECT
public:
    CodexCompletionBox(bool done, double symbolSize, QWidget* parent = nullptr);

    bool isDone() const { return done_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool done_;
    double symbolSize_;
};

}  // namespace orvane
