/*
 * Shows one child at a time and gives it the whole rectangle. Adding an arrangement, a resize and
 * a child's layout request all end in choose, which picks by width through arrangementFor.
 * heightForWidth makes the same pick, so the height it reports belongs to the arrangement that
 * width would show.
 */
#include "ui/FirstFittingContainer.h"

#include <QEvent>

namespace orvane {

namespace {

// What an arrangement asks for: its size hint, never less than its minimum.
QSize wanted(const QWidget* widget) { return widget->sizeHint().expandedTo(widget->minimumSize()); }

int heightAt(const QWidget* widget, int width) {
    return widget->hasHeightForWidth() ? widget->heightForWidth(width) : wanted(widget).height();
}

}  // namespace

FirstFittingContainer::FirstFittingContainer(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FirstFittingContainer::addArrangement(QWidget* arrangement) {
    arrangement->setParent(this);
    arrangement->hide();
    arrangements_.push_back(arrangement);
    choose();
    updateGeometry();
}

QWidget* FirstFittingContainer::currentArrangement() const { return current_; }

QWidget* FirstFittingContainer::arrangementFor(int width) const {
    // The order of adding decides. With wanted widths of 600, 400 and 250, a width of 450 gets the
    // second, and 200 gets the last although it does not fit.
    for (QWidget* arrangement : arrangements_) {
        if (wanted(arrangement).width() <= width) {
            return arrangement;
        }
    }
    return arrangements_.empty() ? nullptr : arrangements_.back();
}

QSize FirstFittingContainer::sizeHint() const {
    return arrangements_.empty() ? QSize() : wanted(arrangements_.front());
}

QSize FirstFittingContainer::minimumSizeHint() const {
    if (arrangements_.empty()) {
        return {};
    }
    // The container can shrink until only the last arrangement is left, so that one sets the
    // minimum; its height is measured at its wanted width, not its least.
    const QWidget* narrowest = arrangements_.back();
    return {narrowest->minimumSizeHint().expandedTo(narrowest->minimumSize()).width(),
            heightAt(narrowest, wanted(narrowest).width())};
}

int FirstFittingContainer::heightForWidth(int width) const {
    const QWidget* arrangement = arrangementFor(width);
    return arrangement != nullptr ? heightAt(arrangement, width) : 0;
}

void FirstFittingContainer::resizeEvent(QResizeEvent*) { choose(); }

bool FirstFittingContainer::event(QEvent* event) {
    // A child whose content changed may now fit or no longer fit.
    if (event->type() == QEvent::LayoutRequest) {
        choose();
        updateGeometry();
    }
    return QWidget::event(event);
}

void FirstFittingContainer::choose() {
    QWidget* chosen = arrangementFor(width());
    for (QWidget* arrangement : arrangements_) {
        if (arrangement != chosen) {
            arrangement->hide();
        }
    }
    if (chosen != nullptr) {
        // Done even when the choice is unchanged, because no layout passes the container's new
        // size on to the child.
        chosen->setGeometry(rect());
        chosen->show();
    }
    // current_ is updated before the signal, so a slot that asks for currentArrangement gets the
    // new one.
    if (chosen != current_) {
        current_ = chosen;
        Q_EMIT arrangementChanged(chosen);
    }
}

}  // namespace orvane
