/*
 * Both draw calls go through laid, which finds or builds a layout for the text, and then through
 * drawLaid, which places it at the rectangle. Alignment offsets are stored relative to the
 * rectangle's corner, so position is not part of the key. The pen is not either: colour comes from
 * the painter at draw time, and a recoloured text reuses its layout.
 */
#include "ui/LaidOutTextCache.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {

// A list shows a few dozen texts; more means the texts keep changing.
constexpr std::size_t kMostLaidOutTexts = 2000;

}  // namespace

// Covers the same fields as the key's equality, so equal keys hash alike. Each value is mixed into
// the running seed, which makes the order count: swapping width and height gives a different
// sequence.
std::size_t LaidOutTextCache::KeyHash::operator()(const Key& key) const {
    std::size_t seed = qHash(key.text);
    const auto mix = [&seed](std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); };
    mix(qHash(key.font));
    mix(std::hash<double>{}(key.width));
    mix(std::hash<double>{}(key.height));
    // Doubling frees the lowest bit for the elision mark: flags 5 become 10 plain and 11 elided.
    mix(static_cast<std::size_t>(key.flags) * 2 + (key.elided ? 1 : 0));
    mix(static_cast<std::size_t>(key.dpi));
    return seed;
}

// Searches the few kept fonts and moves the one found to the front, so with A, B, C kept, asking
// for C leaves C, A, B. When the list is full, the last and least recently used font makes room.
// The reference points into the vector and holds only until the next call, so laid copies it into
// its key.
const QString& LaidOutTextCache::fontKey(const QFont& font) {
    const auto found =
        std::find_if(fontKeys_.begin(), fontKeys_.end(), [&font](const FontKey& kept) { return kept.font == font; });
    if (found == fontKeys_.end()) {
        if (fontKeys_.size() >= kKeptFontKeys) {
            fontKeys_.pop_back();
        }
        fontKeys_.insert(fontKeys_.begin(), {font, font.key()});
    } else if (found != fontKeys_.begin()) {
        std::rotate(fontKeys_.begin(), found, found + 1);
    }
    return fontKeys_.front().key;
}

// The returned entry lives in the map and stays valid while others are added, but not past a
// clear, which a later call may trigger. Callers draw from it at once.
const LaidOutTextCache::Laid& LaidOutTextCache::laid(const QPainter& painter, const QSizeF& size, int flags,
                                                     const QString& text, bool elided) {
    const QFont& font = painter.font();
    const QPaintDevice* device = painter.device();
    // The same font measures differently on a device of another resolution, so the resolution is
    // part of the key.
    const int dpi = device != nullptr ? device->logicalDpiY() : 0;
    Key key{fontKey(font), size.width(), size.height(), flags, dpi, elided, text};
    if (const auto found = layouts_.find(key); found != layouts_.end()) {
        return found->second;
    }
    if (layouts_.size() >= kMostLaidOutTexts) {
        layouts_.clear();
    }

    // Laid out as the painter lays out a text in a rectangle.
    const bool wrap = (flags & Qt::TextWordWrap) != 0;
    Laid entry;
    // A QTextLayout cannot be copied or moved; the pointer lets the entry move into the map.
    entry.layout = std::make_unique<QTextLayout>(
        elided ? QFontMetricsF(font).elidedText(text, Qt::ElideRight, size.width()) : text, font);
    QTextLayout& layout = *entry.layout;
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    if (!wrap) {
        option.setFlags(QTextOption::IncludeTrailingSpaces);
    }
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const double lineWidth = wrap ? std::max<double>(0, size.width()) : 0x01000000;
    const double leading = QFontMetricsF(font).leading();
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(lineWidth);
        height += leading;
        // Each line starts on a whole pixel.
        height = std::ceil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        // Lines wholly below the rectangle are not laid out. The one that reaches past the bottom
        // is kept and clipped when drawn.
        if (height >= size.height()) {
            break;
        }
    }
    layout.endLayout();

    // Top alignment keeps the default 0. Text taller than the rectangle gets a negative top: 30
    // high centred in 20 gives -5.
    if ((flags & Qt::AlignBottom) != 0) {
        entry.top = size.height() - height;
    } else if ((flags & Qt::AlignVCenter) != 0) {
        entry.top = (size.height() - height) / 2;
    }
    double left = 0;
    if ((flags & Qt::AlignRight) != 0) {
        left = size.width() - width;
    } else if ((flags & Qt::AlignHCenter) != 0) {
        left = (size.width() - width) / 2;
    }
    // Decided once from the block's bounds, so that text which fits is drawn without the cost of
    // clipping.
    entry.clips = !QRectF(QPointF(0, 0), size).contains(QRectF(left, entry.top, width, height));
    // Each line is aligned by its own advance: centred in 100, lines of 60 and 40 start at 20 and
    // 30.
    for (int i = 0; i < layout.lineCount(); ++i) {
        const double advance = layout.lineAt(i).horizontalAdvance();
        double offset = 0;
        if ((flags & Qt::AlignRight) != 0) {
            offset = size.width() - advance;
        } else if ((flags & Qt::AlignHCenter) != 0) {
            offset = (size.width() - advance) / 2;
        }
        entry.lineOffsets.push_back(offset);
    }
    return layouts_.emplace(std::move(key), std::move(entry)).first->second;
}

void LaidOutTextCache::draw(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (!text.isEmpty()) {
        drawLaid(painter, rect, laid(painter, rect.size(), flags, text, false));
    }
}

// Word wrap is masked out because the text is shortened to a single line's width.
void LaidOutTextCache::drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    if (!text.isEmpty()) {
        drawLaid(painter, rect, laid(painter, rect.size(), flags & ~Qt::TextWordWrap, text, true));
    }
}

void LaidOutTextCache::drawLaid(QPainter& painter, const QRectF& rect, const Laid& entry) {
    if (entry.clips) {
        painter.save();
        // Intersecting keeps a clip the caller has already set in force.
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < entry.layout->lineCount(); ++i) {
        entry.layout->lineAt(i).draw(
            &painter, QPointF(rect.x() + entry.lineOffsets[static_cast<std::size_t>(i)], rect.y() + entry.top));
    }
    if (entry.clips) {
        painter.restore();
    }
}

}  // namespace orvane
