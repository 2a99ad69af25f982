#pragma once

#include <QWidget>

#include "kit/ColorToken.h"

namespace orvane {

// A flat base colour under a faint suede texture that fills the frame.
// Decorative: it takes no clicks and is hidden from assistive technology.
class OrvaneMaterialBackground : public QWidget {
    Q_OBJECT
public:
    OrvaneMaterialBackground(ColorToken base, double textureOpacity, QWidget* parent = nullptr);

    // Paints the backdrop into any rectangle, for windows that draw their own.
    static void paint(QPainter& painter, const QRect& frame, ColorToken base, double textureOpacity, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken base_;
    double textureOpacity_;
};

}  // namespace orvane
