/*
 * Builds a button whose click stores the page's title and address in the shared request, shown
 * either as a book symbol or as a text label.
 */
#include "screens/wiki/WikiOpenButton.h"

#include "ui/QtText.h"

namespace orvane {

QString WikiOpenButton::helpText(const std::string& title) {
    return QStringLiteral("Open ") + toQString(title) + QStringLiteral(" in the in-app wiki viewer");
}

WikiOpenButton::WikiOpenButton(Published<std::optional<WikiPageRequest>>& request, std::string title, std::string url,
                               const QString& label, OrvaneButtonRole role, bool showsIcon, QWidget* parent)
    : OrvaneButton(showsIcon ? QString() : label, role, false, parent) {
    if (showsIcon) {
        setSymbol(QStringLiteral("book.pages"));
    }
    // Set after the symbol: an icon-only button would take its text as tool tip.
    setToolTip(helpText(title));
    setAccessibleName(showsIcon ? helpText(title) : label);
    // The request is captured by reference and must outlive the button; the title is moved only
    // after its last use above.
    connect(this, &QAbstractButton::clicked, this, [&request, title = std::move(title), url = std::move(url)] {
        request.set(WikiPageRequest{title, url});
    });
}

}  // namespace orvane
