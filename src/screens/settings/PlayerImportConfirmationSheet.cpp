/*
 * Lets the user decide how each entry of a decoded export is imported. The choices live in sheet_:
 * the pickers write to it by entry index, and refresh() derives the button states from it.
 * commit() has the plans built in the background, hands them to the model and gets the outcome
 * back in finish(), which closes the dialog or shows a banner and allows another try. importing_
 * stays set for that whole trip.
 */
#include "screens/settings/PlayerImportConfirmationSheet.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/settings/SettingsPageModel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

PlayerImportConfirmationSheet::PlayerImportConfirmationSheet(SettingsPageModel& model,
                                                             PlayerImportSheet::SharedEnvelope envelope,
                                                             std::vector<PlayerProfile> localProfiles, QWidget* parent)
    : QDialog(parent), model_(model), sheet_(std::move(envelope), std::move(localProfiles)) {
    setObjectName(QStringLiteral("player-import-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(QString::fromUtf8(PlayerImportSheet::title.data(), PlayerImportSheet::title.size()));
    setFixedWidth(kWidth);

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(16, 16, 16, 16);
    column_->setSpacing(16);
    column_->addWidget(new PlainLabel(windowTitle(), TextStyle::screenTitle, ColorToken::textPrimary, this));
    auto* explanation =
        new PlainLabel(QString::fromUtf8(PlayerImportSheet::explanation.data(), PlayerImportSheet::explanation.size()),
                       TextStyle::secondary, ColorToken::textSecondary, this);
    explanation->setWordWrap(true);
    column_->addWidget(explanation);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("player-import-cards"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->viewport()->setAutoFillBackground(false);
    auto* list = new QWidget(scroll);
    list->setAutoFillBackground(false);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(12);
    const auto cards = sheet_.cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The index goes along because the card's picker later uses it to say which entry a choice
        // belongs to.
        listLayout->addWidget(card(i, cards[i], list));
    }
    listLayout->addStretch(1);
    scroll->setWidget(list);
    // As tall as the cards up to the cap, then it scrolls.
    scroll->setFixedHeight(std::min(kMaximumListHeight, list->sizeHint().height()));
    column_->addWidget(scroll);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new OrvaneButton(QStringLiteral("Cancel"), OrvaneButtonRole::quiet, false, this);
    cancel_->setObjectName(QStringLiteral("player-import-cancel"));
    import_ = new OrvaneButton(QStringLiteral("Import"), OrvaneButtonRole::primary, false, this);
    import_->setObjectName(QStringLiteral("player-import-import"));
    buttons->addWidget(cancel_);
    buttons->addWidget(import_);
    column_->addLayout(buttons);

    connect(cancel_, &QAbstractButton::clicked, this, &QDialog::reject);
    connect(import_, &QAbstractButton::clicked, this, [this] { commit(); });
    // Sets the first button states, so Import starts disabled when no entry is set to be imported.
    refresh();
}

PlayerImportConfirmationSheet::~PlayerImportConfirmationSheet() {
    // Freeing a large record takes as long as copying it; when this is the
    // last hold on it, that happens on the worker.
    PlayerImportSheet::SharedEnvelope envelope = sheet_.envelope();
    // The member has to drop its reference before the job starts. Otherwise it could be the last
    // holder, and the record would be freed on this thread after all.
    sheet_ = PlayerImportSheet(PlayerImportSheet::SharedEnvelope{}, {});
    model_.runInBackground([held = std::move(envelope)]() mutable { held.reset(); }, [] {});
}

QWidget* PlayerImportConfirmationSheet::card(std::size_t entry, const PlayerImportSheet::Card& content,
                                             QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->setObjectName(QStringLiteral("player-import-card"));
    auto* layout = panel->contentLayout();
    layout->setSpacing(12);

    auto* names = new QWidget(panel);
    auto* namesLayout = new QVBoxLayout(names);
    namesLayout->setContentsMargins(0, 0, 0, 0);
    namesLayout->setSpacing(2);
    // Names and RSNs come from the file and are shown as they are.
    auto* name =
        new PlainLabel(toQString(content.profileName), TextStyle::sectionTitle, ColorToken::textPrimary, names);
    name->setObjectName(QStringLiteral("player-import-name"));
    namesLayout->addWidget(name);
    auto* rsn = new PlainLabel(toQString(content.rsnLine), TextStyle::caption, ColorToken::textSecondary, names);
    rsn->setObjectName(QStringLiteral("player-import-rsn"));
    namesLayout->addWidget(rsn);
    layout->addWidget(names);

    auto* counts = new PlainLabel(toQString(content.summaryLine), TextStyle::caption, ColorToken::textSecondary, panel);
    counts->setObjectName(QStringLiteral("player-import-counts"));
    layout->addWidget(counts);

    QStringList labels;
    QString selected;
    for (const auto& option : content.options) {
        labels << toQString(option.label);
        if (option.choice == content.choice) {
            selected = labels.back();
        }
    }
    auto* picker = new OrvaneDropdown(QStringLiteral("Import mode"), labels, selected, 0, 0, panel);
    picker->setObjectName(QStringLiteral("player-import-mode"));
    // By position: two local profiles may share a name.
    const auto options = content.options;
    // The handler keeps its own copy of the options, since content refers to a card list that is
    // gone once the constructor returns. Labels were added in the same order, so the index fits
    // both.
    connect(picker, &OrvaneDropdown::selectionChanged, this, [this, entry, options](int index, const QString&) {
        // Refuses -1 and positions past the end: with three options, only 0 to 2 reach the sheet.
        if (index >= 0 && static_cast<std::size_t>(index) < options.size()) {
            sheet_.choose(entry, options[static_cast<std::size_t>(index)].choice);
            refresh();
        }
    });
    pickers_.push_back(picker);
    layout->addWidget(picker);
    return panel;
}

void PlayerImportConfirmationSheet::commit() {
    // This method is public, so the disabled button alone does not protect it: a second call
    // during an import, or one with nothing to import, does nothing.
    if (importing_ || !sheet_.hasImports()) {
        return;
    }
    importing_ = true;
    failure_.clear();
    // Removes the banner of an earlier failure; on a first try the pointer is null and delete does
    // nothing. Deleting the widget also takes it out of column_, and the pointer is cleared so
    // that a later try cannot delete it twice.
    delete banner_;
    banner_ = nullptr;
    refresh();
    QPointer<PlayerImportConfirmationSheet> alive(this);
    // The plans copy the chosen entries: that copy is made off the window's thread.
    auto plans = std::make_shared<std::vector<PlayerImportPlan>>();
    // The callbacks get the model as a plain pointer so that none of them captures this; they
    // reach the dialog only through alive, which turns null when it is destroyed.
    auto* model = &model_;
    // The job works on a shared hold of the envelope and its own copy of the choices, so it never
    // touches sheet_. The plans vector is shared because one function fills it and the other
    // empties it.
    model_.runInBackground(
        [plans, envelope = sheet_.envelope(), choices = sheet_.choices()] {
            *plans = PlayerImportSheet::plans(*envelope, choices);
        },
        [alive, model, plans] {
            // A dialog destroyed before the plans are ready drops the import here. Once
            // commitImport has been called, only the report back is dropped.
            if (!alive) {
                return;
            }
            model->commitImport(std::move(*plans), [alive](SettingsPageModel::ImportOutcome outcome) {
                if (alive) {
                    alive->finish(outcome.statusText, outcome.failure);
                }
            });
        });
}

void PlayerImportConfirmationSheet::finish(const std::optional<std::string>& status,
                                           const std::optional<std::string>& failure) {
    importing_ = false;
    // Success takes a status and no failure. Having both counts as failed, and so does having
    // neither, which shows the fallback text below.
    if (status && !failure) {
        const QString text = toQString(*status);
        // Closing comes before the signal, so whoever handles completed finds the dialog already
        // accepted.
        accept();
        Q_EMIT completed(text);
        return;
    }
    failure_ = toQString(failure.value_or("The import did not finish."));
    banner_ = new OrvaneWarningBanner(
        QString::fromUtf8(PlayerImportSheet::failureTitle.data(), PlayerImportSheet::failureTitle.size()), failure_,
        false, this);
    banner_->setObjectName(QStringLiteral("player-import-failure"));
    // The button row is the column's last item, and the banner goes right above it: title,
    // explanation, cards and buttons make a count of 4, so it is inserted at 3.
    column_->insertWidget(column_->count() - 1, banner_);
    refresh();
}

// Has to run after each change to importing_ or to the choices, as nothing else updates the
// buttons. Cancel is disabled too while an import is under way.
void PlayerImportConfirmationSheet::refresh() {
    cancel_->setEnabled(!importing_);
    import_->setEnabled(!importing_ && sheet_.hasImports());
}

void PlayerImportConfirmationSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
