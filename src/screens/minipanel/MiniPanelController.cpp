/*
 * Makes the mini panel's window, shows and hides it, and remembers where it was. The first
 * attach() builds the window and restores the saved frame, and each attach() then puts a new view
 * over the given model into it; toggle() has an effect only after that. The window reports back by
 * signals: a move or resize writes the frame to the defaults, and a close clears the visible flag
 * through setVisible().
 */
#include "screens/minipanel/MiniPanelController.h"

#include <QGuiApplication>
#include <QScreen>

#include "features/minipanel/MiniPanelGeometry.h"
#include "screens/minipanel/MiniPanelView.h"
#include "screens/minipanel/MiniPanelWindow.h"

namespace orvane {

namespace {

// The primary screen's area comes first, the others follow; with no screen the list is empty.
std::vector<ScreenRect> usableScreenAreas() {
    std::vector<ScreenRect> areas;
    const auto add = [&](const QScreen* screen) {
        const QRect area = screen->availableGeometry();
        areas.push_back({static_cast<double>(area.x()), static_cast<double>(area.y()),
                         static_cast<double>(area.width()), static_cast<double>(area.height())});
    };
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        add(primary);
    }
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary) {
            add(screen);
        }
    }
    return areas;
}

}  // namespace

MiniPanelController::MiniPanelController(UserDefaults& defaults, QObject* parent)
    : QObject(parent), defaults_(defaults) {}

MiniPanelController::~MiniPanelController() {
    if (panel_) {
        // The window has no parent to delete it. Disconnecting first keeps its signals from
        // reaching a controller that is being destroyed.
        panel_->disconnect(this);
        delete panel_.data();
    }
}

MiniPanelView* MiniPanelController::view() const {
    return panel_ ? qobject_cast<MiniPanelView*>(panel_->content()) : nullptr;
}

void MiniPanelController::attach(MiniPanelModel& model) {
    if (!panel_) {
        panel_ = new MiniPanelWindow;
        const auto frame = MiniPanelGeometry::initialFrame(MiniPanelGeometry::read(defaults_), usableScreenAreas());
        panel_->resize(static_cast<int>(frame.width), static_cast<int>(frame.height));
        panel_->move(static_cast<int>(frame.x), static_cast<int>(frame.y));
        connect(panel_, &MiniPanelWindow::movedOrResized, this, [this] {
            const QPoint origin = panel_->pos();
            const QSize size = panel_->size();
            MiniPanelGeometry::write(defaults_,
                                     {static_cast<double>(origin.x()), static_cast<double>(origin.y()),
                                      static_cast<double>(size.width()), static_cast<double>(size.height())});
        });
        // Closing only hides the window, as WA_DeleteOnClose is not set, so the next toggle()
        // shows the same one.
        connect(panel_, &MiniPanelWindow::closed, this, [this] { setVisible(false); });
    }
    panel_->setContent(new MiniPanelView(model));
}

void MiniPanelController::toggle() {
    if (!panel_) {
        return;
    }
    // Decided by the window's real state, not the flag.
    if (panel_->isVisible()) {
        panel_->hide();
        setVisible(false);
    } else {
        panel_->show();
        panel_->raise();
        setVisible(true);
    }
}

void MiniPanelController::setVisible(bool visible) {
    // Listeners hear of changes only; a repeated value emits nothing.
    if (visible_ != visible) {
        visible_ = visible;
        Q_EMIT visibilityChanged(visible);
    }
}

}  // namespace orvane
