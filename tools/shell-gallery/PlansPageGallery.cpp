/*
 * Renders the Plans page and its four sheets to PNG files from one preview model filled with fixed
 * data. fillPlansGallery sets a frozen clock first and dates the history and timers relative to
 * it, so the pictures do not drift with the real date. renderPlansPage then goes through both
 * schemes, grabbing the page at two widths, each as a window and as a full scrolled column, and
 * after that the sheets. The model and the dialogs are created before every widget and outlive
 * them all.
 */
#include "PlansPageGallery.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "features/plans/PreviewPlansPageModel.h"
#include "foundation/GameDay.h"
#include "screens/plans/EditRoutineSheet.h"
#include "screens/plans/NewRoutineSheet.h"
#include "screens/plans/NewTimerSheet.h"
#include "screens/plans/PlansView.h"
#include "screens/plans/RoutineTemplateSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// 2026-12-15 19:00 UTC, a Tuesday.
const Instant plansGalleryNow = Instant{std::chrono::seconds(1'797'292'800 + 19 * 3600)};

// Answers without opening a dialog, so an export started from the page cannot block the run.
// Returning nullopt means that no path was chosen.
class PlansGalleryDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// The null check matters because building a std::string from a null pointer is undefined; without
// a note, step.note keeps its default.
RoutineStep plansGalleryStep(const char* id, const char* title, bool done, const char* note = nullptr) {
    RoutineStep step;
    step.id = id;
    step.title = title;
    step.isDone = done;
    if (note != nullptr) {
        step.note = std::string(note);
    }
    return step;
}

// Makes one run per entry, each a whole number of 24-hour steps before the frozen clock. An entry
// of 3 gives 19:00 UTC on the Saturday before that Tuesday. The key comes from GameDay, and both
// time fields get the same instant.
std::vector<RoutineRunHistory> plansGalleryRuns(const std::string& routineID, std::initializer_list<int> daysAgo) {
    std::vector<RoutineRunHistory> runs;
    for (const int days : daysAgo) {
        const Instant day = plansGalleryNow - std::chrono::hours(24 * days);
        runs.push_back({routineID, GameDay::key(day), day, day});
    }
    return runs;
}

// The steps are default-constructed, so only their number carries meaning. The count must not be
// negative, since the cast to size_t would turn it into a huge size.
GameRoutineTemplate plansGalleryTemplate(const char* slug, const char* title, const char* emoji, RoutineCadence cadence,
                                         const char* description, int steps) {
    GameRoutineTemplate made;
    made.slug = slug;
    made.title = title;
    made.emoji = std::string(emoji);
    made.cadence = cadence;
    made.description = description;
    made.steps.resize(static_cast<std::size_t>(steps));
    return made;
}

void fillPlansGallery(PreviewPlansPageModel& model) {
    model.clockNow = plansGalleryNow;
    model.profileID = "gallery";
    model.permission = OrvaneNotificationPermission::denied;
    model.templates = {
        plansGalleryTemplate("herb-run", "Herb run", "\U0001F33F", RoutineCadence::daily,
                             "Plant, compost and harvest every herb patch you can reach.", 6),
        plansGalleryTemplate("birdhouse-run", "Birdhouse run", "\U0001F426", RoutineCadence::daily,
                             "Rebuild the four Fossil Island birdhouses.", 5),
        plansGalleryTemplate("dailies", "Dailies", "\u2611\uFE0F", RoutineCadence::daily,
                             "Battlestaves, sand, flax and the other daily buys.", 7),
        plansGalleryTemplate("tears-of-guthix", "Tears of Guthix", "\U0001F4A7", RoutineCadence::weekly,
                             "Weekly visit to Juna.", 1),
    };
    // Index 0 is the herb run, so this line depends on the order of the list above. The kind
    // matches the "herb" entry in growthTimeList below.
    model.templates[0].timerKind = "herb";
    model.growthTimeList = {{"herb", "Herb run", 80, true, ""}};

    // The finished routine: all three steps are done, the completion flag is set, and its history
    // below includes a run for today. Its templateSlug ties it to the first template.
    PlayerRoutine herbs;
    herbs.id = "herbs";
    herbs.title = "Herb run";
    herbs.emoji = std::string("\U0001F33F");
    herbs.templateSlug = "herb-run";
    herbs.steps = {plansGalleryStep("h1", "Bank: seeds, compost, teleports", true, "Ultracompost x6"),
                   plansGalleryStep("h2", "Ardougne patch", true), plansGalleryStep("h3", "Catherby patch", true)};
    herbs.isCompleteForRun = true;
    // The half-done routine, with one of three steps ticked and no run for today. The tags in the
    // last title show whether step titles are drawn as plain text.
    PlayerRoutine birds;
    birds.id = "birds";
    birds.title = "Birdhouse run";
    birds.emoji = std::string("\U0001F426");
    birds.steps = {plansGalleryStep("b1", "Verdant Valley", true), plansGalleryStep("b2", "Mushroom Meadow", false),
                   plansGalleryStep("b3", "Sticky <b>Swamp</b>", false, "Bring 10 hops seeds")};
    PlayerRoutine weekly;
    weekly.id = "weekly";
    weekly.title = "Kingdom and weeklies";
    weekly.cadence = RoutineCadence::weekly;
    weekly.weeklyResetDay = 3;
    weekly.steps = {plansGalleryStep("w1", "Top up Miscellania coffer", false)};
    model.routineList = {herbs, birds, weekly};
    // The gap at 4 ends an unbroken stretch of four days, 0 to 3, so the history holds both a
    // current streak and earlier scattered runs.
    model.history["herbs"] = plansGalleryRuns("herbs", {0, 1, 2, 3, 5, 6, 9, 12, 13, 20});
    model.history["birds"] = plansGalleryRuns("birds", {1, 2, 4, 8});
    // Six and thirteen days back are both Wednesdays, one week apart, which gives the weekly
    // routine a run in two successive weeks.
    model.history["weekly"] = plansGalleryRuns("weekly", {6, 13});
    model.resetIDs = {"herbs", "weekly"};

    GrowTimer herbTimer;
    herbTimer.id = "t1";
    herbTimer.label = "Herb run";
    herbTimer.readyAt = plansGalleryNow + std::chrono::minutes(47) + std::chrono::seconds(12);
    // Copied so that the second timer shares every other field with the first; the id, label and
    // ready time must then be replaced. The two are ready at 19:47:12 and at 00:12 the next day.
    GrowTimer tree = herbTimer;
    tree.id = "t2";
    tree.label = "Magic tree";
    tree.readyAt = plansGalleryNow + std::chrono::hours(5) + std::chrono::minutes(12);
    model.timers = {herbTimer, tree};
    // Comes last, once every field above is set, so that nothing is published half filled.
    model.publish();
}

class PlansGalleryBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Shows the widget for real and waits until the window system has exposed it. Processing events
// afterwards lets pending layout and paint work finish before the grab.
void savePlansPicture(QWidget& widget, const QDir& out, const QString& name) {
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    QApplication::processEvents();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

void renderPlansPage(const QDir& out) {
    PreviewPlansPageModel model;
    fillPlansGallery(model);
    PlansGalleryDialogs dialogs;
    for (const bool dark : {true, false}) {
        const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        for (const int width : {1280, 480}) {
            PlansGalleryBackdrop window;
            OrvaneTheme::applyScheme(&window, dark);
            auto* layout = new QVBoxLayout(&window);
            // Without margins the view fills the window, so the width under test is the width the
            // page gets.
            layout->setContentsMargins(0, 0, 0, 0);
            auto* view = new PlansView(model, dialogs, &window);
            layout->addWidget(view);
            window.resize(width, 900);
            savePlansPicture(window, out, QStringLiteral("plans-%1-%2").arg(width).arg(scheme));
            // The whole column, scrolled parts included.
            auto* scroll = view->findChild<QScrollArea*>(QStringLiteral("plans-scroll"));
            const QString file = out.filePath(QStringLiteral("plans-%1-%2-page.png").arg(width).arg(scheme));
            // Grabbing the inner widget draws its full height, while the window grab stops at 900
            // pixels. It runs after savePlansPicture because the column has its final layout only
            // once the window has been shown.
            scroll->widget()->grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
        // Never shown itself; it carries the scheme for the sheets. Being declared before them, it
        // is also destroyed after them.
        PlansGalleryBackdrop window;
        OrvaneTheme::applyScheme(&window, dark);
        window.resize(200, 200);

        NewRoutineSheet newRoutine(model, &window);
        newRoutine.adjustSize();
        savePlansPicture(newRoutine, out, QStringLiteral("plans-new-routine-") + scheme);
        // Entry 1 is the birdhouse routine, which brings ticked and unticked steps, a note and a
        // title with tags into the editor.
        EditRoutineSheet edit(model, model.routineList[1], &window);
        edit.adjustSize();
        savePlansPicture(edit, out, QStringLiteral("plans-edit-routine-") + scheme);
        RoutineTemplateSheet templates(model, &window);
        // No adjustSize here, so the size is left to the sheet itself.
        savePlansPicture(templates, out, QStringLiteral("plans-templates-") + scheme);
        NewTimerSheet timer(model, &window);
        timer.adjustSize();
        savePlansPicture(timer, out, QStringLiteral("plans-new-timer-") + scheme);
    }
}

}  // namespace orvane
