/*
 * Shows a value as a rounded bar, with an optional caption row above it. The raw value is stored
 * and clamped on each read through fraction(), which feeds both the bar and the percentage text.
 * The inner track keeps no copy of the value: it reads its owner while painting, so a change has
 * to ask it to repaint.
 */
#include "ui/OrvaneProgressBar.h"

#include <QHBoxLayout>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

// The bar itself: a borderDim track with the tone's fill over it.
class OrvaneProgressBar::Track : public QWidget {
public:
    Track(const OrvaneProgressBar* owner, double height, QWidget* parent) : QWidget(parent), owner_(owner) {
        // Rounds up to whole units, so a height of 7.5 becomes 8.
        setFixedHeight(static_cast<int>(std::ceil(height)));
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const bool dark = OrvaneTheme::isDark(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QRectF track(rect());
        const double radius = track.height() / 2;
        painter.setBrush(OrvaneTheme::color(ColorToken::borderDim, dark, 0.34));
        painter.drawRoundedRect(track, radius, radius);
        const double fillWidth = track.width() * owner_->fraction();
        if (fillWidth > 0) {
            painter.setBrush(OrvaneTheme::color(progressToneColor(owner_->tone_), dark));
            // The horizontal radius shrinks with a short fill. On a 200 by 8 track, a fraction of
            // 0.5 gives a width of 100 and radius 4, while 0.01 gives a width of 2 and horizontal
            // radius 1.
            painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(fillWidth, track.height())),
                                    std::min(radius, fillWidth / 2), radius);
        }
    }

private:
    const OrvaneProgressBar* owner_;
};

OrvaneProgressBar::OrvaneProgressBar(double value, const std::optional<QString>& label, OrvaneProgressTone tone,
                                     bool showsPercentage, double height, QWidget* parent)
    : QWidget(parent), value_(value), tone_(tone) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    if (label || showsPercentage) {
        auto* caption = new QHBoxLayout;
        caption->setSpacing(8);
        if (label) {
            auto* text = new PlainLabel(*label, TextStyle::secondary, ColorToken::textSecondary, this);
            text->setWordWrap(true);
            caption->addWidget(text, 1, Qt::AlignBottom);
        } else {
            // Takes the caption's place so that the percentage still sits at the trailing end.
            caption->addStretch(1);
        }
        caption->addSpacing(8);
        if (showsPercentage) {
            percentage_ = new PlainLabel(percentageText(), OrvaneTheme::digitsFont(TextStyle::caption),
                                         ColorToken::textPrimary, this);
            caption->addWidget(percentage_, 0, Qt::AlignBottom);
        }
        column->addLayout(caption);
    }
    track_ = new Track(this, height, this);
    column->addWidget(track_);
    setAccessibleName(label ? *label : tr("Progress"));
    setAccessibleDescription(percentageText());
}

double OrvaneProgressBar::fraction() const { return clampedProgressFraction(value_); }

void OrvaneProgressBar::setFraction(double value) {
    // Compares raw values, so two different values that clamp to the same fraction still trigger a
    // refresh.
    if (value == value_) {
        return;
    }
    value_ = value;
    if (percentage_ != nullptr) {
        percentage_->setText(percentageText());
    }
    // Updated even when no percentage label exists, since assistive technology reads the value
    // from here.
    setAccessibleDescription(percentageText());
    track_->update();
}

QString OrvaneProgressBar::percentageText() const {
    const QLocale locale;
    // Rounds to a whole number before formatting: 0.426 becomes 42.6, then 43, followed by the
    // locale's percent sign.
    return locale.toString(std::round(fraction() * 100), 'f', 0) + locale.percent();
}

}  // namespace orvane
