#include "app/RootView.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <chrono>

#include "app/CompactHeader.h"
#include "app/DestinationPlaceholder.h"
#include "app/ProfileSetupSheet.h"
#include "app/SheetOverlay.h"
#include "app/SidebarPanel.h"
#include "app/TopBar.h"
#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/hiscores/SkillToolsModel.h"
#include "features/shell/ProfileDisplayName.h"
#include "features/shell/ShellModel.h"
#include "features/wiki/WikiBrowserModel.h"
#include "platform/desktop/QtExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "practice/PracticeTrainersView.h"
#include "screens/account/AccountPage.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "screens/audit/AccountAuditSheet.h"
#include "screens/bank/BankValueView.h"
#include "screens/codex/CAPlannerView.h"
#include "screens/codex/CodexLibraryView.h"
#include "screens/codex/MechanicSceneLessons.h"
#include "screens/dps/DpsCalculatorView.h"
#include "screens/goals/GoalsView.h"
#include "screens/hiscores/PrayerDrainView.h"
#include "screens/hiscores/XPToTargetView.h"
#include "screens/minipanel/MiniPanelController.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "screens/money/MoneyMakingView.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/plans/PlansView.h"
#include "screens/sessions/SessionsView.h"
#include "screens/settings/SettingsPage.h"
#include "screens/today/TodayView.h"
#include "screens/tools/ToolsTabView.h"
#include "screens/tray/TrayController.h"
#include "screens/watchlist/GEWatchlistView.h"
#include "screens/wiki/WikiBrowserSheet.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// A one-point line in borderDim under the top bar or the compact header.
class Rule : public QWidget {
public:
    Rule(double opacity, QWidget* parent) : QWidget(parent), opacity_(opacity) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this), opacity_));
    }

private:
    double opacity_;
};

QWidget* makeSlot(QWidget* parent) {
    auto* slot = new QWidget(parent);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return slot;
}

}  // namespace

RootView::RootView(ShellModel& model, RootDestination initialSelection, QWidget* parent)
    : QWidget(parent), model_(model), selection_(initialSelection), codexLessons_(MechanicSceneLessons::bundled()) {
    setObjectName(QStringLiteral("root-view"));
    const auto navigate = [this](RootDestination destination) { setSelection(destination); };

    layouts_ = new QStackedWidget(this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(layouts_);

    // Wide: the sidebar column beside the top bar, a rule and the screen.
    auto* wide = new QWidget(layouts_);
    wide->setObjectName(QStringLiteral("wide-shell"));
    auto* wideRow = new QHBoxLayout(wide);
    wideRow->setContentsMargins(0, 0, 0, 0);
    wideRow->setSpacing(0);
    sidebar_ = new SidebarPanel(wide);
    connect(sidebar_, &SidebarPanel::navigateRequested, this, navigate);
    wideRow->addWidget(sidebar_);
    auto* mainColumn = new QVBoxLayout;
    mainColumn->setSpacing(0);
    topBar_ = new TopBar(wide);
    connect(topBar_, &TopBar::searchSubmitted, this, [this] { setSelection(RootDestination::codex); });
    connect(topBar_, &TopBar::commandPaletteRequested, this, [this] { model_.isCommandPalettePresented().set(true); });
    connect(topBar_, &TopBar::miniPanelToggleRequested, this, [this] { toggleMiniPanel(); });
    connect(topBar_, &TopBar::profileRequested, this, [this] { setSelection(RootDestination::profile); });
    mainColumn->addWidget(topBar_);
    mainColumn->addWidget(new Rule(0.7, wide));
    wideSlot_ = makeSlot(wide);
    mainColumn->addWidget(wideSlot_, 1);
    wideRow->addLayout(mainColumn, 1);

    // Compact: a one-line header, a rule and the screen.
    auto* compact = new QWidget(layouts_);
    compact->setObjectName(QStringLiteral("compact-shell"));
    auto* compactColumn = new QVBoxLayout(compact);
    compactColumn->setContentsMargins(0, 0, 0, 0);
    compactColumn->setSpacing(0);
    compactHeader_ = new CompactHeader(compact);
    connect(compactHeader_, &CompactHeader::navigateRequested, this, navigate);
    compactColumn->addWidget(compactHeader_);
    compactColumn->addWidget(new Rule(1.0, compact));
    compactSlot_ = makeSlot(compact);
    compactColumn->addWidget(compactSlot_, 1);

    // Neither layout may hold the window wider or taller than the other allows.
    for (QWidget* page : {wide, compact}) {
        page->setMinimumSize(1, 1);
        layouts_->addWidget(page);
    }

    connections_.push_back(model_.profiles().observe([this](const auto&) { refreshProfileName(); }));
    connections_.push_back(model_.rsn().observe([this](const auto&) { refreshProfileName(); }));
    connections_.push_back(model_.needsProfileSetup().observe([this](const bool&) { syncProfileSetupSheet(); }));

    if (auto* defaults = model_.userDefaults()) {
        if (auto* miniModel = model_.miniPanelModel()) {
            miniPanel_ = new MiniPanelController(*defaults, this);
            miniPanel_->attach(*miniModel);
        }
        if (auto* paletteModel = model_.paletteModel()) {
            exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            palette_ = new CommandPaletteView(*paletteModel, *defaults, *exportDialogs_, this);
            connect(palette_, &CommandPaletteView::navigateRequested, this, navigate);
            connect(palette_, &CommandPaletteView::miniPanelToggleRequested, this, [this] { toggleMiniPanel(); });
            palette_->hide();
            connections_.push_back(
                model_.isCommandPalettePresented().observe([this](const bool&) { syncCommandPalette(); }));
        }
    }
    if (auto* trayModel = model_.trayModel()) {
        tray_ = new TrayController(this);
        connect(tray_, &TrayController::miniPanelToggleRequested, this, [this] { toggleMiniPanel(); });
        connect(tray_, &TrayController::quitRequested, this, [] { QCoreApplication::quit(); });
        connect(tray_, &TrayController::mainWindowRequested, this, [this] {
            window()->showNormal();
            window()->raise();
            window()->activateWindow();
        });
        tray_->attach(*trayModel);
        if (miniPanel_ != nullptr) {
            // The tray's show/hide line follows the panel at once, not on the next tick.
            tray_->setMiniPanelVisible(miniPanel_->isVisible());
            connect(miniPanel_, &MiniPanelController::visibilityChanged, tray_, &TrayController::setMiniPanelVisible);
        }
    }
    if (auto* changed = model_.accountPageStateChanged()) {
        accountChanged_ = changed->connect([this] {
            refreshAccountPage();
            if (auditSheet_ != nullptr) {
                auditSheet_->setState(model_.accountAuditSheetState());
            }
        });
    }
    if (auto* presented = model_.accountAuditSheetPresented()) {
        connections_.push_back(presented->observe([this](const bool&) { syncAccountAuditSheet(); }));
    }
    if (auto* request = model_.wikiPageRequest()) {
        connections_.push_back(request->observe([this](const auto&) { syncWikiSheet(); }));
    }

    if (auto* sessions = model_.sessionsPageModel()) {
        sidebar_->followSessions(*sessions);
    }

    refreshProfileName();
    setSelection(selection_);
    applyLayout();
}

RootView::~RootView() { connections_.clear(); }

void RootView::toggleMiniPanel() {
    if (miniPanel_ != nullptr) {
        miniPanel_->toggle();
    }
}

void RootView::syncCommandPalette() {
    if (palette_ == nullptr) {
        return;
    }
    const bool presented = model_.isCommandPalettePresented().get();
    if (presented && !palette_->isVisible()) {
        palette_->setGeometry(rect());
        palette_->raise();
        palette_->present();
    } else if (!presented && palette_->isVisible()) {
        palette_->dismiss();
    }
}

QWidget* RootView::makeScreen(RootDestination destination) {
    if (destination == RootDestination::today) {
        if (auto* today = model_.todayPageModel()) {
            // A new page each time Today is chosen; its links navigate like the sidebar.
            return new TodayView(
                *today, [this](RootDestination next) { setSelection(next); }, this);
        }
    }
    if (destination == RootDestination::tools && model_.userDefaults() != nullptr) {
        // A tool whose model is missing shows its empty state.
        SkillToolsModel* skillTools = model_.skillToolsModel();
        AttemptsToolModel* attempts = model_.attemptsToolModel();
        WatchlistPageModel* watchlist = model_.watchlistPageModel();
        UserDefaults* defaults = model_.userDefaults();
        BankValueToolModel* bankValue = model_.bankValueToolModel();
        MoneyMakingToolModel* moneyMaking = model_.moneyMakingToolModel();
        DpsCalculatorScreenModel* dps = model_.dpsCalculatorScreenModel();
        CAPlannerScreenModel* caPlanner = model_.caPlannerScreenModel();
        PracticeHubModel* practiceHub = model_.practiceHubModel();
        return new ToolsTabView(
            *model_.userDefaults(),
            [this, skillTools, attempts, watchlist, defaults, bankValue, moneyMaking, dps, caPlanner, practiceHub](
                ToolsSection section, QWidget* parent) -> QWidget* {
                if (section == ToolsSection::practice && practiceHub != nullptr) {
                    return new PracticeTrainersView(*practiceHub, practiceServices_, parent);
                }
                if (section == ToolsSection::attempts && attempts != nullptr) {
                    return new AttemptTrendsView(*attempts, parent);
                }
                if (section == ToolsSection::watchlist && watchlist != nullptr) {
                    return new GEWatchlistView(*watchlist, *defaults, parent);
                }
                if (section == ToolsSection::bankValue && bankValue != nullptr) {
                    return new BankValueView(*bankValue, parent);
                }
                if (section == ToolsSection::moneyMaking && moneyMaking != nullptr) {
                    return new MoneyMakingView(*moneyMaking, parent);
                }
                if (section == ToolsSection::dpsCalculator && dps != nullptr) {
                    return new DpsCalculatorView(*dps, parent);
                }
                if (section == ToolsSection::caPlanner && caPlanner != nullptr) {
                    return CAPlannerView::inScrollArea(*caPlanner, parent);
                }
                if (skillTools == nullptr) {
                    return nullptr;
                }
                if (section == ToolsSection::prayerDrain) {
                    return new PrayerDrainView(*skillTools, parent);
                }
                if (section == ToolsSection::xpToTarget) {
                    return new XPToTargetView(*skillTools, parent);
                }
                return nullptr;
            },
            this);
    }
    if (destination == RootDestination::profile) {
        if (auto state = model_.accountPageState()) {
            auto* page = new AccountPage(this);
            page->setState(std::move(*state));
            connect(page, &AccountPage::rsnEdited, this,
                    [this](const QString& text) { model_.setRSN(text.toStdString()); });
            connect(page, &AccountPage::accountTypeChosen, this,
                    [this](AccountType type) { model_.setAccountType(type); });
            connect(page, &AccountPage::fetchRequested, this, [this] { model_.fetchHiscores(); });
            connect(page, &AccountPage::warningDismissed, this,
                    [this](const QString& message) { model_.dismissStartupWarning(message.toStdString()); });
            accountPage_ = page;
            return page;
        }
    }
    if (destination == RootDestination::sessions) {
        if (auto* sessions = model_.sessionsPageModel()) {
            return new SessionsView(*sessions, this);
        }
    }
    if (destination == RootDestination::goals) {
        if (auto* goals = model_.goalsPageModel()) {
            if (!exportDialogs_) {
                exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            }
            return new GoalsView(*goals, *exportDialogs_, {}, this);
        }
    }
    if (destination == RootDestination::routines) {
        if (auto* plans = model_.plansPageModel()) {
            if (!exportDialogs_) {
                exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            }
            return new PlansView(*plans, *exportDialogs_, this);
        }
    }
    if (destination == RootDestination::codex) {
        if (auto* codex = model_.codexLibraryModel()) {
            return new CodexLibraryView(*codex, topBar_->searchField(), codexLessons_, {}, this);
        }
    }
    if (destination == RootDestination::settings) {
        if (auto* settings = model_.settingsPageModel()) {
            return new SettingsPage(*settings, this);
        }
    }
    return new DestinationPlaceholder(destination, this);
}

void RootView::refreshAccountPage() {
    if (accountPage_ == nullptr) {
        return;
    }
    if (auto state = model_.accountPageState()) {
        accountPage_->setState(std::move(*state));
    }
}

void RootView::syncAccountAuditSheet() {
    auto* presented = model_.accountAuditSheetPresented();
    if (presented == nullptr) {
        return;
    }
    if (presented->get() && auditDialog_ == nullptr) {
        auditDialog_ = new QDialog(this);
        auditDialog_->setWindowTitle(QStringLiteral("Account audit"));
        auditDialog_->setWindowModality(Qt::WindowModal);
        auditDialog_->setAttribute(Qt::WA_DeleteOnClose);
        auditSheet_ = new AccountAuditSheet(auditDialog_);
        auto* layout = new QVBoxLayout(auditDialog_);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(auditSheet_);
        auditSheet_->setState(model_.accountAuditSheetState());
        connect(auditSheet_, &AccountAuditSheet::doneRequested, auditDialog_, &QDialog::accept);
        connect(auditSheet_, &AccountAuditSheet::rerunRequested, this, [this] { model_.rerunAccountAudit(); });
        // Escape, the window's close button and Done all end the presentation.
        connect(auditDialog_, &QDialog::finished, this, [presented] { presented->set(false); });
        auditDialog_->resize(560, 640);
        auditDialog_->open();
    } else if (!presented->get() && auditDialog_ != nullptr) {
        auditDialog_->close();
    }
}

AccountAuditSheet* RootView::accountAuditSheet() const { return auditSheet_.data(); }

WikiBrowserSheet* RootView::wikiBrowserSheet() const { return wikiSheet_.data(); }

void RootView::setWikiWebModulePath(const QString& path) { wikiWeb_ = std::make_unique<WikiWebModule>(path); }

void RootView::setExternalOpener(std::unique_ptr<ExternalOpener> opener) { opener_ = std::move(opener); }

void RootView::syncWikiSheet() {
    auto* request = model_.wikiPageRequest();
    auto* services = model_.wikiBrowserServices();
    if (request == nullptr || services == nullptr) {
        return;
    }
    const auto& current = request->get();
    if (wikiSheet_ != nullptr && (!current || current->id() != wikiSheetID_)) {
        // Another request (or none) replaces the one shown.
        auto* closing = wikiSheet_.data();
        wikiSheet_ = nullptr;
        wikiSheetID_.clear();
        closing->close();
    }
    if (!current || wikiSheet_ != nullptr) {
        return;
    }
    if (!wikiWeb_) {
        wikiWeb_ = std::make_unique<WikiWebModule>();
    }
    if (!opener_) {
        opener_ = std::make_unique<QtExternalOpener>();
    }
    auto browser = std::make_shared<WikiBrowserModel>(*services, current->title, current->url);
    wikiSheet_ = new WikiBrowserSheet(std::move(browser), *wikiWeb_, *opener_, this);
    wikiSheetID_ = current->id();
    wikiSheet_->setWindowModality(Qt::WindowModal);
    wikiSheet_->setAttribute(Qt::WA_DeleteOnClose);
    OrvaneTheme::applyScheme(wikiSheet_, OrvaneTheme::isDark(this));
    // Done, Escape and the window's close button end the presentation.
    QPointer<WikiBrowserSheet> sheet = wikiSheet_;
    connect(wikiSheet_, &QDialog::finished, this, [this, sheet, request] {
        if (sheet != nullptr && sheet == wikiSheet_) {
            wikiSheet_ = nullptr;
            wikiSheetID_.clear();
            request->set(std::nullopt);
        }
    });
    wikiSheet_->resize(900, 720);
    wikiSheet_->open();
}

ProfileSetupSheet* RootView::profileSetupSheet() const { return sheet_.data(); }

QString RootView::searchText() const { return topBar_->searchField()->text(); }

void RootView::setSelection(RootDestination destination) {
    const bool changed = destination != selection_ || screen_ == nullptr;
    selection_ = destination;
    sidebar_->setSelection(destination);
    compactHeader_->setSelection(destination);
    placeSearchField();
    if (!changed) {
        return;
    }
    if (screen_ != nullptr) {
        screen_->hide();
        screen_->deleteLater();
    }
    screen_ = makeScreen(destination);
    placeScreen();
}

void RootView::setPracticeServices(PracticeTrainersView::Services services) {
    practiceServices_ = std::move(services);
    if (selection_ == RootDestination::tools && screen_ != nullptr) {
        screen_->hide();
        screen_->deleteLater();
        screen_ = makeScreen(selection_);
        placeScreen();
    }
}

void RootView::applyLayout() {
    layoutKind_ = ShellLayout::forWidth(width());
    layouts_->setCurrentIndex(layoutKind_ == ShellLayoutKind::wide ? 0 : 1);
    placeSearchField();
    placeScreen();
}

void RootView::placeSearchField() {
    // The Library filters by the window's search text, so while it shows
    // narrow the header holds the field that is otherwise the top bar's.
    QLineEdit* field = topBar_->searchField();
    const bool focused = field->hasFocus();
    if (layoutKind_ == ShellLayoutKind::compact && selection_ == RootDestination::codex) {
        compactHeader_->showSearchField(field);
    } else {
        compactHeader_->showSearchField(nullptr);
        topBar_->restoreSearchField();
    }
    if (focused && field->isVisible()) {
        field->setFocus();
    }
}

void RootView::placeScreen() {
    // One screen, moved into whichever layout shows, so typed input in it survives the switch.
    QWidget* slot = layoutKind_ == ShellLayoutKind::wide ? wideSlot_ : compactSlot_;
    if (screen_ == nullptr || screen_->parentWidget() == slot) {
        return;
    }
    screen_->setParent(slot);
    slot->layout()->addWidget(screen_);
    screen_->show();
}

void RootView::refreshProfileName() {
    profileDisplayName_ = toQString(ProfileDisplayName::of(model_.profiles().get(), model_.rsn().get()));
    topBar_->setProfileDisplayName(profileDisplayName_);
    compactHeader_->setProfileDisplayName(profileDisplayName_);
}

void RootView::syncProfileSetupSheet() {
    const bool needed = model_.needsProfileSetup().get();
    if (needed && sheet_ == nullptr && isVisible()) {
        // A fresh sheet for every presentation, so its fields start from their initial values.
        sheetOverlay_ = new SheetOverlay(this);
        sheet_ = new ProfileSetupSheet(model_, sheetOverlay_);
        sheetOverlay_->present(sheet_);
        sheet_->open();
        // Nothing behind the sheet takes keys or shortcuts while it is up.
        layouts_->setEnabled(false);
        sheet_->findChild<QLineEdit*>(QStringLiteral("profile-name"))->setFocus();
    } else if (!needed && sheet_ != nullptr) {
        sheet_->dismissAfterSetup();
        sheetOverlay_->deleteLater();
        sheetOverlay_ = nullptr;
        sheet_ = nullptr;
        layouts_->setEnabled(true);
    }
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (palette_ != nullptr) {
        palette_->setGeometry(rect());
    }
    if (sheetOverlay_ != nullptr) {
        sheetOverlay_->setGeometry(rect());
    }
    if (ShellLayout::forWidth(width()) != layoutKind_ || layouts_->currentIndex() < 0) {
        applyLayout();
    }
}

void RootView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    syncProfileSetupSheet();
}

void RootView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
}

}  // namespace orvane
