#include "screens/sessions/NoteBodyEditor.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "ui/CutCornerPath.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {
constexpr double noteEditorCornerCut = 5;
}

NoteBodyEditor::NoteBodyEditor(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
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
    painter.fillPath(cutCornerPath(QRectF(rect()), noteEditorCornerCut),
                     OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
}

void NoteBodyEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Children are clipped too, so the text never draws into a cut corner.
    setMask(QRegion(cutCornerPath(QRectF(rect()), noteEditorCornerCut).toFillPolygon().toPolygon()));
}

}  // namespace orvane
