#pragma once

#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

namespace orvane::testing {

// The shown widgets of a scrolling page a player could not see whole:
// reaching past the scroll area's right edge, shorter than their wrapped
// text, or out of their parent's box, which clips them. What a list's rows
// show is the list's own.
inline QStringList scrollPageCuts(const QScrollArea& scroll) {
    QStringList cuts;
    const QWidget* content = scroll.widget();
    const int right = scroll.viewport()->width();
    for (QWidget* widget : content->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!widget->isVisibleTo(content) || qobject_cast<QAbstractScrollArea*>(parent->parentWidget()) != nullptr) {
            continue;
        }
        const QString name = QString::fromUtf8(widget->metaObject()->className()) + ' ' + widget->objectName();
        const int end = widget->mapTo(&scroll, QPoint(widget->width(), 0)).x();
        if (end > right) {
            cuts << QStringLiteral("%1 ends at %2 of %3").arg(name).arg(end).arg(right);
        }
        if (widget->hasHeightForWidth() && widget->height() < widget->heightForWidth(widget->width())) {
            cuts << name + QStringLiteral(" is shorter than its text");
        }
        if (!parent->rect().contains(widget->geometry())) {
            cuts << name + QStringLiteral(" is clipped by its parent");
        }
    }
    return cuts;
}

}  // namespace orvane::testing
