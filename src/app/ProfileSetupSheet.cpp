/*
 * Collects a name, an RSN and an account type into form_, then hands them to the shell model, or
 * restores an exported record instead. Both ways are asynchronous, and the sheet may be destroyed
 * while they run, so their callbacks check a QPointer before touching it. form_ decides whether
 * creation is allowed and what failure to show; refresh copies that to the widgets and has to
 * follow changes to it. Success does not close the sheet from here: it stays until the window
 * calls dismissAfterSetup.
 */
#include "app/ProfileSetupSheet.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <variant>

#include "features/settings/PlayerDataImportFile.h"
#include "features/settings/SettingsPageModel.h"
#include "features/shell/ShellModel.h"
#include "screens/settings/PlayerImportConfirmationSheet.h"
#include "ui/OrvaneBrandMark.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtExportDialogs.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

// The order is the dropdown's order: the labels are built from this array, and a selected index is
// looked up in it again. Index 1, for example, is ironman.
constexpr std::array accountTypes{
    AccountType::main,         AccountType::ironman, AccountType::hardcoreIronman, AccountType::ultimateIronman,
    AccountType::groupIronman, AccountType::other};

QStringList accountTypeLabels() {
    QStringList labels;
    for (const AccountType type : accountTypes) {
        labels << toQString(ProfileSetupForm::accountTypeLabel(type));
    }
    return labels;
}

// Runs one creation; the sheet may be gone by the time the model answers.
Task<void> createAndReport(ShellModel& model, ProfileCreationRequest request, QPointer<QObject> sheet,
                           std::function<void()> finished) {
    // The request is held by value in the coroutine, so it outlives the caller's copy. The model
    // is held by reference and must outlive the call. finished captures the bare sheet pointer,
    // which is why it runs only while the QPointer is still set.
    co_await model.createProfile(std::move(request.name), std::move(request.rsn), request.accountType);
    if (sheet) {
        finished();
    }
}

// A field with its title above it, so a filled field still says what it holds.
QVBoxLayout* labelled(const QString& title, QWidget* field) {
    // The stack and its title label start without a parent; adding the stack to the sheet's column
    // gives them one.
    auto* stack = new QVBoxLayout;
    stack->setSpacing(6);
    stack->addWidget(new PlainLabel(title, TextStyle::caption, ColorToken::textSecondary));
    stack->addWidget(field);
    return stack;
}

// The colours are written into the text as fixed values, so a style sheet made for one scheme does
// not follow a switch. changeEvent builds it again for that reason.
QString fieldStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; padding: 6px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

}  // namespace

ProfileSetupSheet::ProfileSetupSheet(ShellModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("profile-setup-sheet"));
    setWindowTitle(tr("Welcome to Orvane RS"));
    setWindowModality(Qt::WindowModal);
    // Shown inside the main window (over its dimmed content), never as a desktop
    // window with buttons that could not close it. It takes the window's scheme.
    setWindowFlags(Qt::Widget);
    setFixedWidth(520);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* brand = new OrvaneBrandMark(70, this);
    column->addWidget(brand, 0, Qt::AlignLeft);
    column->addWidget(
        new PlainLabel(tr("Welcome to Orvane RS"), TextStyle::screenTitle, ColorToken::textPrimary, this));
    auto* intro = new PlainLabel(tr("Create a local profile. An RSN is optional; public Hiscores need no Jagex login."),
                                 TextStyle::secondary, ColorToken::textSecondary, this);
    intro->setWordWrap(true);
    column->addWidget(intro);

    name_ = new QLineEdit(toQString(form_.name), this);
    name_->setObjectName(QStringLiteral("profile-name"));
    rsn_ = new QLineEdit(toQString(form_.rsn), this);
    rsn_->setObjectName(QStringLiteral("profile-rsn"));
    for (const auto& [field, title] :
         {std::pair{name_, tr("Profile name")}, std::pair{rsn_, tr("RuneScape name (optional)")}}) {
        field->setPlaceholderText(title);
        field->setAccessibleName(title);
        field->setStyleSheet(fieldStyle(OrvaneTheme::isDark(this)));
        column->addLayout(labelled(title, field));
    }
    const QStringList labels = accountTypeLabels();
    // Nothing writes form_.accountType until selectionChanged arrives, so the label preselected
    // here has to agree with the form's own default.
    accountType_ = new OrvaneDropdown(tr("Account type"), labels, labels.front(), 0, 0, this);
    accountType_->setObjectName(QStringLiteral("profile-account-type"));
    column->addWidget(accountType_);

    auto* note = new OrvaneParchmentCard(this);
    auto* noteText = new PlainLabel(tr("Everything is stored on this computer. If Hiscores are unavailable, the "
                                       "profile is still created and you can retry later."),
                                    TextStyle::caption, ColorToken::textParchment, note);
    noteText->setWordWrap(true);
    note->contentLayout()->addWidget(noteText);
    column->addWidget(note);

    failure_ = new PlainLabel(QString(), TextStyle::secondary, ColorToken::accentClay, this);
    failure_->setObjectName(QStringLiteral("profile-setup-failure"));
    failure_->setWordWrap(true);
    failure_->hide();
    column->addWidget(failure_);

    create_ = new OrvaneButton(tr("Create Profile"), OrvaneButtonRole::primary, false, this);
    create_->setObjectName(QStringLiteral("create-profile"));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(12);
    actions->addWidget(create_);
    // A new machine restores an export without a throwaway profile first.
    if (model_.settingsPageModel() != nullptr) {
        // Without a settings model import_ stays null, and so does what importButton() returns.
        import_ = new OrvaneButton(tr("Import a player record\u2026"), OrvaneButtonRole::secondary, false, this);
        import_->setObjectName(QStringLiteral("profile-setup-import"));
        import_->setFocusPolicy(Qt::TabFocus);
        connect(import_, &QAbstractButton::clicked, this, [this] { importRecord(); });
        actions->addWidget(import_);
    }
    actions->addStretch(1);
    column->addLayout(actions);
    // Says what the import is doing, or why a file could not be read; file
    // names and decoder texts come from outside, so plain text.
    importStatus_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary, this);
    importStatus_->setObjectName(QStringLiteral("profile-setup-import-status"));
    importStatus_->setWordWrap(true);
    importStatus_->hide();
    column->addWidget(importStatus_);
    // Leaves dialogs_ set from the start, so importRecord can use it without a null check.
    setDialogs(nullptr);

    // Editing the name also refreshes, so the Create button follows form_.canCreate() with each
    // keystroke.
    connect(name_, &QLineEdit::textChanged, this, [this](const QString& text) {
        form_.name = text.toStdString();
        refresh();
    });
    connect(rsn_, &QLineEdit::textChanged, this, [this](const QString& text) { form_.rsn = text.toStdString(); });
    connect(accountType_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        // An index outside the array, such as -1 for no selection, keeps the previous account
        // type.
        if (index >= 0 && index < static_cast<int>(accountTypes.size())) {
            form_.accountType = accountTypes[static_cast<std::size_t>(index)];
        }
    });
    connect(create_, &QAbstractButton::clicked, this, [this] { create(); });
    // Return in a field presses the button, only while it is enabled.
    for (QLineEdit* field : {name_, rsn_}) {
        connect(field, &QLineEdit::returnPressed, this, [this] {
            if (create_->isEnabled()) {
                create();
            }
        });
    }
    create_->setFocusPolicy(Qt::TabFocus);
    // Brings the button and the failure line into step with the untouched form.
    refresh();
}

void ProfileSetupSheet::create() {
    // An empty result means the form refuses to start, and nothing else happens. Otherwise the
    // refresh comes before the task starts, so the button shows the form's new state while the
    // model works.
    auto request = form_.beginCreate();
    if (!request) {
        return;
    }
    refresh();
    startDetached(
        createAndReport(model_, std::move(*request), QPointer<QObject>(this), [this] { creationFinished(); }));
}

// A dialog object passed in stays the caller's and must live as long as it is in use here. The
// sheet's own is made on the first null call and kept for later ones.
void ProfileSetupSheet::setDialogs(ExportDialogs* dialogs) {
    if (dialogs != nullptr) {
        dialogs_ = dialogs;
        return;
    }
    if (!ownDialogs_) {
        ownDialogs_ = std::make_unique<QtExportDialogs>(this);
    }
    dialogs_ = ownDialogs_.get();
}

void ProfileSetupSheet::importRecord() {
    auto* settings = model_.settingsPageModel();
    // One import at a time: reading_ covers the time the file is being read, importSheet_ the time
    // the confirmation is open. The latter is a QPointer and clears itself when that sheet is
    // deleted, which makes the button work again.
    if (settings == nullptr || reading_ || importSheet_) {
        return;
    }
    const auto path = dialogs_->chooseOpenPath(tr("Choose a player record export"), QStringLiteral("JSON (*.json)"));
    // A cancelled dialog leaves the status line as it was.
    if (!path || path->isEmpty()) {
        return;
    }
    reading_ = true;
    importStatus_->setText(tr("Reading the player record\u2026"));
    importStatus_->show();
    // The result is shared by both callbacks: the first fills it in the background, the second
    // reads it afterwards. It belongs to neither the sheet nor this function, so the background
    // read stays valid even if the sheet is destroyed meanwhile.
    auto read = std::make_shared<std::variant<PlayerDataExportEnvelope, std::string>>();
    QPointer<ProfileSetupSheet> alive(this);
    // The first callback must not touch the sheet or its widgets, as it runs off the window's
    // thread. It gets its own copy of the path for the same reason.
    settings->runInBackground(
        [read, file = std::filesystem::path(path->toStdString())] { *read = PlayerDataImportFile::read(file); },
        [alive, read] {
            if (!alive) {
                return;
            }
            // Cleared on success and on failure alike, so another file can be chosen after an
            // unreadable one.
            alive->reading_ = false;
            if (auto* envelope = std::get_if<PlayerDataExportEnvelope>(read.get())) {
                alive->importStatus_->hide();
                alive->presentImport(std::move(*envelope));
            } else {
                alive->importStatus_->setText(toQString(std::get<std::string>(*read)));
            }
        });
}

void ProfileSetupSheet::presentImport(PlayerDataExportEnvelope envelope) {
    auto* settings = model_.settingsPageModel();
    // Asked for again, because time has passed since importRecord checked it.
    if (settings == nullptr) {
        return;
    }
    // No local profile to replace: every entry lands as a new one.
    auto* sheet = new PlayerImportConfirmationSheet(
        *settings, std::make_shared<const PlayerDataExportEnvelope>(std::move(envelope)), {}, this);
    // Deleting the sheet on close is what resets importSheet_; a sheet that was merely hidden
    // would block every later import.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &PlayerImportConfirmationSheet::completed, this, [this](const QString& status) {
        importStatus_->setText(status);
        importStatus_->show();
    });
    importSheet_ = sheet;
    sheet->open();
}

void ProfileSetupSheet::creationFinished() {
    // The form gets the model's state as it is now, after the creation has ended: whether a
    // profile is still needed, and the launch issue. From these it settles its own state, which
    // refresh then shows.
    form_.finishCreate(model_.needsProfileSetup().get(), model_.launchIssue().get());
    refresh();
}

void ProfileSetupSheet::refresh() {
    create_->setEnabled(form_.canCreate());
    const auto& failure = form_.failureText();
    failure_->setText(failure ? toQString(*failure) : QString());
    failure_->setVisible(failure.has_value());
}

void ProfileSetupSheet::dismissAfterSetup() {
    // Set before accept() and never cleared, so from here on reject() and closeEvent() pass
    // through to QDialog.
    dismissible_ = true;
    accept();
}

void ProfileSetupSheet::reject() {
    // Escape and every other dismissal: the sheet stays while a profile is needed.
    if (dismissible_) {
        QDialog::reject();
    }
}

void ProfileSetupSheet::closeEvent(QCloseEvent* event) {
    if (dismissible_) {
        QDialog::closeEvent(event);
    } else {
        // An ignored close event keeps the widget open, and close() returns false to its caller.
        event->ignore();
    }
}

void ProfileSetupSheet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // The fields are made after the first change (the flags set in the constructor).
    if (event->type() == QEvent::PaletteChange && name_ != nullptr && rsn_ != nullptr) {
        // Both pointers start as null, so a palette change that arrives during construction is
        // skipped; the constructor styles the fields itself.
        for (QLineEdit* field : {name_, rsn_}) {
            field->setStyleSheet(fieldStyle(OrvaneTheme::isDark(this)));
        }
    }
}

void ProfileSetupSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
