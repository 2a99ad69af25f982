#pragma once

#include <QComboBox>

namespace orvane {

// A combo box on a page that scrolls: the wheel scrolls the page, and picks
// another choice only once the player has clicked or tabbed into the box,
// so scrolling past a setting never changes it.
class PageComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit PageComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace orvane
