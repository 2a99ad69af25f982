#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

#include <optional>

class QPainter;

namespace orvane {

// Artwork that arrives as encoded image bytes (an item's icon), drawn with
// hard pixel edges on a small cut-corner panel; the placeholder with
// "shippingbox" when the bytes are absent or do not decode.
class GameEntityIcon : public QWidget {
    Q_OBJECT
public:
    GameEntityIcon(const std::optional<QByteArray>& imageData, const QString& name,
                   const std::optional<QString>& attribution = std::nullopt,
                   const std::optional<QString>& sourceUrl = std::nullopt, double size = 40, QWidget* parent = nullptr);

    QString attributionDescription() const { return attributionDescription_; }
    bool showsImage() const { return !image_.isNull(); }

    // Draws the artwork (or the placeholder for a null image) into a square;
    // shared with rows that paint their icon themselves.
    static void paint(QPainter& painter, const QRectF& square, const QImage& image, bool dark);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    QString attributionDescription_;
};

}  // namespace orvane
