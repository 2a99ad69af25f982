#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/account/AccountPageContent.h"
#include "features/account/AccountPageState.h"
#include "kit/LocalizedFormatter.h"

class QBoxLayout;
class QListView;
class QScrollArea;
class QVBoxLayout;

namespace orvane {

class AccountFetchPanel;
class HiscoreTable;
class OrvanePanel;
class SnapshotHistoryModel;

// The main window's "profile" destination: the active profile's public
// hiscores record as kept on this machine, and the fetch that connects a
// character. It keeps no state of its own: the owner passes the model's
// state in and turns the signals into model calls.
class AccountPage : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;

    explicit AccountPage(QWidget* parent = nullptr, Clock now = {});
    ~AccountPage() override;

    // Redraws the sections whose content changed.
    void setState(AccountPageState state);
    const AccountPageState& state() const { return state_; }
    const AccountPageContent& content() const { return content_; }

    bool tablesSideBySide() const;
    // Whether the snapshot's tables read each rank under its name.
    bool tablesCompact() const { return snapshotCompact_; }
    AccountFetchPanel* fetchPanel() const { return fetchPanel_; }
    QListView* historyView() const { return historyView_; }
    QScrollArea* scrollArea() const { return scrollArea_; }

Q_SIGNALS:
    void rsnEdited(const QString& rsn);
    void accountTypeChosen(AccountType type);
    // The manual fetch, from the button or the offline view's retry.
    void fetchRequested();
    // The owner removes every start-up warning with this message.
    void warningDismissed(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildWarnings();
    void rebuildGear();
    void rebuildSnapshot();
    static QWidget* makeEmptyState(const std::string& message, QWidget* parent);
    void arrangeTables();
    void arrangeSnapshotRows(bool compact);

    Clock now_;
    std::unique_ptr<LocalizedFormatter> format_;
    AccountPageState state_;
    AccountPageContent content_;
    bool drawn_ = false;

    QScrollArea* scrollArea_;
    QWidget* warnings_;
    AccountFetchPanel* fetchPanel_;
    QWidget* gear_;
    QWidget* snapshotHeader_;
    QWidget* tables_;
    QBoxLayout* tablesLayout_;
    // What the snapshot shows in two arrangements; null without a snapshot.
    QBoxLayout* snapshotHeaderRow_ = nullptr;
    QBoxLayout* xpWindowsRow_ = nullptr;
    std::vector<HiscoreTable*> hiscoreTables_;
    bool snapshotCompact_ = false;
    QWidget* xpGained_;
    OrvanePanel* history_;
    SnapshotHistoryModel* historyModel_;
    QListView* historyView_;
    QWidget* emptyState_;
};

}  // namespace orvane
