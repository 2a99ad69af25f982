#include "ui/PlainToolTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace orvane {

void PlainToolTip::show(const QPoint& globalPos, const QString& plain, QWidget* widget) {
    if (plain.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(globalPos, Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal), widget);
    keepShortTipOnOneLine(plain);
}

void PlainToolTip::keepShortTipOnOneLine(const QString& plain) {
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
