/*
 * Builds one style sheet text for line edits and spin boxes by filling theme colours into numbered
 * places. The colours are written in as plain hex, so a sheet made for one value of dark does not
 * follow a later theme change and has to be built again.
 */
#include "ui/InsetFieldStyle.h"

#include "kit/ColorToken.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

QString InsetFieldStyle::sheet(bool dark) {
    // The places are filled by position: %3, the dim border, also colours an arrow whose step is
    // unavailable, and %5 is both the button fill and the hidden sides of the arrows. Reordering
    // the arguments recolours the rules without any error.
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    // Each arrow is the one coloured side of an empty box whose other sides
    // take the button's fill; Qt mitres the corners, which leaves a triangle.
    return QStringLiteral(
               "QLineEdit, QSpinBox { background: %1; color: %2; border: 1px solid %3; padding: 6px 8px; }"
               "QLineEdit:focus, QSpinBox:focus { border-color: %4; }"
               "QSpinBox::up-button, QSpinBox::down-button { subcontrol-origin: border; width: 20px;"
               " background: %5; border: 1px solid %3; }"
               "QSpinBox::up-button { subcontrol-position: top right; border-bottom: none; }"
               "QSpinBox::down-button { subcontrol-position: bottom right; border-top: none; }"
               "QSpinBox::up-arrow { width: 0; height: 0; border-style: solid; border-width: 0 4px 5px 4px;"
               " border-color: %5 %5 %6 %5; }"
               "QSpinBox::down-arrow { width: 0; height: 0; border-style: solid; border-width: 5px 4px 0 4px;"
               " border-color: %6 %5 %5 %5; }"
               "QSpinBox::up-arrow:off, QSpinBox::up-arrow:disabled { border-bottom-color: %3; }"
               "QSpinBox::down-arrow:off, QSpinBox::down-arrow:disabled { border-top-color: %3; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber), hex(ColorToken::bgPanelRaised), hex(ColorToken::textSecondary));
}

}  // namespace orvane
