/*
 * Filters one slot's candidates as the user types and hands the chosen id to a callback.
 * readCatalogue prepares the ordered candidates; a text change refilters them at once through
 * refreshList and may start an asynchronous search, whose hits come back through searchFinished
 * and refilter again. showRows compares the result with the rows already there, and realizeRows
 * gives widgets to the first batch and to later ones as the list scrolls. New model data drops the
 * rows and runs the same path afresh.
 */
#include "screens/dps/GearSlotPickerPopover.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "foundation/Task.h"
#include "screens/dps/DpsLayoutReset.h"
#include "screens/dps/GearSlotPickerRow.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

constexpr int kPickerWidth = 360;
constexpr int kPickerListHeight = 320;
// Rows made at once: more than the list shows (320 px of rows at least 42
// px high), so a key press lays out a screenful, not all eighty candidates.
constexpr std::size_t kPickerRowBatch = 16;

Task<void> runGearPickerSearch(QPointer<GearSlotPickerPopover> popover, DpsCalculatorScreenModel& model,
                               std::uint64_t generation, std::string text) {
    // The model is held by reference across the wait, so it must outlive the search.
    auto search = model.searchItems(std::move(text), GearSlotPickerLogic::kPickerLimit);
    auto hits = co_await search;
    // The popup may have been closed and deleted while the search ran; its hits are then dropped.
    if (popover) {
        popover->searchFinished(generation, std::move(hits));
    }
}

}  // namespace

GearSlotPickerPopover::GearSlotPickerPopover(DpsCalculatorScreenModel& model, DpsEquipmentSlot slot,
                                             std::optional<std::int64_t> currentItemID,
                                             std::optional<GameItemStats> weapon, OnSelect onSelect, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      model_(model),
      slot_(slot),
      currentItemID_(currentItemID),
      onSelect_(std::move(onSelect)),
      field_(new QLineEdit(this)),
      owned_(new QCheckBox(QStringLiteral("Owned"), this)),
      scroll_(new QScrollArea(this)),
      rows_(new QWidget),
      rowsLayout_(new QVBoxLayout(rows_)),
      statusLayout_(new QVBoxLayout) {
    const QString slotKey = toQString(rawValue(slot));
    setObjectName(QStringLiteral("gear-slot-picker-popover-") + slotKey);
    // Closing also deletes the popup, so each opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(kPickerWidth);
    setAutoFillBackground(true);

    currentStats_ = GearSlotPickerContent::currentStats(model_.itemStats()(), currentItemID_);
    // The request must be filled before readCatalogue, which builds the catalogue from it. The
    // weapon is moved in here, so later code reads request_.weapon and not the parameter.
    request_.slot = slot_;
    request_.weapon = std::move(weapon);
    request_.ownedSlugs = model_.capturedOwnedItemSlugs();
    request_.limit = GearSlotPickerLogic::kPickerLimit;
    readCatalogue();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);

    auto* searchLine = new QHBoxLayout;
    searchLine->setSpacing(12);
    field_->setObjectName(QStringLiteral("gear-slot-picker-search-") + slotKey);
    field_->setPlaceholderText(toQString(GearSlotPickerContent::searchPlaceholder(slot)));
    field_->setClearButtonEnabled(true);
    searchLine->addWidget(field_, 1);
    owned_->setObjectName(QStringLiteral("gear-slot-picker-owned-") + slotKey);
    owned_->setFont(OrvaneTheme::font(TextStyle::body));
    // Without a captured owned set there is nothing to filter by, so the box is disabled; a set
    // that is present but empty still enables it.
    owned_->setEnabled(request_.ownedSlugs.has_value());
    owned_->setToolTip(toQString(GearSlotPickerContent::ownedToolTip(request_.ownedSlugs.has_value())));
    searchLine->addWidget(owned_);
    layout->addLayout(searchLine);

    // At most one of the two notes appears, and the warning comes first.
    if (const auto warning = GearSlotPickerContent::ammoWarning(slot, request_.weapon, currentStats_)) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Incompatible ammo"), toQString(*warning), false, this);
        banner->setObjectName(QStringLiteral("gear-slot-picker-ammo-warning"));
        layout->addWidget(banner);
    } else if (const auto note = GearSlotPickerContent::blowpipeNote(slot, request_.weapon, currentStats_)) {
        auto* label = new PlainLabel(toQString(*note), TextStyle::caption, ColorToken::accentMoss, this);
        label->setObjectName(QStringLiteral("gear-slot-picker-blowpipe-note"));
        layout->addWidget(label);
    }

    auto* clear = new OrvaneButton(QStringLiteral("Clear slot"), OrvaneButtonRole::quiet, true, this);
    clear->setObjectName(QStringLiteral("gear-slot-picker-clear-") + slotKey);
    clear->setEnabled(currentItemID_.has_value());
    connect(clear, &QAbstractButton::clicked, this, [this] {
        // The callback is copied so that the call doesn't depend on this popup, which closes
        // before the choice is reported. An absent id means an empty slot.
        const auto select = onSelect_;
        close();
        select(std::nullopt);
    });
    layout->addWidget(clear, 0, Qt::AlignLeft);

    scroll_->setObjectName(QStringLiteral("gear-slot-picker-list"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    scroll_->setWidget(rows_);
    layout->addWidget(scroll_);
    statusLayout_->setSpacing(12);
    layout->addLayout(statusLayout_);

    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { realizeRowsInSight(); });
    // The range changes when new rows are laid out, so batches follow one another without any
    // scrolling until more than a screenful lies below the view.
    connect(scroll_->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { realizeRowsInSight(); });
    connect(field_, &QLineEdit::textChanged, this, &GearSlotPickerPopover::queryChanged);
    connect(owned_, &QCheckBox::toggled, this, [this] { refreshList(); });
    // New pack data while the popup is open: the kept rows may show old stats or icons.
    const auto reread = [this] {
        currentStats_ = GearSlotPickerContent::currentStats(model_.itemStats()(), currentItemID_);
        readCatalogue();
        // An empty list removes every row. Without this step showRows would find the same ids and
        // keep rows built from the old data.
        showRows({});
        refreshList();
    };
    connections_.push_back(model_.items().observe([reread](const auto&) { reread(); }));
    connections_.push_back(model_.itemStats().observe([reread](const auto&) { reread(); }));
    // The first fill: an empty query goes through the same path as typed text.
    queryChanged(QString());
}

// Only items with stats can be listed, so only theirs are read; the slot's
// candidates are put in order once, so a key press only picks from them.
void GearSlotPickerPopover::readCatalogue() {
    const auto& items = model_.items()();
    const auto& statsByID = model_.itemStatsByID();
    request_.slugByItemID.clear();
    itemIndexByID_.clear();
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (statsByID.contains(items[index].id)) {
            // If an id occurs twice, the later item replaces the earlier in both maps, so slug and
            // icon come from the same item.
            request_.slugByItemID.insert_or_assign(items[index].id, items[index].slug);
            itemIndexByID_.insert_or_assign(items[index].id, index);
        }
    }
    const LocalizedNameOrder order;
    // Built last, because it takes the slugs just collected in request_.
    catalogue_ = GearSlotPickerLogic::Catalogue(model_.itemStats()(), request_, order);
}

void GearSlotPickerPopover::queryChanged(const QString& text) {
    request_.query = text.toStdString();
    // Gives a generation number when a search is to run; without one the local filter below is the
    // whole answer.
    const auto generation = search_.begin(request_.query);
    // Refreshed before the search starts, so the list follows the key press without waiting for
    // the hits.
    refreshList();
    if (generation) {
        startDetached(runGearPickerSearch(QPointer<GearSlotPickerPopover>(this), model_, *generation,
                                          GearSlotPickerLogic::trimmedQuery(request_.query)));
    }
}

void GearSlotPickerPopover::searchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits) {
    // The list is filtered again only if search_ accepts this run.
    if (search_.finish(generation, std::move(hits))) {
        refreshList();
    }
}

void GearSlotPickerPopover::refreshList() {
    const auto result = catalogue_.filter(request_.query, search_.hits(), owned_->isChecked(), request_.limit);

    showRows(result.candidates);
    resetDpsLayout(statusLayout_);
    scroll_->setVisible(!result.candidates.empty());
    // The height follows the rows up to 320 px. Rows not yet made don't count, but a full batch is
    // enough to reach the limit: 16 rows of at least 42 px already come to 672.
    scroll_->setFixedHeight(std::min(kPickerListHeight, rows_->sizeHint().height()));

    if (result.candidates.empty()) {
        auto* empty = new PlainLabel(
            toQString(GearSlotPickerContent::emptyMessage(owned_->isChecked(), request_.query, search_.isSearching())),
            TextStyle::secondary, ColorToken::textSecondary, this);
        empty->setObjectName(QStringLiteral("gear-slot-picker-empty"));
        empty->setContentsMargins(0, 12, 0, 12);
        empty->setWordWrap(true);
        statusLayout_->addWidget(empty);
    }
    // Independent of the message above, so an empty list can still say how many items were held
    // back.
    if (const auto footer = GearSlotPickerContent::unverifiedFooter(result.hiddenUnverifiedCount)) {
        auto* label = new PlainLabel(toQString(*footer), TextStyle::caption, ColorToken::textSecondary, this);
        label->setObjectName(QStringLiteral("gear-slot-picker-unverified-footer"));
        statusLayout_->addWidget(label);
    }
    // The popup is its own window, so no parent layout resizes it when the list or the status
    // lines change.
    adjustSize();
}

void GearSlotPickerPopover::showRows(const std::vector<GearSlotPickerLogic::Candidate>& candidates) {
    std::vector<std::int64_t> ids;
    ids.reserve(candidates.size());
    for (const auto& candidate : candidates) {
        ids.push_back(candidate.stats.itemID);
    }
    // The same ids in the same order keep their rows and the scroll position. The second test lets
    // a list without any rows go through the full path.
    if (ids == shownIDs_ && !rowsByID_.empty()) {
        return;
    }
    listed_ = candidates;
    shownIDs_ = std::move(ids);
    // The three fields are set before the scroll bar moves below, because setValue can call
    // realizeRowsInSight at once, and that reads listed_ and realized_.
    realized_ = 0;
    // Rows that left the list leave the popup at once, so a look-up by name finds only listed rows.
    const std::set<std::int64_t> stillListed(shownIDs_.begin(), shownIDs_.end());
    for (auto it = rowsByID_.begin(); it != rowsByID_.end();) {
        if (stillListed.contains(it->first)) {
            ++it;
            continue;
        }
        it->second->hide();
        it->second->setParent(nullptr);
        // Deletion is deferred so that a row can finish an event handler it may still be in.
        it->second->deleteLater();
        it = rowsByID_.erase(it);
    }
    // A new list starts at its top.
    scroll_->verticalScrollBar()->setValue(0);
    realizeRows(kPickerRowBatch);
}

void GearSlotPickerPopover::realizeRows(std::size_t count) {
    // The count may overshoot: 40 candidates are realized as 16, then 32, then 48 cut to 40.
    count = std::min(count, listed_.size());
    // Deleting a layout item leaves its widget alive. The layout is emptied and refilled so that
    // reused rows take the order of listed_, and the old stretch goes with them.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item;
    }
    // Kept rows beyond the new count wait hidden until scrolled to again.
    std::set<std::int64_t> placed;
    for (std::size_t index = 0; index < count; ++index) {
        const auto& candidate = listed_[index];
        const auto id = candidate.stats.itemID;
        auto found = rowsByID_.find(id);
        GearSlotPickerRow* row = found != rowsByID_.end() ? found->second : makeRow(candidate);
        if (found == rowsByID_.end()) {
            rowsByID_.emplace(id, row);
        }
        rowsLayout_->addWidget(row);
        row->show();
        placed.insert(id);
    }
    for (auto& [id, row] : rowsByID_) {
        if (!placed.contains(id)) {
            row->hide();
        }
    }
    // Takes up spare height at the bottom, so a few rows stay at the top and aren't spread out.
    rowsLayout_->addStretch(1);
    realized_ = count;
}

void GearSlotPickerPopover::realizeRowsInSight() {
    if (realized_ >= listed_.size()) {
        return;
    }
    // With a maximum of 480 and a viewport 320 px high, a value of 160 leaves exactly 320 and
    // makes the next batch; 159 doesn't.
    const auto* bar = scroll_->verticalScrollBar();
    // Within a screenful of the last row made, the next batch is made.
    if (bar->maximum() - bar->value() <= scroll_->viewport()->height()) {
        realizeRows(realized_ + kPickerRowBatch);
    }
}

GearSlotPickerRow* GearSlotPickerPopover::makeRow(const GearSlotPickerLogic::Candidate& candidate) {
    const auto id = candidate.stats.itemID;
    GearSlotPickerRow::Content content;
    content.name = toQString(candidate.name);
    content.statDelta = toQString(GearSlotPickerLogic::statDeltaLine(currentStats_, candidate.stats));
    content.isOwned = candidate.isOwned;
    // An empty slot has no current id, so no row is marked as equipped.
    content.isEquipped = currentItemID_ == id;
    const auto& items = model_.items()();
    // The index dates from the last readCatalogue, while items is read from the model now; the
    // bounds test covers a list that has become shorter since.
    if (const auto index = itemIndexByID_.find(id); index != itemIndexByID_.end() && index->second < items.size()) {
        if (const auto& bytes = items[index->second].icon) {
            // Bytes that can't be decoded give a null image, and the row then draws its
            // placeholder.
            content.icon = QImage::fromData(reinterpret_cast<const uchar*>(bytes->data()), static_cast<int>(bytes->size()));
        }
    }
    content.placeholderGlyph = toQString(GearSlotPickerContent::slotGlyph(slot_));
    content.placeholderLabel = toQString(GearSlotPickerContent::missingIconLabel(slot_, candidate.name));
    // rows_ owns the row; rowsByID_ merely points to it, so a row must leave the map when it is
    // deleted.
    auto* row = new GearSlotPickerRow(std::move(content), rows_);
    row->setObjectName(QStringLiteral("gear-slot-picker-row-%1").arg(id));
    // The id is captured by value, as the candidate may be gone by the time of the click. Closing
    // comes before the callback, as for "Clear slot".
    connect(row, &QAbstractButton::clicked, this, [this, id] {
        const auto select = onSelect_;
        close();
        select(id);
    });
    return row;
}

}  // namespace orvane
