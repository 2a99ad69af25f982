#pragma once

#include <map>
#include <vector>

#include "events/ConnectEventCategory.h"
#include "foundation/Signal.h"
#include "ui/OrvanePanel.h"

class QCheckBox;

namespace orvane {

class CopyButton;
class MiddleElidedLabel;
class OrvaneButton;
class PlainLabel;
class SettingsPageModel;

// Where a player connects the Orvane Connect plug-in: its secret webhook
// address, a journal file imported by hand and the categories accepted from
// either road. Stores nothing; every change goes to the model.
class SettingsConnectPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsConnectPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    // Opens the file chooser; a chosen file is handed to the model's import.
    void chooseConnectFile();

private:
    QWidget* makeHeader();
    QWidget* makeAddressRow();
    QWidget* makeFileBridge();
    QWidget* makeCategoryGrid();
    QWidget* makeFooter();
    void refresh();

    SettingsPageModel& model_;
    PlainLabel* subtitle_ = nullptr;
    PlainLabel* postIssue_ = nullptr;
    QWidget* badgeSlot_ = nullptr;
    MiddleElidedLabel* address_ = nullptr;
    CopyButton* copy_ = nullptr;
    OrvaneButton* import_ = nullptr;
    PlainLabel* importStatus_ = nullptr;
    std::map<ConnectEventCategory, QCheckBox*> switches_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
