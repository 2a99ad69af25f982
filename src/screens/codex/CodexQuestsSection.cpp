/*
 * Builds the quests page and keeps its header, list, empty text and selection in step with the
 * library model. The filter text, the switch and the model's change signal all lead to refresh(),
 * which computes the shown quests anew and hands them to the list model. Clicks arrive from the
 * delegate as row numbers and keys from the list as events, and both end in setSelectedIndex() or
 * toggle(). A toggle only asks the model for the change, so the row looks different after a later
 * refresh().
 */
#include "screens/codex/CodexQuestsSection.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibraryModel.h"
#include "features/codex/CodexQuestsContent.h"
#include "screens/codex/CodexQuestDelegate.h"
#include "screens/codex/CodexQuestListModel.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

CodexQuestList::CodexQuestList(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("codex-quest-list"));
    setFocusPolicy(Qt::StrongFocus);
}

void CodexQuestList::keyPressEvent(QKeyEvent* event) {
    // The section decides; a key it leaves goes on to the parent, never to
    // the view's own cursor keys.
    event->ignore();
    // The slot runs inside this call, so its accept() still counts when Qt looks at the event
    // afterwards. A queued connection would hand over a pointer to an event already gone.
    Q_EMIT keyPressed(event);
}

CodexQuestsSection::CodexQuestsSection(CodexLibraryModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("codex-quests"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    auto* headerRow = new QHBoxLayout;
    header_ = new PlainLabel(QString(), TextStyle::sectionTitle, ColorToken::textPrimary, this);
    header_->setObjectName(QStringLiteral("codex-quests-header"));
    headerRow->addWidget(header_);
    headerRow->addStretch(1);
    eligible_ = new QCheckBox(QString::fromUtf8(CodexQuestsContent::eligibleLabel), this);
    eligible_->setFont(OrvaneTheme::font(TextStyle::secondary));
    headerRow->addWidget(eligible_);
    column->addLayout(headerRow);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("codex-quest-filter"));
    filter_->setPlaceholderText(QString::fromUtf8(CodexQuestsContent::filterPlaceholder));
    column->addWidget(filter_);

    rows_ = new CodexQuestListModel(this);
    auto* delegate = new CodexQuestDelegate(this);
    list_ = new CodexQuestList(this);
    list_->setModel(rows_);
    list_->setItemDelegate(delegate);
    // The view measures one row and uses that height for all, so the delegate must give every
    // quest the same size.
    list_->setUniformItemSizes(true);
    // The selected row is selected_, painted through selectedRole. The view's own selection stays
    // off so that there are not two of them.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, mouse moves reach the view only while a button is held.
    list_->setMouseTracking(true);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    column->addWidget(list_, 1);
    connect(list_, &CodexQuestList::keyPressed, this, &CodexQuestsSection::handleKey);
    connect(delegate, &CodexQuestDelegate::toggleRequested, this,
            [this](int row) { toggle(rows_->quest(row).slug); });
    connect(delegate, &CodexQuestDelegate::selectRequested, this, [this](int row) { setSelectedIndex(row); });
    connect(delegate, &CodexQuestDelegate::wikiRequested, this, [this](int row) {
        const auto& quest = rows_->quest(row);
        model_.wikiPageRequest().set(WikiPageRequest{quest.name, quest.wikiURL});
    });
    // The list and this slot both stretch by 1. The layout skips whichever is hidden, so the other
    // one gets the full height.
    emptySlot_ = new QVBoxLayout;
    emptySlot_->setContentsMargins(0, 0, 0, 0);
    column->addLayout(emptySlot_, 1);

    connect(filter_, &QLineEdit::textChanged, this, &CodexQuestsSection::refresh);
    connect(eligible_, &QCheckBox::toggled, this, &CodexQuestsSection::refresh);
    QPointer<CodexQuestsSection> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->refresh();
        }
    }));
    // Comes last because refresh() reads the filter, the switch, the header, the list and its
    // model, which must all exist by now.
    refresh();
}

// Drops the model connections while the widgets and members that refresh() touches still exist.
CodexQuestsSection::~CodexQuestsSection() { connections_.clear(); }

void CodexQuestsSection::refresh() {
    const auto& quests = model_.quests();
    const auto& facts = model_.questCompletionFacts();
    header_->setText(toQString(CodexQuestsContent::headerText(quests, facts)));
    const auto previousCount = static_cast<std::int64_t>(shown_.size());
    shown_ = CodexQuestsContent::filteredQuests(quests, filter_->text().toStdString(), eligible_->isChecked(), facts,
                                                CodexLibraryContent::skillLevels(model_.currentSnapshot()));
    const auto count = static_cast<std::int64_t>(shown_.size());
    // The selection is a position, not a quest: with an equal count it stays on the same row
    // number even if another quest now sits there.
    if (count != previousCount) {
        selected_ = CodexQuestsContent::clampedSelection(selected_, count);
    }
    // Read before setVisible() below, since hiding a focused widget takes its focus away.
    const bool hadFocus = list_->hasFocus();
    const bool wasEmpty = previousCount == 0;
    rows_->setQuests(shown_, facts);
    // Follows setQuests() because setSelected() checks its row against the new row count.
    rows_->setSelected(selected_);
    list_->setVisible(!shown_.empty());
    if (shown_.empty()) {
        showEmptyText();
        return;
    }
    if (empty_ != nullptr) {
        empty_->hide();
    }
    // The list takes the keys when it comes into view, never from the filter being typed in.
    if (hadFocus || (wasEmpty && isVisible() && !filter_->hasFocus())) {
        list_->setFocus(Qt::OtherFocusReason);
    }
}

// The message depends only on the switch, so the last widget is shown again while the switch
// stands as it did when it was built. Otherwise a new one replaces it, hidden at once because
// deleteLater() waits for the event loop.
void CodexQuestsSection::showEmptyText() {
    const bool eligibleOnly = eligible_->isChecked();
    if (empty_ != nullptr && emptyEligible_ == eligibleOnly) {
        empty_->show();
        return;
    }
    if (empty_ != nullptr) {
        empty_->hide();
        empty_->deleteLater();
    }
    EmptyStateContent content;
    content.title = QString::fromUtf8(CodexQuestsContent::emptyTitle);
    content.message = toQString(CodexQuestsContent::emptyMessage(eligibleOnly));
    content.systemImage = QStringLiteral("book.closed");
    content.contentIconSize = 72;
    empty_ = new OrvaneEmptyState(content, this);
    emptyEligible_ = eligibleOnly;
    emptySlot_->addWidget(empty_);
}

// Covers the refreshes that ran while the page was hidden, the one in the constructor among them:
// refresh() gives an incoming list the focus only when the page is visible.
void CodexQuestsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_.empty() && !filter_->hasFocus()) {
        list_->setFocus(Qt::OtherFocusReason);
    }
}

void CodexQuestsSection::setSelectedIndex(std::int64_t index) {
    selected_ = index;
    markSelection();
}

// selected_ may lie outside the rows, as on an empty list, so scrolling needs its own range check.
void CodexQuestsSection::markSelection() {
    rows_->setSelected(selected_);
    if (selected_ >= 0 && selected_ < static_cast<std::int64_t>(shown_.size())) {
        list_->scrollTo(rows_->index(static_cast<int>(selected_)));
    }
}

// CodexQuestsContent decides what a key does, and this applies the outcome: first the selection,
// then the toggle. An event left ignored travels on to the parent widget. With row 2 selected, an
// outcome of row 3 moves and scrolls, while an outcome of row 2 leaves the list where it is.
void CodexQuestsSection::handleKey(QKeyEvent* event) {
    CodexQuestKey key;
    switch (event->key()) {
        case Qt::Key_Up:
            key = CodexQuestKey::up;
            break;
        case Qt::Key_Down:
            key = CodexQuestKey::down;
            break;
        case Qt::Key_Space:
            key = CodexQuestKey::space;
            break;
        default:
            event->ignore();
            return;
    }
    const auto outcome = CodexQuestsContent::handleKey(key, selected_, shown_);
    if (!outcome.handled) {
        event->ignore();
        return;
    }
    event->accept();
    if (outcome.selectedIndex != selected_) {
        setSelectedIndex(outcome.selectedIndex);
    }
    if (outcome.toggledSlug) {
        toggle(*outcome.toggledSlug);
    }
}

// toggled() announces the request before the task starts, so a listener can't take it as proof
// that the completion has changed. Nothing here waits for the task or reads its result.
void CodexQuestsSection::toggle(const std::string& slug) {
    Q_EMIT toggled();
    startDetached(model_.toggleQuestCompleted(slug));
}

}  // namespace orvane
