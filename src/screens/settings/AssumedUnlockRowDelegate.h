#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QStyleOptionButton;

namespace orvane {

// Paints the assumed-unlocks lines as the panel's widgets looked: a category
// heading in the body's emphasis (a divider above every one but the first
// shown) and per entry the style's own check box with the name, its note
// wrapped beneath past the box. A click on the box or name, or Space on the
// current row, asks the model for the other value.
class AssumedUnlockRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int gap = 12;     // between lines, as in the panel's column
    static constexpr int noteGap = 2;  // from the name to its note

    // `view` gives the style and the palette the rows are painted with.
    explicit AssumedUnlockRowDelegate(QWidget* view);

    // The rows' width, to which notes wrap.
    void setWidth(int width);
    int width() const { return width_; }
    int height(const QModelIndex& index) const;
    // Where an entry's check box and name take a click inside its row.
    QRect clickRect(const QRect& row, const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QStyleOptionButton boxOption(const QRect& row, const QModelIndex& index) const;
    int boxHeight() const;
    int noteIndent() const;
    int noteHeight(const QString& note) const;

    QWidget* view_;
    int width_ = 0;
    mutable int boxHeight_ = -1;
    // Wrapped note heights at `width_`: a keystroke lays out the shown rows again.
    mutable QHash<QString, int> noteHeights_;
};

}  // namespace orvane
