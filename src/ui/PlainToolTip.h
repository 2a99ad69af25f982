#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace orvane {

// Shows a tool tip as the plain text it holds. Qt guesses rich text from a
// tip's content, and tips carry names and items from outside; a widget that
// shows its own tip calls this rather than QToolTip::showText.
class PlainToolTip {
public:
    // The widest tip, in pixels, that is kept on one line.
    static constexpr int oneLineWidth = 420;

    static void show(const QPoint& globalPos, const QString& plain, QWidget* widget);

    PlainToolTip() = delete;

private:
    static void keepShortTipOnOneLine(const QString& plain);
};

}  // namespace orvane
