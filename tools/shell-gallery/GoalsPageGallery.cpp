/*
 * Fills one preview model with three goals and a short history, then pictures the Goals page, the
 * new-goal sheet and the template import sheet in each scheme. All windows share that model, which
 * is completed and published before the first of them is built. Times are counted back from a
 * fixed moment, so progress looks the same on every run.
 */
#include "GoalsPageGallery.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "features/goals/PreviewGoalsPageModel.h"
#include "features/goals/TemplateSharing.h"
#include "screens/goals/GoalsView.h"
#include "screens/goals/NewGoalSheet.h"
#include "screens/goals/TemplateImportConfirmationSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// 2026-12-15 19:00 UTC.
const Instant goalsGalleryNow = Instant{std::chrono::seconds(1'797'292'800 + 19 * 3600)};

// Answers the page without opening a real dialog: no save path is ever chosen and errors are
// dropped, so nothing can stop the run to wait for a user.
class GoalsGalleryDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// The id is made from the age in days, giving "s0", "s10" and "s20" here; two snapshots of the
// same day would share an id.
HiscoreSnapshot goalsGallerySnapshot(int daysAgo, std::int64_t farmingXP, std::int64_t zulrah) {
    HiscoreSnapshot snapshot;
    snapshot.id = "s" + std::to_string(daysAgo);
    snapshot.fetchedAt = goalsGalleryNow - std::chrono::hours(24 * daysAgo);
    snapshot.skills = {{"Farming", std::nullopt, 85, farmingXP}};
    snapshot.activities = {{"Zulrah", std::nullopt, zulrah}};
    return snapshot;
}

void fillGoalsGallery(PreviewGoalsPageModel& model) {
    model.clockNow = goalsGalleryNow;
    model.profileID = "sample";
    model.profileName = "Bronze Oak";
    // One entry for each level from 1 to 99, from 13 xp at level 1 to 12,613,887 at level 99,
    // rising all the way.
    for (std::int64_t level = 1; level <= 99; ++level) {
        // A rough curve is enough for a picture.
        model.xp.push_back({level, level * level * level * 13});
    }
    // Newest first, because the current snapshot is taken from the front below. Over the last ten
    // days Farming gains 350,000 xp and Zulrah 22 kills, against 300,000 and 19 in the ten days
    // before, so there is a pace to show.
    model.snapshots = {goalsGallerySnapshot(0, 3'450'000, 212), goalsGallerySnapshot(10, 3'100'000, 190),
                       goalsGallerySnapshot(20, 2'800'000, 171)};
    model.snapshot = model.snapshots.front();

    PlayerGoal farming;
    farming.id = "farming";
    farming.type = GoalType::skillLevel;
    farming.title = "99 Farming";
    // A skill goal fills the skill name and the level and leaves the other two fields empty; the
    // kill goal below does the opposite.
    farming.target = {std::string("Farming"), std::nullopt, 99, std::nullopt};
    farming.createdAt = goalsGalleryNow - std::chrono::hours(24 * 40);
    farming.milestones = {{"f1", "Unlock Hespori", true, 0}, {"f2", "Tithe farm outfit", false, 1}};

    PlayerGoal zulrah;
    zulrah.id = "zulrah";
    zulrah.type = GoalType::bossKC;
    zulrah.title = "500 Zulrah kills";
    zulrah.target = {std::nullopt, std::string("Zulrah"), std::nullopt, 500};
    zulrah.createdAt = farming.createdAt;

    // The milestone ids tie three places together: the template, the met set and the goal's own
    // milestones. "inferno:0" is in the met set while its flag in the goal is false, and
    // "inferno:1" is the reverse, so both sources are present in one goal.
    GameGoalTemplate inferno;
    inferno.slug = "inferno";
    inferno.name = "Inferno";
    inferno.milestones.resize(2);
    inferno.milestones[0].id = "inferno:0";
    inferno.milestones[1].id = "inferno:1";
    model.templates = {inferno};
    model.metMilestoneIDs = {"inferno:0"};
    // The trailing underscore is needed because template is a C++ keyword.
    PlayerGoal template_;
    template_.id = "inferno";
    template_.type = GoalType::custom;
    template_.title = "Inferno";
    template_.state = GoalState::completed;
    template_.milestones = {{"inferno:0", "Fire cape obtained", false, 0}, {"inferno:1", "Beat Zuk", true, 1}};
    model.goalList = {farming, zulrah, template_};
    // Comes last, so that whatever listens to the model sees all the fields filled in.
    model.publish();
}

class GoalsGalleryBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Expects the scheme to be in the name already, and adds just the extension.
void saveGoalsPicture(QWidget& widget, const QDir& out, const QString& name) {
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    QApplication::processEvents();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

void renderGoalsPage(const QDir& out) {
    // Model and dialogs are declared outside the loop, so they outlive every page and sheet that
    // refers to them.
    PreviewGoalsPageModel model;
    fillGoalsGallery(model);
    GoalsGalleryDialogs dialogs;
    for (const bool dark : {true, false}) {
        const QString scheme = dark ? QStringLiteral("dark") : QStringLiteral("light");
        GoalsGalleryBackdrop window;
        OrvaneTheme::applyScheme(&window, dark);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new GoalsView(model, dialogs, {}, &window));
        window.resize(1280, 1500);
        saveGoalsPicture(window, out, QStringLiteral("goals-1280-") + scheme);

        // The window is the parent, and the scheme is applied to the window alone. Both sheets
        // live on the stack and must be declared after it: they are destroyed first and leave its
        // child list, whereas a window destroyed earlier would try to delete them.
        NewGoalSheet sheet(model, &window);
        sheet.adjustSize();
        saveGoalsPicture(sheet, out, QStringLiteral("goals-new-goal-") + scheme);

        // Exports the first goal in the list, the Farming goal with its two milestones, so
        // reordering goalList changes what this picture shows.
        const auto envelope = TemplateSharing::decode(TemplateSharing::exportGoal(model.goalList[0], goalsGalleryNow));
        TemplateImportConfirmationSheet import(model.templateImportModel(), envelope, &window);
        import.adjustSize();
        saveGoalsPicture(import, out, QStringLiteral("goals-import-") + scheme);
    }
}

}  // namespace orvane
