#pragma once

#include <QWidget>

namespace orvane {

// The placeholder for artwork that cannot be shown: a symbol on a small
// cut-corner panel.
class MissingContentIcon : public QWidget {
    Q_OBJECT
public:
    MissingContentIcon(const QString& accessibilityLabel, double size, const QString& systemImage,
                       QWidget* parent = nullptr);

    // Draws the placeholder into a square; shared with the icons that fall back to it.
    static void paint(QPainter& painter, const QRectF& square, const QString& systemImage, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString systemImage_;
};

}  // namespace orvane
