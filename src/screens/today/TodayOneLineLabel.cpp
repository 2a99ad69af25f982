/*
 * Shortens a label's text to its current width on each resize, while keeping the full text apart.
 */
#include "screens/today/TodayOneLineLabel.h"

#include <QFontMetrics>

namespace orvane {

TodayOneLineLabel::TodayOneLineLabel(const QString& text, TextStyle style, ColorToken color, QWidget* parent)
    : PlainLabel(text, style, color, parent), fullText_(text) {
    setWordWrap(false);
    setToolTip(text);
    // Ignoring the width hint keeps the changing text from driving the layout that sizes it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize TodayOneLineLabel::minimumSizeHint() const { return {0, PlainLabel::minimumSizeHint().height()}; }

void TodayOneLineLabel::resizeEvent(QResizeEvent* event) {
    // Cuts from the full text, not the shown one, so a label that widens again gets its words
    // back.
    setText(QFontMetrics(font()).elidedText(fullText_, Qt::ElideRight, contentsRect().width()));
    PlainLabel::resizeEvent(event);
}

}  // namespace orvane
