#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <vector>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

namespace orvane {

// One cell of a bank list: plain text in a theme style and colour.
struct BankRowCell {
    QString text;
    TextStyle style = TextStyle::caption;
    ColorToken color = ColorToken::textPrimary;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool digits = false;  // monospaced digits
};

// The rows of a bank list (holdings, unpriced, movers) as a table model.
class BankRowsTableModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Colours follow the scheme of `view`, read as each cell is drawn.
    BankRowsTableModel(int columnCount, QWidget* view);

    void setRows(std::vector<std::vector<BankRowCell>> rows);
    // Asks the view to draw every row again, after a scheme change.
    void schemeChanged();
    const std::vector<std::vector<BankRowCell>>& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    int columns_;
    QWidget* view_;
    std::vector<std::vector<BankRowCell>> rows_;
};

// A borderless, gridless list of bank rows as tall as its rows: the first
// column takes the free width, the others keep `fixedWidths`.
class BankRowsTable final : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 24;

    BankRowsTable(std::vector<int> fixedWidths, QWidget* parent = nullptr);

    BankRowsTableModel& rowsModel() const { return *model_; }
    void setRows(std::vector<std::vector<BankRowCell>> rows);
    // The text of a cell, for tests and previews.
    QString cellText(int row, int column) const;
    // Exactly as tall as its rows, so the page around it scrolls instead.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitHeight();

    BankRowsTableModel* model_;
};

}  // namespace orvane
