#pragma once

#include <QString>

namespace orvane {

// The style sheet of the sheets' text and number fields: an inset fill with a
// dim one-point frame, amber while focused. A styled spin box loses the
// platform's arrows, so its step buttons draw their own.
class InsetFieldStyle {
public:
    static QString sheet(bool dark);
};

}  // namespace orvane
