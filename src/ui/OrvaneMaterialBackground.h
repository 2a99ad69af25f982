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
    // A sheet's whole backdrop: the material over the void colour, with a
    // hairline edge that keeps it apart from the window behind where no
    // frame is drawn.
    static void paintSheet(QWidget& sheet);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorToken base_;
    double textureOpacity_;
};

}  // namespace orvane
