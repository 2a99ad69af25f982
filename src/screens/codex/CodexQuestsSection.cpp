#include "screens/codex/CodexQuestsSection.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibraryModel.h"
#include "features/codex/CodexQuestsContent.h"
#include "screens/codex/CodexCompletionBadge.h"
#include "screens/codex/CodexCompletionBox.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/OrvaneCard.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// A quest card that selects itself on a click outside its buttons.
class CodexQuestCard final : public OrvaneCard {
public:
    CodexQuestCard(bool selected, std::function<void()> onClick, QWidget* parent)
        : OrvaneCard(OrvaneSurfaceRole::standard, selected, true, parent), onClick_(std::move(onClick)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
        }
        OrvaneCard::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onClick_;
};

}  // namespace

CodexQuestList::CodexQuestList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("codex-quest-list"));
    setFocusPolicy(Qt::StrongFocus);
}

void CodexQuestList::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    Q_EMIT keyPressed(event);
    if (!event->isAccepted()) {
        QWidget::keyPressEvent(event);
    }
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
    body_ = new QVBoxLayout;
    body_->setSpacing(0);
    column->addLayout(body_);

    connect(filter_, &QLineEdit::textChanged, this, &CodexQuestsSection::refresh);
    connect(eligible_, &QCheckBox::toggled, this, &CodexQuestsSection::refresh);
    QPointer<CodexQuestsSection> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->refresh();
        }
    }));
    refresh();
}

CodexQuestsSection::~CodexQuestsSection() { connections_.clear(); }

void CodexQuestsSection::refresh() {
    const auto& quests = model_.quests();
    const auto& facts = model_.questCompletionFacts();
    header_->setText(toQString(CodexQuestsContent::headerText(quests, facts)));
    const auto previousCount = static_cast<std::int64_t>(shown_.size());
    shown_ = CodexQuestsContent::filteredQuests(quests, filter_->text().toStdString(), eligible_->isChecked(), facts,
                                                CodexLibraryContent::skillLevels(model_.currentSnapshot()));
    const auto count = static_cast<std::int64_t>(shown_.size());
    if (count != previousCount) {
        selected_ = CodexQuestsContent::clampedSelection(selected_, count);
    }

    const bool hadFocus = list_ != nullptr && list_->hasFocus();
    const bool wasEmpty = empty_ != nullptr;
    while (QLayoutItem* item = body_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    empty_ = nullptr;
    list_ = nullptr;
    cards_.clear();
    if (shown_.empty()) {
        EmptyStateContent content;
        content.title = QString::fromUtf8(CodexQuestsContent::emptyTitle);
        content.message = toQString(CodexQuestsContent::emptyMessage(eligible_->isChecked()));
        content.systemImage = QStringLiteral("book.closed");
        content.contentIconSize = 72;
        empty_ = new OrvaneEmptyState(content, this);
        body_->addWidget(empty_);
        return;
    }
    list_ = new CodexQuestList(this);
    connect(list_, &CodexQuestList::keyPressed, this, &CodexQuestsSection::handleKey);
    auto* rows = new QVBoxLayout(list_);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(8);
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        const auto& quest = shown_[i];
        const auto index = static_cast<std::int64_t>(i);
        auto* card = new CodexQuestCard(
            index == selected_, [this, index] { setSelectedIndex(index); }, list_);
        card->setObjectName(QStringLiteral("codex-quest-card"));
        card->setAccessibleName(toQString(quest.name));
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        const std::string slug = quest.slug;
        auto* box = new CodexCompletionBox(CodexQuestsContent::isComplete(facts, slug), 22, card);
        box->setFixedSize(28, 28);
        connect(box, &QAbstractButton::clicked, this, [this, slug] { toggle(slug); });
        row->addWidget(box, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(new PlainLabel(toQString(quest.name), TextStyle::bodyEmphasis, ColorToken::textPrimary));
        texts->addWidget(new PlainLabel(toQString(CodexQuestsContent::subtitle(quest)), TextStyle::caption,
                                        ColorToken::textSecondary));
        row->addLayout(texts, 1);
        row->addSpacing(8);
        const auto fact = facts.find(slug);
        auto* badge = new CodexCompletionBadge(
            fact == facts.end() ? std::nullopt : std::optional<ResolvedFact>(fact->second), card);
        badge->setObjectName(QStringLiteral("codex-quest-badge"));
        row->addWidget(badge, 0, Qt::AlignTop);
        row->addWidget(new WikiOpenIconButton(model_.wikiPageRequest(), quest.name, quest.wikiURL, card), 0,
                       Qt::AlignTop);
        card->contentLayout()->addLayout(row);
        rows->addWidget(card);
        cards_.push_back(card);
    }
    body_->addWidget(list_);
    // The list takes the keys when it comes into view, never from the filter being typed in.
    if (hadFocus || (wasEmpty && isVisible() && !filter_->hasFocus())) {
        list_->setFocus(Qt::OtherFocusReason);
    }
}

void CodexQuestsSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (list_ != nullptr && !filter_->hasFocus()) {
        list_->setFocus(Qt::OtherFocusReason);
    }
}

void CodexQuestsSection::setSelectedIndex(std::int64_t index) {
    selected_ = index;
    markSelection();
}

void CodexQuestsSection::markSelection() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->setSelected(static_cast<std::int64_t>(i) == selected_);
    }
}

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

void CodexQuestsSection::toggle(const std::string& slug) {
    Q_EMIT toggled();
    startDetached(model_.toggleQuestCompleted(slug));
}

}  // namespace orvane
