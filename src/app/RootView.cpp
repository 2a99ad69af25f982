/*
 * Builds the window's wide and compact shells and keeps one current screen, which moves between
 * their slots as the width changes. Navigation from the sidebar, the header, the palette and page
 * links ends in setSelection, which swaps the screen and places it. A change of width class goes
 * through applyLayout, which moves the search field and the screen without remaking them. The
 * palette and the sheets instead follow values in ShellModel: observers registered in the
 * constructor open or close them.
 */
#include "app/RootView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/CompactHeader.h"
#include "app/SheetOverlay.h"
#include "app/SidebarPanel.h"
#include "app/TopBar.h"
#include "features/shell/ProfileDisplayName.h"
#include "features/shell/ShellModel.h"
#include "platform/desktop/QtExternalOpener.h"
#include "platform/desktop/WikiWebModule.h"
#include "practice/PracticeTrainersView.h"
#include "screens/audit/AccountAuditSheet.h"
#include "screens/codex/CodexCardWarmer.h"
#include "screens/codex/MechanicSceneLessons.h"
#include "screens/minipanel/MiniPanelController.h"
#include "screens/minipanel/MiniPanelWindow.h"
#include "screens/palette/CommandPaletteView.h"
#include "screens/tray/TrayController.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// A one-point line in borderDim under the top bar or the compact header.
class Rule : public QWidget {
public:
    // The top bar's rule is drawn at 0.7 opacity and the compact header's at 1.0; the light or
    // dark colour is looked up at each paint.
    Rule(double opacity, QWidget* parent) : QWidget(parent), opacity_(opacity) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this), opacity_));
    }

private:
    double opacity_;
};

// An empty holder for the screen. Its zero margins replace the style's default ones, so the screen
// reaches the edges; placeScreen adds to this layout.
QWidget* makeSlot(QWidget* parent) {
    auto* slot = new QWidget(parent);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return slot;
}

}  // namespace

// The layout, bar and slot pointers have no initial value, so both shells must be built before
// anything calls setSelection, refreshProfileName or applyLayout. The mini panel comes before the
// tray, which reads its visibility.
RootView::RootView(ShellModel& model, RootDestination initialSelection, QWidget* parent)
    : QWidget(parent), model_(model), selection_(initialSelection), codexLessons_(MechanicSceneLessons::bundled()) {
    setObjectName(QStringLiteral("root-view"));
    if (auto* codex = model_.codexLibraryModel()) {
        // Gets the same catalogue that makeScreen later passes to the Library page, so both work
        // on one set of cards.
        new CodexCardWarmer(*codex, codexCards_, this);
    }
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
    // The text isn't passed along: the Library is built with the search field itself and reads it
    // there.
    connect(topBar_, &TopBar::searchSubmitted, this, [this] { setSelection(RootDestination::codex); });
    // Only the model's flag is set here. Its observer opens the palette through
    // syncCommandPalette, so a change made elsewhere in the model takes the same path.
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
        // A stacked widget's minimum covers all its pages, the hidden one too, and an explicit
        // minimum overrides what a page's own layout asks for. It is 1 and not 0 because Qt treats
        // 0 as unset.
        page->setMinimumSize(1, 1);
        // The order matters: applyLayout selects the wide page as index 0 and the compact one as
        // index 1.
        layouts_->addWidget(page);
    }

    connections_.push_back(model_.profiles().observe([this](const auto&) { refreshProfileName(); }));
    connections_.push_back(model_.rsn().observe([this](const auto&) { refreshProfileName(); }));
    connections_.push_back(model_.needsProfileSetup().observe([this](const bool&) { syncProfileSetupSheet(); }));

    // Both the mini panel and the palette need the user defaults. Without them the pointers stay
    // null, and toggleMiniPanel and syncCommandPalette do nothing.
    if (auto* defaults = model_.userDefaults()) {
        if (auto* miniModel = model_.miniPanelModel()) {
            miniPanel_ = new MiniPanelController(*defaults, this);
            miniPanel_->attach(*miniModel);
        }
        if (auto* paletteModel = model_.paletteModel()) {
            // GoalsView and PlansView reuse these dialogs; makeScreen creates them only if no
            // palette did.
            exportDialogs_ = std::make_unique<QtExportDialogs>(this);
            palette_ = new CommandPaletteView(*paletteModel, *defaults, *exportDialogs_, this);
            connect(palette_, &CommandPaletteView::navigateRequested, this, navigate);
            connect(palette_, &CommandPaletteView::miniPanelToggleRequested, this, [this] { toggleMiniPanel(); });
            // A child made before its parent is shown would appear along with it.
            // syncCommandPalette would then find the palette visible and skip present().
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
            // showNormal brings back a hidden or minimised window; the next two calls put it in
            // front and ask for keyboard focus.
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
        // The account page and the audit sheet show the same account, so one signal refreshes
        // whichever of them exists.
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
    // screen_ is still null, so this builds the first screen although the destination is
    // unchanged. It lands in the wide slot, the initial layoutKind_, and applyLayout then moves it
    // if the window is narrow.
    setSelection(selection_);
    applyLayout();
}

// The observers' handles are released first, while the widgets their callbacks touch still exist.
RootView::~RootView() { connections_.clear(); }

void RootView::toggleMiniPanel() {
    if (miniPanel_ != nullptr) {
        miniPanel_->toggle();
    }
}

// Compares the model's flag with what is on screen, so a repeated notification for a palette
// already in the right state changes nothing.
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

QString RootView::searchText() const { return topBar_->searchField()->text(); }

void RootView::setSelection(RootDestination destination) {
    // Must be worked out before selection_ is overwritten. A null screen_ counts as a change,
    // which covers the first call.
    const bool changed = destination != selection_ || screen_ == nullptr;
    selection_ = destination;
    sidebar_->setSelection(destination);
    compactHeader_->setSelection(destination);
    // Reads selection_, so it follows the assignment. Like the two highlights above, it also runs
    // when the destination stays the same.
    placeSearchField();
    if (!changed) {
        return;
    }
    if (screen_ != nullptr) {
        screen_->hide();
        if (screen_ != keptSessions_) {
            // Deletion waits for the event loop because this call may come from the old page's own
            // handler, as with a link on Today.
            screen_->deleteLater();
        }
    }
    // Years of sessions are laid out once: the page is kept while others show
    // and follows the model again when it comes back.
    if (destination == RootDestination::sessions && keptSessions_ != nullptr) {
        screen_ = keptSessions_;
    } else {
        screen_ = makeScreen(destination);
        if (destination == RootDestination::sessions) {
            keptSessions_ = screen_;
        }
    }
    placeScreen();
    // The kept sessions page may already sit in the right slot. placeScreen then returns early,
    // and only this call undoes the earlier hide().
    screen_->show();
}

// The page is remade here directly because setSelection returns early for the destination already
// shown. The new page's parent is this view, so placeScreen moves it into the slot and shows it.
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
    // Set first, since placeSearchField and placeScreen both choose their target from layoutKind_.
    layoutKind_ = ShellLayout::forWidth(width());
    layouts_->setCurrentIndex(layoutKind_ == ShellLayoutKind::wide ? 0 : 1);
    placeSearchField();
    placeScreen();
}

void RootView::placeSearchField() {
    // The Library filters by the window's search text, so while it shows
    // narrow the header holds the field that is otherwise the top bar's.
    QLineEdit* field = topBar_->searchField();
    // Moving a widget to another parent costs it the focus, so the state is noted first and
    // restored below. A field that ends up in the hidden shell, as when leaving the Library in a
    // narrow window, doesn't get it back.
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

// Lets a page know its final size while it is still being built and not yet in the slot. With the
// slot's zero margins, an 800 by 600 slot gives 800 by 600.
QSize RootView::screenSlotSize() const {
    const QWidget* slot = layoutKind_ == ShellLayoutKind::wide ? wideSlot_ : compactSlot_;
    if (!slot->isVisible()) {
        // Not laid out yet (the window's first page): its size says nothing.
        return {};
    }
    return slot->contentsRect().marginsRemoved(slot->layout()->contentsMargins()).size();
}

void RootView::placeScreen() {
    // One screen, moved into whichever layout shows, so typed input in it survives the switch.
    QWidget* slot = layoutKind_ == ShellLayoutKind::wide ? wideSlot_ : compactSlot_;
    if (screen_ == nullptr || screen_->parentWidget() == slot) {
        return;
    }
    // Changing the parent hides the widget and takes it out of the old slot's layout, hence the
    // addWidget and show that follow.
    screen_->setParent(slot);
    slot->layout()->addWidget(screen_);
    screen_->show();
}

void RootView::refreshProfileName() {
    profileDisplayName_ = toQString(ProfileDisplayName::of(model_.profiles().get(), model_.rsn().get()));
    topBar_->setProfileDisplayName(profileDisplayName_);
    compactHeader_->setProfileDisplayName(profileDisplayName_);
}

void RootView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (palette_ != nullptr) {
        // The palette and the sheet overlay lie above the shells and belong to no layout, so their
        // size has to be set by hand.
        palette_->setGeometry(rect());
    }
    if (sheetOverlay_ != nullptr) {
        sheetOverlay_->setGeometry(rect());
    }
    // Screens are moved only when the width crosses into the other layout, not at each step of a
    // resize.
    if (ShellLayout::forWidth(width()) != layoutKind_ || layouts_->currentIndex() < 0) {
        applyLayout();
    }
}

void RootView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // syncProfileSetupSheet opens nothing while the view is hidden, so a need that arose before
    // the window appeared is picked up here.
    syncProfileSetupSheet();
}

void RootView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
}

}  // namespace orvane
