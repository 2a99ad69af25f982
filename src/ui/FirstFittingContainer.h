#pragma once

#include <QWidget>

#include <vector>

namespace orvane {

// Holds several arrangements of the same content, widest first, and shows
// the first whose size hint (never less than its minimum size) fits the
// width it is given; the last one when none fits.
class FirstFittingContainer : public QWidget {
    Q_OBJECT
public:
    explicit FirstFittingContainer(QWidget* parent = nullptr);

    // The container takes ownership.
    void addArrangement(QWidget* arrangement);
    // The arrangement shown at the current width; null while empty.
    QWidget* currentArrangement() const;
    // The arrangement that would be shown at a width.
    QWidget* arrangementFor(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

Q_SIGNALS:
    void arrangementChanged(QWidget* arrangement);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void choose();

    std::vector<QWidget*> arrangements_;
    QWidget* current_ = nullptr;
};

}  // namespace orvane
