/*
 * Paints a row from its kept picture, or makes one, or draws in place. paint first turns away rows
 * that are empty, over the budget or off whole device pixels, then settles the row width, and only
 * then looks up the key. pictures_ owns the images, byKey_ points into that list and keptPixels_
 * is the sum of their device pixels, so the three must change together. The budget starts at zero,
 * so nothing is kept until setBudget raises it.
 */
#include "ui/RowPictureCache.h"

#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>


namespace orvane {

namespace {

// The tolerance absorbs floating-point noise: 2.9999999999 counts as whole, 16.5 does not.
bool isWhole(double value) { return std::abs(value - std::round(value)) < 1e-9; }

// Whether a picture drawn at the device's whole pixel ratio lands 1:1 on its
// pixels with its top left at `at`: the painter only scales by that ratio and
// moves by whole device pixels, opaque and painting over.
bool landsOnWholeDevicePixels(const QPainter& painter, const QPoint& at, qreal ratio) {
    const QTransform& t = painter.deviceTransform();
    return isWhole(ratio) && t.type() <= QTransform::TxScale && t.m11() == ratio && t.m22() == ratio &&
           isWhole(t.dx() + at.x() * ratio) && isWhole(t.dy() + at.y() * ratio) && painter.opacity() == 1.0 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

QFont RowPictureCache::withoutSubpixelText(QFont font) {
    font.setStyleStrategy(static_cast<QFont::StyleStrategy>(font.styleStrategy() | QFont::NoSubpixelAntialias));
    return font;
}

void RowPictureCache::paint(QPainter& painter, const QRect& rect, const QString& key, const Draw& draw) {
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    // A row of 400 by 30 at ratio 2 costs 800 * 60 = 48000 pixels.
    const std::int64_t pixels = static_cast<std::int64_t>(rect.width() * ratio) * static_cast<std::int64_t>(rect.height() * ratio);
    if (rect.isEmpty() || pixels > budget_ || !landsOnWholeDevicePixels(painter, rect.topLeft(), ratio)) {
        draw(painter, rect);
        return;
    }
    if (rect.width() != width_) {
        // A list being resized draws in place until its width holds, and
        // pictures of another width would never be laid again.
        clear();
        width_ = rect.width();
        draw(painter, rect);
        return;
    }
    if (const auto found = byKey_.find(key); found != byKey_.end()) {
        const QImage& image = found->second->image;
        // The key alone does not settle height or ratio, so a picture of another size is dropped
        // and made anew.
        if (image.size() == rect.size() * ratio && image.devicePixelRatio() == ratio) {
            // splice relinks the node in place, so the iterator in byKey_ stays valid.
            pictures_.splice(pictures_.begin(), pictures_, found->second);
            painter.drawImage(rect.topLeft(), image);
            return;
        }
        keptPixels_ -= static_cast<std::int64_t>(image.width()) * image.height();
        pictures_.erase(found->second);
        byKey_.erase(found);
    }
    QImage image(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    {
        QPainter picture(&image);
        // A new painter starts from defaults, so what draw may rely on is carried over.
        picture.setRenderHints(painter.renderHints());
        picture.setFont(painter.font());
        picture.setLayoutDirection(painter.layoutDirection());
        draw(picture, QRect(QPoint(0, 0), rect.size()));
    }
    painter.drawImage(rect.topLeft(), image);
    keptPixels_ += static_cast<std::int64_t>(image.width()) * image.height();
    pictures_.push_front({key, std::move(image)});
    byKey_.emplace(key, pictures_.begin());
    // The new picture is in front and fits the budget alone, so only older ones go.
    evictBeyondBudget();
}

std::int64_t RowPictureCache::budgetFor(const QWidget& viewport) {
    const qreal ratio = viewport.devicePixelRatioF();
    const int shown = std::min(viewport.height(), viewport.window()->height());
    // A viewport 400 wide and 5000 tall in an 800 tall window at ratio 2 gets 400 * 800 * 4 * 1.5
    // = 1920000.
    return static_cast<std::int64_t>(viewport.width() * shown * ratio * ratio * 1.5);
}

void RowPictureCache::setBudget(std::int64_t devicePixels) {
    budget_ = devicePixels;
    evictBeyondBudget();
}

void RowPictureCache::clear() {
    pictures_.clear();
    byKey_.clear();
    keptPixels_ = 0;
}

void RowPictureCache::evictBeyondBudget() {
    while (keptPixels_ > budget_ && !pictures_.empty()) {
        const Picture& oldest = pictures_.back();
        keptPixels_ -= static_cast<std::int64_t>(oldest.image.width()) * oldest.image.height();
        // The key lives in the node, so the map entry goes before pop_back destroys it.
        byKey_.erase(oldest.key);
        pictures_.pop_back();
    }
}

}  // namespace orvane
