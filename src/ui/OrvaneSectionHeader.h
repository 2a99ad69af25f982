#pragma once

#include <QWidget>

class QLabel;

namespace orvane {

// The title line of a panel or section: an optional amber symbol, the title
// and an optional detail pushed to the right that wraps rather than truncates.
class OrvaneSectionHeader : public QWidget {
    Q_OBJECT
public:
    explicit OrvaneSectionHeader(const QString& title, const QString& detail = {}, const QString& systemImage = {},
                                 QWidget* parent = nullptr);

    // Shows another detail in place (an empty one hides it).
    void setDetail(const QString& detail);

private:
    QString title_;
    QLabel* detail_ = nullptr;
};

}  // namespace orvane
