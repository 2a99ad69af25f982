#pragma once

#include <QListView>

namespace orvane {

class CodexCardDelegate;
class CodexCardListModel;

// The item or boss cards as one painted grid: as many columns of at least
// 320 px as the width holds (12 px apart), each card a tap target.
class CodexCardGridView : public QListView {
    Q_OBJECT
public:
    explicit CodexCardGridView(QWidget* parent = nullptr);

    CodexCardListModel* cards() const { return cards_; }
    CodexCardDelegate* delegate() const { return delegate_; }
    // max(1, ⌊(width + 12) / 332⌋)
    static int columnsForWidth(int width);
    int columns() const { return columnsForWidth(rowWidth()); }
    // The width the list lays a row of cells out in: the viewport's, less the
    // room the list keeps for a scroll bar that is not an overlay, even while
    // that bar is hidden.
    int rowWidth() const;

Q_SIGNALS:
    void cardChosen(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitGrid();

    CodexCardListModel* cards_;
    CodexCardDelegate* delegate_;
};

}  // namespace orvane
