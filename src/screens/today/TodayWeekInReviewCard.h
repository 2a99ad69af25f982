#pragma once

#include <optional>
#include <string>

#include "features/today/WeekInReviewSummary.h"
#include "ui/OrvanePanel.h"

class QAbstractButton;
class QHBoxLayout;

namespace orvane {

class ShareCardButton;

// The week so far on a raised panel: the heading with "Share" and close, then
// XP by skill and KC gained (opening the Account page), loot and deaths and
// personal bests (opening Sessions) and the active goal count. Sections
// without entries are left out; the skill section stays, disabled.
class TodayWeekInReviewCard : public OrvanePanel {
    Q_OBJECT
public:
    TodayWeekInReviewCard(WeekInReviewSummary summary, std::optional<std::string> rsn, QWidget* parent = nullptr);

    ShareCardButton* shareButton() const { return share_; }

Q_SIGNALS:
    void openProfileRequested();
    void openSessionsRequested();
    void dismissRequested();

private:
    QWidget* makeHeader(const std::optional<std::string>& rsn);
    QAbstractButton* makeSection(const QString& objectName, const QString& title, const QString& entries);
    // The title, a flexible space and the value, in one row.
    static void addValueRow(QHBoxLayout* row, QWidget* rowWidget, const QString& title, const QString& value);

    WeekInReviewSummary summary_;
    ShareCardButton* share_ = nullptr;
};

}  // namespace orvane
