/*
 * Builds a brand line, one button per destination and a footer in a scrolling column, then keeps
 * the selection and the session card current. Navigation only goes out: a click emits
 * `navigateRequested`, and the marked row changes when `setSelection` is called, not by the click
 * itself. The session card is fed from `followSessions`: a change of the sessions requests a
 * refresh, and `refreshSessionCard` arms a single-shot timer that calls it again when the card is
 * next due to change. `paintEvent` draws the panel's shadow, fill, timber rail and edges, using
 * the same inset and rail width as the layout.
 */
#include "app/SidebarPanel.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/SidebarTimberDivider.h"
#include "features/sessions/SessionsPageModel.h"
#include "features/sessions/SidebarSessionCardContent.h"
#include "features/shell/ShellLayout.h"
#include "ui/ArtworkCatalogue.h"
#include "ui/CoalescedRefresh.h"
#include "ui/OrvaneBrandMark.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneSidebarFooter.h"
#include "ui/OrvaneSidebarRow.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/ShadowCache.h"

namespace orvane {
namespace {

QPainterPath roundedPanel(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// "Orvane RS" on one line: shrinks to 76 % of its size before it is cut short.
class BrandTitle : public QWidget {
public:
    explicit BrandTitle(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        setAccessibleName(text());
    }

    static QString text() { return QStringLiteral("Orvane RS"); }

    QSize sizeHint() const override {
        return QFontMetrics(OrvaneTheme::serifFont(fullSize, QFont::DemiBold)).size(0, text()) + QSize(2, 0);
    }
    // A minimum width of 0 lets the layout squeeze the title below its natural width, which is
    // when the shrinking in `paintEvent` sets in. The height stays that of the full-size font.
    QSize minimumSizeHint() const override { return {0, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = OrvaneTheme::serifFont(fullSize, QFont::DemiBold);
        const double natural = QFontMetricsF(font).horizontalAdvance(text());
        // Capped at 1, so spare room does not enlarge the title. With a natural width of 100, a
        // width of 88 gives 0.88, and 18 * 0.88 = 15.84 is floored to 15 pixels. A width of 50 is
        // held at 0.76, which gives 13 pixels, and `elidedText` then cuts what still does not fit.
        const double scale = std::clamp(width() / std::max(natural, 1.0), minimumScale, 1.0);
        if (scale < 1.0) {
            font.setPixelSize(std::max(1, static_cast<int>(std::floor(fullSize * scale))));
        }
        painter.setFont(font);
        painter.setPen(OrvaneTheme::color(ColorToken::textPrimary, OrvaneTheme::isDark(this)));
        const QString shown = QFontMetrics(font).elidedText(text(), Qt::ElideRight, width());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }

private:
    static constexpr double fullSize = 18;
    static constexpr double minimumScale = 0.76;
};

// A sidebar row as a button: clickable over the row's cut-corner plate only.
class NavigationButton : public QAbstractButton {
public:
    NavigationButton(RootDestination destination, QWidget* parent) : QAbstractButton(parent) {
        const QString identifier = QStringLiteral("nav-") + toQString(toString(destination));
        const QString asset = toQString(rootDestinationAssetName(destination));
        // Without the artwork the row draws the destination's symbol, not a placeholder plate.
        const std::optional<QString> artwork =
            ArtworkCatalogue::contains(asset) ? std::optional<QString>(asset) : std::nullopt;
        row_ = new OrvaneSidebarRow(toQString(rootDestinationTitle(destination)), artwork,
                                    toQString(rootDestinationSystemImage(destination)), false, std::nullopt, identifier,
                                    this);
        // The row covers the whole button and would otherwise receive the mouse itself, so the
        // handlers below would not see the presses.
        row_->setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(identifier);
        setAccessibleName(row_->accessibleName());
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(row_->height());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    OrvaneSidebarRow* row() const { return row_; }
    QSize sizeHint() const override { return row_->sizeHint(); }

protected:
    bool hitButton(const QPoint& pos) const override { return row_->hitsPlate(pos); }
    void resizeEvent(QResizeEvent*) override { row_->setGeometry(rect()); }
    // The child row paints itself. The body is still needed because `paintEvent` is pure virtual
    // in QAbstractButton.
    void paintEvent(QPaintEvent*) override {}
    // The row has no pressed look, yet the base button repaints it at once on
    // press and again on release: a click painted it three times with the
    // selection's own paint. Pressed and clicked are followed here, unpainted.
    void mousePressEvent(QMouseEvent* event) override {
        // Each press rewrites `pressed_`, so pressing another mouse button while the left one is
        // held cancels the click. A press off the plate is left unaccepted and passes on to the
        // parent.
        pressed_ = event->button() == Qt::LeftButton && hitButton(event->position().toPoint());
        event->setAccepted(pressed_);
        if (pressed_) {
            Q_EMIT pressed();
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Cleared before the early return, so no release leaves a stale press behind.
        const bool wasPressed = std::exchange(pressed_, false);
        event->setAccepted(wasPressed && event->button() == Qt::LeftButton);
        if (!event->isAccepted()) {
            return;
        }
        Q_EMIT released();
        // Dragging off the plate before letting go gives `released` without `clicked`, as with an
        // ordinary button.
        if (hitButton(event->position().toPoint())) {
            Q_EMIT clicked(false);
        }
    }

private:
    OrvaneSidebarRow* row_;
    bool pressed_ = false;
};

}  // namespace

SidebarPanel::SidebarPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("sidebar-column"));
    setFixedWidth(static_cast<int>(ShellLayout::sidebarColumnWidth));
    const int inset = static_cast<int>(ShellLayout::sidebarOuterInset);

    auto* outer = new QHBoxLayout(this);
    // The right margin is wider by the rail, which `paintEvent` draws in that strip, so the rows
    // do not cover it.
    outer->setContentsMargins(inset, inset, inset + static_cast<int>(ShellLayout::timberDividerWidth), inset);
    outer->setSpacing(0);
    // The rows and the footer scroll when the window is shorter than they are
    // (a large scale factor on a small screen), so the footer stays reachable.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sidebar-scroll"));
    scroll->setFixedWidth(static_cast<int>(ShellLayout::sidebarWidth));
    scroll->setFrameShape(QFrame::NoFrame);
    // The column grows to the height of the viewport, which gives the stretch above the footer
    // room to fill. Without this it would keep its own size.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setAutoFillBackground(false);
    scroll->viewport()->setAutoFillBackground(false);
    auto* sidebar = new QWidget;
    sidebar->setObjectName(QStringLiteral("sidebar"));
    sidebar->setAutoFillBackground(false);
    scroll->setWidget(sidebar);
    outer->addWidget(scroll);

    auto* column = new QVBoxLayout(sidebar);
    column->setContentsMargins(0, 16, 0, 16);
    column->setSpacing(0);

    auto* brand = new QWidget(sidebar);
    brand->setFixedHeight(static_cast<int>(ShellLayout::headerHeight));
    auto* brandRow = new QHBoxLayout(brand);
    // The desktop draws the window buttons outside the window, so the brand needs no room for them.
    brandRow->setContentsMargins(16, 0, 16, 0);
    brandRow->setSpacing(8);
    brandRow->addWidget(new OrvaneBrandMark(34, brand));
    brandRow->addWidget(new BrandTitle(brand), 1);
    column->addWidget(brand);

    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(16, 0, 16, 0);
    rows->setSpacing(4);
    for (const RootDestination destination : navigationDestinations()) {
        auto* button = new NavigationButton(destination, sidebar);
        connect(button, &QAbstractButton::clicked, this,
                [this, destination] { Q_EMIT navigateRequested(destination); });
        rows->addWidget(button);
        // Borrowed pointer: the button owns the row and the sidebar widget owns the button.
        rows_[destination] = button->row();
    }
    column->addLayout(rows);
    // The stretch pushes the footer to the bottom. When the column has no height to spare it
    // collapses to nothing, and the 12 points after it remain as the smallest gap.
    column->addStretch(1);
    column->addSpacing(12);
    footer_ = new OrvaneSidebarFooter(sidebar);
    connect(footer_, &OrvaneSidebarFooter::settingsRequested, this,
            [this] { Q_EMIT navigateRequested(RootDestination::settings); });
    connect(footer_, &OrvaneSidebarFooter::codexRequested, this,
            [this] { Q_EMIT navigateRequested(RootDestination::codex); });
    column->addWidget(footer_);

    // Armed for the instant the shown minute turns, so the card turns with
    // Today's ticker rather than up to a poll later.
    sessionClock_ = new QTimer(this);
    sessionClock_->setSingleShot(true);
    sessionClock_->setTimerType(Qt::PreciseTimer);
    connect(sessionClock_, &QTimer::timeout, this, &SidebarPanel::refreshSessionCard);
}

// Keeps a plain pointer, so the model must outlive the refreshes made through it. The refresher is
// created once and reads `sessions_` when it runs, so a later call with another model can reuse
// it. The direct call at the end fills the card without waiting for a change.
void SidebarPanel::followSessions(SessionsPageModel& sessions) {
    sessions_ = &sessions;
    if (sessionsRefresh_ == nullptr) {
        sessionsRefresh_ = new CoalescedRefresh([this] { refreshSessionCard(); }, this);
    }
    sessionsChanged_ = sessions.sessions().observe([this](const auto&) { sessionsRefresh_->request(); });
    refreshSessionCard();
}

void SidebarPanel::refreshSessionCard() {
    if (sessions_ == nullptr) {
        return;
    }
    const auto start = SidebarSessionCardContent::openSessionStart(sessions_->sessions().get());
    // Read once, so the text and the time of the next change are worked out from the same instant.
    const auto now = sessions_->now();
    const auto card = SidebarSessionCardContent::make(start, now);
    footer_->setSessionCard(toQString(card.duration), toQString(card.detail), toQString(card.accessibleName));
    const auto next = SidebarSessionCardContent::nextChangeAt(start, now);
    if (!next) {
        sessionClock_->stop();
        return;
    }
    // Starting a timer that is already running restarts it, so a refresh caused by a session
    // change replaces the pending one rather than adding a second.
    sessionClock_->start(static_cast<int>(SidebarSessionCardContent::waitUntil(*next, now).count()));
}

void SidebarPanel::setSelection(RootDestination selection) {
    // Every row is told, so the former selection is cleared without having to be remembered.
    for (auto& [destination, row] : rows_) {
        row->setSelected(destination == selection);
    }
}

const OrvaneSidebarRow* SidebarPanel::row(RootDestination destination) const {
    // Looked up with `find`, since a destination without a row must give null and must not gain an
    // entry: `setSelection` dereferences each stored pointer.
    const auto it = rows_.find(destination);
    return it != rows_.end() ? it->second : nullptr;
}

QRectF SidebarPanel::panelRect() const {
    const double inset = ShellLayout::sidebarOuterInset;
    // With an inset of 10, for example, a widget of 222 by 800 gives a panel of 202 by 780 placed
    // at (10, 10).
    return QRectF(rect()).adjusted(inset, inset, -inset, -inset);
}

void SidebarPanel::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    const QRectF panel = panelRect();
    const double radius = ShellLayout::sidebarCornerRadius;
    const QPainterPath outline = roundedPanel(panel, radius);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The drop shadow, one point right and three down.
    painter.save();
    // Moving the painter gives the shift to the right. The save and restore around it keep that
    // shift out of the panel painted next.
    painter.translate(1, 0);
    ShadowCache::paintRoundedRect(painter, panel, radius, OrvaneTheme::color(ColorToken::shadow, dark, 0.34), 8, 3);
    painter.restore();

    painter.save();
    painter.setClipPath(outline);
    // `toAlignedRect` widens the panel to whole units, so edges at 8.5 and 200.2 become 8 and 201.
    // The rounded clip trims the excess.
    OrvaneMaterialBackground::paint(painter, panel.toAlignedRect(), ColorToken::bgSidebar, 0.08, dark);
    // `QRectF::right()` is left plus width, not one less as in QRect, so the rail ends exactly on
    // the panel's edge.
    SidebarTimberDivider::paint(painter, QRectF(panel.right() - ShellLayout::timberDividerWidth, panel.top(),
                                                ShellLayout::timberDividerWidth, panel.height()));
    painter.restore();

    // The edges are stroked after the clip is gone, because the 3-point line is centred on the
    // outline and the clip would cut off its outer 1.5 points.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(OrvaneTheme::color(ColorToken::edgeShadow, dark), 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawPath(outline);
    painter.setPen(
        QPen(OrvaneTheme::color(ColorToken::borderInner, dark, 0.78), 0.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    // Taking 1.5 off the radius as well as off each side keeps the inner corners concentric with
    // the outer ones. The 0.8 line runs from 1.1 to 1.9 points inside the outline, so it overlaps
    // the inner rim of the edge stroke.
    painter.drawPath(roundedPanel(panel.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5));
}

}  // namespace orvane
