#pragma once

#include <QWidget>

namespace orvane {

// One worn item: the slot above the item's name, on an inset plate with
// cut corners.
class AccountGearTile : public QWidget {
    Q_OBJECT
public:
    AccountGearTile(const QString& slotText, const QString& itemText, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane
