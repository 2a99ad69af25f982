/*
 * Gives settings dialogs a common frame: fixed width, window modality, painted background and
 * styled text fields. Subclasses create their inputs through field(), and changeEvent() restyles
 * them when the palette changes.
 */
#include "screens/settings/SettingsSheet.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>

#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

QString settingsSheetFieldStyle(bool dark) {
    // Colours are written into the style sheet as fixed names, so the text is valid for one scheme
    // and must be built again when that changes.
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; padding: 6px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

}  // namespace

SettingsSheet::SettingsSheet(int width, QWidget* parent) : QDialog(parent) {
    setWindowModality(Qt::WindowModal);
    // Without a parent to follow, the sheet is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setFixedWidth(width);
}

QLineEdit* SettingsSheet::field(const QString& text, const QString& placeholder) {
    auto* made = new QLineEdit(text, this);
    made->setPlaceholderText(placeholder);
    made->setAccessibleName(placeholder);
    made->setStyleSheet(settingsSheetFieldStyle(OrvaneTheme::isDark(this)));
    return made;
}

void SettingsSheet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        const QString style = settingsSheetFieldStyle(OrvaneTheme::isDark(this));
        // The search is recursive, so line edits inside nested containers are restyled too.
        for (auto* edit : findChildren<QLineEdit*>()) {
            edit->setStyleSheet(style);
        }
    }
}

void SettingsSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
