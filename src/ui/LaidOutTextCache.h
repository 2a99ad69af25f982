#pragma once

#include <QFont>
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
    // Compared field by field: a key made of formatted numbers cost more
    // than drawing the text it found.
    struct Key {
        QString font;
        double width = 0;
        double height = 0;
        int flags = 0;
        int dpi = 0;
        bool elided = false;
        QString text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Laid {
        std::unique_ptr<QTextLayout> layout;
        std::vector<double> lineOffsets;
        double top = 0;
        bool clips = false;
    };
    const Laid& laid(const QPainter& painter, const QSizeF& size, int flags, const QString& text, bool elided);
    void drawLaid(QPainter& painter, const QRectF& rect, const Laid& entry);

    const QString& fontKey(const QFont& font);

    std::unordered_map<Key, Laid, KeyHash> layouts_;
    // A row draws its texts in turn in a few fonts; their keys are kept,
    // the most recent first, as writing one out is dearer than the texts.
    struct FontKey {
        QFont font;
        QString key;
    };
    static constexpr std::size_t kKeptFontKeys = 4;
    std::vector<FontKey> fontKeys_;
};

}  // namespace orvane
