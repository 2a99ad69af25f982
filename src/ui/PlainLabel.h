#pragma once

#include <QLabel>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

namespace orvane {

// A label that always shows its text verbatim (never rich text) in a theme
// style and colour, following the appearance of the window it sits in.
class PlainLabel : public QLabel {
    Q_OBJECT
public:
    PlainLabel(const QString& text, TextStyle style, ColorToken color, QWidget* parent = nullptr);
    PlainLabel(const QString& text, const QFont& font, ColorToken color, QWidget* parent = nullptr);

    void setColorToken(ColorToken color);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    ColorToken color_;
};

}  // namespace orvane
