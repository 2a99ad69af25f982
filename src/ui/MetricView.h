#pragma once

#include <QWidget>

#include <optional>

namespace orvane {

// One labelled figure: an optional amber symbol and a caption, the large
// monospaced value (wrapping when too wide) and an optional detail line.
class MetricView : public QWidget {
    Q_OBJECT
public:
    MetricView(const QString& label, const QString& value, const std::optional<QString>& detail = std::nullopt,
               const std::optional<QString>& systemImage = std::nullopt, QWidget* parent = nullptr);
};

}  // namespace orvane
