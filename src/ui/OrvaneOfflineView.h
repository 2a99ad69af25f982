#pragma once

#include <optional>

#include <QTimer>

#include "foundation/Instant.h"
#include "ui/OrvanePanel.h"

namespace orvane {

class PlainLabel;

// An outside service cannot be reached: the title and message, when the
// data was last good (kept current while shown), and a Retry button when
// the owner can try again (retryable; it connects retryRequested).
class OrvaneOfflineView : public OrvanePanel {
    Q_OBJECT
public:
    OrvaneOfflineView(const QString& title, const QString& message, std::optional<Instant> lastUpdated = std::nullopt,
                      bool retryable = false, QWidget* parent = nullptr);

    // A message that changes while shown (a countdown).
    void setMessage(const QString& message);

Q_SIGNALS:
    void retryRequested();

private:
    void refreshLastUpdated();

    std::optional<Instant> lastUpdated_;
    PlainLabel* messageLabel_ = nullptr;
    PlainLabel* lastUpdatedLabel_ = nullptr;
    QTimer ticker_;
};

}  // namespace orvane
