#pragma once

#include <QStyledItemDelegate>

#include <vector>

#include "ui/PanelPictureCache.h"
#include "ui/RowPictureCache.h"

namespace orvane {

// Paints a clue row as the panel the section always showed: kind symbol,
// the clue's text, "Tier · Kind", the solution and a chevron. Texts wrap,
// so rows differ in height; each row's height is measured once per width
// (the steps are set once, so the measures hold across searches). The list
// toggles between two widths as a search shows or hides its scroll bar, so
// the measures of the last few widths are kept, not only the newest. The
// rows last painted are kept as pictures by step.
class ClueStepDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The gap between two rows.
    static constexpr int rowGap = 8;

    explicit ClueStepDelegate(QObject* parent = nullptr);

    // For new steps: every row is measured and drawn again.
    void forgetHeights() {
        measures_.clear();
        pictures_.clear();
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct Measures {
        int width = -1;
        // By the step's position among every step; 0 while not measured.
        std::vector<int> heights;
    };
    static constexpr std::size_t kKeptWidths = 3;

    std::vector<int>& heightsAt(int width) const;
    void paintStep(QPainter& painter, const QRect& rect, const QModelIndex& index, bool dark) const;

    // The most recently used width first.
    mutable std::vector<Measures> measures_;
    mutable RowPictureCache pictures_;
    // A search shows steps not pictured yet; their plates, of few heights,
    // are laid rather than stroked.
    mutable PanelPictureCache plates_;
};

}  // namespace orvane
