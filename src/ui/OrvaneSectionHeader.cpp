#include "ui/OrvaneSectionHeader.h"

#include <QHBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// The detail keeps to one line while the header is wide enough for it and
// wraps only when it is not; a wrapped label on its own asks for a narrow
// column and wraps a short caption however much room there is.
class SectionHeaderDetail final : public PlainLabel {
public:
    SectionHeaderDetail(const QString& text, QWidget* parent)
        : PlainLabel(text, TextStyle::secondary, ColorToken::textSecondary, parent) {
        setWordWrap(true);
        setAlignment(Qt::AlignRight | Qt::AlignTop);
    }

    QSize sizeHint() const override {
        // Measured as the label lays out wrapped text: that layout is a pixel or
        // two wider than the text's advance, and at the advance "1 active"
        // broke into "1" over "active".
        const QMargins margins = contentsMargins();
        const QRect unwrapped =
            fontMetrics().boundingRect(QRect(0, 0, 4096, 4096), Qt::TextWordWrap | alignment(), text());
        const int oneLine = unwrapped.width() + 2 * margin() + margins.left() + margins.right() + 1;
        return {oneLine, heightForWidth(oneLine)};
    }
};

}  // namespace

OrvaneSectionHeader::OrvaneSectionHeader(const QString& title, const QString& detail, const QString& systemImage,
                                         QWidget* parent)
    : QWidget(parent), title_(title) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    const QFont titleFont = OrvaneTheme::font(TextStyle::sectionTitle);
    if (!systemImage.isEmpty()) {
        layout->addWidget(new PlainLabel(SymbolGlyphs::glyph(systemImage.toStdString()),
                                         SymbolGlyphs::font(titleFont.pixelSize() + 2), ColorToken::accentAmber, this),
                          0, Qt::AlignTop);
    }
    layout->addWidget(new PlainLabel(title, titleFont, ColorToken::textPrimary, this), 0, Qt::AlignTop);
    layout->addStretch(1);
    layout->addSpacing(8);
    if (!detail.isEmpty()) {
        detail_ = new SectionHeaderDetail(detail, this);
        layout->addWidget(detail_, 0, Qt::AlignBottom);
    }
    setAccessibleName(detail.isEmpty() ? title : title + QStringLiteral(", ") + detail);
}

void OrvaneSectionHeader::setDetail(const QString& detail) {
    if (!detail_ && !detail.isEmpty()) {
        detail_ = new SectionHeaderDetail(detail, this);
        layout()->addWidget(detail_);
        layout()->setAlignment(detail_, Qt::AlignBottom);
    } else if (detail_ && detail_->text() != detail) {
        detail_->setText(detail);
    }
    if (detail_) {
        detail_->setVisible(!detail.isEmpty());
    }
    setAccessibleName(detail.isEmpty() ? title_ : title_ + QStringLiteral(", ") + detail);
}

}  // namespace orvane
