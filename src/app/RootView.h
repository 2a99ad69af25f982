#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

#include "features/shell/RootDestination.h"
#include "features/shell/ShellLayout.h"
#include "foundation/Signal.h"

class QStackedWidget;

namespace orvane {

class CompactHeader;
class ProfileSetupSheet;
class ShellModel;
class SidebarPanel;
class TopBar;

// The whole content of the main window. It owns the window's navigation:
// the selected destination, the search text (kept in the top bar's field)
// and the notifications popover; it picks the wide or the compact layout by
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
    ProfileSetupSheet* profileSetupSheet() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyLayout();
    void placeScreen();
    void refreshProfileName();
    void syncProfileSetupSheet();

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
    QPointer<ProfileSetupSheet> sheet_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
