#pragma once

#include <QObject>
#include <QString>

namespace orvane {

// Tool tips guess rich text from their content, and many carry names and
// items from outside. Installed once on the application, this shows every
// tool tip as the plain text it holds.
class PlainToolTipFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The widest tip, in pixels, that is kept on one line.
    static constexpr int oneLineWidth = 420;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void keepShortTipOnOneLine(const QString& plain);
};

}  // namespace orvane
