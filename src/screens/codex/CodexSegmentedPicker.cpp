/*
 * Offers one button per segment and keeps exactly the buttons' look and current_ in step through
 * setCurrent(). A click also emits chosen(), a call from code doesn't.
 */
#include "screens/codex/CodexSegmentedPicker.h"

#include "ui/OrvaneButton.h"
#include "ui/WrappingRowLayout.h"

namespace orvane {

CodexSegmentedPicker::CodexSegmentedPicker(const QString& label, const QStringList& segments, int current,
                                           QWidget* parent)
    : QWidget(parent) {
    setAccessibleName(label);
    // Segments keep their whole label: a row narrower than them all wraps.
    auto* row = new WrappingRowLayout(4, 4, this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < segments.size(); ++i) {
        auto* segment = new OrvaneButton(segments[i], OrvaneButtonRole::secondary, true, this);
        segment->setCheckable(true);
        // A click flips a checkable button, so setCurrent() also checks the current segment again
        // when it is clicked. It runs before chosen(), so listeners already read the new
        // current().
        connect(segment, &QAbstractButton::clicked, this, [this, i] {
            setCurrent(i);
            Q_EMIT chosen(i);
        });
        row->addWidget(segment);
        segments_.push_back(segment);
    }
    setCurrent(current);
}

// An index outside the segments leaves none checked.
void CodexSegmentedPicker::setCurrent(int index) {
    current_ = index;
    for (int i = 0; i < static_cast<int>(segments_.size()); ++i) {
        const bool on = i == index;
        segments_[static_cast<std::size_t>(i)]->setChecked(on);
        segments_[static_cast<std::size_t>(i)]->setRole(on ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary);
    }
}

}  // namespace orvane
