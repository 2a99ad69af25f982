#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>

#include <array>
#include <cstddef>
#include <utility>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"
#include "ui/LaidOutTextCache.h"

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
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColor();
    bool drawsItsOwnText() const;

    ColorToken color_;
    // The last answers for the widths asked since the text, font or margins
    // last changed: a page re-laid out around a changed list asks every
    // wrapped label again, an arrangement chooser asks at several widths, and
    // wrapping a text costs a shaping pass.
    struct Wrapped {
        QString text;
        QFont font;
        bool wordWrap = false;
        QMargins margins;
        int margin = 0;
        int indent = 0;
        // (width, height); a width of -1 is unused.
        std::array<std::pair<int, int>, 4> heights{{{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}};
        std::size_t next = 0;
    };
    mutable Wrapped wrapped_;

    // The text as last drawn, laid out once: a label paints again with every
    // repaint of the page under it, and QLabel shapes its text anew each time.
    struct Drawn {
        QString text;
        QString shown;  // line breaks as the painter draws them
        QFont font;
        QSize size;
        int flags = 0;
    };
    Drawn drawn_;
    LaidOutTextCache laidOut_;
};

}  // namespace orvane
