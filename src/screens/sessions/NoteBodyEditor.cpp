#include "screens/sessions/NoteBodyEditor.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

NoteBodyEditor::NoteBodyEditor(QWidget* parent) : NoteBodyEditor(Look{}, parent) {}

NoteBodyEditor::NoteBodyEditor(const Look& look, QWidget* parent) : QWidget(parent), look_(look) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(look_.padding, look_.padding, look_.padding, look_.padding);
    field_ = new QPlainTextEdit(this);
    field_->setObjectName(QStringLiteral("note-body-field"));
    field_->setAccessibleName(QStringLiteral("Body"));
    field_->setFrameShape(QFrame::NoFrame);
    // Its own background stays hidden: the inset plate shows through.
    field_->setStyleSheet(QStringLiteral("QPlainTextEdit { background: transparent; color: %1; }")
                              .arg(OrvaneTheme::color(ColorToken::textPrimary, OrvaneTheme::isDark(parent)).name()));
    field_->viewport()->setAutoFillBackground(false);
    layout->addWidget(field_);
    setMinimumHeight(140);
}

void NoteBodyEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = OrvaneTheme::isDark(this);
    painter.fillPath(cutCornerPath(QRectF(rect()), look_.cornerCut), OrvaneTheme::color(ColorToken::bgInset, dark));
    if (look_.keyline) {
        // Inset by half the line, so the mask keeps all of it.
        strokeCutCorner(painter, QRectF(rect()), look_.cornerCut, 0.5, OrvaneTheme::color(*look_.keyline, dark), 1);
    }
}

void NoteBodyEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Children are clipped too, so the text never draws into a cut corner.
    setMask(QRegion(cutCornerPath(QRectF(rect()), look_.cornerCut).toFillPolygon().toPolygon()));
}

}  // namespace orvane
