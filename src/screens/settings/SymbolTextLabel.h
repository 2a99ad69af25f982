#pragma once

#include <QWidget>

#include "kit/ColorToken.h"
#include "kit/TextStyle.h"

namespace orvane {

class PlainLabel;

// A symbol before a line of text, both in one colour.
class SymbolTextLabel : public QWidget {
    Q_OBJECT
public:
    SymbolTextLabel(TextStyle style, QWidget* parent = nullptr);

    void setContent(const QString& text, const QString& symbolName, ColorToken color);
    QString text() const;
    QString symbolName() const { return symbolName_; }

private:
    PlainLabel* symbol_;
    PlainLabel* text_;
    QString symbolName_;
};

}  // namespace orvane
