#pragma once

#include <vector>

#include "foundation/Signal.h"
#include "kit/LocalizedFormatter.h"
#include "ui/OrvanePanel.h"

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace orvane {

class CopyButton;
class MiddleElidedLabel;
class OrvaneButton;
class PlainLabel;
class SettingsPageModel;
class SymbolTextLabel;

// Where a player connects Dink: the listener's switch and port, the
// screenshot switch, the secret webhook address with copy and regenerate,
// the setup steps, the live status, the first-event greeting and a
// troubleshooting list. Stores nothing; every change goes to the model.
class SettingsDinkPanel : public OrvanePanel {
    Q_OBJECT
public:
    explicit SettingsDinkPanel(SettingsPageModel& model, QWidget* parent = nullptr);

    // Reads the port field: a valid port is stored, anything else is
    // replaced by the stored port.
    void applyPortDraft();

private:
    QWidget* makeHeader();
    QWidget* makeControls();
    QWidget* makeWebhookSection();
    QWidget* makeOnboardingSteps();
    QWidget* makeStatusRow();
    QWidget* makeTroubleshooting();
    QWidget* makeCelebration();
    void refresh();
    void refreshAddress();
    void refreshLastWebhook();
    void refreshBanners();
    void refreshTroubleshooting();

    SettingsPageModel& model_;
    LocalizedFormatter dates_;
    SymbolTextLabel* status_ = nullptr;
    OrvaneButton* restart_ = nullptr;
    QCheckBox* listenerSwitch_ = nullptr;
    QCheckBox* mediaSwitch_ = nullptr;
    QLineEdit* portField_ = nullptr;
    OrvaneButton* apply_ = nullptr;
    QWidget* warningSlot_ = nullptr;
    QWidget* celebrationSlot_ = nullptr;
    MiddleElidedLabel* address_ = nullptr;
    PlainLabel* tokenKeptIn_ = nullptr;
    CopyButton* copy_ = nullptr;
    SymbolTextLabel* lastWebhook_ = nullptr;
    QToolButton* troubleshootingToggle_ = nullptr;
    QWidget* troubleshooting_ = nullptr;
    QWidget* troubleshootingRows_ = nullptr;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
