#pragma once

#include <memory>

#include "arena/ArenaGlResourceFactory.h"
#include "arena/PortalReduceMotionSource.h"
#include "arena/SoundPlayer.h"
#include "arena/models/ArenaModelCache.h"
#include "model/shell/DevAppDrillScreenModel.h"
#include "platform/desktop/JadWebModule.h"
#include "practice/ArenaViewportViewFactory.h"
#include "practice/JadWebRuntimeHost.h"
#include "practice/PracticeTrainersView.h"

namespace orvane {

class DevAppModel;
class Executor;
class UserDefaults;

// What the practice hub needs to open real drills: the arena's models and
// sounds, the OpenGL viewport and the Jad page module, made once for the
// application and lent to each drill screen.
class PracticeDrillServices {
public:
    // Everything given outlives this object.
    PracticeDrillServices(DevAppModel& model, UserDefaults& defaults, Executor& main, Executor& worker);
    PracticeDrillServices(const PracticeDrillServices&) = delete;
    PracticeDrillServices& operator=(const PracticeDrillServices&) = delete;

    // The drill screen over an opened session, following the hub's review of
    // the last save; the screen keeps the session alive.
    PracticeTrainersView::DrillScreenFactory drillScreenFactory();
    PracticeTrainersView::KeyBindingsEditorFactory keyBindingsEditorFactory();

private:
    DevAppDrillScreenModel screenModel_;
    UserDefaults& defaults_;
    ArenaGlResourceFactory factory_;
    std::unique_ptr<ArenaModelCache> cache_;
    SoundPlayer sounds_;
    PortalReduceMotionSource reduceMotion_;
    ArenaViewportViewFactory views_{reduceMotion_};
    JadWebModule jadModule_;
    JadWebRuntimeHost jadHost_;
};

}  // namespace orvane
