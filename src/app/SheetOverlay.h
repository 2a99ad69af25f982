#pragma once

#include <QWidget>

class QScrollArea;

namespace orvane {

// A sheet shown inside the main window rather than as a desktop window of its
// own: the overlay covers its parent, dims it and takes every click, and holds
// one sheet centred across the top, scrolling when it is taller than the
// window. The parent keeps it sized to itself.
class SheetOverlay : public QWidget {
    Q_OBJECT
public:
    explicit SheetOverlay(QWidget* parent);

    // The overlay takes the sheet as its child and shows it.
    void present(QWidget* sheet);
    QWidget* sheet() const { return sheet_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void placeSheet();

    QWidget* sheet_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

}  // namespace orvane
