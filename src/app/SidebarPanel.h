#pragma once

#include <QWidget>

#include <map>

#include "features/shell/RootDestination.h"

namespace orvane {

class OrvaneSidebarRow;

// The floating panel at the left of the wide layout: the brand, one row per
// destination (Settings excepted) and the sidebar footer, with the timber
// rail down its right edge. Takes the whole 222-point sidebar column.
class SidebarPanel : public QWidget {
    Q_OBJECT
public:
    explicit SidebarPanel(QWidget* parent = nullptr);

    // Marks the row of the selection; none while Settings is selected.
    void setSelection(RootDestination selection);
    const OrvaneSidebarRow* row(RootDestination destination) const;

Q_SIGNALS:
    void navigateRequested(RootDestination destination);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF panelRect() const;

    std::map<RootDestination, OrvaneSidebarRow*> rows_;
};

}  // namespace orvane
