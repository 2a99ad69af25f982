#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

class QLineEdit;

namespace orvane {

class AssumedUnlocksListModel;
class AssumedUnlocksListView;
class PlainLabel;
class SettingsPageModel;

// "Assumed unlocks & teleports": the bundled catalogue by category with a
// filter, the owned count and a check box per entry, all in one list view
// over a model that the filter narrows. A box shows the model's value; a
// click or Space asks the model to store the other one.
class SettingsAssumedUnlocksPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsAssumedUnlocksPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    QLineEdit* filterField() const { return filter_; }
    AssumedUnlocksListModel* rows() const { return rows_; }
    AssumedUnlocksListView* list() const { return list_; }

private:
    void applyFilter();
    void refreshOwnership();

    SettingsPageModel& model_;
    QWidget* headerSlot_ = nullptr;
    QLineEdit* filter_ = nullptr;
    PlainLabel* noMatches_ = nullptr;
    AssumedUnlocksListModel* rows_ = nullptr;
    AssumedUnlocksListView* list_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
