#include "ui/PlainToolTipFilter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace orvane {

bool PlainToolTipFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->toolTip().isEmpty()) {
        return false;
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), Qt::convertFromPlainText(widget->toolTip(), Qt::WhiteSpaceNormal), widget);
    keepShortTipOnOneLine(widget->toolTip());
    return true;
}

void PlainToolTipFilter::keepShortTipOnOneLine(const QString& plain) {
    // Qt wraps a rich-text tip at about twenty characters, so "Command palette
    // (Ctrl+K)" would break in two; a tip that fits the width stays one line.
    if (plain.contains(QLatin1Char('\n'))) {
        return;
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<QLabel*>(top);
        if (tip == nullptr || !tip->inherits("QTipLabel") || !tip->isVisible()) {
            continue;
        }
        const QFontMetrics metrics(tip->font());
        if (metrics.horizontalAdvance(plain) > oneLineWidth) {
            return;
        }
        tip->setWordWrap(false);
        const QRect screen = tip->screen() != nullptr ? tip->screen()->availableGeometry() : QRect();
        QRect placed(tip->pos(), tip->sizeHint());
        if (screen.isValid() && placed.right() > screen.right()) {
            placed.moveRight(screen.right());
        }
        tip->setGeometry(placed);
        return;
    }
}

}  // namespace orvane
