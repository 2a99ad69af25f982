/*
 * Builds a block per region and a card per diary from the model, and throws the whole tree away
 * and builds it again on each model change. A click on a task's box emits toggled and starts the
 * change in the model; the box itself does not flip. The new state shows once the model announces
 * a change and refresh runs.
 */
#include "screens/codex/CodexDiariesSection.h"

#include <QBoxLayout>
#include <QPointer>

#include "features/codex/CodexLibraryModel.h"
#include "features/codex/CodexQuestsContent.h"
#include "screens/codex/CodexCompletionBadge.h"
#include "screens/codex/CodexCompletionBox.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

CodexDiariesSection::CodexDiariesSection(CodexLibraryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("codex-diaries"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(16);
    QPointer<CodexDiariesSection> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->refresh();
        }
    }));
    refresh();
}

// The guard is not yet null while this destructor runs, so the connections go first; a change
// announced during teardown would otherwise still reach refresh.
CodexDiariesSection::~CodexDiariesSection() { connections_.clear(); }

void CodexDiariesSection::refresh() {
    // takeAt hands the layout item over, so it is deleted here, while its widget is a child of the
    // section and needs its own deletion. That is deferred because refresh may run from inside a
    // click on one of these boxes; hiding keeps the old cards from showing beside the new ones
    // until the event loop deletes them.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    regions_ = CodexDiariesContent::regions(model_.diaries());
    for (const auto& region : regions_) {
        auto* block = new QWidget(this);
        block->setObjectName(QStringLiteral("codex-diary-region"));
        auto* box = new QVBoxLayout(block);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        box->addWidget(new PlainLabel(toQString(region.region), TextStyle::sectionTitle, ColorToken::textPrimary));
        for (const auto& diary : region.diaries) {
            box->addWidget(makeCard(diary, block));
        }
        column_->addWidget(block);
    }
}

QWidget* CodexDiariesSection::makeCard(const GameDiary& diary, QWidget* parent) {
    const auto& facts = model_.diaryTaskCompletionFacts();
    const auto card = CodexDiariesContent::card(diary, model_.diaryTasks(), facts, model_.diaryCompletionFacts());
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->setObjectName(QStringLiteral("codex-diary-card"));
    panel->setAccessibleName(toQString(card.title));
    auto* column = panel->contentLayout();
    column->setSpacing(12);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(new PlainLabel(toQString(card.title), TextStyle::bodyEmphasis, ColorToken::textPrimary));
    titleRow->addStretch(1);
    titleRow->addWidget(new WikiOpenIconButton(model_.wikiPageRequest(), card.title, diary.wikiURL, panel));
    column->addLayout(titleRow);
    auto* bar = new OrvaneProgressBar(card.progress, toQString(card.progressLabel), OrvaneProgressTone::positive, true,
                                      8, panel);
    bar->setObjectName(QStringLiteral("codex-diary-progress"));
    column->addWidget(bar);
    for (std::size_t i = 0; i < card.tasks.size(); ++i) {
        const auto& task = card.tasks[i];
        auto* row = new QWidget(panel);
        row->setObjectName(QStringLiteral("codex-diary-task"));
        auto* box = new QHBoxLayout(row);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(12);
        // Copied for the click handler, since the card and its tasks are locals that are gone by
        // the time of a click.
        const std::string id = task.id;
        auto* check = new CodexCompletionBox(CodexDiariesContent::taskIsComplete(card, facts, id), 18, row);
        connect(check, &QAbstractButton::clicked, this, [this, id] {
            // Emitted before the change starts, so a listener has noted where it came from before
            // the model can report the outcome.
            Q_EMIT toggled();
            startDetached(model_.toggleDiaryTaskCompleted(id));
        });
        box->addWidget(check, 0, Qt::AlignTop);
        auto* text = new PlainLabel(toQString(task.description), TextStyle::secondary, ColorToken::textPrimary);
        text->setWordWrap(true);
        box->addWidget(text, 1);
        box->addSpacing(8);
        box->addWidget(new CodexCompletionBadge(CodexDiariesContent::taskBadgeFact(card, facts, id), row), 0,
                       Qt::AlignTop);
        column->addWidget(row);
        // Dividers stand only between tasks: three tasks get two.
        if (i + 1 < card.tasks.size()) {
            column->addWidget(new TodayDivider(panel));
        }
    }
    return panel;
}

}  // namespace orvane
