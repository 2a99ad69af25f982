/*
 * Paints a tick or an empty square from a flag fixed at construction. A click only emits the
 * button's signal; the picture stays as it was until the owner replaces the box with one built
 * from the new state.
 */
#include "screens/codex/CodexCompletionBox.h"

#include <QPainter>

#include <cmath>

#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

CodexCompletionBox::CodexCompletionBox(bool done, double symbolSize, QWidget* parent)
    : QAbstractButton(parent), done_(done), symbolSize_(symbolSize) {
    setObjectName(QStringLiteral("codex-completion-box"));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(done ? QStringLiteral("Complete") : QStringLiteral("Not complete"));
}

QSize CodexCompletionBox::sizeHint() const {
    // Rounds the symbol up and leaves 2 px over, so a size of 18 gives a 20 by 20 square.
    const int side = static_cast<int>(std::ceil(symbolSize_)) + 2;
    return {side, side};
}

void CodexCompletionBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    SymbolGlyphs::paint(painter, QRectF(rect()), done_ ? "checkmark.square.fill" : "square",
                        OrvaneTheme::color(done_ ? ColorToken::accentMoss : ColorToken::textSecondary, dark),
                        symbolSize_);
}

}  // namespace orvane
