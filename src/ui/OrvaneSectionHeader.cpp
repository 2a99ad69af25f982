#include "ui/OrvaneSectionHeader.h"

#include <QHBoxLayout>

#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

OrvaneSectionHeader::OrvaneSectionHeader(const QString& title, const QString& detail, const QString& systemImage,
                                         QWidget* parent)
    : QWidget(parent) {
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
        auto* detailLabel = new PlainLabel(detail, TextStyle::secondary, ColorToken::textSecondary, this);
        detailLabel->setWordWrap(true);
        detailLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
        layout->addWidget(detailLabel, 0, Qt::AlignBottom);
    }
    setAccessibleName(detail.isEmpty() ? title : title + QStringLiteral(", ") + detail);
}

}  // namespace orvane
