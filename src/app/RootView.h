#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "features/shell/RootDestination.h"
#include "features/shell/ShellLayout.h"
#include "foundation/Signal.h"
#include "practice/PracticeTrainersView.h"
#include "screens/codex/CodexBossLesson.h"
#include "screens/codex/CodexCardCatalogue.h"

class QDialog;
class QStackedWidget;

namespace orvane {

class AccountAuditSheet;
class ExternalOpener;
class WikiBrowserSheet;
class WikiWebModule;
class AccountPage;
class CommandPaletteView;
class CompactHeader;
class MiniPanelController;
class ProfileSetupSheet;
class SheetOverlay;
class QtExportDialogs;
class TrayController;
class ShellModel;
class SidebarPanel;
class TopBar;

// The whole content of the main window. It owns the window's navigation:
// the selected destination, the search text (kept in the top bar's field,
// which the narrow header holds while the Library shows) and the
// notifications popover; it picks the wide or the compact layout by
// its width and presents the first-run sheet while the model needs a profile.
class RootView : public QWidget {
    Q_OBJECT
public:
    explicit RootView(ShellModel& model, RootDestination initialSelection = RootDestination::today,
                      QWidget* parent = nullptr);
    ~RootView() override;

    RootDestination selection() const { return selection_; }
    void setSelection(RootDestination destination);
    ShellLayoutKind layoutKind() const { return layoutKind_; }
    QString searchText() const;
    QString profileDisplayName() const { return profileDisplayName_; }

    QWidget* currentScreen() const { return screen_; }
    SidebarPanel* sidebar() const { return sidebar_; }
    TopBar* topBar() const { return topBar_; }
    CompactHeader* compactHeader() const { return compactHeader_; }
    // The first-run sheet while it is shown.
    AccountAuditSheet* accountAuditSheet() const;
    ProfileSetupSheet* profileSetupSheet() const;
    // The accessories; null when the model offers none.
    CommandPaletteView* commandPalette() const { return palette_; }
    MiniPanelController* miniPanel() const { return miniPanel_; }
    TrayController* tray() const { return tray_; }
    // Shows or hides the floating mini panel; nothing without one.
    void toggleMiniPanel();
    // The wiki viewer while a page request is presented.
    WikiBrowserSheet* wikiBrowserSheet() const;
    // Where the wiki page view module is loaded from, and what opens links
    // outside; tests point them elsewhere before the first request.
    void setWikiWebModulePath(const QString& path);
    void setExternalOpener(std::unique_ptr<ExternalOpener> opener);
    // The mechanic lessons the codex's boss sheets show; none shows their empty state.
    void setCodexBossLessons(CodexBossLessons lessons) { codexLessons_ = std::move(lessons); }
    // What the practice hub opens drills with; without it, stand-ins. A Tools
    // page already shown is made again with them.
    void setPracticeServices(PracticeTrainersView::Services services);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLayout();
    void placeScreen();
    void placeSearchField();
    void refreshProfileName();
    void syncProfileSetupSheet();
    void syncCommandPalette();
    QWidget* makeScreen(RootDestination destination);
    // The size a screen placed now is shown at; empty before the window was laid out.
    QSize screenSlotSize() const;
    void refreshAccountPage();
    void syncAccountAuditSheet();
    void syncWikiSheet();

    ShellModel& model_;
    RootDestination selection_ = RootDestination::today;
    ShellLayoutKind layoutKind_ = ShellLayoutKind::wide;
    QString profileDisplayName_;
    QStackedWidget* layouts_;
    SidebarPanel* sidebar_;
    TopBar* topBar_;
    CompactHeader* compactHeader_;
    QWidget* wideSlot_;
    QWidget* compactSlot_;
    QWidget* screen_ = nullptr;
    QPointer<QWidget> keptSessions_;
    QPointer<ProfileSetupSheet> sheet_;
    QPointer<SheetOverlay> sheetOverlay_;
    std::unique_ptr<QtExportDialogs> exportDialogs_;
    CommandPaletteView* palette_ = nullptr;
    MiniPanelController* miniPanel_ = nullptr;
    TrayController* tray_ = nullptr;
    QPointer<AccountPage> accountPage_;
    QPointer<QDialog> auditDialog_;
    QPointer<AccountAuditSheet> auditSheet_;
    SignalConnection accountChanged_;
    std::unique_ptr<WikiWebModule> wikiWeb_;
    std::unique_ptr<ExternalOpener> opener_;
    QPointer<WikiBrowserSheet> wikiSheet_;
    std::string wikiSheetID_;
    CodexBossLessons codexLessons_;
    // The Library's cards outlive its page, which is made again at each visit.
    std::shared_ptr<CodexCardCatalogue> codexCards_ = std::make_shared<CodexCardCatalogue>();
    PracticeTrainersView::Services practiceServices_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
