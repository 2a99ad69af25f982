#pragma once

#include "ui/PlainLabel.h"

namespace orvane {

// Plain text kept to one line: cut with an ellipsis at the end when the
// label is narrower than its text; the whole text stays its tool tip.
class TodayOneLineLabel : public PlainLabel {
    Q_OBJECT
public:
    TodayOneLineLabel(const QString& text, TextStyle style, ColorToken color, QWidget* parent = nullptr);

    QString fullText() const { return fullText_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString fullText_;
};

}  // namespace orvane
