#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "records/hiscores/HiscoreSnapshot.h"

namespace orvane {

class FirstFittingContainer;
class PlainLabel;

// "Today" in the serif face beside the profile's one-line summary, or above
// it when the row does not fit the width.
class TodayHeader : public QWidget {
    Q_OBJECT
public:
    TodayHeader(const std::string& profileName, const std::optional<HiscoreSnapshot>& snapshot,
                QWidget* parent = nullptr);
    QString summaryText() const { return summary_; }
    FirstFittingContainer* arrangements() const { return fitting_; }
    QWidget* rowArrangement() const { return row_; }
    QWidget* stackedArrangement() const { return stacked_; }

private:
    QWidget* arrangement(bool row);

    QString summary_;
    FirstFittingContainer* fitting_ = nullptr;
    QWidget* row_ = nullptr;
    QWidget* stacked_ = nullptr;
};

}  // namespace orvane
