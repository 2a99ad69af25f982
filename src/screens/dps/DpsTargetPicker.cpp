/*
 * Turns typed text into a list of labelled slugs and reports the one picked. showHits runs the
 * search passed to the constructor, keeps its hits in shown_ and copies their labels to hits_,
 * which the completer pops up. choose looks the picked label up in shown_ and emits the slug
 * paired with it. current_ is the label last chosen or set from outside, and the field falls back
 * to it when editing ends with the list closed.
 */
#include "screens/dps/DpsTargetPicker.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStringListModel>
#include <QTimer>

#include "features/dps/DpsSinglePaneLogic.h"
#include "features/dps/DpsTargetSearch.h"
#include "ui/InsetFieldStyle.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

constexpr int kTargetFieldWidth = 280;
constexpr int kTargetFieldMinimumWidth = 120;
// Rows in sight before the popup scrolls; a search may list up to kTargetListedHits, so 60 hits
// scroll through a window of 12.
constexpr int kTargetVisibleHits = 12;
constexpr std::size_t kTargetListedHits = 60;

}  // namespace

DpsTargetPicker::DpsTargetPicker(Search search, int labelWidth, QWidget* parent)
    : QWidget(parent),
      search_(std::move(search)),
      field_(new QLineEdit(this)),
      completer_(new QCompleter(this)),
      hits_(new QStringListModel(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    auto* title = new QLabel(tr("Target"), this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    // A width of 0 or less leaves the title at its natural size.
    if (labelWidth > 0) {
        title->setFixedWidth(labelWidth);
    }
    layout->addWidget(title);

    field_->setObjectName(QStringLiteral("dps-target-search"));
    field_->setPlaceholderText(tr("Search bosses and monsters"));
    // Full width when there is room; a narrow window shrinks the field, not the page.
    field_->setMaximumWidth(kTargetFieldWidth);
    field_->setMinimumWidth(kTargetFieldMinimumWidth);
    field_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    field_->setClearButtonEnabled(true);
    field_->setStyleSheet(InsetFieldStyle::sheet(OrvaneTheme::isDark(parent)));
    field_->setAccessibleName(tr("Target"));
    field_->installEventFilter(this);
    layout->addWidget(field_, 1, Qt::AlignLeft);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // The list is the search's own answer, in its order: the completer only shows it.
    completer_->setModel(hits_);
    // The unfiltered mode keeps the completer from matching the text a second time, which could
    // drop hits the search accepted.
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(kTargetVisibleHits);
    completer_->setWidget(field_);
    completer_->popup()->setObjectName(QStringLiteral("dps-target-hits"));
    // textEdited fires for typing but not for setText, so writing a label into the field from code
    // doesn't start a search.
    connect(field_, &QLineEdit::textEdited, this, &DpsTargetPicker::showHits);
    connect(completer_, QOverload<const QString&>::of(&QCompleter::activated), this, &DpsTargetPicker::choose);
    connect(field_, &QLineEdit::editingFinished, this, [this] {
        // Leaving the field without a choice shows the chosen target again.
        if (!completer_->popup()->isVisible()) {
            field_->setText(current_);
        }
    });
}

void DpsTargetPicker::setCurrentLabel(const QString& label) {
    current_ = label;
    // Text being typed is left alone; current_ is already updated, so the new label appears once
    // editing ends.
    if (!field_->hasFocus()) {
        field_->setText(label);
        // Puts the cursor at the start so that a label longer than the field shows its beginning.
        field_->setCursorPosition(0);
    }
    setAccessibleDescription(label);
}

bool DpsTargetPicker::eventFilter(QObject* watched, QEvent* event) {
    // Only a player's own move into the field opens the list, not focus coming
    // back from the list as it closes.
    if (watched == field_ && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason) {
        // Focus shows the whole list, bosses first, and selects the name to type over it.
        QTimer::singleShot(0, this, [this] {
            field_->selectAll();
            showHits(QString());
        });
    }
    return QWidget::eventFilter(watched, event);
}

void DpsTargetPicker::showHits(const QString& query) {
    // Kept in step with the labels, because the completer reports a pick by its text alone and
    // choose needs the slug.
    shown_ = search_(query);
    QStringList labels;
    labels.reserve(static_cast<int>(shown_.size()));
    for (const auto& hit : shown_) {
        labels << hit.second;
    }
    hits_->setStringList(labels);
    if (labels.isEmpty()) {
        completer_->popup()->hide();
        return;
    }
    // Called after the model is refilled, so the popup opens on the new labels.
    completer_->complete();
}

void DpsTargetPicker::choose(const QString& label) {
    for (const auto& [slug, hitLabel] : shown_) {
        if (hitLabel == label) {
            current_ = label;
            field_->setText(label);
            field_->setCursorPosition(0);
            Q_EMIT targetChosen(QString::fromStdString(slug));
            return;
        }
    }
}

std::vector<DpsTargetPicker::Hit> dpsTargetHits(const std::vector<GameMonsterStats>& monsters, const QString& query) {
    std::vector<DpsTargetPicker::Hit> hits;
    for (auto& slug : DpsTargetSearch::matches(monsters, query.toStdString(), kTargetListedHits)) {
        // The label must be made before the next line moves the slug away.
        QString label = QString::fromStdString(DpsSinglePaneLogic::bossLabel(slug, monsters));
        hits.emplace_back(std::move(slug), std::move(label));
    }
    return hits;
}

}  // namespace orvane
