#pragma once

#include <QString>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

class QLineEdit;
class QWidget;

namespace orvane {

class PlainLabel;

// The pieces both skill tools are built from.
namespace skill_tool_parts {

// Caption label above a text field of `fieldWidth` whose placeholder is the label.
QWidget* labelledField(const QString& label, const QString& text, int fieldWidth, QLineEdit** field, QWidget* parent);
// Label at the leading edge, value at the trailing edge; the value label is named "value".
QWidget* resultRow(const QString& label, const QString& value, const QString& objectName, QWidget* parent);
PlainLabel* wrappedText(const QString& text, TextStyle style, ColorToken color, QWidget* parent);
// The page: a vertical scroll area filling `owner`, returning its column.
QWidget* scrollingColumn(QWidget* owner, int spacing);

}  // namespace skill_tool_parts

}  // namespace orvane
