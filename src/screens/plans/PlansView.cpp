/*
 * Builds the Plans page once and refills its changing parts whenever the model signals a change.
 * The header, timers panel and notes section last as long as the page; reload() replaces the
 * warning banner and everything in the routines area, and has the timers panel rebuild its own
 * rows. Clicks open sheets through present(), which keeps at most one in sheet_. The sheets write
 * to the model themselves, and the page catches up through the changed signal.
 */
#include "screens/plans/PlansView.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/plans/PlansPageModel.h"
#include "screens/goals/TemplateSharingControls.h"
#include "screens/plans/EditRoutineSheet.h"
#include "screens/plans/NewRoutineSheet.h"
#include "screens/plans/NewTimerSheet.h"
#include "screens/plans/PlansTimersPanel.h"
#include "screens/plans/RoutineCard.h"
#include "screens/plans/RoutineTemplateSheet.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/FoldingRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {

PlansView::PlansView(PlansPageModel& model, ExportDialogs& dialogs, QWidget* parent)
    : QWidget(parent), model_(model), dialogs_(dialogs) {
    setObjectName(QStringLiteral("plans-view"));
    column_ = ScrollingPageColumn::fill(*this, QStringLiteral("plans"), maximumColumnWidth).column;

    body_ = new QVBoxLayout(column_);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    // Created without a parent; the label gets one when the header layout is added to body_.
    titleBlock->addWidget(new PlainLabel(QStringLiteral("Plans"), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* subtitle = new PlainLabel(QStringLiteral("Persistent checklists and timers for your current character."),
                                    TextStyle::secondary, ColorToken::textSecondary);
    subtitle->setWordWrap(true);
    titleBlock->addWidget(subtitle);
    header->addLayout(titleBlock);
    // One row, 8 px apart, while they fit; else stacked at the left.
    headerButtons_ = new FoldingRow(8, 8, column_);
    startTimer_ = new OrvaneButton(QStringLiteral("Start Timer"), OrvaneButtonRole::secondary, false);
    startTimer_->setObjectName(QStringLiteral("plans-start-timer"));
    addTemplate_ = new OrvaneButton(QStringLiteral("Add Template"), OrvaneButtonRole::secondary, false);
    addTemplate_->setObjectName(QStringLiteral("plans-add-template"));
    customRoutine_ = new OrvaneButton(QStringLiteral("Custom Routine"), OrvaneButtonRole::primary, false);
    customRoutine_->setObjectName(QStringLiteral("plans-custom-routine"));
    import_ = new TemplateSharingControls(model_.templateImportModel(), "routine", dialogs_);
    headerButtons_->addWidget(startTimer_);
    headerButtons_->addWidget(addTemplate_);
    headerButtons_->addWidget(customRoutine_);
    headerButtons_->addWidget(import_);
    headerButtons_->addStretch(1);
    header->addWidget(headerButtons_);
    body_->addLayout(header);

    timers_ = new PlansTimersPanel(model_, column_);
    body_->addWidget(timers_);

    // The routines get a widget of their own so that reload() can empty its layout without
    // disturbing the sections above and below.
    routinesArea_ = new QWidget(column_);
    auto* routinesLayout = new QVBoxLayout(routinesArea_);
    routinesLayout->setContentsMargins(0, 0, 0, 0);
    routinesLayout->setSpacing(12);
    body_->addWidget(routinesArea_);

    notes_ =
        new NotesSection(model_.notesModel(), std::nullopt, std::nullopt, QStringLiteral("Profile notes"), column_);
    body_->addWidget(notes_);
    // Spare height collects below the notes, which keeps the sections together at the top.
    body_->addStretch(1);

    connect(startTimer_, &QAbstractButton::clicked, this, [this] { presentNewTimer(); });
    connect(addTemplate_, &QAbstractButton::clicked, this, [this] { presentTemplates(); });
    connect(customRoutine_, &QAbstractButton::clicked, this, [this] { presentNewRoutine(); });
    // Connected after every lasting widget exists, since reload() uses the buttons, the timers
    // panel and the routines area without null checks.
    changed_ = model_.changed().connect([this] { reload(); });
    reload();
}

// Brings the whole page in line with the model. It can run inside a click handler of a widget it
// is about to replace, so old widgets are hidden now and deleted later. Pointers to them are reset
// in the same pass, so the accessors don't return widgets on their way out.
void PlansView::reload() {
    const bool hasProfile = model_.activeProfileID().has_value();
    startTimer_->setEnabled(hasProfile);
    addTemplate_->setEnabled(hasProfile);
    customRoutine_->setEnabled(hasProfile);

    if (banner_ != nullptr) {
        banner_->hide();
        banner_->deleteLater();
        banner_ = nullptr;
    }
    if (const auto issue = model_.companionIssue()) {
        banner_ = new OrvaneWarningBanner(QStringLiteral("Plans could not update"), toQString(*issue), false);
        banner_->setObjectName(QStringLiteral("plans-banner"));
        // Index 0 is the header layout, so the banner lands between it and the timers panel. The
        // old banner may still be in the layout, hidden, until the event loop deletes it.
        body_->insertWidget(1, banner_);
    }

    timers_->reload();

    // The cast holds because the constructor gives this area a QVBoxLayout.
    auto* routinesLayout = static_cast<QVBoxLayout*>(routinesArea_->layout());
    // A step click can lead here while its row is still handling the click,
    // so the old widgets go once control returns to the event loop.
    while (auto* item = routinesLayout->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        // takeAt() hands the layout item to the caller. Deleting the item doesn't delete its
        // widget, which is why the widget is dealt with separately.
        delete item;
    }
    empty_ = nullptr;
    chooseTemplate_ = nullptr;
    buildCustom_ = nullptr;
    cards_.clear();
    const auto& routines = model_.routines();
    // With three routines the header detail reads "3 saved"; with none it reads "0 saved" above
    // the empty state.
    routinesDetail_ = QStringLiteral("%1 saved").arg(routines.size());
    routinesLayout->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Routine Stack"), routinesDetail_, QString(), routinesArea_));
    if (routines.empty()) {
        auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, routinesArea_);
        panel->setObjectName(QStringLiteral("plans-empty"));
        EmptyStateContent content;
        content.title = QStringLiteral("No routines yet");
        content.message = QStringLiteral("Create a checklist once, then reuse it every game day.");
        content.systemImage = QStringLiteral("checklist");
        content.contentAssetName = QStringLiteral("NavRoutines");
        content.contentIconSize = 72;
        panel->contentLayout()->addWidget(new OrvaneEmptyState(content, panel));
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        chooseTemplate_ =
            new OrvaneButton(QStringLiteral("Choose a Template"), OrvaneButtonRole::primary, false, panel);
        chooseTemplate_->setObjectName(QStringLiteral("plans-choose-template"));
        buildCustom_ = new OrvaneButton(QStringLiteral("Build Custom"), OrvaneButtonRole::secondary, false, panel);
        buildCustom_->setObjectName(QStringLiteral("plans-build-custom"));
        buttons->addWidget(chooseTemplate_);
        buttons->addWidget(buildCustom_);
        buttons->addStretch(1);
        panel->contentLayout()->addLayout(buttons);
        // Never disabled: without a profile the sheets themselves store nothing.
        connect(chooseTemplate_, &QAbstractButton::clicked, this, [this] { presentTemplates(); });
        connect(buildCustom_, &QAbstractButton::clicked, this, [this] { presentNewRoutine(); });
        empty_ = panel;
        routinesLayout->addWidget(panel);
        // The empty state stands in for the cards, so cards_ stays empty and the three pointers
        // set above are non-null only on this path.
        return;
    }
    for (const auto& routine : routines) {
        auto* card = new RoutineCard(model_, routine, dialogs_, routinesArea_);
        // The card is the sender, so it is alive whenever this runs. Its routine is read at the
        // click and not captured here.
        connect(card, &RoutineCard::editRequested, this, [this, card] { presentEdit(card->routine()); });
        cards_.push_back(card);
        routinesLayout->addWidget(card);
    }
}

// Takes over a newly made sheet and opens it. A sheet still open is deleted first, without its
// result being applied. One that has already finished has cleared sheet_, so the delete then does
// nothing and can't free it twice.
void PlansView::present(QDialog* sheet) {
    delete sheet_;
    sheet_ = sheet;
    connect(sheet_, &QDialog::finished, this, [this, sheet] {
        // Clears the pointer only if it still refers to this sheet, so a newer sheet isn't
        // forgotten.
        if (sheet_ == sheet) {
            sheet_ = nullptr;
        }
        // finished is emitted from inside accept(), and the sheets' save(), create() and start()
        // go on to use their model reference after it returns. An immediate delete would pull the
        // sheet out from under them.
        sheet->deleteLater();
    });
    // open() returns at once and the page keeps running; the result arrives through finished.
    sheet_->open();
}

void PlansView::presentNewRoutine() { present(new NewRoutineSheet(model_, window())); }

void PlansView::presentTemplates() { present(new RoutineTemplateSheet(model_, window())); }

// NewTimerSheet doesn't check for a profile itself, so the check is made here as well as by
// disabling the button, which a direct call would bypass.
void PlansView::presentNewTimer() {
    if (!model_.activeProfileID()) {
        return;
    }
    present(new NewTimerSheet(model_, window()));
}

// The sheet takes the routine by value, so it keeps its own copy even if a reload() replaces the
// card while it is open.
void PlansView::presentEdit(const PlayerRoutine& routine) { present(new EditRoutineSheet(model_, routine, window())); }

}  // namespace orvane
