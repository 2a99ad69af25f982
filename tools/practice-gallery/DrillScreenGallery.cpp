// The drill screen over multi-jad-6 with the plain arena stand-in: fresh,
// after a played attempt that ended (death review and post-drill panel) and
// with saved loadouts; and the key bindings card. Dark and light.
#include <QApplication>
#include <QDir>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

#include "PracticeGalleries.h"
#include "arena/ArenaGlResourceFactory.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/DrillScreenModel.h"
#include "practice/DrillKeyBindingsEditor.h"
#include "practice/DrillPracticeScreen.h"
#include "practice/MissingJadClientRuntimeHost.h"
#include "practice/PlainArenaViewFactory.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Feeds the screen fixed data: no items or stats, and whatever loadouts the caller put in
// presetList. Reloading leaves that list as it is, and saving a drill finishes at once with no
// value and stores nothing.
class DrillGalleryModel final : public DrillScreenModel {
public:
    std::optional<std::string> activeProfileID() const override { return std::string("gallery"); }
    std::vector<GameItem> items() const override { return {}; }
    std::vector<GameItemStats> itemStats() const override { return {}; }
    std::vector<DpsLoadoutPreset> presets() const override { return presetList; }
    Task<void> reloadPresets(std::optional<std::string>) override { co_return; }
    Task<std::optional<std::string>> saveDrillAndReview(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

    std::vector<DpsLoadoutPreset> presetList;

private:
    Signal<> changed_;
};

// An empty name yields an empty definition; a name with text in it throws modelNotFound, which the
// coroutine carries to whoever awaits it.
class DrillGalleryModels final : public ArenaModelSource {
public:
    Task<ArenaModelDefinition> model(std::string name) override {
        if (!name.empty()) {
            throw ArenaModelError::modelNotFound(name, "the gallery");
        }
        co_return ArenaModelDefinition{};
    }
};

// Drops the wake-up callback, so this timer never advances a session. The ticks in these pictures
// come from the explicit stepOnce() calls.
class DrillGalleryTimer final : public DrillTickTimer {
public:
    void wakeAt(MonotonicInstant, std::function<void()>) override {}
    void cancel() override {}
};

class DrillGallerySink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

// Finishes at once with an empty error map, whatever names are asked for, so no model counts as
// failed here.
Task<std::map<std::string, ArenaModelError>> drillGalleryPrewarm(std::vector<std::string>) {
    co_return std::map<std::string, ArenaModelError>{};
}

// Sets the overhead prayer to match the first active cue in the container's order: ranged for a
// ranged cue, magic for the rest. Without a cue the prayer stays as it was.
void drillGalleryAnswer(DrillSessionModel& session) {
    const auto& cues = session.state().activeCues;
    if (!cues.empty()) {
        session.setOverhead(cues.begin()->second == JadAttackStyle::ranged ? JadPrayer::ranged : JadPrayer::magic);
    }
}

// Builds the content twice, once per appearance, in a new sheet each time. The layout hands the
// built widget to the sheet, which destroys it at the end of the pass. A failed save is reported
// and remembered, but the other appearance is still rendered.
bool renderDrillSheet(const QDir& out, const QString& name, QSize size,
                      const std::function<QWidget*(bool dark)>& build) {
    bool ok = true;
    for (const bool dark : {true, false}) {
        QWidget sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* layout = new QVBoxLayout(&sheet);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(build(dark));
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.resize(size);
        sheet.show();
        QApplication::processEvents();
        // The first pass lays the content out at the requested size; only then is the size hint
        // used to let the sheet grow. The requested height is a minimum: 560 by 200 with a hint of
        // 260 becomes 560 by 260, while a hint of 150 leaves it at 200.
        sheet.resize(size.width(), std::max(size.height(), sheet.sizeHint().height()));
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? "-dark.png" : "-light.png"));
        if (!sheet.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int renderDrillScreenGallery(const QDir& out) {
    const auto scenario = DrillScenarioCatalog::scenario("multi-jad-6", nullptr);
    if (!scenario) {
        std::fprintf(stderr, "multi-jad-6 is not in the bundled pack\n");
        return 1;
    }
    // These services are shared by reference between the sessions and screens below. They stay on
    // this frame because each sheet, with its content, is destroyed before renderDrillSheet
    // returns.
    AwakeMonotonicClock clock;
    DrillGalleryTimer timer;
    DrillGallerySink sink;
    DrillGalleryModels models;
    ArenaGlResourceFactory factory;
    PlainArenaViewFactory views;
    MissingJadClientRuntimeHost jadHost;
    bool ok = true;
    const auto screenState = [&](const QString& name, std::int64_t hitpoints, int ticks, bool answer, bool presets) {
        // The single & evaluates both sides, so a picture that failed earlier does not stop this
        // one from being rendered.
        ok = ok & renderDrillSheet(out, name, QSize(1400, 1000), [&](bool) -> QWidget* {
                 auto* holder = new QWidget;
                 // Model, session and defaults are created on the heap because the screen refers
                 // to them after this lambda has returned. Each appearance gets its own set, so
                 // the light picture does not continue the dark one's attempt.
                 auto* model = new DrillGalleryModel;
                 if (presets) {
                     DpsLoadoutPreset preset;
                     preset.id = "p1";
                     preset.name = "Ranged tank";
                     model->presetList = {preset};
                 }
                 auto* session = new DrillSessionModel(*scenario, 11, hitpoints, 99, 0, false, clock, timer, sink);
                 auto* defaults = new UserDefaults;
                 DrillArenaResources resources{
                     models, factory, drillGalleryPrewarm, std::nullopt, [](const ArenaAudioSource&) {}, nullptr};
                 auto* screen =
                     new DrillPracticeScreen(*model, *session, *defaults, std::move(resources), views, jadHost, holder);
                 auto* layout = new QVBoxLayout(holder);
                 layout->setContentsMargins(0, 0, 0, 0);
                 layout->addWidget(screen);
                 // The tick count is an upper limit, since the loop stops as soon as the session's
                 // review reports the end. An answer is given before the step, so that step runs
                 // with the chosen prayer.
                 for (int tick = 0; tick < ticks && !session->state().review.ended; ++tick) {
                     if (answer) {
                         drillGalleryAnswer(*session);
                     }
                     session->stepOnce();
                 }
                 if (session->state().review.ended) {
                     screen->setPostDrillReview(PostDrillReviewSummary{scenario->title, {}, "A clean attempt."});
                 }
                 // The values live as long as the sheet's widgets.
                 QObject::connect(holder, &QObject::destroyed, [model, session, defaults] {
                     // A QWidget deletes its children in its own destructor, before QObject emits
                     // destroyed. The screen is therefore gone by the time the objects it refers
                     // to are deleted, and the session goes before the model.
                     delete defaults;
                     delete session;
                     delete model;
                 });
                 return holder;
             });
    };
    // Zero ticks leave the session untouched. The next state plays up to 30 answered ticks with a
    // preset, and the last starts at 20 hitpoints and runs up to 400 ticks with no answers.
    screenState(QStringLiteral("drill-screen-fresh"), 99, 0, false, false);
    screenState(QStringLiteral("drill-screen-playing"), 99, 30, true, true);
    screenState(QStringLiteral("drill-screen-ended"), 20, 400, false, false);
    ok = ok & renderDrillSheet(out, QStringLiteral("drill-key-bindings"), QSize(560, 200), [](bool) -> QWidget* {
             auto* holder = new QWidget;
             auto* defaults = new UserDefaults;
             auto* layout = new QVBoxLayout(holder);
             layout->setContentsMargins(0, 0, 0, 0);
             layout->addWidget(new DrillKeyBindingsEditor(*defaults, holder));
             // The editor holds on to the defaults it was given, so they are released only once
             // the holder and its children are gone.
             QObject::connect(holder, &QObject::destroyed, [defaults] { delete defaults; });
             return holder;
         });
    return ok ? 0 : 1;
}

}  // namespace orvane
