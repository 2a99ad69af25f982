#pragma once

#include "kit/TodaySoftIconKind.h"
#include "ui/ContentObjectIcon.h"

namespace orvane {

// A faceted icon of the application's vocabulary with its soft shadow; the
// placeholder with the kind's fallback symbol when the artwork is missing.
class TodaySoftFacetedIcon : public ContentObjectIcon {
    Q_OBJECT
public:
    TodaySoftFacetedIcon(TodaySoftIconKind kind, double size, QWidget* parent = nullptr);

    TodaySoftIconKind kind() const { return kind_; }

private:
    TodaySoftIconKind kind_;
};

}  // namespace orvane
