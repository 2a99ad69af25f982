/*
 * Builds the panel once, in its constructor, from the given content. The picture comes first, then
 * the two wrapped texts, then the button if it has a title and showsAction is set; its click is
 * passed on as actionTriggered.
 */
#include "ui/OrvaneEmptyState.h"

#include <QVBoxLayout>

#include "ui/ContentObjectIcon.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

OrvaneEmptyState::OrvaneEmptyState(EmptyStateContent content, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent) {
    // As tall as its content wherever it is placed: a taller host must not
    // spread the icon, title and message apart.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    QVBoxLayout* column = contentLayout();
    column->setSpacing(12);
    if (content.contentAssetName) {
        // No parent is passed here; adding the icon to the layout hands it to the widget that owns
        // the layout.
        auto* icon = new ContentObjectIcon(*content.contentAssetName, content.title, content.contentIconSize,
                                           QStringLiteral("cube.transparent"));
        icon->setShadow({0.24, 3, 2});
        column->addWidget(icon, 0, Qt::AlignHCenter);
    } else {
        // The symbol is a character in the symbol font, so an ordinary label can show it.
        column->addWidget(new PlainLabel(SymbolGlyphs::glyph(content.systemImage.toStdString()), SymbolGlyphs::font(34),
                                         ColorToken::textSecondary, this),
                          0, Qt::AlignHCenter);
    }
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    // Both tuples need the same element types, or the list would not compile.
    for (const auto& [text, style, color] :
         {std::tuple{content.title, TextStyle::sectionTitle, ColorToken::textPrimary},
          std::tuple{content.message, TextStyle::secondary, ColorToken::textSecondary}}) {
        auto* label = new PlainLabel(text, style, color, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter);
        texts->addWidget(label);
    }
    column->addLayout(texts);
    if (content.actionTitle && content.showsAction) {
        auto* button = new OrvaneButton(*content.actionTitle, OrvaneButtonRole::primary, false, this);
        connect(button, &QAbstractButton::clicked, this, &OrvaneEmptyState::actionTriggered);
        column->addWidget(button, 0, Qt::AlignHCenter);
    }
}

}  // namespace orvane
