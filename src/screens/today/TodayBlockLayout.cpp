/*
 * Installs a flush column on the block, which then owns the returned layout.
 */
#include "screens/today/TodayBlockLayout.h"

#include <QVBoxLayout>

namespace orvane {

QVBoxLayout* todayBlockLayout(QWidget* block, int spacing) {
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace orvane
