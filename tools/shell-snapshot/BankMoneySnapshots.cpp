/*
 * Draws the bank value and money making pages inside the Tools tab and saves them as PNGs, for two
 * window widths in dark and light. renderBankMoneySnapshots builds a sample model for each picture
 * and passes a factory that wraps it in its page; renderToolsSection hosts that page in a window,
 * lets it settle and grabs it. For money making a callback then opens a method's detail sheet and
 * saves that too. A failure is printed to stderr and makes the final result false, but the
 * remaining pictures are still attempted.
 */
#include "shell-snapshot/BankMoneySnapshots.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#include "features/bank/PreviewBankValueToolModel.h"
#include "features/money/PreviewMoneyMakingToolModel.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/bank/BankValueView.h"
#include "screens/money/MoneyMakingView.h"
#include "screens/money/MoneyMethodDetailSheet.h"
#include "screens/tools/ToolsTabView.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// The one reference instant for the capture ages and price times below, cut to whole seconds so
// that no fraction enters the sample dates.
const Instant kSnapshotNow = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());

// Prints the path on stdout after a successful write and reports a failed one on stderr, so stdout
// lists just the files that were written.
bool saveBankMoneyPicture(const QPixmap& picture, const QDir& out, const QString& name) {
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// A bank with three captures, 50 days, 12 days and 3 hours old. The ids c1 to c3 link each capture
// to its lines, and the capture totals are typed in by hand, so changing a line means updating the
// total of its capture.
std::unique_ptr<PreviewBankValueToolModel> sampleBankModel() {
    // The priced count is derived as items minus unpriced: the newest capture has 9 items, 2 of
    // them unpriced, which leaves 7.
    const auto capture = [](const char* id, Instant at, std::int64_t total, std::int64_t items, std::int64_t unpriced) {
        return BankSnapshot{
            id, "preview", std::string("event-") + id, at, "orvane-connect", items, items - unpriced, unpriced, total};
    };
    std::map<std::string, std::vector<BankPricedLine>> lines;
    // Each line holds item id, quantity, unit price and value, with value = quantity * price, as
    // in 120 * 8,950 = 1,074,000. The three values add up to the 4,214,000 given for c1 below.
    lines["c1"] = {{995, 2'500'000, 1, 2'500'000}, {2363, 120, 8'950, 1'074'000}, {12934, 4'000, 160, 640'000}};
    lines["c2"] = {{995, 3'100'000, 1, 3'100'000},
                   {2363, 80, 9'100, 728'000},
                   {12934, 6'500, 158, 1'027'000},
                   {11832, 1, 14'200'000, 14'200'000}};
    // The last two lines have neither price nor value. They count among the 9 items but add
    // nothing to the total of 22,051,000, which is the sum of the other seven.
    lines["c3"] = {{995, 1'900'000, 1, 1'900'000},
                   {2363, 200, 9'050, 1'810'000},
                   {12934, 5'200, 161, 837'200},
                   {11832, 1, 14'350'000, 14'350'000},
                   {560, 12'000, 230, 2'760'000},
                   {6685, 45, 7'400, 333'000},
                   {7946, 320, 190, 60'800},
                   {21000, 1, std::nullopt, std::nullopt},
                   {8013, 30, std::nullopt, std::nullopt}};
    // Has a name for each item id used in the lines above. A new id there needs an entry here to
    // be named.
    std::map<std::int64_t, std::string> names = {{995, "Coins"},
                                                 {2363, "Runite bar"},
                                                 {12934, "Zulrah's scales"},
                                                 {11832, "Bandos chestplate"},
                                                 {560, "Death rune"},
                                                 {6685, "Saradomin brew(4)"},
                                                 {7946, "Monkfish"},
                                                 {21000, "Twisted buckler"},
                                                 {8013, "Teleport to house"}};
    return std::make_unique<PreviewBankValueToolModel>(
        std::vector<BankSnapshot>{capture("c1", kSnapshotNow - 50 * 24h, 4'214'000, 3, 0),
                                  capture("c2", kSnapshotNow - 12 * 24h, 19'055'000, 4, 0),
                                  capture("c3", kSnapshotNow - 3h, 22'051'000, 9, 2)},
        std::move(lines), std::move(names), kSnapshotNow);
}

// Fills the fields that the list entries have in common. Steps, inputs and outputs are added
// separately where a method needs them.
GameMoneyMethod sampleMoneyMethod(const char* slug, const char* name, std::int64_t low, std::int64_t high,
                                  const char* category, MoneyMethodIntensity intensity, bool ironmanOk,
                                  std::int64_t slayer) {
    GameMoneyMethod method;
    method.slug = slug;
    method.name = name;
    method.gpHrLow = low;
    method.gpHrHigh = high;
    method.category = category;
    method.intensity = intensity;
    method.ironmanOk = ironmanOk;
    method.wikiURL = std::string("https://oldschool.runescape.wiki/w/Money_making_guide/") + slug;
    // Zero means no Slayer requirement. The map then gets no entry, instead of one that asks for
    // level 0.
    if (slayer > 0) {
        method.requirements.skills["Slayer"] = slayer;
    }
    return method;
}

// Six methods that vary in category, intensity and requirements. Vorkath alone gets details,
// sources and a personal summary, while the others carry just what the list needs.
std::unique_ptr<PreviewMoneyMakingToolModel> sampleMoneyModel() {
    auto vorkath = sampleMoneyMethod("vorkath", "Killing Vorkath", 2'400'000, 3'600'000, "combat",
                                     MoneyMethodIntensity::high, true, 0);
    MoneyMethodDetail detail;
    detail.kind = MoneyMethodDetailKind::io;
    detail.steps = {"Bank at Moonclan and restore prayer", "Talk to Torfinn to reach Ungael",
                    "Kill Vorkath and loot the drop", "Teleport out once supplies run low"};
    // Quantities are fractional where an item is not used or gained each time: 0.002 of an output
    // is one in 500.
    detail.inputs = {{12695, 2}, {3024, 6}, {11936, 0.5}};
    detail.outputs = {{1751, 2}, {1753, 1}, {11286, 0.002}};
    detail.varianceNote = "Unique drops swing the hourly rate; the band uses the wiki's median.";
    vorkath.detail = detail;
    vorkath.estMinutes = 60;
    vorkath.sources.npcNames = {"Vorkath"};
    // The list takes a copy of vorkath, so its detail, minutes and sources have to be set before
    // this point.
    std::vector<GameMoneyMethod> methods = {
        vorkath,
        sampleMoneyMethod("zulrah", "Killing Zulrah", 2'000'000, 3'200'000, "combat", MoneyMethodIntensity::high, true,
                          0),
        sampleMoneyMethod("birdhouses", "Birdhouse runs", 250'000, 400'000, "skilling", MoneyMethodIntensity::afk, true,
                          0),
        sampleMoneyMethod("gargoyles", "Killing gargoyles", 800'000, 1'200'000, "combat slayer",
                          MoneyMethodIntensity::low, true, 75),
        sampleMoneyMethod("cannonballs", "Making cannonballs", 150'000, 220'000, "processing",
                          MoneyMethodIntensity::afk, false, 0),
        sampleMoneyMethod("hydra", "Killing Alchemical Hydra", 3'000'000, 4'200'000, "combat slayer",
                          MoneyMethodIntensity::high, true, 95),
    };
    auto owned = std::make_unique<PreviewMoneyMakingToolModel>(std::move(methods), kSnapshotNow);
    // A reference for filling in the public fields; ownership stays with the unique_ptr until it
    // is returned.
    auto& model = *owned;
    // 26 hours puts the data more than a day behind the reference instant.
    model.generatedAt = kSnapshotNow - 26h;
    // Level 80 lies between the two Slayer requirements in the list: it meets the 75 for gargoyles
    // and misses the 95 for the hydra.
    model.skillLevels = std::map<std::string, std::int64_t>{{"Slayer", 80}};
    MoneyMethodPersonalSummary summary;
    summary.sessionCount = 5;
    summary.totalHours = 6.5;
    // The median of the five rates below. Sorted they are 2.4, 2.7, 2.85, 3.1 and 3.3 million, and
    // the middle one is 2.85. It is entered by hand and has to follow if the rates change.
    summary.medianGPPerHour = 2'850'000;
    summary.sessionRates = {2'400'000, 3'100'000, 2'850'000, 2'700'000, 3'300'000};
    summary.becauseLine = "Matched 5 sessions by Vorkath loot.";
    // The key is the slug of the method, so the summary belongs to the Vorkath entry.
    model.summaries["vorkath"] = summary;
    model.itemNames = {{12695, "Super combat potion(4)"}, {3024, "Super restore(4)"}, {11936, "Dark crab"},
                       {1751, "Blue dragonhide"},         {1753, "Green dragonhide"}, {11286, "Draconic visage"}};
    // Builds a cached price fetched four minutes before the reference instant. Either side may be
    // empty.
    const auto price = [](std::int64_t id, std::optional<std::int64_t> high, std::optional<std::int64_t> low) {
        CachedPrice cached;
        cached.itemID = id;
        cached.high = high;
        cached.low = low;
        cached.fetchedAt = kSnapshotNow - 4min;
        return cached;
    };
    // The id is given twice, as key and inside the record, and the two must agree. Output 11286
    // has a name but no entry here, so the sample includes an item without a price.
    model.prices = {{12695, price(12695, 11'800, 11'500)},
                    {3024, price(3024, 9'900, 9'700)},
                    {11936, price(11936, 1'050, 1'010)},
                    {1751, price(1751, 2'480, 2'430)},
                    {1753, price(1753, 1'790, 1'760)}};
    return owned;
}

// Layout requests climb one parent per round of posted events: enough
// rounds for the deepest list to reach the page's scroll area.
void settleBankMoneyLayouts() {
    for (int round = 0; round < 8; ++round) {
        QApplication::processEvents();
    }
}

// The Tools tab over one tool, on the window's backdrop.
struct ToolsHost {
    QWidget window;
    // Not owned here. The tab view belongs to the window's widget tree and is deleted with it, so
    // the pointer is good for as long as the window lives.
    ToolsTabView* tabs = nullptr;
};

// Shows one tool section in a window of its own and saves the window, then the full page.
// afterShow runs while the window is still up, for further pictures that need the live page.
// Whatever the factory refers to must outlive this call.
bool renderToolsSection(const QDir& out, const QString& name, QSize size, bool dark, ToolsSection section,
                        const ToolsTabView::ToolFactory& factory,
                        const std::function<bool(ToolsHost&)>& afterShow = {}) {
    // A private defaults file in a temporary directory keeps the section choice away from the
    // user's settings. The directory is declared before the objects that use it, so it is removed
    // after they are gone.
    QTemporaryDir scratch;
    UserDefaults defaults(std::filesystem::path(scratch.path().toStdString()) / "defaults.json");
    // Stored before the tab view is created from the same defaults, so that the view can start on
    // the wanted section.
    ToolsSectionChoice::choose(defaults, section);
    ToolsHost host;
    // The scheme is set for the application as well as for the window, so that widgets outside
    // this window's tree can follow it too.
    OrvaneTheme::applyApplicationScheme(dark);
    OrvaneTheme::applyScheme(&host.window, dark);
    auto* layout = new QVBoxLayout(&host.window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The backdrop fills the window and carries the inner layout, so the tab view is its child and
    // is drawn on top of it.
    auto* backdrop = new OrvaneMaterialBackground(ColorToken::bgVoid, 0.5);
    layout->addWidget(backdrop);
    auto* inner = new QVBoxLayout(backdrop);
    inner->setContentsMargins(0, 0, 0, 0);
    host.tabs = new ToolsTabView(defaults, factory);
    inner->addWidget(host.tabs);
    host.window.resize(size);
    host.window.show();
    settleBankMoneyLayouts();
    bool ok = saveBankMoneyPicture(host.window.grab(), out, name);
    // The whole scrolled page as well, beyond the window's height.
    for (const char* column : {"bank-value-column", "money-making-column"}) {
        // The columns are looked up by object name. A page that lacks the name gives null and is
        // skipped. Both names would save under the same -page file, so this relies on one of them
        // being present at a time.
        if (auto* page = host.window.findChild<QWidget*>(QString::fromLatin1(column))) {
            // The save stands left of && so that it still runs after an earlier failure; written
            // the other way round, a false ok would skip it.
            ok = saveBankMoneyPicture(page->grab(), out, name + QStringLiteral("-page")) && ok;
        }
    }
    // The default is an empty function, which tests as false, so callers with nothing to add can
    // leave the argument out.
    if (afterShow) {
        ok = afterShow(host) && ok;
    }
    // Puts the application back to dark, so that a light pass does not carry over into what is
    // drawn next. The function has no earlier return that would miss this.
    OrvaneTheme::applyApplicationScheme(true);
    return ok;
}

}  // namespace

// Makes four passes, two schemes by two widths, and returns true if all pictures were saved and
// the detail sheets opened.
bool renderBankMoneySnapshots(const QDir& out) {
    bool ok = true;
    for (const bool dark : {true, false}) {
        const QString scheme = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        for (const int width : {1280, 520}) {
            const QString size = width == 1280 ? QStringLiteral("-wide") : QStringLiteral("-narrow");
            // A new model for each pass, held in the loop body so that it outlives the window
            // created inside the call below.
            auto bank = sampleBankModel();
            // The call comes before && ok, so one failed picture does not prevent the later ones.
            // The size suffix and scheme suffix together keep the names of the four passes apart.
            ok = renderToolsSection(out, QStringLiteral("tools-bank-value") + size + scheme,
                                    {width, width == 1280 ? 1400 : 1200}, dark, ToolsSection::bankValue,
                                    [&bank](ToolsSection section, QWidget* parent) -> QWidget* {
                                        // Sections other than the one being drawn get no screen.
                                        return section == ToolsSection::bankValue ? new BankValueView(*bank, parent)
                                                                                  : nullptr;
                                    }) &&
                 ok;
            auto money = sampleMoneyModel();
            ok = renderToolsSection(
                     out, QStringLiteral("tools-money-making") + size + scheme, {width, 900}, dark,
                     ToolsSection::moneyMaking,
                     [&money](ToolsSection section, QWidget* parent) -> QWidget* {
                         return section == ToolsSection::moneyMaking ? new MoneyMakingView(*money, parent) : nullptr;
                     },
                     [&out, size, scheme](ToolsHost& host) {
                         // The cast gives null if the tab shows some other screen. The test for an
                         // empty list also protects the front() call below.
                         auto* page = qobject_cast<MoneyMakingView*>(host.tabs->toolScreen());
                         if (page == nullptr || page->shownMethods().empty()) {
                             std::fprintf(stderr, "the money-making page shows no method\n");
                             return false;
                         }
                         // Opens whichever method the page lists first. Vorkath is the sample with
                         // steps, inputs and outputs, so the order on the page decides how full
                         // the sheet looks.
                         page->openDetail(page->shownMethods().front());
                         settleBankMoneyLayouts();
                         auto* sheet = page->detailSheet();
                         if (sheet == nullptr) {
                             std::fprintf(stderr, "the method sheet did not open\n");
                             return false;
                         }
                         // A tall size gives the content room without scrolling to the extent it
                         // fits. The resize triggers a new layout, which is why the layouts are
                         // settled a second time before the grab.
                         sheet->resize(560, 1100);
                         settleBankMoneyLayouts();
                         // The result is kept in a variable so that the sheet is closed whether or
                         // not the save succeeded, and before the window that hosts the page goes
                         // away.
                         const bool saved = saveBankMoneyPicture(
                             sheet->grab(), out, QStringLiteral("tools-money-method-sheet") + size + scheme);
                         sheet->close();
                         return saved;
                     }) &&
                 ok;
        }
    }
    return ok;
}

}  // namespace orvane
