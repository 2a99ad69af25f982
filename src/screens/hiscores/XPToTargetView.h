#pragma once

#include <QWidget>

#include <functional>

#include "features/hiscores/XPToTargetForm.h"
#include "foundation/Signal.h"

class QCheckBox;
class QLineEdit;
class QUrl;

namespace orvane {

class OrvaneSectionHeader;
class PlainLabel;
class SkillToolsModel;

// The XP-to-target tool: a skill, the current XP and a target level or XP
// in; the XP still needed and the skill's curated methods, ranked, out.
class XPToTargetView : public QWidget {
    Q_OBJECT
public:
    // Hands a "Wiki guide" address to the desktop; tests replace it.
    using AddressOpener = std::function<void(const QUrl&)>;

    explicit XPToTargetView(SkillToolsModel& model, QWidget* parent = nullptr);
    XPToTargetView(SkillToolsModel& model, AddressOpener opener, QWidget* parent = nullptr);

    const XPToTargetForm& form() const { return form_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeHeader(QWidget* parent);
    QWidget* makeInputsPanel(QWidget* parent);
    void prefill();
    void refreshSkills();
    void refreshTargetField();
    void refreshResults();
    void openGuide(const std::string& address);

    SkillToolsModel& model_;
    AddressOpener opener_;
    XPToTargetForm form_;
    QWidget* inputs_ = nullptr;
    QWidget* skillHost_ = nullptr;
    QLineEdit* currentField_ = nullptr;
    QCheckBox* useLevel_ = nullptr;
    QWidget* levelBox_ = nullptr;
    QWidget* targetXPBox_ = nullptr;
    QLineEdit* levelField_ = nullptr;
    QLineEdit* targetXPField_ = nullptr;
    PlainLabel* remaining_ = nullptr;
    QWidget* targetHeaderHost_ = nullptr;
    QWidget* results_ = nullptr;
    std::optional<std::string> shownSnapshotID_;
    std::vector<SignalConnection> connections_;
};

}  // namespace orvane
