#pragma once

#include <optional>

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include "arena/ArenaText.h"

namespace orvane {

// A name box in the arena's pixel text that floats over a side panel: drawn
// at its natural size, centred on a point, never taking the pointer.
class PixelTooltip final : public QWidget {
public:
    struct Style {
        int horizontalPadding = 3;
        int verticalPadding = 1;
        double backgroundOpacity = 0.72;
        // Drawn `scale` wide when set.
        std::optional<QColor> outline;
    };

    PixelTooltip(Style style, int scale, QWidget* parent);

    // Shows `text` centred on `centre` (parent coordinates), or hides on empty text.
    void showText(const QString& text, QPointF centre);
    QString text() const { return isHidden() ? QString() : text_.content; }
    QPointF centre() const { return centre_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Style style_;
    int scale_;
    ArenaText text_;
    QPointF centre_;
};

}  // namespace orvane
