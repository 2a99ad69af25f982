#include "ui/FoldingRow.h"

#include <QBoxLayout>
#include <QEvent>

#include <algorithm>

namespace orvane {

namespace {

// What a box gives a widget at least and by preference, as its own items measure them.
QSize minimumOf(QWidget* widget) { return QWidgetItem(widget).minimumSize(); }
QSize preferredOf(QWidget* widget) { return QWidgetItem(widget).sizeHint(); }

int heightAt(QWidget* widget, int width) {
    QWidgetItem item(widget);
    return item.hasHeightForWidth() ? item.heightForWidth(width) : item.sizeHint().height();
}

}  // namespace

// Lays out the arrangement shown, and answers the row's measures for both:
// a widget's layout answers for it in its parent's layout.
class FoldingRow::Box : public QBoxLayout {
public:
    explicit Box(FoldingRow& row) : QBoxLayout(QBoxLayout::LeftToRight, &row), row_(row) {}

    QSize sizeHint() const override { return row_.sizeHint(); }
    QSize minimumSize() const override { return row_.minimumSizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return row_.heightForWidth(width); }
    // Every change of a widget's measures comes through here.
    void invalidate() override {
        row_.measured_ = {};
        QBoxLayout::invalidate();
    }

    // The height of the arrangement shown, as the box lays it out.
    int shownHeightForWidth(int width) const {
        return QBoxLayout::hasHeightForWidth() ? QBoxLayout::heightForWidth(width) : QBoxLayout::sizeHint().height();
    }

private:
    FoldingRow& row_;
};

FoldingRow::FoldingRow(int spacing, int stackedSpacing, QWidget* parent)
    : QWidget(parent), layout_(new Box(*this)), spacing_(spacing), stackedSpacing_(stackedSpacing) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void FoldingRow::addWidget(QWidget* widget, int stretch, Qt::Alignment alignment) {
    widget->setParent(this);
    entries_.push_back({widget, stretch, 0, alignment});
    place(entries_.back());
}

void FoldingRow::addStretch(int stretch) {
    entries_.push_back({nullptr, stretch, 0, {}});
    place(entries_.back());
}

void FoldingRow::addSpacing(int size) {
    entries_.push_back({nullptr, 0, size, {}});
    place(entries_.back());
}

std::vector<QWidget*> FoldingRow::shownWidgets() const {
    std::vector<QWidget*> shown;
    for (const auto& entry : entries_) {
        if (entry.widget != nullptr && !entry.widget->isHidden()) {
            shown.push_back(entry.widget);
        }
    }
    return shown;
}

int FoldingRow::sideBySideWidth() const {
    if (measured_.sideBySideWidth) {
        return *measured_.sideBySideWidth;
    }
    int width = 0;
    int widgets = 0;
    for (const auto& entry : entries_) {
        if (entry.widget == nullptr) {
            width += entry.spacing;
        } else if (!entry.widget->isHidden()) {
            width += preferredOf(entry.widget).width();
            ++widgets;
        }
    }
    measured_.sideBySideWidth = width + spacing_ * std::max(0, widgets - 1);
    return *measured_.sideBySideWidth;
}

bool FoldingRow::stacksAt(int width) const { return width < sideBySideWidth(); }

int FoldingRow::sideBySideHeight() const {
    if (measured_.sideBySideHeight) {
        return *measured_.sideBySideHeight;
    }
    int height = 0;
    for (QWidget* widget : shownWidgets()) {
        height = std::max(height, heightAt(widget, preferredOf(widget).width()));
    }
    measured_.sideBySideHeight = height;
    return height;
}

// Stacked, a widget that stretched beside the others takes the whole width;
// the rest keep their own and sit at the left.
bool FoldingRow::fillsStackedWidth(const Entry& entry) {
    return entry.stretch > 0 || (entry.widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag) != 0;
}

int FoldingRow::stackedHeight(int width) const {
    int height = 0;
    int widgets = 0;
    for (const auto& entry : entries_) {
        if (entry.widget != nullptr && !entry.widget->isHidden()) {
            const int given = fillsStackedWidth(entry) ? width : std::min(width, preferredOf(entry.widget).width());
            height += heightAt(entry.widget, given);
            ++widgets;
        }
    }
    return height + stackedSpacing_ * std::max(0, widgets - 1);
}

QSize FoldingRow::sizeHint() const { return {sideBySideWidth(), sideBySideHeight()}; }

// Stacked at its narrowest, side by side at its lowest, as a horizontal box
// asks: the height at the widgets' preferred widths is more than a wrapping
// text needs on a wider row, and a page's column would keep that blank room.
QSize FoldingRow::minimumSizeHint() const {
    if (!measured_.least) {
        QSize least(0, 0);
        for (QWidget* widget : shownWidgets()) {
            least = least.expandedTo(minimumOf(widget));
        }
        measured_.least = least;
    }
    return *measured_.least;
}

int FoldingRow::heightForWidth(int width) const {
    // A page asks again and again while it lays out, mostly for one width.
    if (measured_.heightAt && measured_.heightAt->first == width) {
        return measured_.heightAt->second;
    }
    const bool stacked = stacksAt(width);
    int height = 0;
    if (stacked == stacked_) {
        height = layout_->shownHeightForWidth(width);
    } else {
        height = stacked ? stackedHeight(width) : sideBySideHeight();
    }
    measured_.heightAt = std::pair(width, height);
    return height;
}

void FoldingRow::resizeEvent(QResizeEvent*) { follow(); }

bool FoldingRow::event(QEvent* event) {
    // A widget whose content changed may now fit beside the others, or no longer.
    if (event->type() == QEvent::LayoutRequest) {
        follow();
    }
    return QWidget::event(event);
}

void FoldingRow::follow() {
    const bool stacked = stacksAt(width());
    if (stacked != stacked_) {
        arrange(stacked);
        layout_->activate();
        updateGeometry();
    }
}

void FoldingRow::arrange(bool stacked) {
    stacked_ = stacked;
    measured_ = {};
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item;
    }
    layout_->setDirection(stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout_->setSpacing(stacked ? stackedSpacing_ : spacing_);
    for (const auto& entry : entries_) {
        place(entry);
    }
}

// Appends an entry to the arrangement shown; stacked, room between widgets
// is the stacking's own.
void FoldingRow::place(const Entry& entry) {
    if (entry.widget != nullptr) {
        if (stacked_) {
            layout_->addWidget(entry.widget, 0, fillsStackedWidth(entry) ? Qt::Alignment() : Qt::AlignLeft);
        } else {
            layout_->addWidget(entry.widget, entry.stretch, entry.alignment);
        }
    } else if (!stacked_) {
        if (entry.spacing > 0) {
            layout_->addSpacing(entry.spacing);
        } else {
            layout_->addStretch(entry.stretch);
        }
    }
}

}  // namespace orvane
