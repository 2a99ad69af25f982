#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "records/facts/FactObservation.h"
#include "ui/OrvanePanel.h"

class QListView;

namespace orvane {

class DataReviewListModel;
class DataReviewRowDelegate;
class OrvaneEmptyState;
class OrvaneSectionHeader;
class SettingsPageModel;

// The active profile's quarantined observations, newest first, each with
// "Accept" and "Reject"; a row goes when the model republishes its list.
// The rows are one list view, so a republish during a long import creates
// no widgets.
class SettingsDataReviewPanel : public OrvanePanel {
    Q_OBJECT
public:
    // At most this many rows show at once; the list scrolls for the rest.
    static constexpr int visibleRows = 5;

    explicit SettingsDataReviewPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    QListView* list() const { return list_; }
    DataReviewListModel* rows() const { return rows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();

    SettingsPageModel& model_;
    OrvaneSectionHeader* header_ = nullptr;
    OrvaneEmptyState* empty_ = nullptr;
    QListView* list_ = nullptr;
    DataReviewListModel* rows_ = nullptr;
    DataReviewRowDelegate* delegate_ = nullptr;
    // The count the header shows.
    int headerCount_ = 0;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
