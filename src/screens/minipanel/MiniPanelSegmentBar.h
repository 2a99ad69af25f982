/*
 * Declares a picker that stores the highlighted segment but does not change it on a press: the
 * owner listens to chosen() and calls setCurrent() to move the highlight.
 */
#pragma once

#include <QWidget>

#include "features/minipanel/MiniPanelContent.h"

namespace orvane {

// The mini panel's three-way segment picker (Today, Checklist, Pinned).
class MiniPanelSegmentBar : public QWidget {
    Q_OBJECT
public:
    explicit MiniPanelSegmentBar(QWidget* parent = nullptr);

    void setCurrent(MiniPanelContent::Segment segment);

Q_SIGNALS:
    void chosen(MiniPanelContent::Segment segment);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    MiniPanelContent::Segment current_ = MiniPanelContent::Segment::today;
};

}  // namespace orvane
