#pragma once

#include "ui/PlainLabel.h"

namespace orvane {

// A symbol of the Material Icons table in amber, leading a suggestion card.
class TodaySuggestionSymbol : public PlainLabel {
    Q_OBJECT
public:
    explicit TodaySuggestionSymbol(std::string_view symbolName, QWidget* parent = nullptr);
};

}  // namespace orvane
