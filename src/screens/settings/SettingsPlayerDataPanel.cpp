/*
 * Shows the last backup, starts the import and export of player data, and reports on both in one
 * status line. One transfer runs at a time: transfer_ holds its progress text and also marks the
 * panel as busy. Export is left to PlayerDataExportFlow; import reads the file in the background
 * and puts the envelope into the shared page state. Messages go through state_.exportMessage,
 * whose observer redraws the status line. File dialogs and the folder reveal can be replaced from
 * outside.
 */
#include "screens/settings/SettingsPlayerDataPanel.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <filesystem>
#include <system_error>
#include <variant>

#include "features/settings/PlayerDataImportFile.h"
#include "features/settings/SettingsPageModel.h"
#include "foundation/AppLog.h"
#include "kit/ByteCountFormat.h"
#include "screens/palette/PlayerDataExportFlow.h"
#include "screens/settings/DesktopBackupFolderRevealer.h"
#include "screens/settings/PlayerDataPageState.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/PlainMessageBox.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

namespace {

const QString playerDataJsonFilter = QStringLiteral("JSON (*.json)");

// The application's dialogs; the open dialog has a name of its own.
class SettingsPlayerDataDialogs final : public QtExportDialogs {
public:
    explicit SettingsPlayerDataDialogs(QWidget* parent) : QtExportDialogs(parent), parentWidget_(parent) {}

    // Cancelling and an empty selection both give no path. The folder is remembered only for a
    // file that was really chosen.
    std::optional<QString> chooseOpenPath(const QString& message, const QString& fileTypeFilter) override {
        QFileDialog dialog(parentWidget_, message, startFolder(), fileTypeFilter);
        dialog.setObjectName(QStringLiteral("player-data-import-dialog"));
        prepare(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        rememberFolderOf(dialog.selectedFiles().constFirst());
        return dialog.selectedFiles().constFirst();
    }

private:
    QWidget* parentWidget_;
};

// Passes the choices through and turns an error box into the status line.
class StatusLineExportDialogs final : public ExportDialogs {
public:
    // Holds references only, so the inner dialogs and the page state must outlive it.
    StatusLineExportDialogs(ExportDialogs& inner, PlayerDataPageState& state) : inner_(inner), state_(state) {}

    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) override {
        return inner_.chooseSavePath(proposedFileName, fileTypeFilter);
    }
    // The first text is dropped, as the line has room for one message: a detail of "Disk full"
    // reads "Export failed: Disk full".
    void showError(const QString&, const QString& detail) override {
        state_.exportMessage.set("Export failed: " + detail.toStdString());
    }

private:
    ExportDialogs& inner_;
    PlayerDataPageState& state_;
};

// The caller makes the caption, so it can keep a pointer to it, and this function moves it under
// the new column.
QWidget* playerDataTexts(const QString& title, PlainLabel* caption, QWidget* parent) {
    auto* texts = column(2, parent);
    boxOf(texts)->addWidget(label(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, texts));
    caption->setParent(texts);
    boxOf(texts)->addWidget(caption);
    return texts;
}

}  // namespace

SettingsPlayerDataPanel::SettingsPlayerDataPanel(SettingsPageModel& model, PlayerDataPageState& state, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model), state_(state) {
    setObjectName(QStringLiteral("settings-player-data"));
    // Null selects the panel's own dialogs and revealer, so both pointers are set before a button
    // can be clicked.
    setDialogs(nullptr);
    setRevealer(nullptr);
    auto* layout = contentLayout();
    layout->setSpacing(12);
    layout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Player data"), QStringLiteral("Local JSON + backups"), {}, this));

    auto* backup = row(8, this);
    backupLine_ = new PlainLabel({}, TextStyle::caption, ColorToken::textSecondary, backup);
    backupLine_->setObjectName(QStringLiteral("player-data-backup"));
    backupLine_->setWordWrap(true);
    boxOf(backup)->addWidget(playerDataTexts(QStringLiteral("Automatic backup"), backupLine_, backup), 1);
    auto* reveal = new OrvaneButton(QStringLiteral("Reveal Backups"), OrvaneButtonRole::secondary, true, backup);
    reveal->setObjectName(QStringLiteral("player-data-reveal"));
    connect(reveal, &QAbstractButton::clicked, this, &SettingsPlayerDataPanel::revealBackups);
    boxOf(backup)->addWidget(reveal, 0, Qt::AlignVCenter);
    layout->addWidget(backup);

    layout->addWidget(new TodayDivider(this));

    auto* transfer = foldingRow(8, this);
    auto* includes =
        note(QStringLiteral("Includes every profile, snapshot, fact, goal, routine, timer and setting."), transfer);
    transfer->addWidget(playerDataTexts(QStringLiteral("Portable export"), includes, transfer), 1);
    auto* buttons = foldingRow(8, transfer);
    auto* import =
        new OrvaneButton(QStringLiteral("Import Player Data\u2026"), OrvaneButtonRole::secondary, true, buttons);
    import->setObjectName(QStringLiteral("player-data-import"));
    connect(import, &QAbstractButton::clicked, this, &SettingsPlayerDataPanel::pickImportFile);
    buttons->addWidget(import, 0, Qt::AlignVCenter);
    auto* exportButton =
        new OrvaneButton(QStringLiteral("Export Player Data\u2026"), OrvaneButtonRole::primary, true, buttons);
    exportButton->setObjectName(QStringLiteral("player-data-export"));
    connect(exportButton, &QAbstractButton::clicked, this, &SettingsPlayerDataPanel::exportPlayerData);
    buttons->addWidget(exportButton, 0, Qt::AlignVCenter);
    transfer->addWidget(buttons, 0, Qt::AlignVCenter);
    layout->addWidget(transfer);

    // Error texts may quote file names and system messages: plain text.
    status_ = note({}, this);
    status_->setObjectName(QStringLiteral("player-data-status"));
    layout->addWidget(status_);

    // Delays the progress line so that quick transfers do not flicker: one of 100 ms never shows
    // it, one of 400 ms shows it from about 150 ms on.
    progressTimer_.setSingleShot(true);
    progressTimer_.setInterval(std::chrono::milliseconds(150));
    connect(&progressTimer_, &QTimer::timeout, this, [this] {
        showsProgress_ = transfer_.has_value();
        refreshStatus();
    });

    connections_.push_back(model_.lastBackupDate().observe([this](const auto&) { refreshBackup(); }));
    connections_.push_back(state_.exportMessage.observe([this](const auto&) { refreshStatus(); }));
    refreshBackup();
    refreshStatus();
}

SettingsPlayerDataPanel::~SettingsPlayerDataPanel() = default;

// A given object is borrowed and must live as long as it is in use here. Null falls back to the
// panel's own, made at the first need and then kept.
void SettingsPlayerDataPanel::setDialogs(ExportDialogs* dialogs) {
    if (dialogs != nullptr) {
        dialogs_ = dialogs;
        return;
    }
    if (!ownDialogs_) {
        ownDialogs_ = std::make_unique<SettingsPlayerDataDialogs>(this);
    }
    dialogs_ = ownDialogs_.get();
}

// Follows the same rule as setDialogs(): borrowed when given, otherwise the panel's own.
void SettingsPlayerDataPanel::setRevealer(BackupFolderRevealer* revealer) {
    if (revealer != nullptr) {
        revealer_ = revealer;
        return;
    }
    if (!ownRevealer_) {
        ownRevealer_ = std::make_unique<DesktopBackupFolderRevealer>();
    }
    revealer_ = ownRevealer_.get();
}

void SettingsPlayerDataPanel::refreshBackup() {
    const auto& last = model_.lastBackupDate().get();
    backupLine_->setText(last ? QStringLiteral("Last backup ") + toQString(dates_.abbreviatedDateShortTime(*last))
                              : QStringLiteral("The first backup is created before the next database launch."));
}

// A progress line that is due takes precedence over the last message; with neither, the line is
// hidden.
void SettingsPlayerDataPanel::refreshStatus() {
    if (showsProgress_ && transfer_) {
        status_->setText(*transfer_);
        status_->setVisible(true);
        return;
    }
    const auto& message = state_.exportMessage.get();
    status_->setText(message ? toQString(*message) : QString());
    status_->setVisible(message.has_value());
}

// Does not redraw, so an earlier message stays in view until the timer fires or the transfer ends.
void SettingsPlayerDataPanel::beginTransfer(QString progressLine) {
    transfer_ = std::move(progressLine);
    showsProgress_ = false;
    progressTimer_.start();
}

// The transfer is cleared before the redraw, which would otherwise show the progress text again.
// The timer is stopped so that it cannot fire for a transfer already over.
void SettingsPlayerDataPanel::endTransfer() {
    transfer_.reset();
    showsProgress_ = false;
    progressTimer_.stop();
    refreshStatus();
}

// A click during a running export or import is ignored.
void SettingsPlayerDataPanel::exportPlayerData() {
    if (transfer_) {
        return;
    }
    beginTransfer(QStringLiteral("Exporting player data\u2026"));
    // Kept in a member because the flow goes on using it after this function returns. It is bound
    // to the dialogs current now, so a later setDialogs() does not affect this export.
    runDialogs_ = std::make_unique<StatusLineExportDialogs>(*dialogs_, state_);
    PlayerDataExportFlow::start(
        model_.exportEncoder(), model_.now(), *runDialogs_,
        [this](std::function<void()> work, std::function<void()> done) {
            model_.runInBackground(std::move(work), std::move(done));
        },
        this,
        [this](PlayerDataExportFlow::Outcome outcome, std::size_t written) {
            // Only a written file gets a message here; a reported error has already reached the
            // status line through runDialogs_.
            if (outcome == PlayerDataExportFlow::Outcome::written) {
                state_.exportMessage.set("Exported " + formatByteCount(static_cast<std::int64_t>(written)) + ".");
            }
            // Needed for every outcome: while transfer_ is set, both buttons do nothing. It also
            // brings the message into view if the progress line was still covering it.
            endTransfer();
        });
}

void SettingsPlayerDataPanel::pickImportFile() {
    if (transfer_) {
        return;
    }
    // The panel is not yet marked busy here, so a cancelled dialog can simply return without
    // endTransfer().
    const auto path = dialogs_->chooseOpenPath(QString(), playerDataJsonFilter);
    if (!path || path->isEmpty()) {
        return;
    }
    beginTransfer(QStringLiteral("Reading the player record\u2026"));
    // Both callbacks share this result: the background work fills it and the completion reads it.
    // It holds either the envelope or the text of an error.
    auto read = std::make_shared<std::variant<PlayerDataExportEnvelope, std::string>>();
    // The panel may be gone before the file is read. The work therefore touches only the shared
    // result and its own copy of the path, and the completion checks this pointer first.
    QPointer<SettingsPlayerDataPanel> alive(this);
    model_.runInBackground(
        [read, file = std::filesystem::path(path->toStdString())] { *read = PlayerDataImportFile::read(file); },
        [alive, read] {
            if (!alive) {
                return;
            }
            if (auto* envelope = std::get_if<PlayerDataExportEnvelope>(read.get())) {
                // The page observes this value and opens the confirmation sheet; nothing is
                // imported here.
                alive->state_.importEnvelope.set(
                    std::make_shared<const PlayerDataExportEnvelope>(std::move(*envelope)));
            } else {
                alive->state_.exportMessage.set(std::get<std::string>(std::move(*read)));
            }
            alive->endTransfer();
        });
}

// Tries three ways in turn: show the folder in the file manager, open it as a folder, and at last
// a box that tells the user the path. Without a backup directory it does nothing.
void SettingsPlayerDataPanel::revealBackups() {
    const auto folder = model_.backupDirectory();
    if (!folder) {
        return;
    }
    std::error_code error;
    // The error_code form does not throw, and a folder that already exists is no error.
    std::filesystem::create_directories(*folder, error);
    if (error) {
        // The file manager is asked all the same; it says itself what it cannot show.
        AppLog::warning("Settings", "Could not create the backup folder: " + error.message());
    }
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(folder->string()));
    QPointer<SettingsPlayerDataPanel> alive(this);
    // The answers may come after the panel has gone, so each callback checks alive before it
    // touches a member.
    revealer_->showInFileManager(url, [alive, url](bool answered) {
        if (!alive || answered) {
            return;
        }
        alive->revealer_->openFolder(url, [alive, url](bool opened) {
            if (alive && !opened) {
                alive->reportUnrevealedFolder(url.toLocalFile());
            }
        });
    });
}

// The last resort of revealBackups(). The box does not block, belongs to the panel and deletes
// itself on closing.
void SettingsPlayerDataPanel::reportUnrevealedFolder(const QString& path) {
    AppLog::warning("Settings", "No file manager could show the backup folder");
    auto* box = new QMessageBox(this);
    box->setObjectName(QStringLiteral("backup-folder-unrevealed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(box, OrvaneTheme::isDark(this));
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("Backups folder"));
    PlainMessageBox::setTexts(*box, QStringLiteral("No file manager could open the backups folder."),
                              QStringLiteral("Open it yourself; its path is:\n") + path);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* copy = box->addButton(QStringLiteral("Copy Path"), QMessageBox::ActionRole);
    copy->setObjectName(QStringLiteral("backup-folder-copy-path"));
    // The path is captured by value, since the click comes after this function has returned and
    // its reference argument may be gone.
    connect(copy, &QAbstractButton::clicked, box, [path] { QGuiApplication::clipboard()->setText(path); });
    box->addButton(QMessageBox::Ok);
    box->open();
}

}  // namespace orvane
