#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "features/tools/ToolsSection.h"

class QScrollArea;

namespace orvane {

class ToolTabButton;

// The Tools tab bar: grouped with titles and dividers at 600 points of width
// or more, one flat row below; the row scrolls sideways when it does not fit,
// under a mouse wheel too, and keeps the selected tab in view.
class ToolsTabBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolsTabBar(QWidget* parent = nullptr);

    void setSelected(ToolsSection section);
    bool isGrouped() const { return grouped_; }
    const std::vector<ToolTabButton*>& buttons() const { return buttons_; }
    // Titles of the group labels shown, in order (none when flat).
    QStringList groupTitles() const;
    int dividerCount() const { return dividers_; }

Q_SIGNALS:
    void chosen(ToolsSection section);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(bool grouped);
    void revealSelected(bool fromStart);

    QScrollArea* scroll_ = nullptr;
    QWidget* row_ = nullptr;
    std::vector<ToolTabButton*> buttons_;
    ToolsSection selected_ = ToolsSection::moneyMaking;
    bool grouped_ = false;
    bool built_ = false;
    int dividers_ = 0;
};

}  // namespace orvane
