#pragma once

#include <QObject>

namespace orvane {

// Tool tips guess rich text from their content, and many carry names and
// items from outside. Installed once on the application, this shows every
// tool tip as the plain text it holds.
class PlainToolTipFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvane
