/*
 * Shows a tray icon with a tooltip and a context menu, and reports a chosen menu line by its
 * position. Symbol and tooltip are remembered while no icon exists, so they can be set before
 * show(), which applies them to a new icon. The menu outlives each icon and is handed to the next
 * one. Setting the menu rebuilds its actions only when the kinds or separators differ, then
 * refreshes the titles.
 */
#include "platform/desktop/QtSystemTray.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>

#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// Draws the symbol afresh at four sizes, so the panel can pick a near match instead of scaling one
// picture.
QIcon symbolIcon(const std::string& symbol) {
    QIcon icon;
    for (const int size : {16, 22, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The icon sits on the desktop's panel, which no window's palette reaches and
        // whose scheme is unknown: the dark scheme's amber reads on light and dark panels.
        SymbolGlyphs::paint(painter, QRectF(0, 0, size, size), symbol,
                            OrvaneTheme::color(ColorToken::accentAmber, true), size);
        // The painter must let go of the pixmap before the pixmap is copied into the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

QtSystemTray::QtSystemTray(QObject* parent) : QObject(parent), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("tray-menu"));
}

// The icon goes first because it points at the menu. Left to the parent's cleanup of children, it
// would be deleted after menu_ was already gone.
QtSystemTray::~QtSystemTray() { delete icon_; }

bool QtSystemTray::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool QtSystemTray::isShown() const { return icon_ && icon_->isVisible(); }

void QtSystemTray::show() {
    // A second call while shown changes nothing, and without a tray no icon is made, so a later
    // call can try again.
    if (icon_ || !isAvailable()) {
        return;
    }
    icon_ = new QSystemTrayIcon(this);
    icon_->setContextMenu(menu_.get());
    icon_->setToolTip(toQString(toolTip_));
    paintIcon();
    icon_->show();
}

void QtSystemTray::hide() {
    if (icon_) {
        icon_->hide();
        delete icon_;
        // The null pointer is what lets show() build a new icon and the setters skip a missing
        // one.
        icon_ = nullptr;
    }
}

void QtSystemTray::setSymbol(const std::string& symbol) {
    const bool changed = symbol != symbol_;
    symbol_ = symbol;
    // Repaints only for a new symbol or an icon still blank, since painting renders four pixmaps.
    if (icon_ && (changed || icon_->icon().isNull())) {
        paintIcon();
    }
}

void QtSystemTray::setToolTip(const std::string& text) {
    toolTip_ = text;
    if (icon_) {
        icon_->setToolTip(toQString(text));
    }
}

void QtSystemTray::paintIcon() {
    if (!symbol_.empty()) {
        icon_->setIcon(symbolIcon(symbol_));
    }
}

void QtSystemTray::setMenu(const std::vector<SystemTrayMenuLine>& lines) {
    // The menu object stays; its lines are updated in place and only added
    // or removed when their shape changes.
    auto actions = menu_->actions();
    bool sameShape = actions.size() == static_cast<qsizetype>(lines.size());
    for (qsizetype i = 0; sameShape && i < actions.size(); ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        sameShape = actions[i]->isSeparator() == line.isSeparator && actions[i]->data().toInt() == line.kind;
    }
    if (!sameShape) {
        menu_->clear();
        for (std::size_t position = 0; position < lines.size(); ++position) {
            const auto& line = lines[position];
            QAction* action = line.isSeparator ? menu_->addSeparator() : menu_->addAction(QString());
            // The kind is stored on the action so that the next call can compare shapes.
            action->setData(line.kind);
            action->setEnabled(line.isEnabled);
            if (!line.isSeparator && line.isEnabled) {
                // The captured position stays right because any change in the number or kinds of
                // lines rebuilds the actions and their connections.
                connect(action, &QAction::triggered, this, [this, position] { lineChosen.emit(position); });
            }
        }
        actions = menu_->actions();
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto& line = lines[static_cast<std::size_t>(i)];
        if (!line.isSeparator) {
            // Menus treat "&" as a mnemonic; a title is shown as written.
            QString text = toQString(line.title);
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
            if (actions[i]->text() != text) {
                actions[i]->setText(text);
            }
        }
    }
}

}  // namespace orvane
