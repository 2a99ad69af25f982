#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "foundation/Signal.h"
#include "records/goals/OrvaneRSTemplateEnvelope.h"

class QVBoxLayout;

namespace orvane {

class OrvaneButton;
class TemplateImportModel;

// The window-modal sheet that previews a read template and adds it to the
// active profile. A refused write keeps it open with the model's reason.
class TemplateImportConfirmationSheet : public QDialog {
    Q_OBJECT
public:
    TemplateImportConfirmationSheet(TemplateImportModel& model, OrvaneRSTemplateEnvelope envelope,
                                    QWidget* parent = nullptr);

    OrvaneButton* addButton() const { return add_; }
    OrvaneButton* cancelButton() const { return cancel_; }
    bool isImporting() const { return importing_; }
    // Why the last import failed, empty when none.
    QString failureText() const { return failure_; }

    void commit();

Q_SIGNALS:
    // Once, after the record was stored; the text is the control's status.
    void completed(const QString& status);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void finish(const std::optional<std::string>& failure);
    void refresh();

    TemplateImportModel& model_;
    OrvaneRSTemplateEnvelope envelope_;
    QVBoxLayout* column_ = nullptr;
    OrvaneButton* add_ = nullptr;
    OrvaneButton* cancel_ = nullptr;
    QWidget* banner_ = nullptr;
    QString failure_;
    bool importing_ = false;
    SignalConnection profileConnection_;
};

}  // namespace orvane
