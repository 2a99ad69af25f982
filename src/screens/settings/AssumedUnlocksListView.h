#pragma once

#include <QListView>

namespace orvane {

class AssumedUnlockRowDelegate;
class AssumedUnlocksListModel;

// The assumed-unlocks lines in one view as tall as its rows: the page
// scrolls, and the view paints only the rows in sight. Tab reaches it, the
// arrows and Home/End move between entries (past the headings), Space
// ticks the current one, and the page follows the current row.
class AssumedUnlocksListView final : public QListView {
    Q_OBJECT
public:
    AssumedUnlocksListView(AssumedUnlocksListModel& rows, QWidget* parent = nullptr);

    AssumedUnlockRowDelegate* rowDelegate() const { return delegate_; }
    // Sets the height to that of the rows shown; call after the rows change.
    void fit();

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // The nearest entry from `row` on in steps of `step` (±1), or an invalid index.
    QModelIndex entryFrom(int row, int step) const;
    void revealInPage(const QModelIndex& index);

    AssumedUnlocksListModel& rows_;
    AssumedUnlockRowDelegate* delegate_;
};

}  // namespace orvane
