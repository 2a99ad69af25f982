#pragma once

#include <QAbstractButton>

#include "kit/ColorToken.h"

namespace orvane {

// A plain icon button of the notes section: one symbol in a colour token,
// no plate. Its text is the accessible name.
class NoteIconButton : public QAbstractButton {
    Q_OBJECT
public:
    NoteIconButton(const QString& symbolName, ColorToken color, const QString& accessibleName,
                   QWidget* parent = nullptr);

    const QString& symbolName() const { return symbol_; }
    ColorToken colorToken() const { return color_; }

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    ColorToken color_;
};

}  // namespace orvane
