#pragma once

#include <QObject>
#include <QString>

#include "ui/PlainToolTip.h"

class QHelpEvent;
class QWidget;

namespace orvane {

// Tool tips guess rich text from their content, and many carry names and
// items from outside. Installed once on the application, this shows every
// tool tip as the plain text it holds: a widget's own, and the tip of the
// item under the pointer in an item view.
class PlainToolTipFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static constexpr int oneLineWidth = PlainToolTip::oneLineWidth;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tip of the item under the pointer, when the widget is an item view's viewport.
    static QString itemViewTip(QWidget* widget, const QHelpEvent& help);
};

}  // namespace orvane
