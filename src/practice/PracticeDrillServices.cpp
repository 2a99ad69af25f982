/*
 * Supplies the practice page with two factories, one for the drill screen and one for the key
 * bindings editor. A drill screen borrows the shared cache, resource factory, sounds, views and
 * Jad host from this object, while the session and the review subscription are tied to the
 * screen's own lifetime. The drill factory captures this, so the services must outlive both that
 * factory and the screens it made.
 */
#include "practice/PracticeDrillServices.h"

#include <QPointer>

#include "features/practice/PracticeTrainersModel.h"
#include "foundation/ResourceLocator.h"
#include "foundation/UserDefaults.h"
#include "practice/DrillKeyBindingsEditor.h"
#include "practice/DrillPracticeScreen.h"

namespace orvane {

// Members initialise in declaration order, which puts factory_ before cache_ and jadModule_ before
// jadHost_, since each later one is built from the earlier.
PracticeDrillServices::PracticeDrillServices(DevAppModel& model, UserDefaults& defaults, Executor& main,
                                             Executor& worker)
    : screenModel_(model),
      defaults_(defaults),
      cache_(ArenaModelCache::overApplicationResources(main, worker, factory_)),
      jadHost_(defaults, jadModule_) {}

PracticeTrainersView::DrillScreenFactory PracticeDrillServices::drillScreenFactory() {
    return [this](PracticeTrainersModel& practice, std::shared_ptr<DrillSessionModel> session,
                  std::function<void()> onBack, QWidget* parent) -> QWidget* {
        // The folder that holds ArenaAssets is passed on, not the assets folder itself:
        // /a/ArenaAssets gives /a.
        const auto assets = ResourceLocator::find("ArenaAssets");
        DrillArenaResources resources{
            *cache_,
            factory_,
            [this](std::vector<std::string> names) { return cache_->prewarm(std::move(names)); },
            assets ? std::optional(assets->parent_path()) : std::nullopt,
            [this](const ArenaAudioSource& source) { sounds_.play(source); },
            nullptr};
        auto* screen =
            new DrillPracticeScreen(screenModel_, *session, defaults_, std::move(resources), views_, jadHost_, parent);
        screen->setPostDrillReview(practice.postDrillReview());
        const QPointer<DrillPracticeScreen> shown(screen);
        auto review = std::make_shared<SignalConnection>(
            practice.postDrillReview.observe([shown](const std::optional<PostDrillReviewSummary>& summary) {
                // The pointer goes null once the screen is destroyed, so a late summary is
                // dropped.
                if (shown) {
                    shown->setPostDrillReview(summary);
                }
            }));
        // The screen holds the session it drives and its review subscription.
        QObject::connect(screen, &QObject::destroyed, [session, review] {});
        QObject::connect(screen, &DrillPracticeScreen::backRequested, screen, [onBack] { onBack(); });
        return screen;
    };
}

PracticeTrainersView::KeyBindingsEditorFactory PracticeDrillServices::keyBindingsEditorFactory() {
    return [](UserDefaults& defaults, QWidget* parent) -> QWidget* {
        return new DrillKeyBindingsEditor(defaults, parent);
    };
}

}  // namespace orvane
