/*
 * Draws a bank list as a flat, see-through table that is exactly as tall as its rows. Rows enter
 * through BankRowsTable::setRows(), which passes them to the model and then refits the height, so
 * the two steps must stay together. The model answers the view's questions cell by cell and looks
 * up fonts and colours at that moment, which is why a palette change needs a repaint but no new
 * rows.
 */
#include "screens/bank/BankRowsTable.h"

#include <QEvent>
#include <QHeaderView>

#include "ui/OrvaneTheme.h"

namespace orvane {

// The view is also the QObject parent, so it owns the model and outlives its use of `view_`.
BankRowsTableModel::BankRowsTableModel(int columnCount, QWidget* view)
    : QAbstractTableModel(view), columns_(columnCount), view_(view) {}

// The swap has to sit between the two reset calls, so that the view drops its old indexes before
// the row count changes.
void BankRowsTableModel::setRows(std::vector<std::vector<BankRowCell>> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void BankRowsTableModel::schemeChanged() {
    // With no rows the last index would be row -1, so there is no range to announce.
    if (!rows_.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columns_ - 1), {Qt::ForegroundRole});
    }
}

// A valid parent means a cell, and cells in a flat table have no children.
int BankRowsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BankRowsTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant BankRowsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columns_) {
        return {};
    }
    const auto& row = rows_[static_cast<std::size_t>(index.row())];
    // A row may hold fewer cells than the table has columns: three cells in a four-column table
    // leave the last one blank.
    if (static_cast<std::size_t>(index.column()) >= row.size()) {
        return {};
    }
    const auto& cell = row[static_cast<std::size_t>(index.column())];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return cell.text;
        case Qt::FontRole:
            return cell.digits ? OrvaneTheme::digitsFont(cell.style) : OrvaneTheme::font(cell.style);
        case Qt::ForegroundRole:
            // The view's own background is see-through, so the scheme is its parent's.
            return OrvaneTheme::color(
                cell.color, OrvaneTheme::isDark(view_->parentWidget() != nullptr ? view_->parentWidget() : view_));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(cell.alignment);
        default:
            return {};
    }
}

// The model gets one column more than there are widths, for the stretching first one: 72, 72, 96
// gives four columns.
BankRowsTable::BankRowsTable(std::vector<int> fixedWidths, QWidget* parent)
    : QTableView(parent), model_(new BankRowsTableModel(static_cast<int>(fixedWidths.size()) + 1, this)) {
    setModel(model_);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideRight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QTableView { background: transparent; border: none; }"));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    // Lets a fixed width be narrower than the style's usual minimum.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (std::size_t i = 0; i < fixedWidths.size(); ++i) {
        // Width i belongs to column i + 1, because column 0 stretches.
        const int column = static_cast<int>(i) + 1;
        horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        horizontalHeader()->resizeSection(column, fixedWidths[i]);
    }
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fitHeight();
}

void BankRowsTable::setRows(std::vector<std::vector<BankRowCell>> rows) {
    model_->setRows(std::move(rows));
    fitHeight();
}

// A position outside the table gives an invalid index and so an empty string.
QString BankRowsTable::cellText(int row, int column) const {
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

QSize BankRowsTable::sizeHint() const { return {240, model_->rowCount() * rowHeight}; }

QSize BankRowsTable::minimumSizeHint() const { return {120, model_->rowCount() * rowHeight}; }

void BankRowsTable::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        model_->schemeChanged();
    }
}

// Five rows give 120 pixels, and an empty list shrinks to 0. The layout around it is then told to
// measure again.
void BankRowsTable::fitHeight() {
    setFixedHeight(model_->rowCount() * rowHeight);
    updateGeometry();
}

}  // namespace orvane
