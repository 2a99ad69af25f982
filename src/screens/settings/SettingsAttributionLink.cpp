/*
 * Draws a wide clickable plate with a title, a caption and a chevron, and behaves as one button.
 * The button itself paints nothing: its child panel supplies the look and the size, and lets mouse
 * events through to the button behind it.
 */
#include "screens/settings/SettingsAttributionLink.h"

#include <QBoxLayout>

#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

using namespace settings_parts;

SettingsAttributionLink::SettingsAttributionLink(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("settings-attribution-link"));
    // The button's own text is never painted by the button; it names the control and is reused
    // below as the visible title.
    setText(QStringLiteral("Attribution & licenses"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    panel_ = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    // Clicks anywhere on the plate reach the button.
    panel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* line = row(8, panel_);
    auto* words = column(2, line);
    boxOf(words)->addWidget(label(text(), TextStyle::bodyEmphasis, ColorToken::textPrimary, words));
    boxOf(words)->addWidget(label(QStringLiteral("Wiki, Hiscores, RuneLite, and Dink credits"), TextStyle::caption,
                                  ColorToken::textSecondary, words));
    boxOf(line)->addWidget(words);
    boxOf(line)->addStretch(1);
    const QFont body = OrvaneTheme::font(TextStyle::body);
    // The chevron is set six pixels larger than body text: a 14 pixel body font gives a 20 pixel
    // glyph.
    boxOf(line)->addWidget(new PlainLabel(SymbolGlyphs::glyph("chevron.right"),
                                          SymbolGlyphs::font(body.pixelSize() + 6), ColorToken::textSecondary, line));
    panel_->contentLayout()->addWidget(line);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel_);
}

// The layout has no margins, so the panel's size is exactly the size the button needs.
QSize SettingsAttributionLink::sizeHint() const { return panel_->sizeHint(); }

QSize SettingsAttributionLink::minimumSizeHint() const { return panel_->minimumSizeHint(); }

// QAbstractButton leaves this method pure virtual, so an override must exist even with nothing to
// paint.
void SettingsAttributionLink::paintEvent(QPaintEvent*) {
    // The panel child paints the plate.
}

}  // namespace orvane
