#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

class QLineEdit;

namespace orvane {

class ModelBoundCheckBox;
class PlainLabel;
class SettingsPageModel;

// "Assumed unlocks & teleports": the bundled catalogue by category with a
// filter, the owned count and one check box per entry. A box shows the
// model's value; a click asks the model to store the other one.
class SettingsAssumedUnlocksPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsAssumedUnlocksPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    QLineEdit* filterField() const { return filter_; }

private:
    struct Group {
        QWidget* heading;
        QWidget* divider;
    };

    void applyFilter();
    void refreshOwnership();

    SettingsPageModel& model_;
    QWidget* headerSlot_ = nullptr;
    QLineEdit* filter_ = nullptr;
    PlainLabel* noMatches_ = nullptr;
    // Every entry's row is made once; the filter only shows and hides them,
    // since a subset keeps the whole list's order.
    std::map<std::string, QWidget*> rows_;
    std::map<std::string, ModelBoundCheckBox*> boxes_;
    std::map<std::string, Group> groups_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
