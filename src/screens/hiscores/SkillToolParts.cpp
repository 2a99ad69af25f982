/*
 * Builds the widgets shared by the skill tool pages: captioned fields, result rows, wrapped text
 * and the scrolling page column. Each function parents what it creates to the widget passed in, so
 * Qt's ownership tree frees it; the returned pointers are for placing and naming.
 */
#include "screens/hiscores/SkillToolParts.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QScrollArea>

#include "ui/FoldingRow.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane::skill_tool_parts {

// The caller receives the outer widget to put in a layout and, through field, the inner edit to
// name and connect. field is written unconditionally and must not be null.
QWidget* labelledField(const QString& label, const QString& text, int fieldWidth, QLineEdit** field, QWidget* parent) {
    auto* made = new QWidget(parent);
    auto* box = new QVBoxLayout(made);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(2);
    box->addWidget(new PlainLabel(label, TextStyle::caption, ColorToken::textSecondary, made));
    auto* edit = new QLineEdit(text, made);
    edit->setPlaceholderText(label);
    edit->setAccessibleName(label);
    edit->setFixedWidth(fieldWidth);
    box->addWidget(edit);
    *field = edit;
    return made;
}

QWidget* resultRow(const QString& label, const QString& value, const QString& objectName, QWidget* parent) {
    // A long value goes under its label in a narrow window.
    auto* made = new FoldingRow(8, 2, parent);
    made->setObjectName(objectName);
    made->setAccessibleName(label);
    made->addWidget(new PlainLabel(label, TextStyle::secondary, ColorToken::textSecondary, made));
    // The stretch takes up the spare width and so pushes the value to the far edge.
    made->addStretch(1);
    auto* shown = new PlainLabel(value, TextStyle::bodyEmphasis, ColorToken::textPrimary, made);
    shown->setObjectName(QStringLiteral("value"));
    made->addWidget(shown);
    return made;
}

PlainLabel* wrappedText(const QString& text, TextStyle style, ColorToken color, QWidget* parent) {
    auto* made = new PlainLabel(text, style, color, parent);
    made->setWordWrap(true);
    return made;
}

// Installs a layout on owner, which must not have one already. Callers add their content to the
// layout of the returned widget, not to owner.
QWidget* scrollingColumn(QWidget* owner, int spacing) {
    auto* outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    // Lets the content follow the viewport's width, which matters because there is no horizontal
    // scroll bar to reach anything beyond it.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return content;
}

}  // namespace orvane::skill_tool_parts
