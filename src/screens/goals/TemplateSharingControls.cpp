/*
 * Lets the player pick a template file and hands its contents to the confirmation sheet.
 * pickImportFile checks the size, reads and decodes the file, and stops with an error beside the
 * button at the first failure. The sheet does the import itself and sends its completion text back
 * to setStatus.
 */
#include "screens/goals/TemplateSharingControls.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>

#include <exception>

#include "features/goals/TemplateImportSheetContent.h"
#include "features/goals/TemplateSharing.h"
#include "features/goals/TemplateSharingError.h"
#include "screens/goals/TemplateImportConfirmationSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

TemplateSharingControls::TemplateSharingControls(TemplateImportModel& model, std::string importKind,
                                                 ExportDialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(model), importKind_(std::move(importKind)), dialogs_(dialogs) {
    setObjectName(QStringLiteral("template-sharing-controls"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    button_ = new OrvaneButton(QStringLiteral("Import template\u2026"), OrvaneButtonRole::quiet, true, this);
    button_->setObjectName(QStringLiteral("template-import-button"));
    row->addWidget(button_, 0, Qt::AlignVCenter);
    status_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentMoss, this);
    status_->setObjectName(QStringLiteral("template-import-status"));
    status_->hide();
    row->addWidget(status_, 0, Qt::AlignVCenter);
    error_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentClay, this);
    error_->setObjectName(QStringLiteral("template-import-error"));
    error_->setWordWrap(true);
    error_->hide();
    row->addWidget(error_, 1, Qt::AlignVCenter);
    connect(button_, &QAbstractButton::clicked, this, [this] { pickImportFile(); });
}

// isHidden reflects an explicit hide, unlike isVisible, so the text is still reported while the
// page itself is not on screen.
QString TemplateSharingControls::statusText() const { return status_->isHidden() ? QString() : status_->text(); }

QString TemplateSharingControls::errorText() const { return error_->isHidden() ? QString() : error_->text(); }

void TemplateSharingControls::pickImportFile() {
    // The last error goes before the dialog opens, so cancelling leaves none on show; the status
    // of an earlier import stays.
    setError(QString());
    // importKind_ words the dialog but is not compared with the chosen file; the sheet imports by
    // the kind in the envelope.
    const auto path = dialogs_.chooseOpenPath(toQString(TemplateImportSheetContent::openMessage(importKind_)),
                                              QStringLiteral("JSON (*.json)"));
    if (!path) {
        return;
    }
    // Sized before it is read, so a huge file never reaches memory.
    const QFileInfo info(*path);
    if (info.exists() && info.size() > static_cast<qint64>(TemplateSharing::maximumFileSize)) {
        setError(toQString(TemplateSharingError::tooLarge().what()));
        return;
    }
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(file.errorString());
        return;
    }
    // Reading one byte past the limit lets a file that grew after the size check show up as too
    // long instead of being cut to a seemingly complete one. For a limit of 10, at most 11 bytes
    // would be read.
    const QByteArray bytes = file.read(static_cast<qint64>(TemplateSharing::maximumFileSize) + 1);
    // read returns an empty array both for an empty file and on failure, so error() is needed to
    // tell them apart.
    if (file.error() != QFileDevice::NoError) {
        setError(file.errorString());
        return;
    }
    OrvaneRSTemplateEnvelope envelope;
    try {
        envelope = TemplateSharing::decode(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception& error) {
        setError(toQString(error.what()));
        return;
    }
    delete sheet_;
    sheet_ = new TemplateImportConfirmationSheet(model_, std::move(envelope), window());
    // However it closes, the read template goes with it.
    connect(sheet_, &QDialog::finished, sheet_, &QObject::deleteLater);
    connect(sheet_, &TemplateImportConfirmationSheet::completed, this, &TemplateSharingControls::setStatus);
    sheet_->open();
}

// An empty text hides the label, so it takes no room in the row; setError works the same way.
void TemplateSharingControls::setStatus(const QString& text) {
    status_->setText(text);
    status_->setVisible(!text.isEmpty());
}

void TemplateSharingControls::setError(const QString& text) {
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

}  // namespace orvane
