/*
 * Shows one card per goal template and adds the chosen one through the model. rebuild() makes all
 * cards anew at the start and on each change signal of the model. A click runs add(), which starts
 * a detached task, and the task reports back to addFinished(), which closes the sheet on success
 * or shows a banner with the issue. adding_ spans that time and lets only one add run at once.
 */
#include "screens/codex/GoalTemplatePickerSheet.h"

#include <QBoxLayout>
#include <QPointer>

#include <functional>

#include "features/goals/GoalTemplatePickerModel.h"
#include "features/goals/GoalTemplatePickerText.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The template and the callback are taken by value, so they live in the coroutine while it waits,
// even if the model's list changes or the sheet goes away. The model is held by reference and must
// outlive the task.
Task<void> runTemplateAdd(GoalTemplatePickerModel& model, GameGoalTemplate goalTemplate,
                          std::function<void(std::optional<std::string>)> finished) {
    auto add = model.addGoal(std::move(goalTemplate));
    auto issue = co_await add;
    finished(std::move(issue));
}

// takeAt() hands over the layout item but leaves its widget alive, so both are disposed of here.
// Hiding comes first because deleteLater() waits for the event loop, and old cards would otherwise
// show among the new ones. The delay also keeps a button alive until its own click handler has
// returned, should a rebuild come out of it.
void clearTemplateCards(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

}  // namespace

GoalTemplatePickerSheet::GoalTemplatePickerSheet(GoalTemplatePickerModel& model, QWidget* parent)
    : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("goal-template-picker"));
    setWindowModality(Qt::WindowModal);
    setWindowTitle(QString::fromUtf8(GoalTemplatePickerText::title));
    // Follows the parent's scheme, and is dark without a parent.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setFixedWidth(520);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(new PlainLabel(QString::fromUtf8(GoalTemplatePickerText::title), TextStyle::screenTitle,
                                     ColorToken::textPrimary));
    auto* subtitle = new PlainLabel(QString::fromUtf8(GoalTemplatePickerText::subtitle), TextStyle::secondary,
                                    ColorToken::textSecondary);
    subtitle->setWordWrap(true);
    column->addWidget(subtitle);
    // The banner has a slot of its own because rebuild() empties cards_ completely, and an issue
    // should outlast that.
    bannerSlot_ = new QVBoxLayout;
    bannerSlot_->setSpacing(0);
    column->addLayout(bannerSlot_);
    cards_ = new QVBoxLayout;
    cards_->setSpacing(16);
    column->addLayout(cards_);
    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* done = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::primary, false, this);
    done->setObjectName(QStringLiteral("goal-template-done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);

    QPointer<GoalTemplatePickerSheet> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->rebuild();
        }
    }));
    rebuild();
}

// Drops the model connections before the layouts and buttons that rebuild() works on are
// destroyed.
GoalTemplatePickerSheet::~GoalTemplatePickerSheet() { connections_.clear(); }

void GoalTemplatePickerSheet::rebuild() {
    clearTemplateCards(cards_);
    // These pointers lead to buttons on the cards just handed to deleteLater(), so they must go at
    // the same time.
    addButtons_.clear();
    const auto& templates = model_.goalTemplates();
    if (templates.empty()) {
        EmptyStateContent empty;
        empty.title = QString::fromUtf8(GoalTemplatePickerText::emptyTitle);
        empty.message = QString::fromUtf8(GoalTemplatePickerText::emptyMessage);
        empty.systemImage = QStringLiteral("scope");
        empty.contentIconSize = 72;
        cards_->addWidget(new OrvaneEmptyState(empty, this));
        return;
    }
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const auto& goalTemplate = templates[i];
        auto* card = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
        card->setObjectName(QStringLiteral("goal-template-card"));
        auto* box = card->contentLayout();
        box->setSpacing(12);
        auto* titleRow = new QHBoxLayout;
        titleRow->addWidget(
            new PlainLabel(toQString(goalTemplate.name), TextStyle::sectionTitle, ColorToken::textPrimary));
        titleRow->addStretch(1);
        // The model may have no wiki request to offer, and the card then goes without the symbol.
        if (auto* request = model_.wikiPageRequest()) {
            titleRow->addWidget(new WikiOpenIconButton(*request, goalTemplate.name, goalTemplate.wikiURL, card));
        }
        box->addLayout(titleRow);
        auto* description =
            new PlainLabel(toQString(goalTemplate.description), TextStyle::secondary, ColorToken::textSecondary);
        description->setWordWrap(true);
        box->addWidget(description);
        box->addWidget(new PlainLabel(toQString(GoalTemplatePickerText::milestonesLine(goalTemplate)),
                                      TextStyle::caption, ColorToken::textSecondary));
        auto* add = new OrvaneButton(toQString(GoalTemplatePickerText::addTitle(goalTemplate)),
                                     OrvaneButtonRole::primary, false, card);
        add->setObjectName(QStringLiteral("goal-template-add"));
        // Captures the position rather than the template, whose reference belongs to the model's
        // list. add() looks it up again on the click.
        connect(add, &QAbstractButton::clicked, this, [this, i] { this->add(i); });
        box->addWidget(add, 0, Qt::AlignLeft);
        addButtons_.push_back(add);
        cards_->addWidget(card);
    }
}

// The index was fixed when the card was built, so it is checked against the list as it is now:
// with two templates left, index 2 does nothing. A click during a running add is ignored as well.
void GoalTemplatePickerSheet::add(std::size_t index) {
    const auto& templates = model_.goalTemplates();
    if (adding_ || index >= templates.size()) {
        return;
    }
    // Set before the task starts. If the task finished within startDetached(), addFinished() would
    // already have cleared the flag, and setting it afterwards would block every later add.
    adding_ = true;
    // The sheet can be closed and deleted while the task runs. The callback then finds a null
    // guard and does nothing.
    QPointer<GoalTemplatePickerSheet> guard(this);
    startDetached(runTemplateAdd(model_, templates[index], [guard](std::optional<std::string> issue) {
        if (guard) {
            guard->addFinished(issue);
        }
    }));
}

// No issue means the goal was added, and the sheet closes. With an issue it stays open, and since
// adding_ is cleared first, the user can try again. The old banner goes before a new one comes, so
// two never show together.
void GoalTemplatePickerSheet::addFinished(const std::optional<std::string>& issue) {
    adding_ = false;
    if (banner_ != nullptr) {
        banner_->hide();
        banner_->deleteLater();
        banner_ = nullptr;
    }
    if (!issue) {
        accept();
        return;
    }
    auto* banner =
        new OrvaneWarningBanner(QString::fromUtf8(GoalTemplatePickerText::issueTitle), toQString(*issue), false, this);
    banner->setObjectName(QStringLiteral("goal-template-issue"));
    bannerSlot_->addWidget(banner);
    banner_ = banner;
}

// Doesn't call QDialog::paintEvent(), so the sheet's background comes from paintSheet() alone.
void GoalTemplatePickerSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
