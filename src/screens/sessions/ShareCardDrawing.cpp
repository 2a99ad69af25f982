/*
 * Lays out a share card of fixed size and paints it, onto a given painter or into an image of its
 * own. Painting runs in two passes: every text is first broken into lines and measured, then the
 * spare height is worked out from the sums, and only then are the texts drawn at their final
 * places. The measured texts point back into the content they came from, so that content has to
 * live until the drawing is done. The image version runs the same painting on a scaled canvas.
 */
#include "screens/sessions/ShareCardDrawing.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <vector>

#include "features/sessions/ShareCardColors.h"
#include "features/sessions/ShareCardConstants.h"
#include "features/sessions/ShareCardContent.h"
#include "kit/ArtworkMetrics.h"
#include "kit/LocalizedFormatter.h"
#include "screens/sessions/ShareCardFonts.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneTheme.h"
#include "ui/ShadowCache.h"

namespace orvane {
namespace {

// All lengths here are in card units; renderShareCard turns them into more pixels through the
// image's device pixel ratio.
constexpr double cardWidth = ShareCardConstants::exportWidth;
constexpr double cardHeight = ShareCardConstants::exportHeight;
constexpr double columnInset = 56;
constexpr double columnSpacing = 28;
constexpr double brandSize = 72;

QColor shareCardQColor(SrgbColor c, double opacity = 1) {
    QColor color(c.red(), c.green(), c.blue());
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

// A text laid out for a width: its lines and the room they take.
struct LaidText {
    // Not owned: the text must outlive this struct, as drawLaid reads its role and opacity. It is
    // null in a default-made one, which must not be drawn.
    const ShareCardContent::Text* source = nullptr;
    QFont font;
    QStringList lines;
    double height = 0;
    double ascent = 0;
    double lineSpacing = 0;
    double width = 0;
};

// Keeps the address of `text`, so pass one that lives until it is drawn, not a temporary.
LaidText layText(const ShareCardContent::Text& text, double width) {
    LaidText laid;
    laid.source = &text;
    laid.font = ShareCardFonts::font(text.weight, text.size, text.tabularDigits);
    laid.lines = shareCardLines(QString::fromStdString(text.text), laid.font, width, text.maxLines);
    const QFontMetricsF metrics(laid.font);
    laid.ascent = metrics.ascent();
    laid.lineSpacing = metrics.lineSpacing();
    const auto count = static_cast<double>(std::max<qsizetype>(1, laid.lines.size()));
    // Spacing counts only between lines. Three lines with a spacing of 24 and a height of 22 take
    // 2 * 24 + 22 = 70.
    laid.height = (count - 1) * laid.lineSpacing + metrics.height();
    // The width is that of the widest line, not the room offered; the date's right alignment and
    // the step between metrics rest on it.
    for (const QString& line : laid.lines) {
        laid.width = std::max(laid.width, metrics.horizontalAdvance(line));
    }
    return laid;
}

void drawLaid(QPainter& painter, const LaidText& laid, QPointF topLeft, const ShareCardColors& colors) {
    SrgbColor c = colors.primaryText;
    if (laid.source->role == ShareCardContent::Role::secondary) {
        c = colors.secondaryText;
    } else if (laid.source->role == ShareCardContent::Role::accent) {
        c = colors.accent;
    }
    painter.setFont(laid.font);
    painter.setPen(shareCardQColor(c, laid.source->opacity));
    // drawText places text by its baseline, so the ascent is added to get there from the top.
    double baseline = topLeft.y() + laid.ascent;
    for (const QString& line : laid.lines) {
        // drawText of a QString is plain text: no markup is read.
        painter.drawText(QPointF(topLeft.x(), baseline), line);
        baseline += laid.lineSpacing;
    }
}

// A stacked metric, or several side by side on the baseline of their titles.
struct LaidMetrics {
    // Each pair is the title, then the value below it.
    std::vector<std::pair<LaidText, LaidText>> metrics;
    double height = 0;
};

constexpr double metricGap = 4;
constexpr double metricRowSpacing = 28;

// Each metric is measured at the full width; the width is not shared out among them.
LaidMetrics layMetrics(const std::vector<ShareCardContent::Metric>& metrics, double width) {
    LaidMetrics laid;
    double maxAscent = 0;
    for (const auto& metric : metrics) {
        laid.metrics.emplace_back(layText(metric.title, width), layText(metric.value, width));
        maxAscent = std::max(maxAscent, laid.metrics.back().first.ascent);
    }
    for (const auto& [title, value] : laid.metrics) {
        // Needs the largest ascent of all titles, hence the second loop. With title ascents of 20
        // and 16, the second metric starts 4 lower so that the baselines meet, and those 4 count
        // towards its height.
        laid.height = std::max(laid.height, maxAscent - title.ascent + title.height + metricGap + value.height);
    }
    return laid;
}

// Finds the largest ascent the same way layMetrics does; the two must agree, or the drawing would
// not fit the height set aside for it.
void drawMetrics(QPainter& painter, const LaidMetrics& laid, QPointF topLeft, const ShareCardColors& colors) {
    double maxAscent = 0;
    for (const auto& metric : laid.metrics) {
        maxAscent = std::max(maxAscent, metric.first.ascent);
    }
    double x = topLeft.x();
    for (const auto& [title, value] : laid.metrics) {
        const double top = topLeft.y() + maxAscent - title.ascent;
        drawLaid(painter, title, {x, top}, colors);
        drawLaid(painter, value, {x, top + title.height + metricGap}, colors);
        // The wider of title and value decides the step: 60 over 90 puts the next metric 90 + 28 =
        // 118 further right.
        x += std::max(title.width, value.width) + metricRowSpacing;
    }
}

void paintBrandMark(QPainter& painter, const QRectF& square, bool dark) {
    const QString name = QStringLiteral("BrandWaystone");
    // Real pixels per card unit: a device ratio of 2 under a painter scale of 0.5 asks for artwork
    // at 1. The floor keeps the ratio positive when m11 is zero or negative, as under a quarter
    // turn.
    const qreal ratio = painter.device()->devicePixelRatioF() * std::max(1e-3, painter.worldTransform().m11());
    const QImage artwork = ArtworkCatalogue::render(name, square.size(), ratio);
    if (artwork.isNull()) {
        MissingContentIcon::paint(painter, square, QStringLiteral("cube.transparent"), dark);
        return;
    }
    const DropShadow shadow = brandMarkShadow(square.width());
    // The shadow is painted first so that it lies under the artwork.
    ShadowCache::paintImageShadow(painter, QStringLiteral("artwork:") + name, artwork, square,
                                  OrvaneTheme::color(ColorToken::shadow, dark, shadow.opacity), shadow.radius,
                                  shadow.offsetY);
    painter.drawImage(square, artwork);
}

// Local noon of the day, so the formatter's local zone reads the same date.
Instant shareCardDayInstant(QDate today) {
    const QDateTime noon(today, QTime(12, 0));
    return Instant(std::chrono::milliseconds(noon.toMSecsSinceEpoch()));
}

}  // namespace

// Breaks a text into the lines to paint. A `maxLines` of 0 or less sets no limit, and the result
// has at least one line.
QStringList shareCardLines(const QString& text, const QFont& font, double width, int maxLines) {
    QString flowing = text;
    // QTextLayout breaks lines at the separator character, not at a newline. The swap is one for
    // one, so positions in the text stay the same.
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(flowing, font);
    QTextOption option;
    // Breaks between words, and inside a word only when it is wider than the line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    const QFontMetricsF metrics(font);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first: only then is it settled how much text the line holds.
        line.setLineWidth(width);
        // True when one more line fills the limit. "A", "B" and "C" on three lines with `maxLines`
        // 2 give "A" and then "B C".
        if (maxLines > 0 && lines.size() == maxLines - 1) {
            // Whatever is left goes on the last line, cut with an ellipsis when it does not fit.
            QString rest = flowing.mid(line.textStart());
            // The rest is painted as one line, so breaks inside it become spaces.
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines.append(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        QString piece = flowing.mid(line.textStart(), line.textLength());
        // A line that ends at a forced break carries the separator with it, which is not to be
        // measured or painted.
        piece.remove(QChar::LineSeparator);
        lines.append(piece);
    }
    layout.endLayout();
    if (lines.isEmpty()) {
        lines.append(QString());
    }
    return lines;
}

// Paints from the origin in card units; a caller wanting another size or place sets the transform
// beforehand. The painter's state is restored at the end.
void paintShareCard(QPainter& painter, const ShareCardPayload& payload, QDate today) {
    const ShareCardColors colors = ShareCardColors::forAppearance(payload.appearance);
    const LocalizedFormatter format;
    const ShareCardContent content = ShareCardContent::make(payload, format, shareCardDayInstant(today));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    QLinearGradient gradient(0, 0, cardWidth, cardHeight);
    gradient.setColorAt(0, shareCardQColor(colors.backgroundStart));
    gradient.setColorAt(1, shareCardQColor(colors.backgroundEnd));
    painter.fillRect(QRectF(0, 0, cardWidth, cardHeight), gradient);

    QPainterPath frame;
    frame.addRoundedRect(QRectF(18, 18, cardWidth - 36, cardHeight - 36), 24, 24);
    painter.setPen(QPen(shareCardQColor(colors.outline), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(frame);

    const QRectF column(columnInset, columnInset, cardWidth - 2 * columnInset, cardHeight - 2 * columnInset);

    // Header: the brand mark, then the name over the headline, 18 apart.
    const double titleWidth = column.width() - brandSize - 18;
    // These two are named variables because layText keeps their addresses until drawLaid runs.
    const ShareCardContent::Text name{"Orvane RS", 28, ShareCardContent::Weight::semibold,
                                      ShareCardContent::Role::primary};
    const ShareCardContent::Text headline{content.headline, 20, ShareCardContent::Weight::medium,
                                          ShareCardContent::Role::secondary};
    const LaidText nameLaid = layText(name, titleWidth);
    const LaidText headlineLaid = layText(headline, titleWidth);
    const double titleHeight = nameLaid.height + 4 + headlineLaid.height;
    const double headerHeight = std::max(brandSize, titleHeight);

    // Footer: the name or its notice, then the date at the right edge.
    const LaidText dateLaid = layText(content.footerDate, column.width());
    // The date is measured first and the name gets what remains, less a gap of 8. The floor of 1
    // keeps the width positive under a very long date.
    const LaidText footerName = layText(content.footerName, std::max(1.0, column.width() - dateLaid.width - 8));
    const double footerHeight = std::max(dateLaid.height, footerName.height);

    // Main block.
    std::vector<LaidText> lines;
    // Both vectors get one entry per block item, an empty one where the item is of the other sort,
    // so a single index serves both when drawing.
    std::vector<LaidMetrics> metrics;
    double blockHeight = 0;
    for (const auto& item : content.block) {
        if (item.metrics.empty()) {
            lines.push_back(layText(item.line, column.width()));
            metrics.emplace_back();
            blockHeight += lines.back().height;
        } else {
            lines.emplace_back();
            metrics.push_back(layMetrics(item.metrics, column.width()));
            blockHeight += metrics.back().height;
        }
    }
    // On an empty block, `size() - 1` would wrap round to a huge unsigned number.
    if (!content.block.empty()) {
        blockHeight += content.blockSpacing * static_cast<double>(content.block.size() - 1);
    }

    // The four spacings are two above the block and two below. A spare height of 100 adds 50 on
    // each side; a negative one adds nothing, and the block keeps its least distance from the
    // header.
    const double spare = column.height() - headerHeight - footerHeight - blockHeight - 4 * columnSpacing;
    const double gap = std::max(0.0, spare) / 2;

    const double headerTop = column.top();
    paintBrandMark(painter, QRectF(column.left(), headerTop + (headerHeight - brandSize) / 2, brandSize, brandSize),
                   payload.appearance == ShareCardAppearance::dark);
    const double titleLeft = column.left() + brandSize + 18;
    const double titleTop = headerTop + (headerHeight - titleHeight) / 2;
    drawLaid(painter, nameLaid, {titleLeft, titleTop}, colors);
    drawLaid(painter, headlineLaid, {titleLeft, titleTop + nameLaid.height + 4}, colors);

    double y = headerTop + headerHeight + 2 * columnSpacing + gap;
    for (std::size_t i = 0; i < content.block.size(); ++i) {
        // Must be the same test as in the measuring loop, as it tells which vector holds the real
        // entry.
        if (content.block[i].metrics.empty()) {
            drawLaid(painter, lines[i], {column.left(), y}, colors);
            y += lines[i].height;
        } else {
            drawMetrics(painter, metrics[i], {column.left(), y}, colors);
            y += metrics[i].height;
        }
        y += content.blockSpacing;
    }

    // The footer is placed from the bottom of the column, not from `y`, so it stays put whatever
    // the block's height. The shorter of its two texts is centred on the taller.
    const double footerTop = column.bottom() - footerHeight;
    drawLaid(painter, footerName, {column.left(), footerTop + (footerHeight - footerName.height) / 2}, colors);
    drawLaid(painter, dateLaid, {column.right() - dateLaid.width, footerTop + (footerHeight - dateLaid.height) / 2},
             colors);
    painter.restore();
}

QImage renderShareCard(const ShareCardPayload& payload, QDate today) {
    constexpr int scale = ShareCardConstants::exportScale;
    QImage image(ShareCardConstants::exportWidth * scale, ShareCardConstants::exportHeight * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // An image that could not be allocated is handed back null, so callers have to check isNull.
    if (image.isNull()) {
        return image;
    }
    // Lets the painter work in card units: at a scale of 2, the point (10, 10) lands on pixel (20,
    // 20).
    image.setDevicePixelRatio(scale);
    // A new QImage starts with undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintShareCard(painter, payload, today);
    // Ends the painting before the image is returned, while the painter still refers to it.
    painter.end();
    return image;
}

}  // namespace orvane
