#pragma once

#include <QWidget>

#include <map>

#include "features/shell/RootDestination.h"
#include "foundation/Signal.h"

class QTimer;

namespace orvane {

class CoalescedRefresh;
class OrvaneSidebarFooter;
class OrvaneSidebarRow;
class SessionsPageModel;

// The floating panel at the left of the wide layout: the brand, one row per
// destination (Settings excepted) and the sidebar footer, with the timber
// rail down its right edge. Takes the whole 222-point sidebar column.
class SidebarPanel : public QWidget {
    Q_OBJECT
public:
    explicit SidebarPanel(QWidget* parent = nullptr);

    // Marks the row of the selection; none while Settings is selected.
    void setSelection(RootDestination selection);
    const OrvaneSidebarRow* row(RootDestination destination) const;
    OrvaneSidebarFooter* footer() const { return footer_; }
    // The footer's session card shows the open session's length from now on.
    void followSessions(SessionsPageModel& sessions);
    void refreshSessionCard();

Q_SIGNALS:
    void navigateRequested(RootDestination destination);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF panelRect() const;

    std::map<RootDestination, OrvaneSidebarRow*> rows_;
    OrvaneSidebarFooter* footer_ = nullptr;
    SessionsPageModel* sessions_ = nullptr;
    SignalConnection sessionsChanged_;
    // A post changes the sessions; the card follows once per burst, not
    // inside the post's own turn.
    CoalescedRefresh* sessionsRefresh_ = nullptr;
    // Runs while a session is open, so the minutes move on.
    QTimer* sessionClock_ = nullptr;
};

}  // namespace orvane
