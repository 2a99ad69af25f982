#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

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

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    ColorToken color_;
    // The last answer: a page re-laid out around a changed list asks every
    // wrapped label again, and wrapping a text costs a shaping pass.
    struct Wrapped {
        int width = -1;
        QString text;
        QFont font;
        bool wordWrap = false;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        int height = 0;
    };
    mutable Wrapped wrapped_;
};

}  // namespace orvane
