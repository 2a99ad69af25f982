#pragma once

#include <QWidget>
#include <memory>

#include "features/bank/BankHistoryWindow.h"
#include "foundation/Signal.h"

class QBoxLayout;
class QVBoxLayout;

namespace orvane {

class BankHoldingsView;
class BankValueToolModel;
class LocalizedFormatter;

// The Tools tab's bank value tool: the newest capture's value and change,
// the value history of the chosen window, and the holdings below. Only the
// window is its own; it loads the history on showing and on each window change.
class BankValueView : public QWidget {
    Q_OBJECT
public:
    explicit BankValueView(BankValueToolModel& model, QWidget* parent = nullptr);
    ~BankValueView() override;

    BankHistoryWindow historyWindow() const { return window_; }
    // Loads the history of another window (the same one loads nothing).
    void setHistoryWindow(BankHistoryWindow window);
    BankHoldingsView* holdingsView() const { return holdings_; }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void load();
    void refresh();
    QWidget* makeCards();
    void arrangeCards();

    BankValueToolModel& model_;
    std::unique_ptr<LocalizedFormatter> formatter_;
    BankHistoryWindow window_ = BankHistoryWindow::days90;
    bool appeared_ = false;
    QVBoxLayout* bannerSlot_ = nullptr;
    QVBoxLayout* mainSlot_ = nullptr;
    QBoxLayout* cardsLayout_ = nullptr;
    QVBoxLayout* holdingsSlot_ = nullptr;
    BankHoldingsView* holdings_ = nullptr;
    SignalConnection changed_;
};

}  // namespace orvane
