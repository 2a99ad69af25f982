/*
 * A badge whose title, tint and symbol are fixed by the state at construction, while its trailing
 * age is worked out again from the timestamp by a repeating timer.
 */
#include "ui/FreshnessBadge.h"

#include <QDateTime>
#include <QLocale>

#include "kit/BadgeStyle.h"
#include "kit/RelativeTime.h"
#include "ui/QtText.h"

namespace orvane {
FreshnessBadge::FreshnessBadge(FreshnessState state, Instant timestamp, QWidget* parent)
    : OrvaneBadge(toQString(freshnessBadgeStyle(state).title), freshnessBadgeStyle(state).tint,
                  toQString(freshnessBadgeStyle(state).symbol), parent),
      timestamp_(timestamp) {
    setAccessibleName(QString::fromStdString(freshnessBadgeAccessibleName(state)));
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timestamp.time_since_epoch()).count();
    // Gives local time, so the tooltip follows the user's clock and locale; unlike the age, it is
    // not refreshed.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    setToolTip(text() + tr(" as of ") + QLocale().toString(local, QLocale::ShortFormat));
    // Called once here because the ticker's first timeout comes only after 30 seconds.
    refreshAge();
    ticker_.setInterval(30'000);
    connect(&ticker_, &QTimer::timeout, this, &FreshnessBadge::refreshAge);
    ticker_.start();
}

void FreshnessBadge::refreshAge() {
    const QString age = QString::fromStdString(relativeTimeText(timestamp_, std::chrono::system_clock::now()));
    setTrailingText(age);
    setAccessibleDescription(age);
}

}  // namespace orvane
