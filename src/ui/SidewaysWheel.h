#pragma once

#include <QObject>

class QAbstractScrollArea;

namespace orvane {

// A row that scrolls only sideways, its bar hidden, moves under a mouse wheel,
// which turns only up and down. Once the row can go no further that way the
// turn is left to what holds it, so a page still scrolls past a strip in it.
class SidewaysWheel : public QObject {
public:
    // Lives as long as the area.
    static void install(QAbstractScrollArea& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SidewaysWheel(QAbstractScrollArea& area);

    QAbstractScrollArea& area_;
};

}  // namespace orvane
