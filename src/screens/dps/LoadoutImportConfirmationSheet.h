#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "features/dps/LoadoutImportSheetContent.h"
#include "features/dps/OrvaneRSLoadoutEnvelope.h"
#include "foundation/Task.h"

class QVBoxLayout;

namespace orvane {

class OrvaneButton;

// The window-modal sheet that previews a picked loadout file and adds it to
// the active profile. A failed import keeps it open with the returned text.
class LoadoutImportConfirmationSheet : public QDialog {
    Q_OBJECT
public:
    // Nothing on success, else the message for the banner.
    using ImportAction = std::function<Task<std::optional<std::string>>(OrvaneRSLoadoutEnvelope)>;

    LoadoutImportConfirmationSheet(OrvaneRSLoadoutEnvelope envelope, std::optional<std::string> profileID,
                                   ImportAction onImport, QWidget* parent = nullptr);

    OrvaneButton* addButton() const { return add_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    // The banner's message, empty when none is shown.
    QString errorMessage() const;

    void commit();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(std::optional<std::string> failure);
    void refresh();

    OrvaneRSLoadoutEnvelope envelope_;
    ImportAction onImport_;
    LoadoutImportSheetContent content_;
    QVBoxLayout* column_ = nullptr;
    OrvaneButton* add_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    QWidget* banner_ = nullptr;
};

}  // namespace orvane
