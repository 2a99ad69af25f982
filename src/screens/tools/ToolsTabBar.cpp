/*
 * Lays out the tool tabs inside a sideways scroll area and keeps one of them marked and visible.
 * The width decides between the grouped and the flat arrangement, and a change between them throws
 * the whole row away and builds a new one from the stored selection. A click only emits chosen;
 * the mark moves when the owner answers with setSelected. The row and the button list must be
 * replaced together, since the list holds plain pointers to widgets the row owns.
 */
#include "screens/tools/ToolsTabBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "features/tools/ToolsSectionChoice.h"
#include "screens/tools/ToolTabButton.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SidewaysWheel.h"

namespace orvane {

namespace {

constexpr int barHeight = 44;
constexpr double barCut = 7;
constexpr int rowPadding = 6;

class GroupDivider : public QWidget {
public:
    explicit GroupDivider(QWidget* parent) : QWidget(parent) {
        setFixedSize(1, 24);
        setObjectName(QStringLiteral("tools-group-divider"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this), 0.55));
    }
};

}  // namespace

ToolsTabBar::ToolsTabBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("Tools"));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row is stretched to the viewport while it fits, and keeps its minimum width and scrolls
    // once it does not.
    scroll_->setWidgetResizable(true);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    SidewaysWheel::install(*scroll_);
    // Builds a flat row straight away, because revealSelected uses row_ without a check and
    // setSelected may come before the first resize.
    rebuild(false);
}

QStringList ToolsTabBar::groupTitles() const {
    QStringList titles;
    if (row_) {
        // The labels are direct children of the row, so they are found in the order they were
        // created, which is the group order.
        for (const auto* label : row_->findChildren<PlainLabel*>()) {
            titles << label->text();
        }
    }
    return titles;
}

void ToolsTabBar::setSelected(ToolsSection section) {
    // Stored as well as passed to the buttons, so that a later rebuild can mark the right new
    // button.
    selected_ = section;
    for (auto* button : buttons_) {
        button->setSelected(button->section() == section);
    }
    revealSelected(false);
}

// A narrow window shows only some tabs: the chosen one is never left out of
// view. A new width starts the row from its left, as it sits when it fits, so
// a row that was scrolled while narrower does not stay shifted once wider.
void ToolsTabBar::revealSelected(bool fromStart) {
    // Runs any pending layout now. Right after a rebuild the buttons have no final positions yet,
    // and the visibility test below would use stale geometry.
    row_->layout()->activate();
    if (fromStart) {
        scroll_->horizontalScrollBar()->setValue(0);
    }
    const auto chosen = std::find_if(buttons_.begin(), buttons_.end(),
                                     [this](const ToolTabButton* button) { return button->section() == selected_; });
    if (chosen == buttons_.end()) {
        return;
    }
    // The button's rectangle in viewport coordinates, which already includes the current scroll
    // offset.
    const QRect shown((*chosen)->mapTo(scroll_->viewport(), QPoint(0, 0)), (*chosen)->size());
    // A tab that is fully visible leaves the scroll position alone; one that is even partly cut
    // off is brought in with the row's padding beside it.
    if (!scroll_->viewport()->rect().contains(shown)) {
        scroll_->ensureWidgetVisible(*chosen, rowPadding, 0);
    }
}

void ToolsTabBar::rebuild(bool grouped) {
    // built_ is needed because grouped_ starts as false: without it the first flat build would be
    // taken for a repeat and skipped.
    if (built_ && grouped == grouped_) {
        return;
    }
    built_ = true;
    grouped_ = grouped;
    // These pointers die with the old row further down, so the list is emptied before the new
    // buttons are added.
    buttons_.clear();
    dividers_ = 0;
    auto* row = new QWidget;
    row->setAutoFillBackground(false);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    // Buttons are created as children of the row even when they go into a cluster's layout, so
    // deleting the row deletes them too. The equal stretch shares a layout's spare width evenly
    // among its tabs.
    const auto addButton = [&](QHBoxLayout* into, ToolsSection section) {
        auto* button = new ToolTabButton(section, row);
        button->setSelected(section == selected_);
        connect(button, &QAbstractButton::clicked, this, [this, section] { Q_EMIT chosen(section); });
        buttons_.push_back(button);
        into->addWidget(button, 1);
    };
    if (grouped) {
        layout->setSpacing(12);
        bool first = true;
        for (const auto& [group, raw] : EnumText<ToolGroup>::values) {
            // A divider goes before each group but the first, so three groups give two dividers.
            if (!first) {
                layout->addWidget(new GroupDivider(row), 0, Qt::AlignVCenter);
                ++dividers_;
            }
            first = false;
            auto* cluster = new QHBoxLayout;
            cluster->setSpacing(4);
            auto* title =
                new PlainLabel(toQString(toolGroupTitle(group)), TextStyle::caption, ColorToken::textSecondary, row);
            title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            cluster->addWidget(title);
            for (const auto section : toolsSections(group)) {
                addButton(cluster, section);
            }
            // Each cluster is weighted by its number of tabs, so that tabs in different groups
            // grow alike: clusters of 3 and 5 tabs split the stretch 3 to 5.
            layout->addLayout(cluster, static_cast<int>(toolsSections(group).size()));
        }
    } else {
        layout->setSpacing(4);
        for (const auto section : allToolsSections()) {
            addButton(layout, section);
        }
    }
    // setWidget deletes the previous row with its buttons.
    scroll_->setWidget(row);
    // The scroll area fills its content by default; the bar paints its own plate.
    row->setAutoFillBackground(false);
    row_ = row;
}

void ToolsTabBar::resizeEvent(QResizeEvent* event) {
    // The order matters: the scroll area takes the new size first, then the row is chosen for that
    // width, and only then can the selected tab be located and scrolled to.
    scroll_->setGeometry(rect());
    rebuild(toolsTabBarIsGrouped(width()));
    QWidget::resizeEvent(event);
    revealSelected(true);
}

void ToolsTabBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    const QRectF plate = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.fillPath(cutCornerPath(plate, barCut), OrvaneTheme::color(ColorToken::bgInset, dark));
    // Both strokes follow the same outline; the thinner one on top leaves the wider, darker one
    // showing as a rim.
    strokeCutCorner(painter, plate, barCut, 0, OrvaneTheme::color(ColorToken::edgeShadow, dark), 2);
    strokeCutCorner(painter, plate, barCut, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    strokeCutCorner(painter, plate, barCut, 1.5, OrvaneTheme::color(ColorToken::borderInner, dark, 0.42), 0.6);
}

}  // namespace orvane
