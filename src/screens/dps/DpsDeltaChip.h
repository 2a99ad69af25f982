#pragma once

#include <QWidget>

#include "kit/ColorToken.h"

namespace orvane {

class PlainLabel;

// One difference versus lane A: the caption, then the value in the colour of
// its sign over a faint tint of it, clipped to a small cut-corner plate.
// Assistive tools read it as one element, "DPS +0.46".
class DpsDeltaChip : public QWidget {
    Q_OBJECT
public:
    DpsDeltaChip(const QString& label, const QString& value, int advantageSign, QWidget* parent = nullptr);

    QString label() const;
    QString value() const;
    int advantageSign() const { return sign_; }
    // Moss for +1, clay for -1, secondary text otherwise.
    static ColorToken signColor(int advantageSign);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PlainLabel* label_;
    PlainLabel* value_;
    int sign_;
};

}  // namespace orvane
