#pragma once

#include <QWidget>

namespace orvane {

// The title line of a panel or section: an optional amber symbol, the title
// and an optional detail pushed to the right that wraps rather than truncates.
class OrvaneSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneSectionHeader(const QString& title, const QString& detail = {}, const QString& systemImage = {},
                                 QWidget* parent = nullptr);
};

}  // namespace orvane
