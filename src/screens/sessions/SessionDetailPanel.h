#pragma once

#include <QWidget>

#include <optional>
#include <string>

#include "records/sessions/PlayerSessionSummary.h"

class QLabel;
class QVBoxLayout;

namespace orvane {

class OrvaneDropdown;
class SessionsPageModel;

// The selected session: its date, length, money-method tag and kind, four
// totals and its timeline, all recomputed from the model's lists on refresh.
class SessionDetailPanel : public QWidget {
    Q_OBJECT
public:
    SessionDetailPanel(SessionsPageModel& model, PlayerSessionSummary summary, QWidget* parent = nullptr);

    // A new summary of the same or another session; another session's tag is loaded anew.
    void setSummary(PlayerSessionSummary summary);
    // Recomputes the length, totals and timeline (the model published a change).
    void refresh();

    const PlayerSessionSummary& summary() const { return summary_; }
    const std::optional<std::string>& methodSlug() const { return methodSlug_; }

private:
    void loadMethodTag();
    void showMethodTag();
    void chooseMethod(int index);
    void chooseKind(int index);
    void rebuildTimeline();

    SessionsPageModel& model_;
    PlayerSessionSummary summary_;
    std::optional<std::string> methodSlug_;
    QLabel* date_;
    QLabel* duration_;
    QWidget* methodHolder_;
    OrvaneDropdown* method_;
    OrvaneDropdown* kind_;
    QLabel* totals_[4];
    QWidget* timeline_;
    QVBoxLayout* timelineLayout_;
};

}  // namespace orvane
