/*
 * Small factories that give the settings panels the same rows, columns and texts. A panel makes a
 * container with column() or row(), reaches its layout through boxOf(), and may empty it with
 * clear() to fill it again.
 */
#include "screens/settings/SettingsPanelParts.h"

#include <QBoxLayout>
#include <QCheckBox>

#include "ui/FoldingRow.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane::settings_parts {

namespace {

QWidget* box(QBoxLayout::Direction direction, int spacing, QWidget* parent) {
    auto* widget = new QWidget(parent);
    auto* layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return widget;
}

}  // namespace

QWidget* column(int spacing, QWidget* parent) { return box(QBoxLayout::TopToBottom, spacing, parent); }

QWidget* row(int spacing, QWidget* parent) { return box(QBoxLayout::LeftToRight, spacing, parent); }

FoldingRow* foldingRow(int spacing, QWidget* parent) { return new FoldingRow(spacing, 8, parent); }

// The cast is unchecked: the widget's layout must be a QBoxLayout, as it is for those from
// column() and row().
QBoxLayout* boxOf(QWidget* widget) { return static_cast<QBoxLayout*>(widget->layout()); }

PlainLabel* label(const QString& text, TextStyle style, ColorToken color, QWidget* parent) {
    return new PlainLabel(text, style, color, parent);
}

PlainLabel* note(const QString& text, QWidget* parent) {
    auto* made = new PlainLabel(text, TextStyle::caption, ColorToken::textSecondary, parent);
    made->setWordWrap(true);
    return made;
}

QCheckBox* toggle(const QString& text, TextStyle style, QWidget* parent) {
    auto* made = new QCheckBox(text, parent);
    made->setFont(OrvaneTheme::font(style));
    return made;
}

// The container must have a layout. Layout items are deleted at once, but widgets are hidden and
// deleted later, so one whose own signal led here survives until its handler has returned.
void clear(QWidget* container) {
    QLayout* layout = container->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace orvane::settings_parts
