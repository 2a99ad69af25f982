#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "features/palette/PaletteItem.h"

namespace orvane {

// The palette's rows, painted: icon, title over an optional subtitle, kind
// label at the right; the selected row lies on the inset colour.
class PaletteResultList : public QWidget {
    Q_OBJECT
public:
    explicit PaletteResultList(QWidget* parent = nullptr);

    void setRows(std::vector<PaletteItem> rows);
    const std::vector<PaletteItem>& rows() const { return rows_; }
    void setSelectedIndex(std::ptrdiff_t index);
    std::ptrdiff_t selectedIndex() const { return selected_; }
    // The row's rectangle in this widget, for scrolling it into view.
    QRect rowRect(std::size_t index) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // A click selects the row, then reports it.
    void rowClicked(std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void relayout();

    std::vector<PaletteItem> rows_;
    std::vector<int> tops_;
    int contentHeight_ = 0;
    std::ptrdiff_t selected_ = 0;
};

}  // namespace orvane
