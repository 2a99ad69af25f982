#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/DerivedEventMemo.h"
#include "features/sessions/SessionListing.h"
#include "foundation/Signal.h"

class QBoxLayout;
class QCheckBox;
class QListView;
class QModelIndex;
class QVBoxLayout;

namespace orvane {

class CoalescedRefresh;
class SessionDetailPanel;
class SessionListModel;
class SessionsPageModel;

// The "sessions" destination: the active profile's sessions by game day
// beside (at 820 px and wider) or above the selected session's detail.
class SessionsView : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideBySideWidth = 820;
    static constexpr int listColumnWidth = 340;

    explicit SessionsView(SessionsPageModel& model, QWidget* parent = nullptr);
    ~SessionsView() override;

    // Recomputes everything from the model's published state.
    void refresh();
    // What a click on a session row does.
    void selectSession(const std::string& sessionID);
    void setShowsHiddenSessions(bool shows);

    bool isSideBySide() const { return sideBySide_; }
    const std::optional<std::string>& selectedSessionID() const { return selectedSessionID_; }
    SessionDetailPanel* detailPanel() const { return detail_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    // A hidden page (another destination shows) follows the model once it shows again.
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyWidth(int width);
    void refreshBanner();
    void settleLayout();
    void rowClicked(const QModelIndex& index);

    SessionsPageModel& model_;
    std::optional<std::string> selectedSessionID_;
    bool showsHiddenSessions_ = false;
    bool sideBySide_ = false;
    bool hidden_ = false;
    bool stale_ = false;

    QBoxLayout* columns_;
    QWidget* listColumn_;
    QVBoxLayout* bannerSlot_;
    QCheckBox* showShort_;
    QListView* list_;
    SessionListModel* listModel_;
    QWidget* listEmpty_;
    QVBoxLayout* detailSlot_;
    SessionDetailPanel* detail_ = nullptr;
    QWidget* detailEmpty_ = nullptr;
    CoalescedRefresh* pendingRefresh_ = nullptr;
    SessionListing listing_;
    // The revision of the model's sessions the list last showed.
    std::optional<std::uint64_t> shownSessionsRevision_;
    // Each refresh sums up the same recent events; their payloads are read once.
    DerivedEventMemo derived_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
