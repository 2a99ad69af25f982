/*
 * Turns a record's source address into a button that hands the parsed URL to an opener, by default
 * the desktop's URL handler.
 */
#include "screens/teaching/TeachingLinkOpener.h"

#include <QDesktopServices>

#include "features/teaching/ExternalLink.h"
#include "ui/OrvaneButton.h"
#include "ui/QtText.h"

namespace orvane {

TeachingLinkOpener systemTeachingLinkOpener() {
    return [](const QUrl& address) { QDesktopServices::openUrl(address); };
}

QWidget* makeTeachingSourceLink(const QString& label, std::string_view address, const TeachingLinkOpener& opener,
                                QWidget* parent) {
    const auto web = ExternalLink::webAddress(address);
    if (!web) {
        return nullptr;
    }
    // Strict parsing rejects malformed addresses instead of correcting them, so the caller must
    // expect null here too.
    const QUrl url(toQString(*web), QUrl::StrictMode);
    if (!url.isValid()) {
        return nullptr;
    }
    auto* button = new OrvaneButton(label, OrvaneButtonRole::quiet, true, parent);
    button->setLeadingSymbol(QStringLiteral("arrow.up.right.square"));
    button->setToolTip(url.toString());
    button->setAccessibleName(label.isEmpty() ? QStringLiteral("Open source") : label);
    // The opener and URL are copied, so the button does not depend on the caller's arguments.
    QObject::connect(button, &QAbstractButton::clicked, button, [opener, url] { opener(url); });
    return button;
}

}  // namespace orvane
