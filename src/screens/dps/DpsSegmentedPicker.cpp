/*
 * Offers a row of buttons of which one is current, and reports a change made by clicking. current_
 * is the single record of the choice: clicks and setCurrent write it, then paintSegments brings
 * the checked state and the role of each button in line with it.
 */
#include "screens/dps/DpsSegmentedPicker.h"

#include <QButtonGroup>
#include <QHBoxLayout>

#include "ui/OrvaneButton.h"

namespace orvane {

DpsSegmentedPicker::DpsSegmentedPicker(const QString& title, const QStringList& segments, int current, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), current_(current) {
    setAccessibleName(title);
    group_->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    for (int index = 0; index < segments.size(); ++index) {
        auto* button = new OrvaneButton(segments.at(index), OrvaneButtonRole::quiet, true, this);
        button->setCheckable(true);
        // The segment's position doubles as its group id, so ids and indexes are interchangeable
        // below.
        group_->addButton(button, index);
        layout->addWidget(button, 1);
    }
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        if (index == current_) {
            return;
        }
        // Stored and painted before the signal, so a handler already finds the new state.
        current_ = index;
        paintSegments();
        Q_EMIT chosen(index);
    });
    paintSegments();
}

// Emits nothing, so a host can set the value from a chosen handler without a loop.
void DpsSegmentedPicker::setCurrent(int index) {
    current_ = index;
    paintSegments();
}

QStringList DpsSegmentedPicker::segments() const {
    QStringList texts;
    for (auto* button : group_->buttons()) {
        texts << button->text();
    }
    return texts;
}

// Null for an index without a button.
OrvaneButton* DpsSegmentedPicker::segment(int index) const {
    return qobject_cast<OrvaneButton*>(group_->button(index));
}

void DpsSegmentedPicker::paintSegments() {
    for (auto* button : group_->buttons()) {
        auto* segment = qobject_cast<OrvaneButton*>(button);
        const bool on = group_->id(button) == current_;
        segment->setChecked(on);
        segment->setRole(on ? OrvaneButtonRole::primary : OrvaneButtonRole::quiet);
    }
}

}  // namespace orvane
