#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

#include "records/prices/WatchlistAlertDirection.h"

class QLineEdit;

namespace orvane {

class OrvaneDropdown;

// The "Alert" dropdown (Off, Above, Below) and the "GP threshold" field of
// one watched item. A pick is reported at once; the threshold only when the
// edit is committed (Return or leaving the field) and its value changed, so
// typing a long number never stores each of its prefixes.
class WatchlistAlertControls : public QWidget {
    Q_OBJECT
public:
    WatchlistAlertControls(int fieldWidth, QWidget* parent = nullptr);

    // Shows the stored alert; a field being edited keeps its text.
    void setCurrent(std::optional<WatchlistAlertDirection> direction, std::optional<std::int64_t> threshold);

    OrvaneDropdown* directionDropdown() const { return dropdown_; }
    QLineEdit* thresholdField() const { return field_; }

Q_SIGNALS:
    void directionPicked(std::optional<WatchlistAlertDirection> direction);
    void thresholdCommitted(std::optional<std::int64_t> threshold);

private:
    void commitThreshold();

    OrvaneDropdown* dropdown_ = nullptr;
    QLineEdit* field_ = nullptr;
    std::optional<WatchlistAlertDirection> direction_;
    std::optional<std::int64_t> threshold_;
};

}  // namespace orvane
