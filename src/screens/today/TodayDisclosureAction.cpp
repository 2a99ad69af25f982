/*
 * Sets up the compact base button once, from its arguments; what a click does is left to the
 * creator.
 */
#include "screens/today/TodayDisclosureAction.h"

#include "ui/OrvaneTheme.h"

namespace orvane {

TodayDisclosureAction::TodayDisclosureAction(const QString& title, const std::optional<QString>& systemImage,
                                             bool showsChevron, bool boxed, QWidget* parent)
    : OrvaneButton(title, boxed ? OrvaneButtonRole::secondary : OrvaneButtonRole::quiet, true, parent),
      showsChevron_(showsChevron) {
    // Set after the base constructor has run, so this font replaces one chosen there.
    setFont(OrvaneTheme::font(TextStyle::secondary));
    if (systemImage) {
        setLeadingSymbol(*systemImage);
    }
    if (showsChevron) {
        setTrailingSymbol(QStringLiteral("chevron.right"));
    }
}

}  // namespace orvane
