#include "app/TopBar.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

#include "app/ProfileCrestButton.h"
#include "app/SearchCapsule.h"
#include "features/shell/ShellLayout.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr int iconSide = 36;
// Clear space between the notifications popover and the window's side.
constexpr int notificationsEdgeMargin = 8;

const QKeySequence& findShortcut() {
    static const QKeySequence sequence(Qt::CTRL | Qt::Key_F);
    return sequence;
}

// A symbol in a 36-point square; the plain button look only dims when pressed.
class IconButton : public QAbstractButton {
public:
    IconButton(const char* symbol, double symbolSize, const QString& help, QWidget* parent)
        : QAbstractButton(parent), symbol_(symbol), symbolSize_(symbolSize) {
        setFixedSize(iconSide, iconSide);
        setToolTip(help);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setOpacity(isDown() ? 0.6 : 1.0);
        SymbolGlyphs::paint(painter, QRectF(rect()), symbol_,
                            OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(this)), symbolSize_);
    }

private:
    const char* symbol_;
    double symbolSize_;
};

// The key hint at the end of the search field; a click focuses the field.
class ShortcutChip : public QAbstractButton {
public:
    explicit ShortcutChip(QWidget* parent) : QAbstractButton(parent) {
        setText(TopBar::nativeShortcutText(findShortcut()));
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override {
        const QSize text = QFontMetrics(OrvaneTheme::font(TextStyle::caption)).size(Qt::TextSingleLine, this->text());
        return text + QSize(16, 8);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool dark = OrvaneTheme::isDark(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(isDown() ? 0.6 : 1.0);
        painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderDim, dark), 1));
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        painter.setFont(OrvaneTheme::font(TextStyle::caption));
        painter.setPen(OrvaneTheme::color(ColorToken::textSecondary, dark));
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

// The fixed notifications note under the bell.
class NotificationsPopover : public QFrame {
public:
    explicit NotificationsPopover(QWidget* parent) : QFrame(parent, Qt::Popup) {
        setObjectName(QStringLiteral("notifications-popover"));
        // A click outside only closes the popover, so the bell's own click cannot reopen it.
        setAttribute(Qt::WA_NoMouseReplay);
        setFixedWidth(220);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(16, 16, 16, 16);
        column->setSpacing(8);
        column->addWidget(new PlainLabel(tr("Notifications"), TextStyle::sectionTitle, ColorToken::textPrimary, this));
        auto* none =
            new PlainLabel(tr("No new local notifications."), TextStyle::secondary, ColorToken::textSecondary, this);
        none->setWordWrap(true);
        column->addWidget(none);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool dark = OrvaneTheme::isDark(this);
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
        painter.setPen(OrvaneTheme::color(ColorToken::borderDim, dark));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

}  // namespace

QString TopBar::nativeShortcutText(const QKeySequence& sequence) { return sequence.toString(QKeySequence::NativeText); }

TopBar::TopBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("top-bar"));
    setFixedHeight(static_cast<int>(ShellLayout::topBarHeight));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 16, 16, 0);
    row->setSpacing(16);

    // Wide enough for the field at its best; it gives way before the buttons do.
    auto* capsule = new SearchCapsule(200, 680, 760, this);
    auto* capsuleRow = new QHBoxLayout(capsule);
    capsuleRow_ = capsuleRow;
    capsuleRow->setContentsMargins(12, 0, 12, 0);
    capsuleRow->setSpacing(12);
    auto* glass = new PlainLabel(SymbolGlyphs::glyph("magnifyingglass"), SymbolGlyphs::font(17),
                                 ColorToken::textSecondary, capsule);
    capsuleRow->addWidget(glass);
    search_ = new QLineEdit(capsule);
    search_->setObjectName(QStringLiteral("top-bar-search"));
    search_->setFrame(false);
    search_->setPlaceholderText(tr("Search goals, skills, activities, quests…"));
    search_->setFont(OrvaneTheme::systemFont(15));
    // Only the fill is cleared, so the capsule shows through; text and placeholder
    // keep the window's palette (a style sheet here would reset them to Qt's light defaults).
    QPalette clearFill;
    clearFill.setColor(QPalette::Base, Qt::transparent);
    search_->setPalette(clearFill);
    search_->setMinimumWidth(60);
    capsuleRow->addWidget(search_, 1);
    auto* chip = new ShortcutChip(capsule);
    chip->setObjectName(QStringLiteral("search-shortcut-chip"));
    capsuleRow->addWidget(chip);
    row->addWidget(capsule, 1);
    row->addSpacerItem(new QSpacerItem(16, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));

    const QString paletteKeys = nativeShortcutText(QKeySequence(Qt::CTRL | Qt::Key_K));
    auto* palette = new IconButton("command", 16, tr("Command palette (%1)").arg(paletteKeys), this);
    palette->setObjectName(QStringLiteral("command-palette-open"));
    palette->setAccessibleName(tr("Open command palette"));
    const QString miniKeys = nativeShortcutText(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E));
    auto* mini = new IconButton("macwindow.on.rectangle", 18, tr("Toggle mini panel (%1)").arg(miniKeys), this);
    mini->setObjectName(QStringLiteral("mini-panel-toggle"));
    auto* bell = new IconButton("bell", 18, tr("Notifications"), this);
    bell->setObjectName(QStringLiteral("notifications-open"));
    notificationsButton_ = bell;
    crest_ = new ProfileCrestButton(34, this);
    crest_->setObjectName(QStringLiteral("top-bar-crest"));
    for (QWidget* control : std::initializer_list<QWidget*>{palette, mini, bell, crest_}) {
        row->addWidget(control);
    }
    notifications_ = new NotificationsPopover(this);

    connect(search_, &QLineEdit::returnPressed, this, &TopBar::searchSubmitted);
    const auto focusSearch = [this] { search_->setFocus(Qt::ShortcutFocusReason); };
    connect(chip, &QAbstractButton::clicked, this, focusSearch);
    // Ctrl+F anywhere in the window, but only while the bar is on screen.
    auto* find = new QShortcut(findShortcut(), this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, focusSearch);
    connect(palette, &QAbstractButton::clicked, this, &TopBar::commandPaletteRequested);
    connect(mini, &QAbstractButton::clicked, this, &TopBar::miniPanelToggleRequested);
    connect(bell, &QAbstractButton::clicked, this, [this] { toggleNotifications(); });
    connect(crest_, &QAbstractButton::clicked, this, &TopBar::profileRequested);
}

void TopBar::restoreSearchField() {
    if (search_->parentWidget() == capsuleRow_->parentWidget()) {
        return;
    }
    // Back between the glass and the shortcut chip, as a plain field again.
    search_->setClearButtonEnabled(false);
    capsuleRow_->insertWidget(1, search_, 1);
    search_->show();
}

bool TopBar::showsNotifications() const { return notifications_->isVisible(); }

void TopBar::setProfileDisplayName(const QString& displayName) { crest_->setProfileDisplayName(displayName); }

void TopBar::toggleNotifications() {
    if (notifications_->isVisible()) {
        notifications_->hide();
        return;
    }
    // A popup is a window of its own: it takes the scheme of the window that opens it.
    OrvaneTheme::applyScheme(notifications_, OrvaneTheme::isDark(this));
    notifications_->adjustSize();
    const QPoint anchor = notificationsButton_->mapToGlobal(
        QPoint(notificationsButton_->width() / 2, notificationsButton_->height() + 6));
    // Centred under the bell, but never past the window's edges: the bell sits near the right one.
    const QRect frame(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const int widest = frame.right() - notificationsEdgeMargin - notifications_->width() + 1;
    const int x =
        std::max(frame.left() + notificationsEdgeMargin, std::min(anchor.x() - notifications_->width() / 2, widest));
    notifications_->move(x, anchor.y());
    notifications_->show();
}

}  // namespace orvane
