#pragma once

#include "ui/PlainLabel.h"

namespace orvane {

// A one-line figure that changes often (a count, a sum, a clock): it keeps
// its size while a new text fits and only ever grows, so a new figure
// repaints the label alone instead of laying out every widget around it.
class SteadyWidthLabel : public PlainLabel {
public:
    SteadyWidthLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);

    // Shows `text`, widening the label first when it does not fit.
    void setFigure(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fit(bool mayShrink);
};

}  // namespace orvane
