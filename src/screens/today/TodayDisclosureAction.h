#pragma once

#include <optional>

#include "ui/OrvaneButton.h"

namespace orvane {

// The small link-like button of Today panel footers: a quiet compact button,
// or a secondary one when boxed, with an optional leading symbol and
// trailing chevron.
class TodayDisclosureAction : public OrvaneButton {
    Q_OBJECT
public:
    TodayDisclosureAction(const QString& title, const std::optional<QString>& systemImage, bool showsChevron,
                          bool boxed, QWidget* parent = nullptr);

    bool showsChevron() const { return showsChevron_; }

private:
    bool showsChevron_;
};

}  // namespace orvane
