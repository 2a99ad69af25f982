/*
 * Draws the application's screens into PNG pictures in the folder it is given, and returns 0 only
 * while the running result `ok` stays true. The helpers build a preview model, put a window or a
 * single view over it, let a callback bring it to the wanted state, turn the event loop and save a
 * grab. The fill functions put sample data into a model and are called from such callbacks, before
 * the grab. The application-wide scheme is shared by all pictures, so the sections that change it
 * set it back to dark when they end.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolTip>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "app/ApplicationWindow.h"
#include "app/ProfileSetupSheet.h"
#include "app/QtMainThreadExecutor.h"
#include "app/RootView.h"
#include "app/TopBar.h"
#include "common/RenderingTool.h"
#include "features/shell/PreviewShellModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/ThreadPoolExecutor.h"
#include "foundation/UserDefaults.h"
#include "model/DevAppModel.h"
#include "model/shell/DevAppShellModel.h"
#include "model/shell/DevAppTeachingLibraryModel.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/dps/DpsCalculatorView.h"
#include "screens/dps/DpsCompareView.h"
#include "screens/codex/CodexBossDetailSheet.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/settings/CreateProfileSheet.h"
#include "screens/settings/SettingsPage.h"
#include "screens/settings/SettingsProfilesPanel.h"
#include "screens/teaching/GuideDetailView.h"
#include "screens/watchlist/GEItemDetailSheet.h"
#include "screens/watchlist/GEWatchlistView.h"
#include "shell-snapshot/BankMoneySnapshots.h"
#include "shell-snapshot/DpsPickerSnapshot.h"
#include "shell-snapshot/UpgradePlannerSnapshots.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainToolTipFilter.h"

#include <QTemporaryDir>

namespace {

using orvane::ApplicationWindow;
using orvane::PreviewShellModel;
using orvane::RootDestination;

// Returns false when Qt cannot write the file, for example because the folder does not exist.
// Paths of written pictures go to standard output and failures to standard error, so the list of
// pictures can be read on its own.
bool save(const QPixmap& picture, const QDir& out, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// One window on a fresh preview model at a size, after `prepare` has run.
bool renderWindow(const QDir& out, const QString& name, QSize size,
                  const std::function<void(ApplicationWindow&)>& prepare = {}) {
    // Locals are destroyed in reverse order, so the model outlives the window built over it.
    PreviewShellModel model;
    ApplicationWindow window(model);
    window.resize(size);
    window.show();
    // Showing a window posts layout and paint work. Running it here lets `prepare` meet widgets
    // that already have their places and sizes.
    QApplication::processEvents();
    // The default argument is an empty std::function, and calling one of those throws.
    if (prepare) {
        prepare(window);
    }
    // `prepare` may have typed text or changed the page, which posts new work. Without this turn
    // the grab could still show the earlier state.
    QApplication::processEvents();
    return save(window.grab(), out, name);
}

// The window over the application model's preview (sample data, no store),
// with the palette, Tools and the Account page wired as in the application.
bool renderWiredWindow(const QDir& out, const QString& name, QSize size,
                       const std::function<void(ApplicationWindow&, orvane::DevAppModel&)>& prepare,
                       std::optional<orvane::ToolsSection> tool = std::nullopt) {
    // Each picture gets a temporary folder of its own, so preferences written for one do not carry
    // over to the next. As the first local it is removed last, after the models and the executors
    // that may still use files in it are gone.
    QTemporaryDir scratch;
    const std::filesystem::path folder(scratch.path().toStdString());
    orvane::QtMainThreadExecutor main;
    orvane::ThreadPoolExecutor worker(1);
    orvane::UserDefaults defaults(folder / "defaults.json");
    // The choice is written before the shell model is built over these preferences, so the model
    // can start from it. Without a tool nothing is written, and that is how the empty Tools page
    // is pictured.
    if (tool) {
        orvane::ToolsSectionChoice::choose(defaults, *tool);
    }
    orvane::DevAppModel appModel(orvane::DevAppModelMode::preview,
                                 orvane::DevAppModelCollaborators::production(main, worker, folder));
    orvane::DevAppShellModel model(appModel, &defaults);
    ApplicationWindow window(model);
    window.resize(size);
    window.show();
    QApplication::processEvents();
    // Called without a check, so a callback is required here, unlike in renderWindow. It returns
    // before this function does, which is why callers may capture their own locals by reference.
    prepare(window, appModel);
    QApplication::processEvents();
    return save(window.grab(), out, name);
}

// The compare view alone over the preview model's calculator content, at
// widths the window's sidebar leaves no tool area for (360 px collapsed,
// 1100 px with lane C).
bool renderDpsCompareAlone(const QDir& out, const QString& name, bool dark, int width) {
    QTemporaryDir scratch;
    const std::filesystem::path folder(scratch.path().toStdString());
    orvane::QtMainThreadExecutor main;
    orvane::ThreadPoolExecutor worker(1);
    orvane::UserDefaults defaults(folder / "defaults.json");
    orvane::DevAppModel appModel(orvane::DevAppModelMode::preview,
                                 orvane::DevAppModelCollaborators::production(main, worker, folder));
    orvane::DevAppShellModel model(appModel, &defaults);
    // Declared before the view that is given it, so it is still there while the view is destroyed.
    orvane::DpsLaneState laneB;
    orvane::DpsCompareView view(*model.dpsCalculatorScreenModel(), laneB);
    orvane::OrvaneTheme::applyScheme(&view, dark);
    // The view has no parent here to paint behind it, so it fills its background from its own
    // palette.
    view.setAutoFillBackground(true);
    // Only the width varies between pictures. The fixed height of 1600 leaves room for the lanes
    // to run on below each other at 360 pixels.
    view.resize(width, 1600);
    view.show();
    // The content settles over several turns, as one round of layout can post the next.
    for (int turn = 0; turn < 8; ++turn) {
        QApplication::processEvents();
    }
    return save(view.grab(), out, name);
}

// A guide page over the preview model, with a sample guide naming the
// preview's items (one unknown slug, empty slots) since the preview has none.
bool renderGuidePage(const QDir& out, const QString& name, bool dark) {
    QTemporaryDir scratch;
    const std::filesystem::path folder(scratch.path().toStdString());
    orvane::QtMainThreadExecutor main;
    orvane::ThreadPoolExecutor worker(1);
    orvane::DevAppModel appModel(orvane::DevAppModelMode::preview,
                                 orvane::DevAppModelCollaborators::production(main, worker, folder));
    orvane::DevAppTeachingLibraryModel model(appModel);
    orvane::GameGuide guide;
    guide.id = "vorkath";
    guide.bossSlug = "vorkath";
    guide.title = "Vorkath";
    guide.summary = "Acid walking, the frozen spawn and the firebomb.";
    guide.body = "Bring an antifire and anti-venom; pray Ranged and walk the acid phase in a straight line.";
    guide.wikiURL = "https://oldschool.runescape.wiki/w/Vorkath";
    guide.fiveThings = {"Standing still in the acid phase", "Missing the firebomb", "No antifire",
                        "Ignoring the zombified spawn", "Running out of food"};
    guide.mistakes = {"Turning prayer off during the acid phase", "Forgetting to re-drink antifire"};
    // Each row carries one kind of requirement: the first a quest, the second a skill level, the
    // third an item. A row mixing them up would no longer show which kind is drawn how.
    guide.checklist = {{"Dragon Slayer II", {}, {"dragon-slayer-ii"}, {}},
                       {"Ranged 80", {{"Ranged", 80}}, {}, {}},
                       {"Ultracompost on hand", {}, {}, {"ultracompost"}}};
    // The second tier pairs a known slug with an unknown one, so the two can be compared side by
    // side.
    guide.gearTiers = {{orvane::GuideGearTier::max, {"seed-dibber", "ultracompost"}},
                       {orvane::GuideGearTier::budget, {"seed-dibber", "unknown-slug"}}};
    // All 28 slots start out filled, then index 5 is emptied and index 9 gets a slug that matches
    // no item. That leaves 26 ordinary slots around the two special ones. The fill has to come
    // first, because assign replaces everything already in the list.
    guide.inventory.assign(28, std::string("ultracompost"));
    guide.inventory[5] = std::nullopt;
    guide.inventory[9] = std::string("unknown-slug");
    // The page takes a callback for links; this one does nothing, so drawing the page cannot open
    // a browser.
    orvane::GuideDetailView page(model, guide, [](const QUrl&) {});
    orvane::OrvaneTheme::applyScheme(&page, dark);
    page.show();
    // Nested word-wrapped rows settle over a few layout passes.
    for (int pass = 0; pass < 5; ++pass) {
        QApplication::processEvents();
    }
    return save(page.grab(), out, name);
}

// The window with a popup drawn where it opened: popups are windows of their
// own, so a grab of the main window alone would leave them out.
QPixmap withPopup(QWidget& window, QWidget& popup) {
    // The window is grabbed first and the popup painted over it, in the order they lie on the
    // screen.
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    // A popup's position is in screen coordinates, while the picture starts at the window's own
    // corner. With the window's corner at (100, 50), a popup at (540, 330) is drawn at (440, 280).
    // Parts of a popup that reach past the window's edge are cut off.
    painter.drawPixmap(popup.pos() - window.mapToGlobal(QPoint(0, 0)), popup.grab());
    return picture;
}

// Qt shows tool tips in a private widget class with no public header, so it can only be recognised
// by its class name. The visibility check matters because a label that has been hidden can stay in
// the list for a while. Returns null when no tip is showing.
QWidget* shownToolTip() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            return top;
        }
    }
    return nullptr;
}

// Profiles, quarantined facts and owned unlocks for the Settings panels,
// which the preview leaves empty.
// A file of two profiles for the import confirmation sheet.
orvane::PlayerDataExportEnvelope previewImportEnvelope() {
    orvane::PlayerDataExportEnvelope envelope;
    // Growing a list with resize makes entries with default values, so for snapshots, goals and
    // routines only their number carries meaning: 3 snapshots and 2 goals in the first profile, 1
    // routine in the second. The second profile also has no player name, so the sheet meets both
    // cases.
    envelope.profiles.resize(2);
    envelope.profiles[0].profile.id = "file-1";
    envelope.profiles[0].profile.name = "Main";
    envelope.profiles[0].profile.rsn = "Bronze Oak";
    envelope.profiles[0].snapshots.resize(3);
    envelope.profiles[0].goals.resize(2);
    envelope.profiles[0].settings["dink_listener_enabled"] = "true";
    envelope.profiles[1].profile.id = "file-2";
    envelope.profiles[1].profile.name = "Skiller";
    envelope.profiles[1].routines.resize(1);
    return envelope;
}

// The diagnostics panel's figures: services, pack, files, events and an unknown name.
void fillPreviewDiagnostics(orvane::DevAppModel& model) {
    // The times below are all counted from this one fixed instant, so the gaps between them are
    // the same on each run.
    const auto at = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(18);
    orvane::DiagnosticsSnapshot snapshot;
    snapshot.hiscores = {orvane::ServiceReachabilityStatus::reachable, at, "Snapshot saved"};
    // Three days before the instant; the last backup further down is 20 hours before it.
    snapshot.contentPackGeneratedAt = at - std::chrono::hours(72);
    snapshot.contentSchemaVersion = "12";
    // About 46 MiB for the content pack, against about 1.1 MiB for the player's own database
    // below.
    snapshot.gameDatabaseBytes = 48'213'504;
    snapshot.playerDatabaseBytes = 1'204'224;
    snapshot.lastBackupDate = at - std::chrono::hours(20);
    snapshot.dinkListenerEnabled = true;
    snapshot.dinkPort = 48631;
    snapshot.dinkLastEventAt = at;
    // Equal to the count given for the one unknown name at the end of this function, just as the 3
    // below equals the number of events made. Change them in pairs, or the panel contradicts
    // itself.
    snapshot.unmatchedRSNEventCount = 4;
    snapshot.recentEventCount = 3;
    model.diagnosticsSnapshot.set(snapshot);
    // The backup date is held in two places; copying it from the snapshot keeps them the same.
    model.lastBackupDate.set(snapshot.lastBackupDate);
    std::vector<orvane::RawPlayerEvent> events(3);
    // The null entry stands for an event without a type and drives the loop below. There has to be
    // one entry for each event, since both are read with the same index.
    const char* const types[] = {"KILL_COUNT", "LEVEL", nullptr};
    for (std::size_t i = 0; i < events.size(); ++i) {
        events[i].id = "preview-event-" + std::to_string(i);
        // The events go back in steps of seven minutes, newest first: 0, 7 and 14 minutes before
        // the instant. The first one therefore falls on the time given above as the last event.
        events[i].receivedAt = at - std::chrono::minutes(7 * i);
        // The first two events have a player name. The third has neither a name nor a type and is
        // marked as a parse error, so it covers the incomplete row.
        events[i].rsn = i < 2 ? std::optional<std::string>("Bronze Oak") : std::nullopt;
        events[i].type = types[i] != nullptr ? std::optional<std::string>(types[i]) : std::nullopt;
        events[i].hasParseError = types[i] == nullptr;
    }
    model.recentEvents.set(events);
    model.recentUnknownRSNs.set({{"Lynx Titan", 4, at - std::chrono::minutes(30)}});
}

// Sets everything the Settings page needs in one call, the diagnostics included. It replaces whole
// lists rather than adding to them, so a second call gives the same result.
void fillPreviewSettings(orvane::DevAppModel& model) {
    using orvane::AccountType;
    using orvane::PlayerProfile;
    const auto profile = [](const char* id, const char* name, std::optional<std::string> rsn, AccountType type,
                            bool active, bool archived) {
        PlayerProfile made;
        made.id = id;
        made.name = name;
        made.rsn = std::move(rsn);
        made.accountType = type;
        made.isActive = active;
        made.isArchived = archived;
        return made;
    };
    // One profile for each state a row can be in: active, inactive, and archived without a player
    // name. Just one is active.
    model.profiles.set({profile("p1", "Main", std::string("Bronze Oak"), AccountType::main, true, false),
                        profile("p2", "Iron alt", std::string("Iron Oak"), AccountType::hardcoreIronman, false, false),
                        profile("p3", "Old pure", std::nullopt, AccountType::other, false, true)});
    // The same type as the active profile above, so the page does not show two different account
    // types.
    model.accountType.set(AccountType::main);
    // Denied rather than granted, so the notifications panel is drawn in its refused state.
    model.notifications().notificationPermission.set(orvane::OrvaneNotificationPermission::denied);
    orvane::FactObservation level;
    level.id = "q1";
    level.entityType = "skill";
    level.entityKey = "Attack";
    level.factKey = "level.quarantined";
    // The value is JSON held as text: a number here, and a boolean in the quest fact below.
    level.valueJSON = "61";
    level.source = orvane::FactSource::publicData;
    level.observedAt = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(18);
    // Starts as a copy, so the observation time carries over; the id, entity, fact, value and
    // source are all replaced. A field set on `level` above this line reaches both facts.
    orvane::FactObservation quest = level;
    quest.id = "q2";
    quest.entityType = "quest";
    quest.entityKey = "dragon-slayer-ii";
    quest.factKey = "completed.quarantined";
    quest.valueJSON = "false";
    quest.source = orvane::FactSource::synced;
    model.quarantinedFacts.set({level, quest});
    // Two owned and one not, so a count of owned unlocks differs from the length of the list.
    model.unlockOwnership.set({{"fairy-rings", true}, {"ectophial", true}, {"spirit-trees", false}});
    fillPreviewDiagnostics(model);
}

// A few curated rows for the XP tool, which the preview pack does not carry.
void fillPreviewTrainingMethods(orvane::DevAppModel& model) {
    std::vector<orvane::GameTrainingMethod> methods(3);
    // The values are matched to the struct's fields by position alone, so a field added or moved
    // there shifts what these lists mean. Between them the rows cover a skill requirement, no
    // requirement at all and a quest requirement.
    methods[0] = {
        "attack-nmz", "Attack",     "Nightmare Zone (dharok)", 70'000,
        90'000,       std::nullopt, {{{"Attack", 70}}, {}},    "https://oldschool.runescape.wiki/w/Nightmare_Zone",
        false};
    methods[1] = {"attack-sand-crabs",
                  "Attack",
                  "Sand crabs",
                  45'000,
                  60'000,
                  std::nullopt,
                  {},
                  "https://oldschool.runescape.wiki/w/Sand_Crab",
                  true};
    methods[2] = {"attack-ammonite",
                  "Attack",
                  "Ammonite crabs",
                  50'000,
                  65'000,
                  0.1,
                  {{}, {"bone-voyage"}},
                  "https://oldschool.runescape.wiki/w/Ammonite_Crab",
                  false};
    model.trainingMethods.set(std::move(methods));
    std::vector<orvane::XPTableEntry> table;
    // The running total is kept undivided, and only the table's entries are divided by 4. Dividing
    // at each step would lose fractions and drift away from the game's known figures.
    double points = 0;
    for (std::int64_t level = 1; level <= 126; ++level) {
        // The entry goes in before this level's points are added, because reaching a level costs
        // only what the levels below it add. Level 1 gets 0. It then adds floor(1 + 331.2) = 332,
        // so level 2 gets 332 / 4 = 83. Level 2 adds 367, and level 3 gets 699 / 4 = 174 after the
        // cut to a whole number.
        table.push_back({level, static_cast<std::int64_t>(points / 4)});
        points += std::floor(static_cast<double>(level) + 300.0 * std::pow(2.0, static_cast<double>(level) / 7.0));
    }
    model.xpTable.set(std::move(table));
}

// The views a player meets first, in one scheme: the top bar with typed text
// and with its placeholder, a tool tip, the palette searching for a
// coordinate clue, the Tools empty state and the first-run sheet with its
// account-type drop-down open.
bool renderFirstLook(const QDir& out, bool dark) {
    const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
    // Set before any window is made, because popups and tool tips are windows of their own and
    // follow the application. The window's own scheme is set separately inside each callback.
    orvane::OrvaneTheme::applyApplicationScheme(dark);
    bool ok = renderWiredWindow(out, QStringLiteral("look-topbar-typed") + scheme, {1280, 800},
                                [&](ApplicationWindow& window, orvane::DevAppModel&) {
                                    orvane::OrvaneTheme::applyScheme(&window, dark);
                                    auto* bar = window.rootView()->topBar();
                                    bar->searchField()->setText(QStringLiteral("Dragon scimitar"));
                                    // The new text has to be laid out and painted before the bar
                                    // is grabbed. The same goes for the cleared field further
                                    // down, which would otherwise still show the text.
                                    QApplication::processEvents();
                                    save(bar->grab(), out, QStringLiteral("look-topbar-field") + scheme);
                                    bar->searchField()->clear();
                                    QApplication::processEvents();
                                    save(bar->grab(), out, QStringLiteral("look-topbar-placeholder") + scheme);
                                    // Typed again because renderWiredWindow grabs the whole window
                                    // after this callback, and that picture should show the text
                                    // and not the placeholder.
                                    bar->searchField()->setText(QStringLiteral("Dragon scimitar"));
                                });
    ok = renderWiredWindow(out, QStringLiteral("look-tooltip") + scheme, {1280, 800},
                           [&](ApplicationWindow& window, orvane::DevAppModel&) {
                               orvane::OrvaneTheme::applyScheme(&window, dark);
                               orvane::PlainToolTipFilter filter;
                               // Installed on the application, so it sees the help event before
                               // the button does. It is a local, and is taken off again below
                               // before it goes out of scope.
                               qApp->installEventFilter(&filter);
                               auto* button = window.findChild<QWidget*>(QStringLiteral("command-palette-open"));
                               const QPoint at = button->rect().center();
                               // No mouse rests on the button, so the event that Qt would send
                               // after a hover is made by hand. It needs the point twice, in the
                               // button's coordinates and in the screen's.
                               QHelpEvent help(QEvent::ToolTip, at, button->mapToGlobal(at));
                               // sendEvent delivers at once and does not take the event over, so a
                               // local one will do; postEvent would need one from the heap.
                               QApplication::sendEvent(button, &help);
                               QApplication::processEvents();
                               if (QWidget* tip = shownToolTip()) {
                                   save(tip->grab(), out, QStringLiteral("look-tooltip-alone") + scheme);
                                   save(withPopup(window, *tip), out, QStringLiteral("look-tooltip-window") + scheme);
                               } else {
                                   std::fprintf(stderr, "no tool tip showed\n");
                               }
                               // Tool tips are shared by the whole application, so this one is put
                               // away before the next picture.
                               QToolTip::hideText();
                               qApp->removeEventFilter(&filter);
                           }) &&
         ok;
    ok =
        renderWiredWindow(out, QStringLiteral("look-palette-coordinate") + scheme, {1280, 800},
                          [&](ApplicationWindow& window, orvane::DevAppModel& model) {
                              orvane::OrvaneTheme::applyScheme(&window, dark);
                              // Steps as the content pack holds them: a coordinate step has
                              // no text, some steps no place, some a very long text.
                              const auto step = [](const char* id, orvane::ClueStepKind kind, const char* text,
                                                   const char* location) {
                                  orvane::GameClueStep clue;
                                  clue.id = id;
                                  clue.kind = kind;
                                  clue.clueText = text;
                                  clue.location = location;
                                  return clue;
                              };
                              // Replaces the preview's clue steps with these three. The palette is
                              // opened only afterwards, so its search already has them. Two are
                              // coordinate steps and the third only mentions the word "coordinate"
                              // in a long text, so the query below can meet it in the kind as well
                              // as in the text.
                              model.clueSteps.set({
                                  step("coordinate-146", orvane::ClueStepKind::coordinate, "", "2512, 3467, 0"),
                                  step("coordinate-221", orvane::ClueStepKind::coordinate, "", "2820, 3078, 0"),
                                  step("cryptic-405", orvane::ClueStepKind::cryptic,
                                       "You'll have to plug your nose if you use this source of herbs, a coordinate "
                                       "away from the swamp where the spectres wander through the night.",
                                       ""),
                              });
                              model.isCommandPalettePresented.set(true);
                              // The palette's query field is looked up by name next, so the flag
                              // has to take effect first.
                              QApplication::processEvents();
                              if (auto* query = window.findChild<QLineEdit*>(QStringLiteral("command-palette-query"))) {
                                  query->setText(QStringLiteral("coordinate"));
                              }
                          }) &&
        ok;
    ok = renderWiredWindow(out, QStringLiteral("look-tools-empty") + scheme, {1280, 800},
                           [&](ApplicationWindow& window, orvane::DevAppModel&) {
                               orvane::OrvaneTheme::applyScheme(&window, dark);
                               window.rootView()->setSelection(RootDestination::tools);
                           }) &&
         ok;
    {
        // Built with true, unlike in renderWindow, as the picture needs a shell that starts with
        // the setup sheet open. The braces end this window's life before the scheme is set back
        // below.
        PreviewShellModel model(true);
        ApplicationWindow window(model);
        window.resize(1280, 800);
        orvane::OrvaneTheme::applyScheme(&window, dark);
        window.show();
        QApplication::processEvents();
        ok = save(window.grab(), out, QStringLiteral("look-first-run") + scheme) && ok;
        // Either lookup can come back empty, and both cases end in the one check below: without a
        // sheet the drop-down is null as well.
        auto* sheet = window.rootView()->profileSetupSheet();
        auto* types = sheet != nullptr
                          ? sheet->findChild<orvane::OrvaneDropdown*>(QStringLiteral("profile-account-type"))
                          : nullptr;
        if (types == nullptr) {
            std::fprintf(stderr, "the first-run sheet did not open\n");
            return false;
        }
        // The drop-down's own menu, filled and placed as a click opens it.
        QMenu menu(types);
        menu.setFont(orvane::OrvaneTheme::font(orvane::TextStyle::body));
        // Filled through the drop-down's own method, so the entries are the ones a player gets and
        // not a second list kept here.
        types->populateMenu(menu);
        menu.setMinimumWidth(types->width() / 2);
        // The menu hangs from the lower edge and starts at the middle, over the right half: a
        // drop-down 400 wide gives a menu at least 200 wide, starting 200 in. popup() returns at
        // once, whereas exec() would wait for a choice and never reach the grab.
        menu.popup(types->mapToGlobal(QPoint(types->width() / 2, types->height())));
        QApplication::processEvents();
        // The menu is a window of its own, so it has to be painted into the picture of the main
        // one.
        ok = save(withPopup(window, menu), out, QStringLiteral("look-dropdown-open") + scheme) && ok;
        menu.close();
    }
    orvane::OrvaneTheme::applyApplicationScheme(true);
    return ok;
}

}  // namespace

// orvane-shell-snapshot --out DIR: the main window in its layouts, the
// first-run sheet, and the palette, Tools and Account page over the preview model.
int main(int argc, char** argv) {
    // The window under test-host mode would show only a placeholder.
    qunsetenv("ORVANE_UNIT_TESTING");
    return orvane::runRenderingTool(argc, argv, "orvane-shell-snapshot", [](const QDir& dir) {
        // Starts the running result that every later step joins. The steps are written as `step &&
        // ok`, with the step first, so it runs even when an earlier one has failed. With `ok`
        // first, one failed picture would leave out all those after it.
        bool ok = renderWindow(dir, QStringLiteral("window-wide-1280"), {1280, 800});
        ok = renderWindow(dir, QStringLiteral("window-wide-760"), {760, 800},
                          [](ApplicationWindow& window) {
                              // At 760 pixels the field is given text, so the narrower top bar is
                              // also seen with something typed in it.
                              window.rootView()->topBar()->searchField()->setText(QStringLiteral("fire cape"));
                          }) &&
             ok;
        ok = renderWindow(dir, QStringLiteral("window-settings"), {1280, 800},
                          [](ApplicationWindow& window) {
                              // Goes through the footer's button, so the picture also depends on
                              // that button still leading to Settings.
                              window.findChild<QAbstractButton*>(QStringLiteral("footer-settings"))->click();
                          }) &&
             ok;
        ok = renderWindow(
                 dir, QStringLiteral("window-compact-480"), {480, 800},
                 [](ApplicationWindow& window) { window.rootView()->setSelection(RootDestination::routines); }) &&
             ok;
        ok = renderWindow(dir, QStringLiteral("window-compact-360"), {360, 640}) && ok;
        ok = renderWindow(dir, QStringLiteral("window-notifications"), {1280, 800},
                          [&ok, &dir](ApplicationWindow& window) {
                              window.findChild<QAbstractButton*>(QStringLiteral("notifications-open"))->click();
                              // The popover is looked up after this turn, once the click has
                              // brought it up.
                              QApplication::processEvents();
                              auto* popover = window.findChild<QWidget*>(QStringLiteral("notifications-popover"));
                              // A failure in here is not lost: the call to renderWindow is the
                              // left side of `&& ok`, so `ok` is read only after this callback has
                              // changed it.
                              ok = save(popover->grab(), dir, QStringLiteral("notifications-popover")) && ok;
                          }) &&
             ok;

        ok = renderWiredWindow(
                 dir, QStringLiteral("wired-palette"), {1280, 800},
                 [](ApplicationWindow&, orvane::DevAppModel& model) { model.isCommandPalettePresented.set(true); }) &&
             ok;
        ok = renderWiredWindow(dir, QStringLiteral("wired-tools"), {1280, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   // No tool is passed to renderWiredWindow here, so the Tools
                                   // page opens without one chosen.
                                   window.rootView()->setSelection(RootDestination::tools);
                               }) &&
             ok;
        ok = renderWiredWindow(dir, QStringLiteral("wired-account"), {1280, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   window.rootView()->setSelection(RootDestination::profile);
                               }) &&
             ok;
        ok = renderWiredWindow(dir, QStringLiteral("wired-account-compact"), {480, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   window.rootView()->setSelection(RootDestination::profile);
                               }) &&
             ok;

        // Today over the preview model, wide and compact, in both schemes.
        for (const bool dark : {true, false}) {
            const QString suffix = dark ? QString() : QStringLiteral("-light");
            // Set before renderWiredWindow makes the window; the callback then sets the scheme of
            // the window itself. Dark pictures carry no suffix and light ones end in "-light".
            orvane::OrvaneTheme::applyApplicationScheme(dark);
            const auto today = [dark](ApplicationWindow& window, orvane::DevAppModel&) {
                orvane::OrvaneTheme::applyScheme(&window, dark);
                // These turns come on top of the two that renderWiredWindow takes, for content
                // that goes on settling after the scheme has changed.
                for (int turn = 0; turn < 4; ++turn) {
                    QApplication::processEvents();
                }
            };
            ok = renderWiredWindow(dir, QStringLiteral("wired-today-1440") + suffix, {1440, 900}, today) && ok;
            ok = renderWiredWindow(dir, QStringLiteral("wired-today-900") + suffix, {900, 900}, today) && ok;
        }
        // Back to dark, because the loop ends on light and the pictures that follow without
        // setting a scheme would inherit it.
        orvane::OrvaneTheme::applyApplicationScheme(true);

        // The skill tools over the preview, the XP tool with a few sample methods, in both schemes.
        for (const bool dark : {true, false}) {
            const QString suffix = dark ? QString() : QStringLiteral("-light");
            orvane::OrvaneTheme::applyApplicationScheme(dark);
            // Makes a callback for each case. The inner lambda copies both values because it is
            // used after this one has returned; a reference to `withMethods` would be dangling by
            // then.
            const auto tool = [dark](bool withMethods) {
                return [dark, withMethods](ApplicationWindow& window, orvane::DevAppModel& model) {
                    orvane::OrvaneTheme::applyScheme(&window, dark);
                    if (withMethods) {
                        // Filled before the Tools page is selected, so the XP tool has its methods
                        // and level table when it first shows.
                        fillPreviewTrainingMethods(model);
                    }
                    window.rootView()->setSelection(RootDestination::tools);
                    // A tool that fills itself in when shown settles over a few turns of the loop.
                    for (int turn = 0; turn < 8; ++turn) {
                        QApplication::processEvents();
                    }
                };
            };
            ok = renderWiredWindow(dir, QStringLiteral("wired-tools-prayer-drain") + suffix, {1280, 800}, tool(false),
                                   orvane::ToolsSection::prayerDrain) &&
                 ok;
            ok = renderWiredWindow(dir, QStringLiteral("wired-tools-xp-to-target") + suffix, {1280, 800}, tool(true),
                                   orvane::ToolsSection::xpToTarget) &&
                 ok;
            ok = renderWiredWindow(dir, QStringLiteral("wired-tools-dps-calculator") + suffix, {1280, 800}, tool(false),
                                   orvane::ToolsSection::dpsCalculator) &&
                 ok;
            // Tall enough for the loadout below the fold: lane inputs, worn-gear strip and equipment grid.
            ok = renderWiredWindow(dir, QStringLiteral("wired-tools-dps-calculator-tall") + suffix, {1280, 2000},
                                   tool(false), orvane::ToolsSection::dpsCalculator) &&
                 ok;
            // The compare mode, wide (lanes A and B; C needs 1100 px of content) and tall for the lane inputs.
            const auto compare = [dark](ApplicationWindow& window, orvane::DevAppModel& model) {
                orvane::OrvaneTheme::applyScheme(&window, dark);
                window.rootView()->setSelection(RootDestination::tools);
                // The calculator view is searched for right after this, and selecting the page may
                // only have posted the work that brings it up.
                QApplication::processEvents();
                if (auto* calculator = window.findChild<orvane::DpsCalculatorView*>()) {
                    // The mode is set on the view directly, as the preferences written for the
                    // picture choose only the tool.
                    calculator->setMode(orvane::DpsCalculatorMode::compare);
                }
                for (int turn = 0; turn < 8; ++turn) {
                    QApplication::processEvents();
                }
                (void)model;
            };
            // The height decides the name as well: 800 keeps the plain name and 2000 adds "-tall",
            // ahead of the scheme's suffix.
            for (const int height : {800, 2000}) {
                const QString name = QStringLiteral("wired-tools-dps-compare") +
                                     (height > 800 ? QStringLiteral("-tall") : QString()) + suffix;
                ok = renderWiredWindow(dir, name, {1280, height}, compare, orvane::ToolsSection::dpsCalculator) && ok;
            }
            // These two widths cannot be reached through the window, so they use the view alone.
            ok = renderDpsCompareAlone(dir, QStringLiteral("dps-compare-collapsed-360") + suffix, dark, 360) && ok;
            ok = renderDpsCompareAlone(dir, QStringLiteral("dps-compare-lane-c-1100") + suffix, dark, 1100) && ok;
            // The Library over the preview pack: items, quests, and a boss sheet.
            const auto codex = [dark, &ok, &dir, suffix](std::optional<orvane::CodexLibrarySection> section,
                                                         bool bossSheet) {
                // The section and the sheet flag are copied for the same reason as in `tool`
                // above. `ok` and `dir` stay references: they live for the whole run, and `ok` has
                // to be changed from in here.
                return [=, &ok, &dir](ApplicationWindow& window, orvane::DevAppModel& model) {
                    orvane::OrvaneTheme::applyScheme(&window, dark);
                    window.rootView()->setSelection(RootDestination::codex);
                    for (int turn = 0; turn < 8; ++turn) {
                        QApplication::processEvents();
                    }
                    // The cast gives null when another kind of screen is showing. That marks the
                    // run as failed, yet the window is still saved, so the picture shows what came
                    // up instead.
                    auto* page = qobject_cast<orvane::CodexLibraryView*>(window.rootView()->currentScreen());
                    if (page == nullptr) {
                        ok = false;
                        return;
                    }
                    // Without a section the Library stays on the one it opens with, which the
                    // items picture relies on.
                    if (section) {
                        page->setSection(*section);
                    }
                    if (bossSheet) {
                        orvane::GameBoss boss;
                        // The first boss of the preview is used when there is one. front() must
                        // not be called on an empty list, so otherwise a boss is put together here
                        // with the few fields the sheet is opened on.
                        if (!model.bosses().empty()) {
                            boss = model.bosses().front();
                        } else {
                            boss.slug = "zulrah";
                            boss.name = "Zulrah";
                            boss.combatLevel = 725;
                            boss.wikiURL = "https://oldschool.runescape.wiki/w/Zulrah";
                        }
                        page->openBoss(boss);
                        QApplication::processEvents();
                        if (auto* sheet = page->bossSheet()) {
                            ok = save(sheet->grab(), dir, QStringLiteral("codex-boss-sheet") + suffix) && ok;
                            // Closed after its own picture, so that the window's picture, taken
                            // once this callback has returned, shows the list behind it.
                            sheet->close();
                        }
                    }
                    for (int turn = 0; turn < 4; ++turn) {
                        QApplication::processEvents();
                    }
                };
            };
            ok = renderWiredWindow(dir, QStringLiteral("wired-codex-items") + suffix, {1280, 800},
                                   codex(std::nullopt, false)) &&
                 ok;
            ok = renderWiredWindow(dir, QStringLiteral("wired-codex-quests") + suffix, {1280, 800},
                                   codex(orvane::CodexLibrarySection::quests, false)) &&
                 ok;
            ok = renderWiredWindow(dir, QStringLiteral("wired-codex-boss") + suffix, {1280, 800},
                                   codex(orvane::CodexLibrarySection::bosses, true)) &&
                 ok;
        }
        orvane::OrvaneTheme::applyApplicationScheme(true);

        // Tools > GE watchlist over the preview's three watched items, wide and
        // narrow in both schemes, with the first item's detail sheet.
        for (const bool dark : {true, false}) {
            const QString suffix = dark ? QString() : QStringLiteral("-light");
            orvane::OrvaneTheme::applyApplicationScheme(dark);
            for (const int width : {1280, 760}) {
                // The width is part of the name, for example "wired-tools-watchlist-760-light";
                // without it the second width would overwrite the first.
                const QString name = QStringLiteral("wired-tools-watchlist-%1").arg(width) + suffix;
                ok = renderWiredWindow(
                         dir, name, {width, 900},
                         [&ok, &dir, &name, dark, width](ApplicationWindow& window, orvane::DevAppModel&) {
                             orvane::OrvaneTheme::applyScheme(&window, dark);
                             window.rootView()->setSelection(RootDestination::tools);
                             QApplication::processEvents();
                             auto* page = window.findChild<orvane::GEWatchlistView*>();
                             if (page == nullptr) {
                                 std::fprintf(stderr, "the watchlist page did not open\n");
                                 ok = false;
                                 return;
                             }
                             // The page is refreshed by hand and given a turn, so its rows are up
                             // to date before the grab or the detail sheet.
                             page->refresh();
                             QApplication::processEvents();
                             // The sheet gets a fixed size of its own, so one width is enough for
                             // its picture.
                             if (width == 1280) {
                                 page->openDetail(561);
                                 QApplication::processEvents();
                                 auto* sheet = page->detailSheet();
                                 // Taller than the 900-pixel window, which gives the sheet's
                                 // content more room than it would have inside it. The turn after
                                 // it lets the layout take up the new size.
                                 sheet->resize(520, 1000);
                                 QApplication::processEvents();
                                 ok = save(sheet->grab(), dir, name + QStringLiteral("-detail")) && ok;
                                 // Closed and worked through, so the sheet does not cover the page
                                 // in the window's picture.
                                 sheet->close();
                                 QApplication::processEvents();
                             }
                         },
                         orvane::ToolsSection::watchlist) &&
                     ok;
            }
        }
        orvane::OrvaneTheme::applyApplicationScheme(true);

        // The combat-achievement planner in the Tools tab and a guide page, over the preview.
        for (const bool dark : {true, false}) {
            const QString suffix = dark ? QString() : QStringLiteral("-light");
            orvane::OrvaneTheme::applyApplicationScheme(dark);
            ok = renderWiredWindow(
                     dir, QStringLiteral("wired-tools-ca-planner") + suffix, {1280, 800},
                     [dark, &ok, &dir, suffix](ApplicationWindow& window, orvane::DevAppModel&) {
                         orvane::OrvaneTheme::applyScheme(&window, dark);
                         window.rootView()->setSelection(RootDestination::tools);
                         QApplication::processEvents();
                         // The whole column, task rows included, past the window's fold.
                         if (auto* planner = window.findChild<orvane::CAPlannerView*>()) {
                             // A grab draws the whole widget, including what lies outside the
                             // visible part of a scroll area. The window's own picture, saved
                             // afterwards, shows only what fits.
                             ok = save(planner->grab(), dir, QStringLiteral("ca-planner-column") + suffix) && ok;
                         }
                     },
                     orvane::ToolsSection::caPlanner) &&
                 ok;
            ok = renderGuidePage(dir, QStringLiteral("guide-page") + suffix, dark) && ok;
        }
        orvane::OrvaneTheme::applyApplicationScheme(true);

        // The Sessions destination over the preview, which has no sessions.
        ok = renderWiredWindow(dir, QStringLiteral("wired-sessions"), {1280, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   window.rootView()->setSelection(RootDestination::sessions);
                               }) &&
             ok;

        // The Goals destination over the preview: no goals, one goal template.
        ok = renderWiredWindow(dir, QStringLiteral("wired-goals"), {1280, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   window.rootView()->setSelection(RootDestination::goals);
                               }) &&
             ok;

        // The Plans destination over the preview: no routines or timers.
        ok = renderWiredWindow(dir, QStringLiteral("wired-plans"), {1280, 800},
                               [](ApplicationWindow& window, orvane::DevAppModel&) {
                                   window.rootView()->setSelection(RootDestination::routines);
                               }) &&
             ok;

        // The Settings destination over the preview (no tokens, listener stopped):
        // the window, the whole scrolled column, and the credits dialog.
        for (const bool dark : {true, false}) {
            for (const int width : {1280, 800}) {
                // Both the width and the scheme are spelled out, as in "wired-settings-1280-dark".
                // The names of the extra pictures below are this one with an ending added.
                const QString name = QStringLiteral("wired-settings-%1-%2").arg(width).arg(dark ? "dark" : "light");
                ok = renderWiredWindow(
                         dir, name, {width, 800},
                         [&ok, &dir, &name, dark, width](ApplicationWindow& window, orvane::DevAppModel& model) {
                             orvane::OrvaneTheme::applyScheme(&window, dark);
                             // The data goes in before the page is selected, so the page has it
                             // when it first shows.
                             fillPreviewSettings(model);
                             window.rootView()->setSelection(RootDestination::settings);
                             QApplication::processEvents();
                             auto* page = window.findChild<orvane::SettingsPage*>();
                             auto* column = page->findChild<QWidget*>(QStringLiteral("settings-scroll"));
                             // The widget of that name has to be a QScrollArea, as the cast does
                             // not check it. Its inner widget holds the full column; grabbing the
                             // scroll area itself would give only the visible part.
                             auto* content = static_cast<QScrollArea*>(column)->widget();
                             ok = save(content->grab(), dir, name + QStringLiteral("-page")) && ok;
                             // The dialogs and panels are pictured at one width only, once for
                             // each scheme.
                             if (width == 1280) {
                                 page->showAttribution();
                                 QApplication::processEvents();
                                 ok = save(page->attributionView()->grab(), dir,
                                           name + QStringLiteral("-attribution")) &&
                                      ok;
                                 // Each dialog is closed before the next one opens, and none may
                                 // stay open: the window itself is grabbed last, after this
                                 // callback.
                                 page->attributionView()->close();
                                 auto* profiles = page->findChild<orvane::SettingsProfilesPanel*>();
                                 profiles->showCreateSheet();
                                 QApplication::processEvents();
                                 ok = save(profiles->createSheet()->grab(), dir,
                                           name + QStringLiteral("-create-profile")) &&
                                      ok;
                                 profiles->createSheet()->close();
                                 // These two panels are part of the page, so they are grabbed by
                                 // name where they are and need no opening or closing.
                                 ok = save(page->findChild<QWidget*>(QStringLiteral("settings-diagnostics"))->grab(),
                                           dir, name + QStringLiteral("-diagnostics")) &&
                                      ok;
                                 ok = save(page->findChild<QWidget*>(QStringLiteral("settings-player-data"))->grab(),
                                           dir, name + QStringLiteral("-player-data")) &&
                                      ok;
                                 // No call opens the import sheet: setting an envelope does, as if
                                 // a file had been read. The sheet can therefore be asked for only
                                 // after the turn below.
                                 page->playerDataState().importEnvelope.set(
                                     std::make_shared<const orvane::PlayerDataExportEnvelope>(previewImportEnvelope()));
                                 QApplication::processEvents();
                                 ok = save(page->importSheet()->grab(), dir, name + QStringLiteral("-import-sheet")) &&
                                      ok;
                                 page->importSheet()->close();
                             }
                         }) &&
                     ok;
            }
        }

        {
            // A window of its own at its default size, since only the sheet is grabbed. The same
            // sheet is then used for both pictures, the untouched one first.
            PreviewShellModel model(true);
            ApplicationWindow window(model);
            window.show();
            QApplication::processEvents();
            orvane::ProfileSetupSheet* sheet = window.rootView()->profileSetupSheet();
            if (sheet == nullptr) {
                std::fprintf(stderr, "the first-run sheet did not open\n");
                // Leaves the whole run at once with a failure, so the pictures after this point
                // are not drawn.
                return 1;
            }
            QApplication::processEvents();
            ok = save(sheet->grab(), dir, QStringLiteral("first-run-sheet")) && ok;
            // A space, a tab and a space: not empty, yet nothing a player could read. A check for
            // empty text alone would take this for a name, so the picture shows how the sheet
            // treats it.
            sheet->findChild<QLineEdit*>(QStringLiteral("profile-name"))->setText(QStringLiteral(" \t "));
            QApplication::processEvents();
            ok = save(sheet->grab(), dir, QStringLiteral("first-run-sheet-blank-name")) && ok;
        }
        // These draw into the same folder and add to the same result, so their names must not
        // clash with those above. Each group is tried even when the one before it has failed.
        ok = renderFirstLook(dir, true) && ok;
        ok = renderFirstLook(dir, false) && ok;
        ok = orvane::renderBankMoneySnapshots(dir) && ok;
        ok = orvane::renderDpsPickerSnapshots(dir) && ok;
        ok = orvane::renderUpgradePlannerSnapshots(dir) && ok;
        // Becomes the result of the run: 0 when `ok` is still true, and 1 once any step has turned
        // it false.
        return ok ? 0 : 1;
    });
}
