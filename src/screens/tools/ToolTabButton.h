#pragma once

#include <QAbstractButton>

#include "features/tools/ToolsSection.h"

namespace orvane {

// One tab of the Tools bar: its title only, on a cut-corner selection plate
// when it is the current tool. The whole cut-corner shape takes clicks.
class ToolTabButton : public QAbstractButton {
    Q_OBJECT
public:
    ToolTabButton(ToolsSection section, QWidget* parent = nullptr);

    ToolsSection section() const { return section_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    ToolsSection section_;
    bool selected_ = false;
};

}  // namespace orvane
