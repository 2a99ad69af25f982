#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/OrvaneTheme.h"

namespace orvane::testing {

// The names of the check boxes and radio buttons under `root` whose text is
// in another typeface than the kit's: a Qt control left with the system font
// stands out among the page's serif labels.
inline std::vector<std::string> controlsOutsideKitTypeface(const QWidget& root) {
    const auto family = OrvaneTheme::font(TextStyle::body).family();
    std::vector<std::string> outside;
    for (auto* control : root.findChildren<QAbstractButton*>()) {
        const bool isQtControl = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
        if (isQtControl && control->font().family() != family) {
            outside.push_back(
                (control->objectName().isEmpty() ? control->text() : control->objectName()).toStdString());
        }
    }
    return outside;
}

}  // namespace orvane::testing
