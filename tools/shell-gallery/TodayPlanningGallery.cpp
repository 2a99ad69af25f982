/*
 * Draws the planning widgets of the Today screen over preview models and saves them in dark and
 * light. Widgets that sit inside a page go through renderPlanningStates, which lines up captioned
 * states on a backdrop, while the tonight sheet is built and sized directly as its own window.
 * Both ways end in savePlanningPNG, which expects a widget that already has its scheme and size.
 * The models are locals of renderTodayPlanning and the widgets are built from them by reference,
 * so they are declared ahead of the widgets and outlive them.
 */
#include "TodayPlanningGallery.h"

#include <QApplication>
#include <QGridLayout>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "features/today/PreviewTodayPlanningModel.h"
#include "screens/today/LoopSetupBanner.h"
#include "screens/today/TodayPinnedNotesSection.h"
#include "screens/today/TodayStarterPanel.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

// Supplies the material background for the grid of states. It follows whichever scheme was applied
// to it.
class PlanningBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Shows the widget off screen, lets it settle, and writes the grab under the name plus a scheme
// suffix.
void savePlanningPNG(QWidget& widget, const QDir& out, const QString& name, bool dark) {
    widget.setAttribute(Qt::WA_DontShowOnScreen);
    widget.show();
    QApplication::processEvents();
    // Outside a running event loop, processEvents leaves deleteLater requests pending. Sending
    // them here, for all receivers, removes discarded child widgets before the grab, and the
    // second processEvents lets the layouts close the gaps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    const QString file = out.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

using PlanningBuild = std::function<QWidget*()>;

// Builds each state anew for each scheme, because the backdrop takes ownership of the widgets
// through the grid and deletes them at the end of the pass.
void renderPlanningStates(const QDir& out, const QString& name,
                          const std::vector<std::pair<QString, PlanningBuild>>& states, QSize size) {
    for (const bool dark : {true, false}) {
        PlanningBackdrop backdrop;
        OrvaneTheme::applyScheme(&backdrop, dark);
        auto* grid = new QGridLayout(&backdrop);
        grid->setContentsMargins(20, 16, 20, 20);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(6);
        int column = 0;
        for (const auto& [caption, build] : states) {
            grid->addWidget(new PlainLabel(caption, TextStyle::caption, ColorToken::textSecondary), 0, column);
            QWidget* widget = build();
            widget->setFixedSize(size);
            grid->addWidget(widget, 1, column, Qt::AlignTop);
            ++column;
        }
        backdrop.adjustSize();
        savePlanningPNG(backdrop, out, name, dark);
    }
}

// The slug is the text that ties a routine to a template: fillPlan gives each routine the slug of
// one of its templates.
PlayerRoutine planningGalleryRoutine(const std::string& id, const std::string& title, const std::string& slug) {
    PlayerRoutine routine;
    routine.id = id;
    routine.title = title;
    routine.templateSlug = slug;
    return routine;
}

GameRoutineTemplate planningGalleryTemplate(const std::string& slug, std::int64_t minutes) {
    GameRoutineTemplate routineTemplate;
    routineTemplate.slug = slug;
    routineTemplate.estMinutes = minutes;
    return routineTemplate;
}

// Fills the model with more than a session holds. The estimates add up to 8 + 4 + 40 = 52 minutes,
// over a 45 minute budget, while the two short runs need 12 and fit into 15.
void fillPlan(PreviewTodayPlanningModel& model) {
    model.planInput.routineTemplates = {planningGalleryTemplate("herb-run", 8),
                                        planningGalleryTemplate("birdhouse-run", 4),
                                        planningGalleryTemplate("farming-contract", 40)};
    model.planInput.dueRoutines = {
        planningGalleryRoutine("herb", "Herb run", "herb-run"),
        planningGalleryRoutine("bird", "Birdhouse run", "birdhouse-run"),
        planningGalleryRoutine("contract", "Farming contract with a title long enough to be cut", "farming-contract")};
    PlayerGoal goal;
    goal.id = "fire-cape";
    goal.title = "Fire cape";
    // One open milestone gives the goal a next step to offer.
    goal.milestones = {GoalMilestone{.id = "m1", .title = "Get 43 Prayer", .isDone = false, .sort = 0}};
    model.planInput.activeGoals = {goal};
    model.planInput.auditQuickWins = {{"Unlock fairy rings", "Fairy Tale II starts within reach of your levels."}};
}

// A note may come without a title; pass std::nullopt for that case. Each note is marked as pinned,
// as the pinned section is what it is meant for.
PlayerNote planningGalleryNote(const std::string& id, std::optional<std::string> title, std::string body) {
    PlayerNote note;
    note.id = id;
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = true;
    return note;
}

}  // namespace

void renderTodayPlanning(const QDir& out) {
    PreviewTodayPlanningModel sample;
    sample.previewFixtures = true;
    PreviewTodayPlanningModel live;
    fillPlan(live);
    PreviewTodayPlanningModel empty;
    // The builders capture the models by reference, which holds because they are called before
    // renderPlanningStates returns.
    renderPlanningStates(
        out, QStringLiteral("today-starter"),
        {{QStringLiteral("Sample plan (preview fixtures)"), [&] { return new TodayStarterPanel(sample); }},
         {QStringLiteral("Live: what fits 45 minutes"), [&] { return new TodayStarterPanel(live); }},
         {QStringLiteral("Nothing to plan"), [&] { return new TodayStarterPanel(empty); }}},
        QSize(380, 470));

    for (const bool dark : {true, false}) {
        // The same filled model is drawn with a short and a longer session. The minutes become
        // part of the file name, as in today-tonight-sheet-15-dark.png.
        for (const std::int64_t minutes : {15, 45}) {
            TonightSessionSheet sheet(live);
            OrvaneTheme::applyScheme(&sheet, dark);
            // The duration is chosen before the sheet is saved, so the settling inside
            // savePlanningPNG also covers whatever the choice rebuilds.
            sheet.selectDuration(minutes);
            sheet.resize(620, 860);
            savePlanningPNG(sheet, out, QStringLiteral("today-tonight-sheet-%1").arg(minutes), dark);
        }
        // The same sheet over a model with nothing filled in, in a shorter window.
        TonightSessionSheet nothing(empty);
        OrvaneTheme::applyScheme(&nothing, dark);
        nothing.selectDuration(15);
        nothing.resize(620, 760);
        savePlanningPNG(nothing, out, QStringLiteral("today-tonight-sheet-empty"), dark);
    }

    PreviewTodayPlanningModel newProfile;
    renderPlanningStates(out, QStringLiteral("today-loop-banner"),
                         {{QStringLiteral("Wide, new profile"),
                           [&] { return new LoopSetupBanner(newProfile, std::make_shared<Published<bool>>(false)); }}},
                         QSize(880, 110));
    // The two narrow states share a model and differ in the published flag, which is true for the
    // one captioned as installing. Each build creates its own flag, so no banner is affected by
    // another.
    renderPlanningStates(out, QStringLiteral("today-loop-banner-narrow"),
                         {{QStringLiteral("Narrow, new profile"),
                           [&] { return new LoopSetupBanner(newProfile, std::make_shared<Published<bool>>(false)); }},
                          {QStringLiteral("Installing"),
                           [&] { return new LoopSetupBanner(newProfile, std::make_shared<Published<bool>>(true)); }}},
                         QSize(340, 170));

    // The three bodies cover a line break, bold markup under a missing title, and five lines in a
    // limited space.
    PreviewTodayPlanningModel notes;
    notes.noteList = {
        planningGalleryNote("a", "Zulrah rotation", "Green → Red → Blue, then jad phase.\nBring antivenom."),
        planningGalleryNote("b", std::nullopt, "Buy **ranarr seeds** before the herb run."),
        planningGalleryNote("c", "Long note", "one\ntwo\nthree\nfour\nfive")};
    renderPlanningStates(out, QStringLiteral("today-pinned-notes"),
                         {{QStringLiteral("Three pinned notes"), [&] { return new TodayPinnedNotesSection(notes); }}},
                         QSize(560, 330));
}

}  // namespace orvane
