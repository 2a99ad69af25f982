/*
 * Paints a book symbol as a small button and, when clicked, stores the page's title and address in
 * the shared request. With no visible text, it takes tool tip and accessible name from
 * WikiOpenButton's help sentence.
 */
#include "screens/wiki/WikiOpenIconButton.h"

#include <QPainter>

#include "screens/wiki/WikiOpenButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

WikiOpenIconButton::WikiOpenIconButton(Published<std::optional<WikiPageRequest>>& request, std::string title,
                                       std::string url, QWidget* parent)
    : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setToolTip(WikiOpenButton::helpText(title));
    setAccessibleName(WikiOpenButton::helpText(title));
    // Holds the request by reference, so the request has to outlive this button.
    connect(this, &QAbstractButton::clicked, this, [&request, title = std::move(title), url = std::move(url)] {
        request.set(WikiPageRequest{title, url});
    });
}

QSize WikiOpenIconButton::sizeHint() const { return {22, 22}; }

void WikiOpenIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Dimming while pressed is the only press feedback painted here.
    const double opacity = isDown() ? 0.6 : 1.0;
    SymbolGlyphs::paint(painter, QRectF(rect()), "book.pages",
                        OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this), opacity), 18);
}

}  // namespace orvane
