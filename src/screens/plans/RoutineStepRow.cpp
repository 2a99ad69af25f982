/*
 * Shows a routine step as one wide button with a painted tick box beside its text labels. The
 * labels sit in a layout, while the box is drawn in paintEvent() in the margin kept free for it.
 * The done flag is set at construction and a click does not change it, so the owner handles
 * clicked and builds a new row for a new state.
 */
#include "screens/plans/RoutineStepRow.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

constexpr int routineStepBoxSize = 18;

}  // namespace

RoutineStepRow::RoutineStepRow(const QString& title, const QString& note, bool done, QWidget* parent)
    : QAbstractButton(parent), done_(done) {
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* row = new QHBoxLayout(this);
    // The left margin of 30 is the 18-pixel box plus a gap of 12. No widget fills it, so it must
    // stay in step with the box drawn in paintEvent().
    row->setContentsMargins(routineStepBoxSize + 12, 4, 0, 4);
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    title_ = new PlainLabel(title, TextStyle::body, ColorToken::textPrimary, this);
    title_->setWordWrap(true);
    // The label covers part of the button, so it lets mouse events through to the row beneath.
    title_->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(title_);
    if (!note.isEmpty()) {
        note_ = new PlainLabel(note, TextStyle::caption, ColorToken::textSecondary, this);
        note_->setWordWrap(true);
        note_->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(note_);
    }
    row->addLayout(texts, 1);
}

// The size comes from the layout, so it includes the wrapped texts and the margin reserved for the
// box. The layout is installed in the constructor, so it is present here.
QSize RoutineStepRow::sizeHint() const { return layout()->sizeHint(); }

QSize RoutineStepRow::minimumSizeHint() const { return layout()->minimumSize(); }

void RoutineStepRow::paintEvent(QPaintEvent*) {
    const bool dark = OrvaneTheme::isDark(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Centres the box on the full row height: a row 44 high puts its top at 13. Dividing by 2.0
    // keeps the half pixel when the difference is odd.
    const QRectF box(0, (height() - routineStepBoxSize) / 2.0, routineStepBoxSize, routineStepBoxSize);
    SymbolGlyphs::paint(painter, box, done_ ? "checkmark.square.fill" : "square",
                        OrvaneTheme::color(done_ ? ColorToken::accentAmber : ColorToken::textSecondary, dark),
                        routineStepBoxSize);
}

}  // namespace orvane
