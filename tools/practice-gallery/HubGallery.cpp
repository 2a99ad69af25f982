/*
 * Renders the practice hub page to PNG files at twice the scale, dark and light, in a wide form
 * and in a narrow form that also carries a load error. A fixture model fills a real hub model with
 * made-up results, and a view is built over it with a timer and an audio sink that do nothing. The
 * view is shown off screen so that its layout settles, then its inner column is resized to full
 * height and painted into an image. Model and view are built anew for each picture, so no state
 * passes between them.
 */
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "PracticeGalleries.h"
#include "features/practice/DrillScenarioCatalog.h"
#include "features/practice/PracticeHubModel.h"
#include "features/practice/PracticeTrainersModel.h"
#include "features/practice/TrainerResultStore.h"
#include "foundation/ManualExecutor.h"
#include "foundation/SystemClock.h"
#include "foundation/UserDefaults.h"
#include "practice/PracticeTrainersView.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Answers for a profile with no player database behind it. Recording a result completes at once
// with no value and keeps nothing, so the pictures depend only on the fixture's own list.
class HubGalleryStore final : public TrainerResultStore {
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

// Ignores wake-up requests, so a trainer given this timer is not ticked while the page is
// rendered.
class HubGalleryTimer final : public DrillTickTimer {
public:
    void wakeAt(MonotonicInstant, std::function<void()>) override {}
    void cancel() override {}
};

class HubGallerySink final : public CueAudioSink {
public:
    void playAlertSound(std::string_view) override {}
};

// The hub over the bundled scenarios, a dozen stored results and, when
// asked, a failed weakness load.
class HubGalleryModel final : public PracticeHubModel {
public:
    // The hub receives the executor by reference, so main has to be declared before hub: members
    // are constructed in declaration order and destroyed in reverse. Swapping the two declarations
    // would hand over an executor that does not exist yet.
    explicit HubGalleryModel(bool failedLoad)
        : hub(main, main, DrillScenarioCatalog::all(nullptr), std::make_shared<SystemClock>()) {
        // Read once, so the results lie exactly six hours apart, from now back to 66 hours ago.
        const auto now = std::chrono::system_clock::now();
        const char* slugs[] = {"single-jad", "legacy-jad", "multi-jad-6"};
        for (int i = 0; i < 12; ++i) {
            // The index varies each field on its own cycle. For i = 7 the result is "g7" for
            // legacy-jad, with 0.45 + 2 * 0.1 = 0.65, the series 107, 144, 271, a following count
            // of 3, and a time 42 hours back.
            results.emplace_back(
                "g" + std::to_string(i), "gallery", slugs[i % 3], "graded", 1, 60'000, 0.45 + (i % 5) * 0.1,
                SimResultMetrics::make({30 + 11 * i, 95 + 7 * i, 180 + 13 * i}, 2 + i % 6, 0, 0).encodeJSONString(),
                now - std::chrono::hours(6 * i));
        }
        // Sets the issue directly on the hub, since loadWeaknessProfile() below does nothing and
        // could not produce one.
        if (failedLoad) {
            hub.weaknessIssue.set("database disk image is malformed");
        }
    }

    PracticeTrainersModel& practice() override { return hub; }
    std::vector<SimResult> simResults() const override { return results; }
    std::optional<std::string> simResultsIssue() const override { return std::nullopt; }
    std::optional<HiscoreSnapshot> currentSnapshot() const override { return std::nullopt; }
    UserDefaults& userDefaults() override { return defaults; }
    TrainerResultStore& trainerResults() override { return store; }
    Task<void> loadSimResults() override { co_return; }
    Task<void> loadWeaknessProfile() override { co_return; }
    void announceChange() override { changed_.emit(); }
    Signal<>& changed() override { return changed_; }

    ManualExecutor main;
    PracticeTrainersModel hub;
    std::vector<SimResult> results;
    UserDefaults defaults;
    HubGalleryStore store;

private:
    Signal<> changed_;
};

bool renderHub(const QDir& out, const QString& name, bool failedLoad, int width) {
    bool ok = true;
    for (const bool dark : {true, false}) {
        // Declared before the view, which refers to it, so that it is destroyed after the view.
        HubGalleryModel model(failedLoad);
        PracticeTrainersView::Services services;
        services.clock = std::make_shared<AwakeMonotonicClock>();
        services.makeTimer = [] { return std::make_unique<HubGalleryTimer>(); };
        services.audio = std::make_shared<HubGallerySink>();
        PracticeTrainersView view(model, services);
        OrvaneTheme::applyScheme(&view, dark);
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(width, 900);
        view.show();
        QApplication::processEvents();
        // The whole page, not only what the scroll area shows.
        QWidget* page = view.hubColumn();
        // The column is 32 narrower than the view, so 1000 gives 968 and an image 1936 pixels
        // wide. A widget whose height does not depend on its width answers heightForWidth with -1,
        // and the size hint is used in its place.
        const QSize size(width - 32, page->heightForWidth(width - 32) > 0 ? page->heightForWidth(width - 32)
                                                                          : page->sizeHint().height());
        page->resize(size);
        QApplication::processEvents();
        QImage image(size * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(OrvaneTheme::color(ColorToken::bgVoid, dark));
        {
            // The inner scope ends the painter before the image is saved, so nothing is still
            // painting on it by then.
            QPainter painter(&image);
            page->render(&painter);
        }
        const QString file = out.filePath(name + (dark ? "-dark.png" : "-light.png"));
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int renderHubGallery(const QDir& out) {
    bool ok = renderHub(out, "practice-hub", false, 1000);
    // The call stands to the left of &&, so the narrow page is rendered even when the wide one
    // failed.
    ok = renderHub(out, "practice-hub-narrow", true, 480) && ok;
    return ok ? 0 : 1;
}

}  // namespace orvane
