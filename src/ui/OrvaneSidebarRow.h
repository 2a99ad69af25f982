#pragma once

#include <QImage>
#include <QWidget>

#include <optional>

namespace orvane {

// The label of one destination in the sidebar: icon, title, optional badge,
// and for the current destination a faceted cut-corner selection plate.
// Passive: the sidebar wraps it in its own button.
class OrvaneSidebarRow : public QWidget {
    Q_OBJECT
public:
    OrvaneSidebarRow(const QString& title, const std::optional<QString>& assetName, const QString& fallbackSystemImage,
                     bool isSelected, const std::optional<QString>& badge = std::nullopt,
                     const QString& accessibilityIdentifier = {}, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // Whether a point falls on the row's cut-corner plate.
    bool hitsPlate(const QPoint& point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintIcon(QPainter& painter, const QRectF& frame, bool dark) const;

    QString title_;
    std::optional<QString> assetName_;
    QString fallbackSystemImage_;
    bool selected_;
    std::optional<QString> badge_;
    // The grey copy of the artwork last drawn, made again only for another picture.
    mutable QImage greyArtwork_;
    mutable qint64 greyArtworkSource_ = 0;
};

}  // namespace orvane
