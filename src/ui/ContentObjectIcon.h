#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

#include "kit/ArtworkMetrics.h"

namespace orvane {

// A named image of the application's own artwork, fitted into a square and
// smoothed; the placeholder with the fallback symbol when the name is
// absent, empty or unknown.
class ContentObjectIcon : public QWidget {
    Q_OBJECT
public:
    ContentObjectIcon(const std::optional<QString>& assetName, const QString& accessibilityLabel, double size,
                      const QString& fallbackSystemImage, QWidget* parent = nullptr);

    // A soft shadow under the artwork (or the placeholder); the widget grows
    // by the room the shadow needs.
    void setShadow(DropShadow shadow);
    bool showsArtwork() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF iconRect() const;
    const QImage& artwork();

    std::optional<QString> assetName_;
    double size_;
    QString fallbackSystemImage_;
    std::optional<DropShadow> shadow_;
    // Rendered once per pixel ratio: parsing the SVG on every repaint is the costly part.
    QImage artwork_;
    bool artworkTried_ = false;
};

}  // namespace orvane
