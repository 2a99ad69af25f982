#pragma once

#include <QString>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

class QBoxLayout;
class QCheckBox;
class QWidget;

namespace orvane {

class FoldingRow;
class OrvaneButton;
class PlainLabel;

// The few building blocks every Settings panel repeats.
namespace settings_parts {

// A widget holding a margin-less box with the given spacing.
QWidget* column(int spacing, QWidget* parent);
QWidget* row(int spacing, QWidget* parent);
// A row that stacks its widgets when the panel is too narrow for them side by side.
FoldingRow* foldingRow(int spacing, QWidget* parent);
QBoxLayout* boxOf(QWidget* widget);
PlainLabel* label(const QString& text, TextStyle style, ColorToken color, QWidget* parent);
// A caption that wraps.
PlainLabel* note(const QString& text, QWidget* parent);
// A labelled switch (Qt has no switch control; the kit has none either).
QCheckBox* toggle(const QString& text, TextStyle style, QWidget* parent);
// Takes every item out of the container's layout; their widgets go later.
void clear(QWidget* container);

}  // namespace settings_parts

}  // namespace orvane
