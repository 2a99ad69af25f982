/*
 * Shows the pinned notes as a panel of draggable rows, each with an unpin button, and hides itself
 * when there are none. Drags and unpin clicks only ask the planning model for a change; its
 * changed signal then runs reload, which rebuilds the header and every row from the model's notes
 * and order. Row heights come from the row widgets through the delegate, and fitListHeight adds
 * them up so the page scrolls instead of the list. Hence the order in reload: notes first, then
 * row widgets, then the height.
 */
#include "screens/today/TodayPinnedNotesSection.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

#include "features/sessions/NotesSectionContent.h"
#include "features/today/TodayPlanningModel.h"
#include "model/companion/PinnedNotesOrdering.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/today/TodayPinnedNotesListModel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// Each row is as tall as its widget needs at the list's width, 72 px at least.
class PinnedNoteRowDelegate : public QStyledItemDelegate {
public:
    explicit PinnedNoteRowDelegate(QListView* list) : QStyledItemDelegate(list), list_(list) {}

    // A row whose widget needs 95 px gets 95, and one that needs 40 gets 72. The floor also covers
    // an index with no widget yet and the -1 that heightForWidth returns for a layout without
    // height-for-width. The width is at least 1 because the viewport may not have a size yet.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const int width = std::max(1, list_->viewport()->width());
        int height = TodayPinnedNotesSection::minimumRowHeight;
        if (QWidget* row = list_->indexWidget(index)) {
            height = std::max(height, row->heightForWidth(width));
        }
        return {width, height};
    }

    // The row widgets draw everything.
    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}

private:
    QListView* list_;
};

}  // namespace

TodayPinnedNotesSection::TodayPinnedNotesSection(TodayPlanningModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("today-pinned-notes"));
    listModel_ = new TodayPinnedNotesListModel(
        [this](const PinnedNotesDragMove& move) {
            // Nothing moves in the list at this point; the rows take the new order when the
            // model's change reaches reload.
            startDetached(model_.reorderPinnedNotes(move.offsets, move.destination));
        },
        this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    panel_ = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel_->contentLayout()->setSpacing(12);
    outer->addWidget(panel_);

    list_ = new QListView(panel_);
    list_->setObjectName(QStringLiteral("today-pinned-list"));
    list_->setModel(listModel_);
    list_->setItemDelegate(new PinnedNoteRowDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the viewport's width does not depend on the list's height, so
    // fitting the height cannot change the wrapping it was measured from.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setDragEnabled(true);
    list_->setAcceptDrops(true);
    list_->setDropIndicatorShown(true);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    // Notes wrap to the viewport's width, so a resize can change the row heights; eventFilter then
    // measures them again.
    list_->viewport()->installEventFilter(this);
    panel_->contentLayout()->addWidget(list_);
    // Room to spare goes below the list, never between the header and the rows.
    panel_->contentLayout()->addStretch(1);

    changed_ = model_.changed().connect([this] { reload(); });
    // The connection covers later changes only, so the first fill is made directly.
    reload();
}

void TodayPinnedNotesSection::reload() {
    auto pinned = PinnedNotesOrdering::ordered(model_.notes(), model_.pinnedNotesOrder());
    const auto count = pinned.size();
    if (header_ != nullptr) {
        // Hidden at once because deleteLater waits for the event loop, and the old header would
        // otherwise show beside the new one until then.
        header_->hide();
        header_->deleteLater();
        header_ = nullptr;
    }
    // Unpin buttons live in the rows: let a clicked one finish before its row goes.
    for (int row = 0; row < listModel_->rowCount(); ++row) {
        if (QWidget* widget = list_->indexWidget(listModel_->index(row))) {
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
    }
    // Resets the model, which voids the old indexes and the widgets set on them. The old rows are
    // therefore taken out above and the new ones set below with fresh indexes.
    listModel_->setNotes(std::move(pinned));
    // Hidden while there is nothing to show; shown again only when that was
    // what hid it, so a parent's own choice stands.
    if (!(count > 0)) {
        if (!isHidden()) {
            hide();
            hiddenWhileEmpty_ = true;
        }
    } else if (hiddenWhileEmpty_) {
        hiddenWhileEmpty_ = false;
        show();
    }
    // Set apart from the section's own visibility, so no empty panel shows even where the section
    // was not hidden above.
    panel_->setVisible(count > 0);
    if (count == 0) {
        return;
    }
    header_ = new OrvaneSectionHeader(QStringLiteral("Pinned"), QString::number(count), QString(), panel_);
    header_->setObjectName(QStringLiteral("today-pinned-header"));
    // The list has been in this layout since construction, so the header goes in at index 0 to
    // stand above it.
    panel_->contentLayout()->insertWidget(0, header_);
    for (int row = 0; row < listModel_->rowCount(); ++row) {
        list_->setIndexWidget(listModel_->index(row), makeRow(row));
    }
    // Runs after the row widgets are set; before that, each row would measure as the 72 px
    // minimum.
    fitListHeight();
}

// Returns null for a row out of range, which unpinButton passes on.
QWidget* TodayPinnedNotesSection::rowWidget(int row) const {
    return row >= 0 && row < listModel_->rowCount() ? list_->indexWidget(listModel_->index(row)) : nullptr;
}

OrvaneButton* TodayPinnedNotesSection::unpinButton(int row) const {
    QWidget* widget = rowWidget(row);
    // Found by object name, so this string must match the one makeRow gives the button.
    return widget != nullptr ? widget->findChild<OrvaneButton*>(QStringLiteral("today-pinned-unpin")) : nullptr;
}

QWidget* TodayPinnedNotesSection::makeRow(int row) {
    // Not bounds-checked: the row must exist in the notes last passed to setNotes. The reference
    // serves only while the row is built.
    const PlayerNote& note = listModel_->notes()[static_cast<std::size_t>(row)];
    // Made inside the viewport, so the row takes the window's scheme from the start.
    auto* widget = new QWidget(list_->viewport());
    widget->setObjectName(QStringLiteral("today-pinned-row"));
    widget->setProperty("noteID", toQString(note.id));
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(0, 4, 0, 4);
    line->setSpacing(12);

    // Presses outside the button reach the list, which starts the drag.
    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    auto* handle = new PlainLabel(SymbolGlyphs::glyph("line.3.horizontal"), SymbolGlyphs::font(caption.pixelSize() + 2),
                                  ColorToken::textSecondary, widget);
    handle->setObjectName(QStringLiteral("today-pinned-handle"));
    handle->setContentsMargins(0, 2, 0, 0);
    handle->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(handle, 0, Qt::AlignTop);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // A note without a title line gets no title label, and its body moves up to the top.
    if (const auto title = NotesSectionContent::titleLine(note)) {
        auto* titleLabel = new PlainLabel(toQString(*title), TextStyle::bodyEmphasis, ColorToken::textPrimary, widget);
        titleLabel->setObjectName(QStringLiteral("today-pinned-title"));
        titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        texts->addWidget(titleLabel);
    }
    auto* body = new NoteBodyLabel(toQString(note.bodyMarkdown), 3, widget);
    body->setObjectName(QStringLiteral("today-pinned-body"));
    body->setAttribute(Qt::WA_TransparentForMouseEvents);
    texts->addWidget(body);
    // Takes up the spare height when the row is held at its 72 px minimum, so the text stays at
    // the top, level with the handle and the button.
    texts->addStretch(1);
    line->addLayout(texts, 1);
    line->addSpacing(8);

    auto* unpin = new OrvaneButton(QStringLiteral("Unpin"), OrvaneButtonRole::quiet, true, widget);
    unpin->setObjectName(QStringLiteral("today-pinned-unpin"));
    // Captures a copy of the id, because the next setNotes replaces the notes that the reference
    // points into.
    connect(unpin, &QAbstractButton::clicked, this,
            [this, id = note.id] { startDetached(model_.setNotePinnedToday(id, false)); });
    line->addWidget(unpin, 0, Qt::AlignTop);
    return widget;
}

void TodayPinnedNotesSection::fitListHeight() {
    // The list never scrolls inside the page: it is as tall as its rows.
    list_->doItemsLayout();
    const int rows = listModel_->rowCount();
    int height = 0;
    for (int row = 0; row < rows; ++row) {
        height += list_->sizeHintForRow(row);
    }
    // Rows of 72, 95 and 72 px give 239, above the floor of 3 * 72 = 216. The floor holds if a row
    // reports less than its minimum.
    list_->setFixedHeight(std::max(height, minimumRowHeight * rows));
}

bool TodayPinnedNotesSection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport() && event->type() == QEvent::Resize && listModel_->rowCount() > 0) {
        // Fixing the height can resize the viewport and lead back here, but an unchanged width
        // gives the same total, and setting the same fixed height again changes nothing, so it
        // settles.
        fitListHeight();
    }
    // The event is passed on, not consumed, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvane
