#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "features/bank/BankHoldingsSort.h"
#include "foundation/Signal.h"

class QBoxLayout;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace orvane {

class BankRowsTable;
class BankValueToolModel;
class LocalizedFormatter;
class OrvaneDropdown;

// The holdings half of the bank tool: search, sort, the snapshot and compare
// pickers, the meta line, movers, holdings and unpriced lists. Only its own
// choices are kept; every list is derived from the model on each refresh.
class BankHoldingsView : public QWidget {
    Q_OBJECT
public:
    explicit BankHoldingsView(BankValueToolModel& model, QWidget* parent = nullptr);
    ~BankHoldingsView() override;

    void setSearch(const QString& text);
    void setSort(BankHoldingsSort sort);
    // Picks a capture and loads its lines (none keeps the newest).
    void selectSnapshot(std::optional<std::string> id);
    void selectCompareSnapshot(std::optional<std::string> id);
    // Narrow: the snapshot pickers stand on a line of their own, one above the other.
    void setNarrow(bool narrow);

    BankRowsTable* holdingsTable() const { return holdings_; }
    BankRowsTable* unpricedTable() const { return unpriced_; }
    BankRowsTable* moversTable() const { return movers_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void rebuildPickers();
    QString snapshotLabel(const std::string& id) const;

    BankValueToolModel& model_;
    std::unique_ptr<LocalizedFormatter> formatter_;
    QString search_;
    BankHoldingsSort sort_ = BankHoldingsSort::valueDesc;
    std::optional<std::string> selectedID_;
    std::optional<std::string> compareID_;
    bool appeared_ = false;

    QLineEdit* searchField_ = nullptr;
    QHBoxLayout* controls_ = nullptr;
    QHBoxLayout* narrowControls_ = nullptr;
    QWidget* pickerHost_ = nullptr;
    QBoxLayout* pickerRow_ = nullptr;
    bool narrow_ = false;
    QVBoxLayout* pickerSlot_ = nullptr;
    QWidget* pickers_ = nullptr;
    std::vector<std::string> pickerIDs_;
    std::vector<std::string> pickerKey_;
    QWidget* metaLine_ = nullptr;
    QWidget* moversPanel_ = nullptr;
    QWidget* holdingsHeaderSlot_ = nullptr;
    QWidget* unpricedPanel_ = nullptr;
    QWidget* unpricedHeaderSlot_ = nullptr;
    QWidget* overflowNote_ = nullptr;
    BankRowsTable* movers_ = nullptr;
    BankRowsTable* holdings_ = nullptr;
    BankRowsTable* unpriced_ = nullptr;
    SignalConnection changed_;
};

}  // namespace orvane
