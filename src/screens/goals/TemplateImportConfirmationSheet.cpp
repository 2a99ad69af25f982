/*
 * Previews a decoded template and stores it in the active profile on request. commit locks the
 * buttons and starts a detached coroutine, which builds a routine or goal from the envelope,
 * awaits the model's answer and reports back through finish. Success closes the sheet and emits
 * completed; failure shows a banner and unlocks the buttons for another try. importing_ links
 * these steps, and refresh derives the button states from it and the active profile.
 */
#include "screens/goals/TemplateImportConfirmationSheet.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <exception>
#include <functional>

#include "features/goals/TemplateImportModel.h"
#include "features/goals/TemplateImportSheetContent.h"
#include "features/goals/TemplateSharing.h"
#include "features/goals/TemplateSharingError.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// Builds and stores the record the envelope names; the sheet may be gone by
// the time the model answers.
Task<void> importTemplateAndReport(TemplateImportModel& model, OrvaneRSTemplateEnvelope envelope, std::string profileID,
                                   QPointer<QObject> sheet,
                                   std::function<void(const std::optional<std::string>&)> finished) {
    // The envelope, profile id and callback are taken by value, so they live in the coroutine
    // frame after commit returns. The model is a reference and has to outlive the import. A
    // failure left empty means success.
    std::optional<std::string> failure;
    if (envelope.kind == "routine") {
        // A kind without its matching payload fails here, before the model is asked to store
        // anything.
        if (!envelope.routine) {
            failure = TemplateSharingError::missingPayload().what();
        } else {
            auto add = model.addRoutine(TemplateSharing::makeRoutine(profileID, *envelope.routine, model.now()));
            failure = co_await add;
        }
    } else if (envelope.kind == "goal") {
        if (!envelope.goal) {
            failure = TemplateSharingError::missingPayload().what();
        } else {
            auto add = model.addGoal(TemplateSharing::makeGoal(profileID, *envelope.goal, model.now()));
            failure = co_await add;
        }
    } else {
        failure = TemplateSharingError::invalidFormat("Unknown template kind \"" + envelope.kind + "\".").what();
    }
    // The callback captures the raw sheet pointer, so the QPointer has to be tested after the
    // await and before the call. If the sheet is gone, the result is dropped.
    if (sheet) {
        finished(failure);
    }
}

}  // namespace

TemplateImportConfirmationSheet::TemplateImportConfirmationSheet(TemplateImportModel& model,
                                                                 OrvaneRSTemplateEnvelope envelope, QWidget* parent)
    : QDialog(parent), model_(model), envelope_(std::move(envelope)) {
    setObjectName(QStringLiteral("template-import-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(QStringLiteral("Import Template"));
    setFixedWidth(560);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->addWidget(
        new PlainLabel(QStringLiteral("Import Template"), TextStyle::screenTitle, ColorToken::textPrimary, this));
    auto* explanation = new PlainLabel(QStringLiteral("Preview what will be added to your active profile. Templates "
                                                      "never include RSNs or personal facts."),
                                       TextStyle::secondary, ColorToken::textSecondary, this);
    explanation->setWordWrap(true);
    column_->addWidget(explanation);

    // Kind, title and detail come from the file and are shown verbatim.
    const TemplateImportPreview preview = TemplateSharing::preview(envelope_);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->setObjectName(QStringLiteral("template-import-preview"));
    panel->contentLayout()->setSpacing(12);
    panel->contentLayout()->addWidget(
        new PlainLabel(toQString(preview.kind), TextStyle::caption, ColorToken::textSecondary, panel));
    auto* title = new PlainLabel(toQString(preview.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel);
    title->setObjectName(QStringLiteral("template-import-title"));
    title->setWordWrap(true);
    panel->contentLayout()->addWidget(title);
    auto* detail = new PlainLabel(toQString(preview.detail), TextStyle::secondary, ColorToken::textSecondary, panel);
    detail->setObjectName(QStringLiteral("template-import-detail"));
    panel->contentLayout()->addWidget(detail);
    // countLine may give nothing for the step count; the preview then has no such row.
    if (const auto count = TemplateImportSheetContent::countLine(preview.stepCount)) {
        auto* line = new PlainLabel(toQString(*count), TextStyle::caption, ColorToken::textSecondary, panel);
        line->setObjectName(QStringLiteral("template-import-count"));
        panel->contentLayout()->addWidget(line);
    }
    column_->addWidget(panel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("template-import-cancel"));
    add_ = new OrvaneButton(QStringLiteral("Add to profile"), OrvaneButtonRole::primary, false, this);
    add_->setObjectName(QStringLiteral("template-import-add"));
    buttons->addWidget(cancel_);
    buttons->addWidget(add_);
    column_->addLayout(buttons);

    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(add_, &QAbstractButton::clicked, this, [this] { commit(); });
    // The profile can change while the sheet is open, so the Add button follows it without a
    // reopen.
    profileConnection_ = model_.activeProfileChanged().connect([this] { refresh(); });
    refresh();
}

void TemplateImportConfirmationSheet::commit() {
    const auto profileID = model_.activeProfileID();
    // Since commit is public, a disabled button alone would not stop a second call; importing_
    // keeps the template from being stored twice.
    if (!profileID || importing_) {
        return;
    }
    // Set before the start because finish clears it: a missing payload leads to finish without any
    // await, and setting the flag afterwards could leave the buttons locked.
    importing_ = true;
    failure_.clear();
    delete banner_;
    banner_ = nullptr;
    refresh();
    // The profile id is fixed at this moment, so a profile switch during the import does not
    // redirect the record.
    startDetached(importTemplateAndReport(model_, envelope_, *profileID, QPointer<QObject>(this),
                                          [this](const std::optional<std::string>& failure) { finish(failure); }));
}

void TemplateImportConfirmationSheet::finish(const std::optional<std::string>& failure) {
    importing_ = false;
    if (!failure) {
        const QString status =
            toQString(TemplateImportSheetContent::importedStatus(TemplateSharing::preview(envelope_).title));
        // accept closes the sheet but does not destroy it at once: TemplateSharingControls answers
        // the finished signal with deleteLater, so completed can still be emitted from this
        // object.
        accept();
        Q_EMIT completed(status);
        return;
    }
    failure_ = toQString(*failure);
    banner_ = new OrvaneWarningBanner(QStringLiteral("Import failed"), failure_, false, this);
    banner_->setObjectName(QStringLiteral("template-import-failure"));
    // The button row is the last item, so count() - 1 inserts above it: title, explanation,
    // preview and buttons make 4 items, which gives index 3. commit deletes the banner before a
    // retry, so the count is 4 again.
    column_->insertWidget(column_->count() - 1, banner_);
    refresh();
}

void TemplateImportConfirmationSheet::refresh() {
    cancel_->setEnabled(!importing_);
    add_->setEnabled(!importing_ && model_.activeProfileID().has_value());
}

void TemplateImportConfirmationSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
