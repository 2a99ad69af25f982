/*
 * Lays out a header row above an empty body and paints one frame behind both. The constructor
 * fixes the layout, callers then add rows to the body, and the paint event draws the frame from a
 * picture cache shared by all panels. The rectangle helpers and the layout use the same margins
 * and heights, so the painted band and rule line up with the child widgets only while both sides
 * change together.
 */
#include "screens/today/TodayDashboardPanel.h"

#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "screens/today/TodayScoreShield.h"
#include "ui/CutCornerPath.h"
#include "ui/KeptPictures.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/ShadowCache.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

constexpr double cornerCut = 8;
// Room around the plate for the shadow (radius 3, 2 down) and the outer stroke.
const QMargins shadowRoom(4, 3, 4, 6);

// Room for a page of panels at twice the scale: a resize keeps only the
// sizes it last passed through.
KeptPictures& keptFrames() {
    // Made on first use rather than at program start, and shared by every panel from then on.
    static KeptPictures frames(4'000'000);
    return frames;
}

// A symbol in a fixed square, for headers without faceted artwork.
class HeaderSymbol : public QWidget {
public:
    HeaderSymbol(QString symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
        setFixedSize(28, 28);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SymbolGlyphs::paint(painter, rect(), symbol_.toStdString(),
                            OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this)), 19);
    }

private:
    QString symbol_;
};

// The header band's background: one pass of five fills.
void paintCap(QPainter& painter, const QRectF& band, bool dark) {
    const auto color = [dark](ColorToken token, double opacity) { return OrvaneTheme::color(token, dark, opacity); };
    const double w = band.width();
    const double h = band.height();
    painter.save();
    painter.translate(band.topLeft());
    painter.fillRect(QRectF(0, 0, w, h), color(ColorToken::bgHeader, 1));
    QLinearGradient sheen(0, 0, w, h);
    sheen.setColorAt(0, color(ColorToken::facetHighlight, 0.025));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, color(ColorToken::facetShadow, 0.05));
    painter.fillRect(QRectF(0, 0, w, h), sheen);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color(ColorToken::facetHighlight, 0.036));
    painter.drawPolygon(QPolygonF{{0, 0}, {0.18 * w, 0}, {0.14 * w, h}, {0.04 * w, h}});
    painter.setBrush(color(ColorToken::facetShadow, 0.055));
    painter.drawPolygon(QPolygonF{{0.88 * w, 0}, {w, 0}, {w, h}, {0.94 * w, h}});
    painter.fillRect(QRectF(0, 0, w, 1), color(ColorToken::borderInner, 0.34));
    painter.restore();
}

QWidget* headerRow(const TodayPanelHeader& header, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("today-panel-header"));
    row->setFixedHeight(TodayDashboardPanel::headerHeight);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(8);
    // With neither kind of icon nothing is added, and the title starts at the row's left margin.
    if (header.softIcon) {
        layout->addWidget(new TodaySoftFacetedIcon(*header.softIcon, 26, row));
    } else if (header.systemImage) {
        layout->addWidget(new HeaderSymbol(*header.systemImage, row));
    }
    auto* title = new PlainLabel(header.title, TextStyle::sectionTitle, ColorToken::textPrimary, row);
    title->setObjectName(QStringLiteral("today-panel-title"));
    layout->addWidget(title);
    layout->addStretch(1);
    if (header.detail) {
        if (header.detailStyle == TodayPanelDetailStyle::score) {
            layout->addWidget(
                new PlainLabel(QStringLiteral("Score"), TextStyle::secondary, ColorToken::textSecondary, row));
            // A negative spacer, which draws the shield closer to its word than the row's spacing
            // of 8.
            layout->addSpacing(-2);
            layout->addWidget(new TodayScoreShield(*header.detail, row));
        } else {
            auto* detail = new PlainLabel(*header.detail, OrvaneTheme::tabularFiguresFont(TextStyle::secondary),
                                          ColorToken::textSecondary, row);
            detail->setObjectName(QStringLiteral("today-panel-detail"));
            layout->addWidget(detail);
        }
    }
    return row;
}

}  // namespace

// The header parameter is moved into the member first, so everything below must read header_.
TodayDashboardPanel::TodayDashboardPanel(TodayPanelHeader header, QWidget* parent)
    : QWidget(parent), header_(std::move(header)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(shadowRoom);
    column->setSpacing(0);
    column->addWidget(headerRow(header_, this));
    // No widget fills this gap: the rule is painted there as part of the frame, at the place
    // ruleRect() gives.
    column->addSpacing(ruleHeight);
    // A widget, not a bare layout: an empty body still takes the room below the header.
    auto* bodyWidget = new QWidget(this);
    bodyWidget->setObjectName(QStringLiteral("today-panel-body"));
    body_ = new QVBoxLayout(bodyWidget);
    body_->setContentsMargins(12, 8, 12, 8);
    body_->setSpacing(0);
    // The stretch gives all extra height to the body, while the header row keeps its fixed height.
    column->addWidget(bodyWidget, 1);
    setAccessibleName(header_.title);
}

// The area inside the shadow margins. A widget of 300 by 200 has its plate at (4, 3), 292 wide and
// 191 high.
QRectF TodayDashboardPanel::plateRect() const { return QRectF(rect()).marginsRemoved(shadowRoom.toMarginsF()); }

QRect TodayDashboardPanel::headerBandRect() const {
    const QRect plate = rect().marginsRemoved(shadowRoom);
    return {plate.left(), plate.top(), plate.width(), headerHeight};
}

QRect TodayDashboardPanel::capRect() const {
    QRect band = headerBandRect();
    if (header_.compactHeader) {
        // Limits the cap to the band, so a panel narrower than the compact width doesn't get a cap
        // that runs past its plate.
        band.setWidth(std::min(compactCapWidth, band.width()));
    }
    return band;
}

QRect TodayDashboardPanel::ruleRect() const {
    const QRect cap = capRect();
    // QRect::bottom() is the last row inside the rectangle, hence the 1 added. The band starts at
    // 3 and is 38 high, so its bottom is 40 and the rule covers rows 41 and 42, just where the
    // layout left its gap.
    return {cap.left(), cap.bottom() + 1, cap.width(), ruleHeight};
}

// Draws from back to front: shadow, body fill, sheen, cap, rule, then the strokes. It is const and
// reads only the size, the scheme and the header, which is what allows the result to be shared
// between panels.
void TodayDashboardPanel::paintFrame(QPainter& painter, bool dark) const {
    const auto color = [dark](ColorToken token, double opacity = 1) {
        return OrvaneTheme::color(token, dark, opacity);
    };
    const QRectF plate = plateRect();
    painter.setRenderHint(QPainter::Antialiasing);
    ShadowCache::paint(painter, plate, cornerCut, color(ColorToken::shadow, 0.24), 3, 2);

    const QPainterPath outline = cutCornerPath(plate, cornerCut);
    painter.save();
    // Cuts the square cap and rule to the plate's cut corners. The shadow is painted before this
    // clip and the strokes after it is lifted, because both reach outside the outline.
    painter.setClipPath(outline);
    painter.fillPath(outline, color(header_.bodyColor));
    QLinearGradient sheen(plate.topLeft(), plate.bottomRight());
    sheen.setColorAt(0, color(ColorToken::facetHighlight, 0.012));
    sheen.setColorAt(0.5, Qt::transparent);
    sheen.setColorAt(1, color(ColorToken::facetShadow, 0.018));
    painter.fillPath(outline, sheen);
    paintCap(painter, capRect(), dark);
    const QRect rule = ruleRect();
    painter.fillRect(QRect(rule.left(), rule.top(), rule.width(), 1), color(ColorToken::borderInner, 0.64));
    painter.fillRect(QRect(rule.left(), rule.top() + 1, rule.width(), 1), color(ColorToken::edgeShadow, 0.92));
    painter.restore();

    // The widest stroke goes first, reaching 1.5 px to either side of the edge. The 1-px stroke
    // then covers its middle, leaving a dark line on both sides, and the last one runs just inside
    // the edge.
    strokeCutCorner(painter, plate, cornerCut, 0, color(ColorToken::edgeShadow), 3);
    strokeCutCorner(painter, plate, cornerCut, 0, color(ColorToken::borderDim), 1);
    strokeCutCorner(painter, plate, cornerCut, 1.5, color(ColorToken::borderInner, 0.72), 0.6);
}

void TodayDashboardPanel::paintEvent(QPaintEvent*) {
    // The frame depends only on size, scheme and header shape: painted once
    // into a pixmap, so a page of panels repaints by copying, and kept beyond
    // the panel, as the page and its panels are made again each time Today
    // is shown.
    const bool dark = OrvaneTheme::isDark(this);
    const qreal ratio = devicePixelRatioF();
    // The key must name everything paintFrame() depends on. If a new header field changes the
    // frame but isn't added here, panels that differ only in that field will share one picture and
    // some will look wrong.
    const QString key = QStringLiteral("%1x%2:%3:%4:%5:%6")
                            .arg(width())
                            .arg(height())
                            .arg(dark)
                            .arg(static_cast<int>(header_.bodyColor))
                            .arg(header_.compactHeader)
                            .arg(ratio);
    // An unchanged panel skips the shared cache and draws the pixmap it already holds.
    if (key != frameKey_) {
        frame_ = keptFrames().find(key, [&] {
            // Allocated in device pixels: a panel of 300 by 200 at a ratio of 2 needs 600 by 400.
            // Setting the ratio on the pixmap then lets paintFrame() go on using widget
            // coordinates.
            QPixmap frame((QSizeF(size()) * ratio).toSize());
            frame.setDevicePixelRatio(ratio);
            // A new pixmap's contents are undefined, and the shadow margin and cut corners have to
            // let the background through.
            frame.fill(Qt::transparent);
            QPainter framePainter(&frame);
            paintFrame(framePainter, dark);
            return frame;
        });
        frameKey_ = key;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, frame_);
}

}  // namespace orvane
