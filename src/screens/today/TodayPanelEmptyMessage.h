#pragma once

#include <QWidget>

#include "features/today/TodayPanelEmptyText.h"

namespace orvane {

// A panel's empty state: a large faceted icon beside a title and a message.
class TodayPanelEmptyMessage : public QWidget {
    Q_OBJECT
public:
    explicit TodayPanelEmptyMessage(const TodayPanelEmptyText& text, QWidget* parent = nullptr);
};

}  // namespace orvane
