#include "screens/settings/CopyButton.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace orvane {

CopyButton::CopyButton(QWidget* parent)
    : OrvaneButton(QStringLiteral("Copied"), OrvaneButtonRole::primary, true, parent) {
    // As wide as its longer label, so the row does not shift on a copy.
    setMinimumWidth(sizeHint().width());
    setText(QStringLiteral("Copy"));
}

void CopyButton::copy(const QString& text) {
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    setText(QStringLiteral("Copied"));
    QTimer::singleShot(kConfirmationMilliseconds, Qt::PreciseTimer, this, [this] { setText(QStringLiteral("Copy")); });
}

}  // namespace orvane
