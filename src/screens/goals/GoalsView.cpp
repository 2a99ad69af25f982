/*
 * Builds the Goals page once and then redraws its changing parts from the page model. The
 * constructor lays out the header, goal area and notes, subscribes to the model's change signal
 * and runs the first reload, which later signals repeat. A reload matches the model's goals to the
 * cards on screen by goal id and keeps, replaces or retires cards, and it also renews the warning
 * and the empty state. Both goal sheets open through present, which holds at most one current
 * sheet.
 */
#include "screens/goals/GoalsView.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <string>
#include <unordered_map>
#include <utility>

#include "features/goals/GoalCardFace.h"
#include "features/goals/GoalsEmptyStateText.h"
#include "features/goals/GoalsPageModel.h"
#include "kit/LocalizedFormatter.h"
#include "screens/codex/GoalTemplatePickerSheet.h"
#include "screens/goals/GoalCard.h"
#include "screens/goals/NewGoalSheet.h"
#include "screens/goals/TemplateSharingControls.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"

namespace orvane {

GoalsView::GoalsView(GoalsPageModel& model, ExportDialogs& dialogs, TemplatePickerFactory templatePicker,
                     QWidget* parent)
    : QWidget(parent), model_(model), dialogs_(dialogs), templatePicker_(std::move(templatePicker)) {
    if (!templatePicker_) {
        // An empty std::function throws when called, so the default fills the gap here and
        // presentTemplatePicker can call the factory without a check.
        templatePicker_ = &GoalsView::defaultTemplatePicker;
    }
    setObjectName(QStringLiteral("goals-view"));
    column_ = ScrollingPageColumn::fill(*this, QStringLiteral("goals"), maximumColumnWidth).column;

    body_ = new QVBoxLayout(column_);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(16);

    auto* header = new QVBoxLayout;
    header->setSpacing(12);
    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(4);
    titleBlock->addWidget(new PlainLabel(QStringLiteral("Goals"), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* subtitle = new PlainLabel(
        QStringLiteral("Public progress for levels and boss scores; manual progress for custom milestones."),
        TextStyle::secondary, ColorToken::textSecondary);
    subtitle->setWordWrap(true);
    titleBlock->addWidget(subtitle);
    header->addLayout(titleBlock);
    headerButtons_ = new QVBoxLayout;
    headerButtons_->setSpacing(12);
    newGoal_ = new OrvaneButton(QStringLiteral("New Goal"), OrvaneButtonRole::primary, false);
    newGoal_->setObjectName(QStringLiteral("goals-new"));
    headerButtons_->addWidget(newGoal_, 0, Qt::AlignLeft);
    header->addLayout(headerButtons_);
    import_ = new TemplateSharingControls(model_.templateImportModel(), "goal", dialogs_);
    header->addWidget(import_, 0, Qt::AlignLeft);
    body_->addLayout(header);

    goalsArea_ = new QWidget(column_);
    auto* goalsLayout = new QVBoxLayout(goalsArea_);
    goalsLayout->setContentsMargins(0, 0, 0, 0);
    goalsLayout->setSpacing(16);
    body_->addWidget(goalsArea_);

    notes_ =
        new NotesSection(model_.notesModel(), std::nullopt, std::nullopt, QStringLiteral("Profile notes"), column_);
    body_->addWidget(notes_);
    body_->addStretch(1);

    connect(newGoal_, &QAbstractButton::clicked, this, [this] { presentNewGoal(); });
    // Connected after the widgets exist, because reload uses newGoal_, headerButtons_, body_ and
    // goalsArea_ without null checks. The direct call below fills the page before any signal
    // arrives.
    changed_ = model_.changed().connect([this] { reload(); });
    reload();
}

QList<GoalCard*> GoalsView::cards() const { return cards_; }

void GoalsView::reload() {
    const bool hasProfile = model_.activeProfileID().has_value();
    newGoal_->setEnabled(hasProfile);

    // Present exactly while templates exist: absent, not disabled, without them.
    if (model_.goalTemplates().empty()) {
        // Deleting the button also takes it out of headerButtons_, and the null lets a later
        // reload build it again once templates return.
        delete fromTemplate_;
        fromTemplate_ = nullptr;
    } else if (fromTemplate_ == nullptr) {
        fromTemplate_ = new OrvaneButton(QStringLiteral("Add from template"), OrvaneButtonRole::quiet, false);
        fromTemplate_->setObjectName(QStringLiteral("goals-from-template"));
        headerButtons_->addWidget(fromTemplate_, 0, Qt::AlignLeft);
        connect(fromTemplate_, &QAbstractButton::clicked, this, [this] { presentTemplatePicker(); });
    }
    if (fromTemplate_ != nullptr) {
        fromTemplate_->setEnabled(hasProfile);
    }

    // The warning is rebuilt on each reload, not updated. It is hidden first because deleteLater
    // leaves the old widget in place until the event loop runs, and it would show beside its
    // successor until then.
    if (banner_ != nullptr) {
        banner_->hide();
        banner_->deleteLater();
        banner_ = nullptr;
    }
    if (const auto issue = model_.companionIssue()) {
        banner_ = new OrvaneWarningBanner(QStringLiteral("Goals could not update"), toQString(*issue), false);
        banner_->setObjectName(QStringLiteral("goals-banner"));
        // Index 0 of body_ is the header, so index 1 puts the warning between it and the goal
        // area.
        body_->insertWidget(1, banner_);
    }

    auto* goalsLayout = static_cast<QVBoxLayout*>(goalsArea_->layout());
    const auto& goals = model_.goals();
    // Cards of goals still listed are kept and updated in place; the rest
    // go. A milestone click can lead here while its row is still handling the
    // click, so old widgets go once control returns to the event loop.
    std::unordered_map<std::string, GoalCard*> previous;
    for (auto* card : std::as_const(cards_)) {
        previous.emplace(card->goal().id, card);
    }
    // takeAt hands over the layout item, not the widget. Deleting the items empties the layout
    // while the cards and the empty state stay children of goalsArea_, ready to be added again in
    // the model's order.
    while (auto* item = goalsLayout->takeAt(0)) {
        delete item;
    }
    const auto retire = [](QWidget* widget) {
        widget->hide();
        widget->deleteLater();
    };
    // The empty state names the active profile, so another profile needs a new one.
    const QString emptyMessage = toQString(GoalsEmptyStateText::message(model_.activeProfileName()));
    if (empty_ != nullptr && (!goals.empty() || emptyMessage != emptyMessage_)) {
        retire(empty_);
        empty_ = nullptr;
    }
    cards_.clear();
    if (goals.empty()) {
        for (const auto& [id, card] : previous) {
            retire(card);
        }
        if (empty_ == nullptr) {
            EmptyStateContent content;
            content.title = QString::fromUtf8(GoalsEmptyStateText::title);
            content.message = emptyMessage;
            emptyMessage_ = emptyMessage;
            content.systemImage = QStringLiteral("scope");
            content.contentAssetName = QStringLiteral("NavGoals");
            content.contentIconSize = 76;
            empty_ = new OrvaneEmptyState(content, goalsArea_);
            empty_->setObjectName(QStringLiteral("goals-empty"));
        }
        goalsLayout->addWidget(empty_);
        return;
    }
    // One formatter per draw: making it is the costly part.
    const LocalizedFormatter formatter;
    const Instant now = model_.now();
    for (const auto& goal : goals) {
        GoalCardFace face = GoalCardFace::of(model_, goal, formatter, now);
        GoalCard* card = nullptr;
        if (const auto found = previous.find(goal.id); found != previous.end()) {
            card = found->second;
            // Taking the match out leaves in previous just the cards whose goals are gone. With
            // cards for ids 1, 2, 3 and goals 3, 1, 4, cards 3 and 1 are looked up in the new
            // order, 4 gets a fresh card and 2 is left for the last loop.
            previous.erase(found);
            // A false result means the old card is not kept for this record; it is retired, and
            // the null makes the next step build a new one.
            if (!card->showRecord(goal, face)) {
                retire(card);
                card = nullptr;
            }
        }
        if (card == nullptr) {
            card = new GoalCard(model_, goal, std::move(face), dialogs_, goalsArea_);
        }
        cards_.push_back(card);
        goalsLayout->addWidget(card);
    }
    for (const auto& [id, card] : previous) {
        retire(card);
    }
}

// Takes over the sheet and opens it. A null from a picker factory is ignored, and a sheet still
// held is deleted before the new one takes its place.
void GoalsView::present(QDialog* sheet) {
    if (sheet == nullptr) {
        return;
    }
    delete sheet_;
    sheet_ = sheet;
    connect(sheet_, &QDialog::finished, this, [this, sheet] {
        // The comparison keeps a late finish of an earlier sheet from clearing the pointer to its
        // successor. Clearing sheet_ keeps the next present from deleting a sheet already due for
        // deletion, and deleteLater is needed because the sheet is still emitting this signal.
        if (sheet_ == sheet) {
            sheet_ = nullptr;
        }
        sheet->deleteLater();
    });
    sheet_->open();
}

void GoalsView::presentNewGoal() {
    // Checked again because this method is public and can be called without the button, whose
    // enabled state dates from the last reload.
    if (!model_.activeProfileID()) {
        return;
    }
    present(new NewGoalSheet(model_, window()));
}

void GoalsView::presentTemplatePicker() {
    if (!model_.activeProfileID() || model_.goalTemplates().empty()) {
        return;
    }
    present(templatePicker_(model_, window()));
}

QDialog* GoalsView::defaultTemplatePicker(GoalsPageModel& model, QWidget* parent) {
    return new GoalTemplatePickerSheet(model.goalTemplatePickerModel(), parent);
}

}  // namespace orvane
