#pragma once

class QVBoxLayout;
class QWidget;

namespace orvane {

// A Today block's column: no margins, the given spacing.
QVBoxLayout* todayBlockLayout(QWidget* block, int spacing);

}  // namespace orvane
