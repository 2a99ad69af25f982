#pragma once

#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <unordered_map>
#include <vector>

class QPainter;

namespace orvane {

// Draws plain text as QPainter::drawText(rect, flags, text) does, shaping
// each text once: a list shown again draws its rows' texts from their kept
// layouts instead of shaping every visible row anew. The layout is keyed by
// the text, the painter's font, the rectangle's size and the flags, so a
// text drawn at another place reuses it. Only alignment and word wrap are
// followed (no tabs or mnemonics; elision through `drawElided`); a list's
// texts hold no more.
class LaidOutTextCache {
public:
    void draw(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    // One line, elided at its right end to the rectangle's width first, as
    // drawing `QFontMetricsF::elidedText` would; the elision is kept too.
    void drawElided(QPainter& painter, const QRectF& rect, int flags, const QString& text);
    void clear() { layouts_.clear(); }

private:
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        std::vector<double> lineOffsets;
        double top = 0;
        bool clips = false;
    };
    const Laid& laid(const QPainter& painter, const QSizeF& size, int flags, const QString& text, bool elided);
    void drawLaid(QPainter& painter, const QRectF& rect, const Laid& entry);

    std::unordered_map<QString, Laid> layouts_;
};

}  // namespace orvane
