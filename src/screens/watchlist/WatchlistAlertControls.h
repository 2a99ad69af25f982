#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

#include "records/prices/WatchlistAlertDirection.h"

class QLabel;
class QLineEdit;

namespace orvane {

class OrvaneDropdown;

// The "Alert" dropdown (Off, Above, Below) and the "GP threshold" field of
// one watched item. A pick is reported at once, and so is every edit of the
// field that reads as a new amount (or empties it); text that does not read
// as coins stores nothing and says so under the row until it is mended.
class WatchlistAlertControls : public QWidget {
    Q_OBJECT
public:
    WatchlistAlertControls(int fieldWidth, QWidget* parent = nullptr);

    // Shows the stored alert; a field being edited keeps its text.
    void setCurrent(std::optional<WatchlistAlertDirection> direction, std::optional<std::int64_t> threshold);

    OrvaneDropdown* directionDropdown() const { return dropdown_; }
    QLineEdit* thresholdField() const { return field_; }
    // The refusal under the row; hidden while the text reads.
    QLabel* refusalLabel() const { return refusal_; }

Q_SIGNALS:
    void directionPicked(std::optional<WatchlistAlertDirection> direction);
    void thresholdCommitted(std::optional<std::int64_t> threshold);

private:
    void thresholdEdited();
    void finishThreshold();

    OrvaneDropdown* dropdown_ = nullptr;
    QLineEdit* field_ = nullptr;
    QLabel* refusal_ = nullptr;
    std::optional<WatchlistAlertDirection> direction_;
    std::optional<std::int64_t> threshold_;
};

}  // namespace orvane
