#pragma once

#include <optional>

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "arena/ArenaText.h"

namespace orvane {

// A name box in the arena's pixel text that floats over a side panel: drawn
// at its natural size, centred on a point of its anchor, never taking the
// pointer. It lives in the anchor's window, so the panel's edges never clip it.
class PixelTooltip final : public QWidget {
public:
    struct Style {
        int horizontalPadding = 3;
        int verticalPadding = 1;
        double backgroundOpacity = 0.72;
        // Drawn `scale` wide when set.
        std::optional<QColor> outline;
    };

    PixelTooltip(Style style, int scale, QWidget* anchor);

    // Shows `text` centred on `centre` (anchor coordinates), or hides on empty text.
    void showText(const QString& text, QPointF centre);
    QString text() const { return isHidden() ? QString() : text_.content; }
    // Where the box lies, in anchor coordinates.
    QRect frameInAnchor() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    int scale_;
    ArenaText text_;
    QWidget* anchor_;
};

}  // namespace orvane
