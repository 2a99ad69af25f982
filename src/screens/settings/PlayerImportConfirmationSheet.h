#pragma once

#include <QDialog>

#include <memory>
#include <utility>
#include <vector>

#include "features/settings/PlayerImportSheet.h"

class QVBoxLayout;

namespace orvane {

class OrvaneButton;
class OrvaneDropdown;
class SettingsPageModel;

// The window-modal sheet between reading a player record export and writing
// it: a card per profile entry with where it lands, "Cancel" and "Import".
// A failed import keeps it open with the choices and the error.
class PlayerImportConfirmationSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int kWidth = 620;
    static constexpr int kMaximumListHeight = 420;

    // `localProfiles` are the replacement targets, in the model's order.
    PlayerImportConfirmationSheet(SettingsPageModel& model, PlayerImportSheet::SharedEnvelope envelope,
                                  std::vector<PlayerProfile> localProfiles, QWidget* parent = nullptr);
    PlayerImportConfirmationSheet(SettingsPageModel& model, PlayerDataExportEnvelope envelope,
                                  std::vector<PlayerProfile> localProfiles, QWidget* parent = nullptr)
        : PlayerImportConfirmationSheet(model,
                                        std::make_shared<const PlayerDataExportEnvelope>(std::move(envelope)),
                                        std::move(localProfiles), parent) {}
    // Lets go of the decoded file off the window's thread.
    ~PlayerImportConfirmationSheet() override;

    OrvaneButton* importButton() const { return import_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    const std::vector<OrvaneDropdown*>& modePickers() const { return pickers_; }
    bool isImporting() const { return importing_; }
    // The last failure's text, empty when none.
    QString failureText() const { return failure_; }

    void commit();

Q_SIGNALS:
    // Once, after the import was written; the text is the model's status.
    void completed(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* card(std::size_t entry, const PlayerImportSheet::Card& content, QWidget* parent);
    void finish(const std::optional<std::string>& status, const std::optional<std::string>& failure);
    void refresh();

    SettingsPageModel& model_;
    PlayerImportSheet sheet_;
    QVBoxLayout* column_ = nullptr;
    std::vector<OrvaneDropdown*> pickers_;
    OrvaneButton* import_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    QWidget* banner_ = nullptr;
    QString failure_;
    bool importing_ = false;
};

}  // namespace orvane
