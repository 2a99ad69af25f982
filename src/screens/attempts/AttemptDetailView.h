#pragma once

#include "records/attempts/AttemptDetail.h"
#include "ui/OrvanePanel.h"

class QBoxLayout;

namespace orvane {

// The raised panel of one selected attempt: where its data came from, its
// duration and notes, splits, damage by source, supplies, the hits before a
// death and the hits taken under the wrong prayer. Blocks without rows are
// left out with their divider.
class AttemptDetailView : public OrvanePanel {
    Q_OBJECT
public:
    explicit AttemptDetailView(const AttemptDetail& detail, QWidget* parent = nullptr);

    const std::string& attemptID() const { return attemptID_; }

private:
    QWidget* heading(const QString& text);
    QWidget* valueRow(const QString& leading, const QString& trailing, bool fixedDigits);
    void addDivider(QBoxLayout& stack);

    std::string attemptID_;
};

}  // namespace orvane
