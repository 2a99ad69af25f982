#pragma once

#include <QWidget>

#include <memory>

#include "features/audit/AccountAuditSheetState.h"
#include "kit/LocalizedFormatter.h"

class QScrollArea;

namespace orvane {

class OrvaneButton;
class PlainLabel;

// The sheet in which a player reads the latest account audit and runs it
// again. It builds nothing itself: the owner passes the model's state in
// and turns "Re-run" into a model run.
class AccountAuditSheet : public QWidget {
    Q_OBJECT
public:
    explicit AccountAuditSheet(QWidget* parent = nullptr);
    ~AccountAuditSheet() override;

    void setState(AccountAuditSheetState state);
    const AccountAuditSheetState& state() const { return state_; }

    OrvaneButton* doneButton() const { return done_; }
    OrvaneButton* rerunButton() const { return rerun_; }

Q_SIGNALS:
    void doneRequested();
    void rerunRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void fitPage();

    std::unique_ptr<LocalizedFormatter> format_;
    AccountAuditSheetState state_;
    QScrollArea* scroller_ = nullptr;
    QWidget* page_ = nullptr;
    OrvaneButton* done_;
    OrvaneButton* rerun_;
    PlainLabel* headerLine_;
    QWidget* badge_;
    QWidget* body_;
};

}  // namespace orvane
