/*
 * Fills the arena's place with black and lets a hook paint over it. makeArenaView builds a scene
 * controller only when both the factory and the clock were given, hands it to the new view, which
 * owns it, and then reports it through the caller's hook. Without a controller the view stays
 * plain black.
 */
#include "practice/PlainArenaViewFactory.h"

#include <memory>

#include <QPaintEvent>
#include <QPainter>
#include <QPointer>

namespace orvane {
namespace {

class PlainArenaView final : public QWidget {
public:
    PlainArenaView(DrillArenaViewHooks hooks, std::unique_ptr<ArenaSceneController> controller, QWidget* parent)
        : QWidget(parent), hooks_(std::move(hooks)), controller_(std::move(controller)) {
        setObjectName(QStringLiteral("tools.practice.arenaView"));
    }

    ArenaSceneController* controller() const { return controller_.get(); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (controller_ && hooks_.paintOverlay) {
            hooks_.paintOverlay(painter, QSizeF(size()), *controller_);
        }
    }

private:
    DrillArenaViewHooks hooks_;
    std::unique_ptr<ArenaSceneController> controller_;
};

}  // namespace

QWidget* PlainArenaViewFactory::makeArenaView(DrillSessionModel& session, DrillArenaViewHooks hooks, QWidget* parent) {
    std::unique_ptr<ArenaSceneController> controller;
    if (resources_ != nullptr && clock_ != nullptr) {
        controller = std::make_unique<ArenaSceneController>(session.scenario().map, *resources_, *clock_);
    }
    // Copied first, because hooks is moved into the view on the next line, yet the call must wait
    // until the view owns the controller.
    auto ready = hooks.controllerReady;
    auto* view = new PlainArenaView(std::move(hooks), std::move(controller), parent);
    ++viewsMade_;
    lastController_ = view->controller();
    if (lastController_ != nullptr && ready) {
        ready(*lastController_);
    }
    return view;
}

}  // namespace orvane
