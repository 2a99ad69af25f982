/*
 * Builds the column at the foot of the sidebar: the session card on top, then a row of clickable
 * tiles, a hairline and the legend. Clicks on the settings and codex tiles leave as signals, while
 * the wiki tile opens the browser itself. Session texts come in through setSessionCard, which
 * passes them to the card. The card's labels hold the current texts, and the getters read them
 * back from there. The tiles and the card paint their own cut-corner plates and look up the theme
 * colours at every paint, so they follow a palette change without storing anything.
 */
#include "ui/OrvaneSidebarFooter.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/ContentObjectIcon.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneRowDivider.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr double tileCut = 6;
constexpr double cardCut = 7;

// A 34-point cut-corner tile with one symbol; clickable over its whole plate.
class UtilityTile : public QAbstractButton {
public:
    // The tile shows a symbol and no text, so the help string serves both as the tool tip and as
    // the name read out by assistive technology.
    UtilityTile(const QString& symbol, const QString& help, QWidget* parent)
        : QAbstractButton(parent), symbol_(symbol) {
        setToolTip(help);
        setAccessibleName(help);
        setFixedHeight(34);
        setMinimumWidth(34);
        // The height is fixed, but the width may grow beyond the 34-pixel minimum, which lets the
        // footer's layout share out its full width.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // QAbstractButton asks this before it accepts a press, so a click in a cut-off corner does not
    // press the tile. Adding half a pixel tests the centre of the pixel under the pointer: pixel
    // (10, 3) is tested as (10.5, 3.5).
    bool hitButton(const QPoint& pos) const override {
        return cutCornerPath(plate(), tileCut).contains(QPointF(pos) + QPointF(0.5, 0.5));
    }

    void paintEvent(QPaintEvent*) override {
        const bool dark = OrvaneTheme::isDark(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // This opacity is the whole pressed effect. The base class requests a repaint when the
        // down state changes, so no press handler is needed here.
        painter.setOpacity(isDown() ? 0.7 : 1.0);
        painter.fillPath(cutCornerPath(plate(), tileCut), OrvaneTheme::color(ColorToken::bgPanel, dark, 0.72));
        strokeCutCorner(painter, plate(), tileCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
        SymbolGlyphs::paint(painter, plate(), symbol_.toStdString(),
                            OrvaneTheme::color(ColorToken::textSecondary, dark), 17);
    }

private:
    // The half-pixel inset centres the one-pixel outline on the outermost pixels, so it is neither
    // blurred nor clipped: at a height of 34 the plate runs from 0.5 to 33.5. Painting and hit
    // testing share this rectangle and must keep doing so to agree on the edge.
    QRectF plate() const { return QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5); }

    QString symbol_;
};

// The inset well behind the session card.
class SessionCard : public QWidget {
public:
    // Lays out the icon beside three stacked lines of text and fills in the idle wording, which
    // stays until the first showSession call.
    explicit SessionCard(QWidget* parent) : QWidget(parent) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(8, 8, 8, 8);
        row->setSpacing(8);
        auto* icon = new ContentObjectIcon(QStringLiteral("SessionHourglass"), QObject::tr("Session timer"), 42,
                                           QStringLiteral("cube.transparent"), this);
        icon->setShadow({0.28, 2, 2});
        row->addWidget(icon);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(
            new PlainLabel(QObject::tr("Session"), OrvaneTheme::serifFont(12), ColorToken::textSecondary, this));
        duration_ = new PlainLabel(QObject::tr("0h 00m"), OrvaneTheme::serifFont(16, QFont::Medium),
                                   ColorToken::textPrimary, this);
        // The object name lets findChild reach the label whatever text it shows.
        duration_->setObjectName(QStringLiteral("sidebar-session-duration"));
        texts->addWidget(duration_);
        detail_ = new PlainLabel(QObject::tr("Start when you begin."), OrvaneTheme::serifFont(10),
                                 ColorToken::textSecondary, this);
        detail_->setObjectName(QStringLiteral("sidebar-session-detail"));
        texts->addWidget(detail_);
        row->addLayout(texts);
        // The stretch takes up the spare width, keeping the icon and the texts together at the
        // left.
        row->addStretch(1);
        setAccessibleName(QObject::tr("Session, zero hours zero minutes. Start your timer when you begin."));
    }

    // Compares each value on its own, so a call that changes just the duration leaves the detail
    // label alone. The card keeps no second copy of the texts to fall out of step with the labels.
    void showSession(const QString& duration, const QString& detail, const QString& accessibleName) {
        // The same minute repaints nothing.
        if (duration_->text() != duration) {
            duration_->setText(duration);
        }
        if (detail_->text() != detail) {
            detail_->setText(detail);
        }
        // Each set tells assistive technology of a change.
        if (this->accessibleName() != accessibleName) {
            setAccessibleName(accessibleName);
        }
    }

    QString duration() const { return duration_->text(); }
    QString detail() const { return detail_->text(); }

protected:
    // Qt paints a parent before its children, so the icon and labels come out on top of this
    // plate.
    void paintEvent(QPaintEvent*) override {
        const bool dark = OrvaneTheme::isDark(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.fillPath(cutCornerPath(plate, cardCut), OrvaneTheme::color(ColorToken::bgInset, dark));
        strokeCutCorner(painter, plate, cardCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    }

private:
    // Both labels are created in the constructor with the card as parent, so Qt deletes them with
    // the card and they must not be deleted by hand.
    PlainLabel* duration_;
    PlainLabel* detail_;
};

// Returns a symbol and title in one tint. The parent owns the item, but the caller still has to
// place it in a layout.
QWidget* legendItem(const QString& title, const char* symbol, ColorToken tint, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* row = new QHBoxLayout(item);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    row->addWidget(new PlainLabel(SymbolGlyphs::glyph(symbol), SymbolGlyphs::font(10), tint, item));
    row->addWidget(new PlainLabel(title, OrvaneTheme::serifFont(9, QFont::Medium), tint, item));
    // A fixed policy holds the item at its size hint, so spare legend width goes to the stretch
    // after the last item rather than between symbol and title.
    item->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The spoken name adds what the tint and symbol tell the eye, for example "Source: Public".
    item->setAccessibleName(QObject::tr("Source: ") + title);
    return item;
}

}  // namespace

const char* OrvaneSidebarFooter::wikiAddress() { return "https://oldschool.runescape.wiki"; }

OrvaneSidebarFooter::OrvaneSidebarFooter(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 0, 16, 0);
    column->setSpacing(12);
    // The header knows the card just as a QWidget, because its class is local to this source. The
    // casts in setSessionCard and the getters are valid as long as this member points to a
    // SessionCard.
    sessionCard_ = new SessionCard(this);
    column->addWidget(sessionCard_);

    auto* tiles = new QHBoxLayout;
    tiles->setSpacing(8);
    auto* settings = new UtilityTile(QStringLiteral("gearshape.fill"), tr("Open Settings"), this);
    auto* codex = new UtilityTile(QStringLiteral("book.closed.fill"), tr("Open Codex"), this);
    auto* wiki =
        new UtilityTile(QStringLiteral("arrow.up.right.square.fill"), tr("Open the Old School RuneScape Wiki"), this);
    settings->setObjectName(QStringLiteral("footer-settings"));
    codex->setObjectName(QStringLiteral("footer-codex"));
    wiki->setObjectName(QStringLiteral("footer-wiki"));
    connect(settings, &QAbstractButton::clicked, this, &OrvaneSidebarFooter::settingsRequested);
    connect(codex, &QAbstractButton::clicked, this, &OrvaneSidebarFooter::codexRequested);
    // With the footer as context object, the connection ends when the footer is destroyed.
    connect(wiki, &QAbstractButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl(QString::fromLatin1(wikiAddress()))); });
    // Equal stretch gives the tiles equal widths. In a 300-pixel footer the margins leave 268, two
    // gaps of 8 leave 252, and each tile gets 84.
    for (auto* tile : {settings, codex, wiki}) {
        tiles->addWidget(tile, 1);
    }
    column->addLayout(tiles);
    // The hairline between the tiles and the legend.
    auto* divider = new OrvaneRowDivider(ColorToken::borderDim, this);
    divider->setOpacity(0.72);
    column->addWidget(divider);

    auto* legend = new QHBoxLayout;
    legend->setSpacing(8);
    legend->addWidget(legendItem(tr("Public"), "globe", ColorToken::textSecondary, this));
    legend->addWidget(legendItem(tr("Synced"), "arrow.triangle.2.circlepath", ColorToken::accentMoss, this));
    legend->addWidget(legendItem(tr("Manual"), "pencil", ColorToken::accentAmber, this));
    legend->addStretch(1);
    column->addLayout(legend);
}

// Can be called as often as the timer ticks, since the card skips values that have not changed.
void OrvaneSidebarFooter::setSessionCard(const QString& duration, const QString& detail,
                                         const QString& accessibleName) {
    static_cast<SessionCard*>(sessionCard_)->showSession(duration, detail, accessibleName);
}

// Reads the label itself, so before the first setSessionCard call this is the translated idle text
// rather than an empty string.
QString OrvaneSidebarFooter::sessionDuration() const {
    return static_cast<const SessionCard*>(sessionCard_)->duration();
}

QString OrvaneSidebarFooter::sessionDetail() const { return static_cast<const SessionCard*>(sessionCard_)->detail(); }

}  // namespace orvane
