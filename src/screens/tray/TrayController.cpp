#include "screens/tray/TrayController.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

#include <chrono>

#include "features/tray/TrayModel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

QIcon symbolIcon(const std::string& symbol) {
    QIcon icon;
    for (const int size : {16, 22, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolGlyphs::paint(painter, QRectF(0, 0, size, size), symbol, OrvaneTheme::color(ColorToken::accentAmber, true),
                            size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace

TrayController::TrayController(QObject* parent)
    : QObject(parent), clock_([] { return std::chrono::system_clock::now(); }), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("tray-menu"));
}

TrayController::~TrayController() {
    delete icon_;
}

void TrayController::setClock(Clock clock) { clock_ = std::move(clock); }

void TrayController::setMiniPanelVisible(bool visible) {
    miniPanelVisible_ = visible;
    tick();
}

bool TrayController::isTrayAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

bool TrayController::isIconShown() const { return icon_ && icon_->isVisible(); }

void TrayController::attach(TrayModel& model) {
    model_ = &model;
    enabled_ = model.isMenuBarExtraEnabled();
    rebuild();
    delete timer_;
    timer_ = new QTimer(this);
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_->start();
}

void TrayController::tick() {
    if (!model_) {
        return;
    }
    if (model_->isMenuBarExtraEnabled() == enabled_) {
        refresh();
    } else {
        enabled_ = model_->isMenuBarExtraEnabled();
        rebuild();
    }
}

void TrayController::rebuild() {
    if (!enabled_) {
        if (icon_) {
            icon_->hide();
            delete icon_;
            icon_ = nullptr;
        }
        return;
    }
    // Without a tray the menu is still kept current, but nothing is shown.
    if (!icon_ && isTrayAvailable()) {
        icon_ = new QSystemTrayIcon(this);
        icon_->setContextMenu(menu_.get());
        icon_->show();
    }
    refresh();
}

void TrayController::refresh() {
    if (!model_ || !enabled_) {
        return;
    }
    auto next = TrayMenuModel::make(model_->activeGrowTimers(), model_->dueRoutines(), miniPanelVisible_, clock_());
    if (icon_) {
        if (next.systemImage != current_.systemImage || icon_->icon().isNull()) {
            icon_->setIcon(symbolIcon(next.systemImage));
        }
        icon_->setToolTip(toQString(next.title));
    }
    applyMenu(next);
    current_ = std::move(next);
}

void TrayController::applyMenu(const TrayMenuModel& model) {
    using Kind = TrayMenuEntry::Kind;
    // The menu object stays; its lines are updated in place and only added
    // or removed when their shape changes.
    auto actions = menu_->actions();
    bool sameShape = actions.size() == static_cast<qsizetype>(model.entries.size());
    for (qsizetype i = 0; sameShape && i < actions.size(); ++i) {
        sameShape = actions[i]->isSeparator() == (model.entries[static_cast<std::size_t>(i)].kind == Kind::separator) &&
                    actions[i]->data().toInt() == static_cast<int>(model.entries[static_cast<std::size_t>(i)].kind);
    }
    if (!sameShape) {
        menu_->clear();
        for (const auto& entry : model.entries) {
            QAction* action = entry.kind == Kind::separator ? menu_->addSeparator() : menu_->addAction(QString());
            action->setData(static_cast<int>(entry.kind));
            action->setEnabled(entry.isEnabled());
            if (entry.kind == Kind::toggleMiniPanel) {
                connect(action, &QAction::triggered, this, [this] {
                    Q_EMIT miniPanelToggleRequested();
                    refresh();
                });
            } else if (entry.kind == Kind::openMainWindow) {
                connect(action, &QAction::triggered, this, &TrayController::mainWindowRequested);
            }
        }
        actions = menu_->actions();
    }
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const auto& entry = model.entries[static_cast<std::size_t>(i)];
        if (entry.kind != Kind::separator) {
            // Menus treat "&" as a mnemonic; a label is shown as written.
            QString text = toQString(entry.title);
            text.replace(QLatin1Char('&'), QStringLiteral("&&"));
            if (actions[i]->text() != text) {
                actions[i]->setText(text);
            }
        }
    }
}

}  // namespace orvane
