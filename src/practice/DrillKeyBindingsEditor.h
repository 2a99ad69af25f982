#pragma once

#include <string>
#include <string_view>

#include <QWidget>

#include "foundation/Signal.h"
#include "foundation/UserDefaults.h"
#include "ui/OrvanePanel.h"

class QCheckBox;
class QLineEdit;

namespace orvane {

// The card where the player picks the three overhead prayer keys of the
// drills and the Jad trainer and turns the cue sounds on or off. Every edit
// is written to the preferences at once, and a write made elsewhere shows
// here at once. It never interprets a key.
class DrillKeyBindingsEditor final : public OrvanePanel {
    Q_OBJECT
public:
    // The defaults must outlive the editor.
    explicit DrillKeyBindingsEditor(UserDefaults& defaults, QWidget* parent = nullptr);

    QLineEdit* magicField() const { return magic_; }
    QLineEdit* rangedField() const { return ranged_; }
    QLineEdit* offField() const { return off_; }
    QCheckBox* audioCuesToggle() const { return audioCues_; }

private:
    QWidget* keyField(const QString& title, std::string_view key, QLineEdit*& field);
    void edited(QLineEdit* field, std::string_view key, const QString& text);
    void showStored();
    void storedChanged(const std::string& key);

    UserDefaults& defaults_;
    QLineEdit* magic_ = nullptr;
    QLineEdit* ranged_ = nullptr;
    QLineEdit* off_ = nullptr;
    QCheckBox* audioCues_ = nullptr;
    SignalConnection defaultsChanged_;
};

}  // namespace orvane
