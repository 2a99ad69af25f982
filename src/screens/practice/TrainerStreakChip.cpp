/*
 * Shows one figure as two stacked labels over a plate it paints itself. The labels hold the sole
 * copy of the texts, and title() and value() read them back from there.
 */
#include "screens/practice/TrainerStreakChip.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

TrainerStreakChip::TrainerStreakChip(const QString& title, const QString& value, QWidget* parent)
    : QWidget(parent),
      title_(new PlainLabel(title, TextStyle::caption, ColorToken::textSecondary, this)),
      value_(new PlainLabel(value, OrvaneTheme::digitsFont(TextStyle::metric), ColorToken::textPrimary, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(2);
    layout->addWidget(title_);
    layout->addWidget(value_);
    // Gives the pair one spoken name, such as "Best streak: 7".
    setAccessibleName(title + QStringLiteral(": ") + value);
}

QString TrainerStreakChip::title() const { return title_->text(); }

QString TrainerStreakChip::value() const { return value_->text(); }

// Child labels draw after their parent, so the plate lies behind them. Its colour is looked up at
// each paint and follows the current scheme.
void TrainerStreakChip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(plate, OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
}

}  // namespace orvane
