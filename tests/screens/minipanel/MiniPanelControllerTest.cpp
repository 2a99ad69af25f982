/*
 * Exercises a small always-on-top panel at two levels: the controller that owns its visibility and
 * saved geometry, and the view that draws its three segments. A fake model feeds both; the view
 * reads its lists, reports step clicks back to it and reads again when its change signal fires.
 * The controller needs attach before toggle has any effect, and its position and size travel
 * through a UserDefaults store, which the geometry test reopens over one file to imitate restarts.
 */
#include "screens/minipanel/MiniPanelController.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "features/minipanel/MiniPanelGeometry.h"
#include "features/minipanel/MiniPanelModel.h"
#include "foundation/UserDefaults.h"
#include "screens/minipanel/MiniPanelView.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "support/RecordBuilders.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Serves whatever a test puts in its public lists and records step toggles without applying them,
// so a step's done state stays as built however often it is clicked. Changing a list tells nobody;
// the test must emit the signal itself.
class FakeMiniPanelModel : public MiniPanelModel {
public:
    std::vector<PlayerRoutine> routineList;
    std::vector<GrowTimer> timers;
    std::vector<PlayerNote> noteList;
    std::vector<std::string> order;
    std::vector<std::string> toggled;
    Signal<> changed;

    std::vector<PlayerRoutine> routines() const override { return routineList; }
    std::vector<GrowTimer> growTimers() const override { return timers; }
    std::vector<PlayerNote> notes() const override { return noteList; }
    std::vector<std::string> pinnedNotesOrder() const override { return order; }
    void toggleRoutineStep(const std::string& r, const std::string& s) override { toggled.push_back(r + "/" + s); }
    Signal<>& miniPanelSourcesChanged() override { return changed; }
};

// Builds a routine whose id and title come from n, with one step per flag and step ids counted
// from 1. For example, routine(0, {true, false}) is the daily routine r0 with s1 done and s2 open;
// an odd n gives a manual one.
PlayerRoutine routine(int n, std::vector<bool> done = {false}) {
    PlayerRoutine r;
    r.id = "r" + std::to_string(n);
    r.title = "Routine " + std::to_string(n);
    r.cadence = n % 2 ? RoutineCadence::manual : RoutineCadence::daily;
    for (std::size_t i = 0; i < done.size(); ++i) {
        r.steps.push_back(testing::makeStep("s" + std::to_string(i + 1), "Step", done[i]));
    }
    return r;
}

// T is a pointer type, as findChildren expects. The test is isHidden and not isVisible because the
// views here are never shown: their children are not visible, yet only those hidden on purpose
// should be left out.
template <typename T>
int countNamed(const QWidget* root, const QString& prefix) {
    int count = 0;
    for (const auto* child : root->findChildren<T>()) {
        if (child->objectName().startsWith(prefix) && !child->isHidden()) {
            ++count;
        }
    }
    return count;
}

TEST(MiniPanelController, ToggleBeforeAttachDoesNothing) {
    UserDefaults defaults;
    MiniPanelController controller(defaults);
    QSignalSpy spy(&controller, &MiniPanelController::visibilityChanged);
    // With no model attached there is no window to show, so the call must neither create one nor
    // announce a change.
    controller.toggle();
    EXPECT_EQ(controller.panel(), nullptr);
    EXPECT_FALSE(controller.isVisible());
    EXPECT_EQ(spy.count(), 0);
}

TEST(MiniPanelController, HiddenAfterAttachUntilToggledAndTheCloseButtonClearsTheFlag) {
    UserDefaults defaults;
    FakeMiniPanelModel model;
    MiniPanelController controller(defaults);
    controller.attach(model);
    ASSERT_NE(controller.panel(), nullptr);
    EXPECT_FALSE(controller.panel()->isVisible());
    EXPECT_EQ(controller.panel()->windowTitle(), QStringLiteral("Orvane Mini"));
    EXPECT_TRUE(controller.panel()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(controller.panel()->testAttribute(Qt::WA_ShowWithoutActivating));
    controller.toggle();
    EXPECT_TRUE(controller.panel()->isVisible());
    EXPECT_TRUE(controller.isVisible());
    controller.toggle();
    EXPECT_FALSE(controller.panel()->isVisible());
    controller.toggle();
    // The spy starts after the third toggle, so the one signal it counts can only come from
    // closing the window.
    QSignalSpy spy(&controller, &MiniPanelController::visibilityChanged);
    controller.panel()->close();
    EXPECT_FALSE(controller.isVisible());
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FALSE(spy.front().front().toBool());
    // A second attach keeps the window and gives it fresh content.
    auto* window = controller.panel();
    controller.attach(model);
    // Comparing pointers shows that the window was reused and not rebuilt as an equal one.
    EXPECT_EQ(controller.panel(), window);
}

TEST(MiniPanelView, TodayListsEightOfTenRoutinesAndAClickTicksTheNextStep) {
    FakeMiniPanelModel model;
    for (int i = 0; i < 10; ++i) {
        model.routineList.push_back(routine(i, {true, false, true, false}));
    }
    MiniPanelView view(model);
    EXPECT_EQ(countNamed<QAbstractButton*>(&view, QStringLiteral("mini-routine-")), 8);
    auto* first = view.findChild<QAbstractButton*>(QStringLiteral("mini-routine-r0"));
    ASSERT_NE(first, nullptr);
    first->click();
    // The flags are done, open, done, open, so the first open step of r0 is s2, and that is the
    // one a click on the routine reports.
    EXPECT_EQ(model.toggled, std::vector<std::string>{"r0/s2"});

    view.setSegment(MiniPanelContent::Segment::checklist);
    // All ten routines have four steps, so a count of four means that the checklist shows a single
    // routine.
    EXPECT_EQ(countNamed<QAbstractButton*>(&view, QStringLiteral("mini-step-")), 4);
    // Step s1 is already done; clicking it is still reported, which lets a tick be taken back.
    view.findChild<QAbstractButton*>(QStringLiteral("mini-step-s1"))->click();
    EXPECT_EQ(model.toggled.back(), "r0/s1");
}

TEST(MiniPanelView, EmptySegmentsSayWhy) {
    FakeMiniPanelModel model;
    MiniPanelView view(model);
    // Looks past hidden labels, as several may carry this name, and gives an empty string when no
    // message is showing. That is the result expected once a pinned note exists.
    const auto emptyText = [&] {
        for (const auto* label : view.findChildren<QLabel*>(QStringLiteral("mini-empty"))) {
            if (!label->isHidden()) {
                return label->text();
            }
        }
        return QString();
    };
    EXPECT_EQ(emptyText(), QStringLiteral("Nothing due right now."));
    view.setSegment(MiniPanelContent::Segment::checklist);
    EXPECT_EQ(emptyText(), QStringLiteral("No open routine run. Complete or expand a due routine from Today."));
    view.setSegment(MiniPanelContent::Segment::pinned);
    EXPECT_EQ(emptyText(), QStringLiteral("Pin a note to Today to see it here."));
    model.noteList = {testing::makeNote("n1", "", "<b>raw</b>", true)};
    // The view learns of the new note only through this signal, since the fake's list is a plain
    // vector.
    model.changed.emit();
    EXPECT_EQ(emptyText(), QString());
    EXPECT_EQ(countNamed<QWidget*>(&view, QStringLiteral("mini-pinned-")), 1);
}

TEST(MiniPanelController, GeometryIsSavedAndRestoredOntoAScreen) {
    QTemporaryDir dir;
    // The path lives outside the blocks so that the three stores, opened one after another, read
    // and write the same file.
    const auto file = std::filesystem::path(dir.filePath(QStringLiteral("defaults.json")).toStdString());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    FakeMiniPanelModel model;
    {
        UserDefaults defaults(file);
        MiniPanelController controller(defaults);
        controller.attach(model);
        controller.toggle();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller.panel()));
        controller.panel()->resize(300, 400);
        controller.panel()->move(screen.x() + 40, screen.y() + 50);
        // A second store reads the file while the first controller is still alive, which shows
        // that the move was written at once and not left for shutdown.
        EXPECT_EQ(UserDefaults(file).doubleValue(MiniPanelGeometry::xKey), screen.x() + 40);
    }
    {
        // A fresh store over the same file, as after a restart.
        UserDefaults defaults(file);
        MiniPanelController controller(defaults);
        controller.attach(model);
        EXPECT_EQ(controller.panel()->pos(), QPoint(screen.x() + 40, screen.y() + 50));
        EXPECT_EQ(controller.panel()->size(), QSize(300, 400));
    }
    {
        UserDefaults defaults(file);
        // This puts the saved position 5000 pixels past the right edge and far above the top, as
        // when a monitor has been unplugged. The controller must bring the whole rectangle back,
        // not just a corner of it.
        defaults.setValue(MiniPanelGeometry::xKey, screen.right() + 5000.0);
        defaults.setValue(MiniPanelGeometry::yKey, -3000.0);
        MiniPanelController controller(defaults);
        controller.attach(model);
        const QRect placed(controller.panel()->pos(), controller.panel()->size());
        EXPECT_TRUE(screen.contains(placed)) << placed.x() << "," << placed.y();
    }
}

TEST(MiniPanelView, PaintsInTheSchemeOfItsWindow) {
    for (const bool dark : {true, false}) {
        FakeMiniPanelModel model;
        QWidget window;
        // The scheme is set on the window and not on the view, so the view has to pick it up from
        // its parent.
        OrvaneTheme::applyScheme(&window, dark);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new MiniPanelView(model, &window);
        layout->addWidget(view);
        window.resize(320, 480);
        // Rendering needs no shown window. With zero margins the view fills the 320 by 480 window,
        // so at a pixel ratio of 1 the two samples below fall at (4, 476) and (300, 13).
        const QImage image = view->grab().toImage();
        // Below the rows: the view's own background. Right of the segment
        // labels, inside the picker: its inset.
        EXPECT_EQ(image.pixelColor(4, image.height() - 4), OrvaneTheme::color(ColorToken::bgVoid, dark)) << dark;
        EXPECT_EQ(image.pixelColor(image.width() - 20, 13), OrvaneTheme::color(ColorToken::bgInset, dark)) << dark;
    }
}

}  // namespace
}  // namespace orvane
