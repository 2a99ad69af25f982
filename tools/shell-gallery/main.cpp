// orvane-shell-gallery --out DIR: writes PNGs of the command palette, the
// Tools tab, the mini panel, the tray menu, the Today panels, the share
// cards and the attempts tool's filters over sample data.
// cards and the attempt trend panels over sample data.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <chrono>
#include <cstdio>

#include "AttemptFiltersGallery.h"
#include "AttemptTrendsGallery.h"
#include "AttemptsPageGallery.h"
#include "DpsPresetsGallery.h"
#include "GoalsPageGallery.h"
#include "MistakePanelGallery.h"
#include "NotesGallery.h"
#include "PlansPageGallery.h"
#include "SessionsPageGallery.h"
#include "ShareCardGallery.h"
#include "TodayCardsGallery.h"
#include "TodayPanelGallery.h"
#include "TodayPlanningGallery.h"
#include "common/RenderingTool.h"
#include "features/minipanel/MiniPanelModel.h"
#include "features/palette/PaletteModel.h"
#include "features/tray/TrayModel.h"
#include "foundation/UserDefaults.h"
#include "screens/minipanel/MiniPanelView.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/tools/ToolsTabView.h"
#include "screens/tray/TrayController.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

// Read once at startup and shared by the timers and the tray clock, so the remaining times come
// out the same however long the rendering takes.
const Instant now = std::chrono::system_clock::now();

// Five routines of four steps each, with varying progress.
std::vector<PlayerRoutine> sampleRoutines() {
    std::vector<PlayerRoutine> routines;
    const char* titles[] = {"Herb run", "Birdhouse run", "Daily battlestaves", "Kingdom of Miscellania",
                            "Tears of Guthix"};
    for (int i = 0; i < 5; ++i) {
        PlayerRoutine routine;
        routine.id = "r" + std::to_string(i);
        routine.title = titles[i];
        const char* steps[] = {"Bank and grab seeds", "Teleport to Ardougne", "Plant & compost", "Collect"};
        for (int s = 0; s < 4; ++s) {
            RoutineStep step;
            step.id = "s" + std::to_string(s);
            step.title = steps[s];
            // The number of done steps is i % 3, which gives 0, 1, 2, 0, 1 over the five routines.
            // For i = 2 the first two steps are done. No routine reaches four, so all stay
            // unfinished.
            step.isDone = s < i % 3;
            routine.steps.push_back(step);
        }
        routines.push_back(routine);
    }
    return routines;
}

// One timer with minutes left and one with hours left, to show both lengths of countdown.
std::vector<GrowTimer> sampleTimers() {
    GrowTimer herbs;
    herbs.id = "t1";
    herbs.label = "Ranarr weed";
    // 245 seconds is 4 minutes and 5 seconds after the shared instant.
    herbs.readyAt = now + std::chrono::seconds(245);
    // Starts as a copy of the herb timer, so fields that are not overwritten below are the same in
    // both.
    GrowTimer magic = herbs;
    magic.id = "t2";
    magic.label = "Magic tree";
    magic.readyAt = now + std::chrono::hours(5) + std::chrono::minutes(12);
    return {herbs, magic};
}

// The local variable hides the function of the same name inside the body; note and guide below do
// the same.
GameQuest quest(std::string slug, std::string name, std::int64_t points) {
    GameQuest quest;
    quest.slug = std::move(slug);
    quest.name = std::move(name);
    quest.questPoints = points;
    return quest;
}

// The title is optional, so that notes with nothing but a body can be sampled too.
PlayerNote note(std::string id, std::optional<std::string> title, std::string body) {
    PlayerNote note;
    note.id = std::move(id);
    note.title = std::move(title);
    note.bodyMarkdown = std::move(body);
    note.isPinnedToday = true;
    return note;
}

GameGuide guide() {
    GameGuide guide;
    guide.id = "zulrah";
    guide.title = "Zulrah";
    guide.summary = "The serpent of Zul-Andra";
    return guide;
}

// One object stands in for the palette, the mini panel and the tray, so their pictures show the
// same routines, notes and timers. Reads return copies of the sample lists, and the actions have
// empty bodies, so driving a view cannot change what a later picture shows.
class SampleModel : public PaletteModel, public MiniPanelModel, public TrayModel {
public:
    std::vector<PlayerRoutine> routineList = sampleRoutines();
    std::vector<GameQuest> quests{quest("dragon-slayer-i", "Dragon Slayer I", 2),
                                  quest("monkey-madness-i", "Monkey Madness I", 3)};
    std::vector<PlayerNote> noteList{
        note("n1", "Zulrah rotations",
             "Green, red, blue: always start at the top of the west pillar and keep antivenom ready."),
        note("n2", std::nullopt, "Buy 500 cannonballs before the slayer trip.")};
    std::vector<GameGuide> guides{guide()};
    // Handed out by reference to both the palette and the mini panel. Nothing here emits it, since
    // the data does not change after construction.
    Signal<> changed;

    PaletteSnapshot paletteSnapshot() const override {
        PaletteSnapshot snapshot;
        snapshot.routines = routineList;
        snapshot.quests = quests;
        snapshot.notes = noteList;
        snapshot.guides = guides;
        return snapshot;
    }
    Signal<>& paletteSourcesChanged() override { return changed; }
    // These overrides exist to satisfy the interfaces. They accept the call and leave the sample
    // data as it was.
    void setCommandPalettePresented(bool) override {}
    void setFocusedRoutineID(const std::string&) override {}
    void setRequestedCodexEntity(const GameSearchResult&) override {}
    void startGrowthTimer(const std::string&) override {}
    void toggleRoutineStep(const std::string&, const std::string&) override {}
    void runAccountAudit() override {}
    void createStandaloneNote(const std::string&) override {}
    std::string exportData(Instant) override { return "{}"; }

    std::vector<PlayerRoutine> routines() const override { return routineList; }
    // The list is built again on each call, but from the fixed instant, so repeated calls give
    // equal timers.
    std::vector<GrowTimer> growTimers() const override { return sampleTimers(); }
    std::vector<PlayerNote> notes() const override { return noteList; }
    // No custom order is given for the pinned notes.
    std::vector<std::string> pinnedNotesOrder() const override { return {}; }
    Signal<>& miniPanelSourcesChanged() override { return changed; }

    bool isMenuBarExtraEnabled() const override { return true; }
    std::vector<GrowTimer> activeGrowTimers() const override { return sampleTimers(); }
    // Treats the whole routine list as due, so the tray and the mini panel work from the same
    // five.
    std::vector<PlayerRoutine> dueRoutines() const override { return routineList; }
};

// Answers a request for a save path with no path, as a cancelled dialog would, and swallows
// errors, so an unattended run cannot stop at a window waiting for input.
class NoDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

// Shows the widget and writes its picture. The caller must have set scheme and size first. The
// wait for exposure is bounded by a timeout and its result is dropped, so the grab goes ahead
// either way.
void save(QWidget& widget, const QDir& out, const QString& name) {
    widget.show();
    (void)QTest::qWaitForWindowExposed(&widget);
    // Handles the events still queued after the window appeared, so pending layouts are done
    // before the grab.
    QApplication::processEvents();
    const QString file = out.filePath(name + QStringLiteral(".png"));
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

class Backdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Dark is fixed here, in step with the palette pictures, which are drawn in the dark
        // scheme alone.
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, true);
    }
};

// Renders the palette, tools tab, mini panel and tray menu itself, then calls the other galleries.
// The model, defaults and dialogs come first because the views are built on references to them and
// must be destroyed before them.
void render(const QDir& out) {
    SampleModel model;
    UserDefaults defaults;
    NoDialogs dialogs;

    // The same palette with no query and with two different queries, each in a fresh window.
    for (const auto& [name, query] :
         {std::pair{"palette-empty", ""}, std::pair{"palette-mini", "mini"}, std::pair{"palette-tool", "tool"}}) {
        Backdrop window;
        OrvaneTheme::applyScheme(&window, true);
        window.resize(900, 600);
        // The palette is a stack object with a stack parent. It is declared after the window, so
        // it is destroyed first and detaches itself; in the reverse order the window would delete
        // it as a child and it would be destroyed twice.
        CommandPaletteView palette(model, defaults, dialogs, &window);
        palette.present();
        palette.searchField()->setText(QString::fromUtf8(query));
        // The window is saved, not the palette, so that the backdrop around it is in the picture.
        save(window, out, QString::fromUtf8(name));
    }

    // The factory supplies a plain label for the bank section and nothing for the others. The
    // return type is spelled out because a QLabel pointer and nullptr would not deduce to one
    // type.
    const auto tool = [](ToolsSection section, QWidget* parent) -> QWidget* {
        if (section == ToolsSection::bankValue) {
            return new QLabel(QStringLiteral("Bank value screen"), parent);
        }
        return nullptr;
    };
    // The width goes into the file name, giving tools-900.png and tools-560.png.
    for (const int width : {900, 560}) {
        ToolsTabView tools(defaults, tool);
        OrvaneTheme::applyScheme(&tools, true);
        tools.resize(width, 420);
        save(tools, out, QStringLiteral("tools-%1").arg(width));
    }

    for (const auto segment :
         {MiniPanelContent::Segment::today, MiniPanelContent::Segment::checklist, MiniPanelContent::Segment::pinned}) {
        MiniPanelView view(model);
        OrvaneTheme::applyScheme(&view, true);
        view.setSegment(segment);
        view.resize(320, 480);
        // The file name is built from the lowercased segment title, so changing a title renames
        // its picture. fromUtf8 gets just a pointer here and reads up to the terminating null.
        save(view, out,
             QStringLiteral("mini-") + QString::fromUtf8(MiniPanelContent::segmentTitle(segment).data()).toLower());
    }

    TrayController tray;
    // The clock is replaced before the model is attached, so that a menu built on attaching
    // already measures from the instant the sample timers are based on.
    tray.setClock([] { return now; });
    tray.attach(model);
    OrvaneTheme::applyScheme(tray.menu(), true);
    tray.menu()->adjustSize();
    save(*tray.menu(), out, QStringLiteral("tray-menu"));

    // The other galleries write into the same directory, so their file names have to differ from
    // each other and from those above; an equal name would overwrite the earlier picture.
    renderTodayPanels(out);
    renderShareCards(out);
    renderNotes(out);
    renderSessionsPage(out);
    renderGoalsPage(out);
    renderPlansPage(out);
    renderAttemptFilters(out);
    renderMistakePanels(out);
    renderAttemptTrends(out);
    renderAttemptsPage(out);
    renderTodayCards(out);
    renderTodayPlanning(out);
    renderDpsPresets(out);
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    // The runner supplies the output directory. render returns nothing, so the callback provides
    // the int result itself.
    return orvane::runRenderingTool(argc, argv, "orvane-shell-gallery", [](const QDir& out) {
        orvane::render(out);
        return 0;
    });
}
