// The classic trainer
// screens (Jad prayer trainer, Sol timing drill, prayer-flick metronome) in
// a few states, dark and light, over a store without a database.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <functional>

#include "PracticeGalleries.h"
#include "common/RenderingTool.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/UserDefaults.h"
#include "screens/practice/FlickTrainerView.h"
#include "screens/practice/JadTrainerView.h"
#include "screens/practice/SolTrainerView.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A store with an active profile and nothing behind it.
class GalleryTrainerStore final : public TrainerResultStore {
public:
    std::optional<std::string> activeProfileID() const override { return std::string("gallery"); }
    bool hasPlayerDatabase() const override { return false; }
    std::string playerDatabaseUnavailableText() const override { return "No player database is open."; }
    Instant now() const override { return std::chrono::system_clock::now(); }
    Task<std::optional<std::string>> recordSimResult(SimResult) override { co_return std::nullopt; }
    Signal<>& changed() override { return changed_; }

private:
    Signal<> changed_;
};

// Time that moves only when the gallery says so.
class GalleryClock final : public MonotonicClock {
public:
    MonotonicInstant now() const override { return now_; }
    // The sole way this clock moves, so the time between two events is exactly what the gallery
    // passes in and does not depend on how fast the machine renders.
    void advance(MonotonicDuration by) { now_ += by; }

private:
    MonotonicInstant now_{std::chrono::hours(1)};
};

// A renderer has no running clock: the screens are stepped by hand.
class GalleryTickTimer final : public DrillTickTimer {
public:
    void wakeAt(MonotonicInstant, std::function<void()>) override {}
    void cancel() override {}
};

class SilentSink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

// Paints the app's backdrop behind the trainer. The appearance is read from the widget at paint
// time, so the scheme applied to the sheet decides it.
class GallerySheet : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// One set of the services that a trainer view takes by reference. A new set is made for each
// picture, so defaults, clock and store carry nothing over from dark to light.
struct GalleryTools {
    GalleryTrainerStore store;
    UserDefaults defaults;
    GalleryClock clock;
    GalleryTickTimer timer;
    SilentSink sink;
};

// Renders one trainer state in both appearances. The build callback returns a view already stepped
// to the wanted state, and the sheet takes ownership of it through the layout. The tools are
// declared before the sheet, so they outlive the view that refers to them.
bool renderTrainer(const QDir& out, const QString& name, int width,
                   const std::function<QWidget*(GalleryTools&)>& build) {
    bool ok = true;
    for (const bool dark : {true, false}) {
        GalleryTools tools;
        GallerySheet sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* layout = new QVBoxLayout(&sheet);
        layout->setContentsMargins(20, 20, 20, 20);
        layout->addWidget(build(tools));
        // Fixing the width means the later resize can change only the height, which is taken from
        // the size hint once the first events have been processed.
        sheet.setFixedWidth(width);
        sheet.setAttribute(Qt::WA_DontShowOnScreen);
        sheet.show();
        QApplication::processEvents();
        sheet.resize(width, sheet.sizeHint().height());
        QApplication::processEvents();
        const QString file = out.filePath(name + (dark ? "-dark.png" : "-light.png"));
        // A failed save is noted and the loop goes on, so the other appearance is still written.
        if (!sheet.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int renderTrainerGallery(const QDir& out) {
    bool ok = true;
    // The single & calls the renderer even when ok is already false; && in this order would skip
    // the remaining pictures after one failure.
    ok = ok & renderTrainer(out, "jad-trainer", 760, [](GalleryTools& t) {
             auto* view = new JadTrainerView(t.store, t.defaults, t.clock, t.timer, t.sink);
             view->model().setPrayer(JadPrayer::magic);
             // Steps on until both conditions hold: at least three impacts counted and a cue on
             // show. If the third impact leaves no cue, the loop runs on to the next one.
             while (view->model().activeCues().empty() || view->model().session().totalImpacts() < 3) {
                 view->model().advance();
             }
             return view;
         });
    ok = ok & renderTrainer(out, "jad-trainer-six", 760, [](GalleryTools& t) {
             auto* view = new JadTrainerView(t.store, t.defaults, t.clock, t.timer, t.sink);
             view->model().setMode(JadDrillMode::six);
             for (int tick = 0; tick < 9; ++tick) {
                 view->model().advance();
             }
             return view;
         });
    ok = ok & renderTrainer(out, "jad-trainer-healers", 760, [](GalleryTools& t) {
             auto* view = new JadTrainerView(t.store, t.defaults, t.clock, t.timer, t.sink);
             view->model().setMode(JadDrillMode::healers);
             // Two tags with no advance between or after them, so the picture shows the state
             // straight after tagging.
             view->model().tagHealer();
             view->model().tagHealer();
             return view;
         });
    ok = ok & renderTrainer(out, "sol-trainer", 640, [](GalleryTools& t) {
             auto* view = new SolTrainerView(t.store, t.clock, t.timer);
             // The first loop builds up two responses, the second moves on to the next cue. The
             // parry is then chosen without another advance, so the picture catches the choice
             // before a further tick deals with it.
             while (view->model().session().totalResponses() < 2) {
                 view->model().advance();
             }
             while (!view->model().cue()) {
                 view->model().advance();
             }
             view->model().setResponse(SolResponse::parry);
             return view;
         });
    ok = ok & renderTrainer(out, "flick-trainer", 640, [](GalleryTools& t) {
             auto* view = new FlickTrainerView(t.store, t.clock, t.timer, t.sink);
             view->model().togglePlaying();
             // Each round adds up to one 600 ms beat: for 40ms the clock moves 40, a tap is
             // recorded, the clock moves 560 and the beat falls. A value of 520 puts the tap 80 ms
             // before the next beat. The offsets must stay at or below 600, or the second advance
             // would turn the clock back. Eight rounds cover 4.8 seconds.
             for (const auto after : {40ms, 130ms, 520ms, 12ms, 380ms, 75ms, 210ms, 590ms}) {
                 t.clock.advance(after);
                 view->model().recordTap();
                 t.clock.advance(600ms - after);
                 view->model().beat();
             }
             return view;
         });
    return ok ? 0 : 1;
}

}  // namespace orvane
