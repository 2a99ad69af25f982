/*
 * Shows one bank capture as priced and unpriced lists, plus the changes against a second capture,
 * and turns each user choice into a redraw. The search, sort and picker handlers store the choice
 * in a member and call refresh(), which reads captures, lines and names from the model and
 * rewrites the tables, headers and meta line. Picking a capture also starts a detached load in the
 * model, and the model's change signal leads to the same refresh(). The constructor builds the
 * widgets before it subscribes, because refresh() uses them without null checks. The default
 * captures are loaded on the first show, not at construction.
 */
#include "screens/bank/BankHoldingsView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "features/bank/BankHoldingsListing.h"
#include "features/bank/BankValueScreenText.h"
#include "features/bank/BankValueToolModel.h"
#include "kit/GPFormatter.h"
#include "kit/LocalizedFormatter.h"
#include "screens/bank/BankRowsTable.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"

namespace orvane {
namespace {

QString holdingsQt(const std::string& text) { return QString::fromStdString(text); }

// A slot whose one child, a section header, is replaced when its detail changes.
void setHoldingsHeader(QWidget* slot, const QString& title, const QString& detail) {
    // The cast relies on the slot coming from holdingsHeaderSlot(), which installs a QVBoxLayout.
    // A slot with another kind of layout would make it undefined behaviour.
    auto* layout = static_cast<QVBoxLayout*>(slot->layout());
    while (auto* item = layout->takeAt(0)) {
        // takeAt() hands over the layout item but not its widget, so both have to be deleted here
        // or the old header would stay on screen under the new one.
        delete item->widget();
        delete item;
    }
    layout->addWidget(new OrvaneSectionHeader(title, detail));
}

// Starts empty: the header arrives with the first refresh(), through setHoldingsHeader().
QWidget* holdingsHeaderSlot(QWidget* parent) {
    auto* slot = new QWidget(parent);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    return slot;
}

// The panel is created without a parent; adding it to `column`, which is already installed on the
// view, makes the view its owner.
OrvanePanel* holdingsPanel(QVBoxLayout& column, const QString& name) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard);
    panel->setObjectName(name);
    panel->contentLayout()->setSpacing(8);
    column.addWidget(panel);
    return panel;
}

// `id` is taken by value so the coroutine frame owns it while the load is suspended. `model` is a
// reference, so it must outlive the load. `compare` decides which of the model's two line sets is
// loaded.
Task<void> runHoldingsLoad(BankValueToolModel& model, std::optional<std::string> id, bool compare) {
    auto load = compare ? model.loadCompareHoldings(std::move(id)) : model.loadHoldings(std::move(id));
    co_await load;
}

}  // namespace

BankHoldingsView::BankHoldingsView(BankValueToolModel& model, QWidget* parent)
    : QWidget(parent), model_(model), formatter_(std::make_unique<LocalizedFormatter>()) {
    setObjectName(QStringLiteral("bank-holdings"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    // Two rows share the picker host: the first holds search, sort and, when wide, the pickers;
    // the second is empty until setNarrow() moves the pickers into it.
    auto* controlRows = new QVBoxLayout;
    controlRows->setSpacing(12);
    auto* controls = new QHBoxLayout;
    controls->setSpacing(12);
    controls_ = controls;
    narrowControls_ = new QHBoxLayout;
    narrowControls_->setSpacing(12);
    searchField_ = new QLineEdit(this);
    searchField_->setObjectName(QStringLiteral("bank-holdings-search"));
    searchField_->setPlaceholderText(QStringLiteral("Search holdings"));
    searchField_->setMaximumWidth(220);
    searchField_->setMinimumWidth(140);
    searchField_->setClearButtonEnabled(true);
    // This also fires when setSearch() sets the text from code, so typed and programmatic searches
    // take one path.
    connect(searchField_, &QLineEdit::textChanged, this, [this](const QString& text) {
        search_ = text;
        refresh();
    });
    controls->addWidget(searchField_);
    QStringList sortLabels;
    // The dropdown reports an index that is cast straight to BankHoldingsSort, so this list must
    // keep the enum's numeric order. Moving `name` from position 1, for example, would make its
    // label select another sort.
    for (const auto sort : {BankHoldingsSort::valueDesc, BankHoldingsSort::name, BankHoldingsSort::quantity,
                            BankHoldingsSort::unitPrice}) {
        sortLabels << holdingsQt(std::string(label(sort)));
    }
    auto* sort = new OrvaneDropdown(QStringLiteral("Sort"), sortLabels, sortLabels.front(), 120, 0, this);
    sort->setObjectName(QStringLiteral("bank-holdings-sort"));
    connect(sort, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { setSort(static_cast<BankHoldingsSort>(index)); });
    controls->addWidget(sort);
    // The host stays for the life of the view while rebuildPickers() swaps what is inside it. It
    // sits at position 2 of the row, after search and sort and before the stretch, and setNarrow()
    // depends on that position.
    pickerHost_ = new QWidget(this);
    pickerSlot_ = new QVBoxLayout(pickerHost_);
    pickerSlot_->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(pickerHost_);
    controls->addStretch(1);
    // The stretch comes after position 0, where setNarrow() inserts the host, and so keeps the
    // pickers to the left.
    narrowControls_->addStretch(1);
    controlRows->addLayout(controls);
    controlRows->addLayout(narrowControls_);
    column->addLayout(controlRows);

    metaLine_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary, this);
    metaLine_->setObjectName(QStringLiteral("bank-holdings-meta"));
    column->addWidget(metaLine_);

    auto* moversPanel = holdingsPanel(*column, QStringLiteral("bank-movers"));
    moversPanel_ = moversPanel;
    moversPanel->contentLayout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Movers"), QStringLiteral("Qty \u00d7 unit price")));
    // Widths are for columns 1 to 3; column 0 takes the rest. That makes four columns, matching
    // the four cells refresh() puts in each mover row.
    movers_ = new BankRowsTable({72, 72, 96}, moversPanel);
    movers_->setObjectName(QStringLiteral("bank-movers-list"));
    moversPanel->contentLayout()->addWidget(movers_);

    auto* holdingsPanelWidget = holdingsPanel(*column, QStringLiteral("bank-holdings-panel"));
    holdingsHeaderSlot_ = holdingsHeaderSlot(holdingsPanelWidget);
    holdingsPanelWidget->contentLayout()->addWidget(holdingsHeaderSlot_);
    // The headings are a separate one-row table, so they stay put when the rows below are
    // replaced. Its widths must equal those of `holdings_`, or the titles would not line up with
    // their columns.
    auto* headings = new BankRowsTable({96, 88, 88}, holdingsPanelWidget);
    headings->setObjectName(QStringLiteral("bank-holdings-headings"));
    const auto heading = [](const char* text, Qt::Alignment alignment) {
        return BankRowCell{QString::fromUtf8(text), TextStyle::caption, ColorToken::textSecondary,
                           alignment | Qt::AlignVCenter, false};
    };
    headings->setRows({{heading("Name", Qt::AlignLeft), heading("Qty", Qt::AlignRight), heading("Unit", Qt::AlignRight),
                        heading("Line", Qt::AlignRight)}});
    holdingsPanelWidget->contentLayout()->addWidget(headings);
    holdings_ = new BankRowsTable({96, 88, 88}, holdingsPanelWidget);
    holdings_->setObjectName(QStringLiteral("bank-holdings-list"));
    holdingsPanelWidget->contentLayout()->addWidget(holdings_);
    auto* overflow = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary, holdingsPanelWidget);
    overflow->setObjectName(QStringLiteral("bank-holdings-overflow"));
    overflowNote_ = overflow;
    holdingsPanelWidget->contentLayout()->addWidget(overflow);

    auto* unpricedPanel = holdingsPanel(*column, QStringLiteral("bank-unpriced"));
    unpricedPanel_ = unpricedPanel;
    unpricedHeaderSlot_ = holdingsHeaderSlot(unpricedPanel);
    unpricedPanel->contentLayout()->addWidget(unpricedHeaderSlot_);
    unpriced_ = new BankRowsTable({120}, unpricedPanel);
    unpriced_->setObjectName(QStringLiteral("bank-unpriced-list"));
    unpricedPanel->contentLayout()->addWidget(unpriced_);

    // Subscribed last, once each widget that refresh() writes to exists. The direct call after it
    // draws what the model already holds, without waiting for a change.
    changed_ = model_.changed().connect([this] { refresh(); });
    refresh();
}

// Defined here because the header only forward-declares LocalizedFormatter, and unique_ptr needs
// the complete type to destroy it.
BankHoldingsView::~BankHoldingsView() = default;

// Goes through the field so that the visible text and `search_` stay equal. Setting the text
// already shown emits no change and so causes no refresh.
void BankHoldingsView::setSearch(const QString& text) { searchField_->setText(text); }

// Sorting works on lines the model already has, so no load is started.
void BankHoldingsView::setSort(BankHoldingsSort sort) {
    sort_ = sort;
    refresh();
}

// The choice is stored first because the load takes a copy of it and refresh() reads it.
// Refreshing at once updates the pickers and the meta line without waiting for the detached load.
void BankHoldingsView::selectSnapshot(std::optional<std::string> id) {
    selectedID_ = std::move(id);
    startDetached(runHoldingsLoad(model_, selectedID_, false));
    refresh();
}

// Same order as selectSnapshot(), but for the lines that movers are measured against. With no id,
// the compare picker falls back to the second capture.
void BankHoldingsView::selectCompareSnapshot(std::optional<std::string> id) {
    compareID_ = std::move(id);
    startDetached(runHoldingsLoad(model_, compareID_, true));
    refresh();
}

// Runs its loads on the first show only; later shows return early, so hiding and showing the view
// keeps the picks and starts nothing.
void BankHoldingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (appeared_) {
        return;
    }
    appeared_ = true;
    // The defaults count as picks: each loads its capture's lines.
    const auto snapshots = model_.bankSnapshots();
    // A pick made before the first show is kept. Otherwise, with captures c3, c2, c1 in model
    // order, the newest c3 is selected and c2 becomes the one compared.
    if (!selectedID_ && !snapshots.empty()) {
        selectedID_ = snapshots.front().id;
    }
    if (!compareID_ && snapshots.size() >= 2) {
        compareID_ = snapshots[1].id;
    }
    // The main load is started even when there is no capture and the id is empty, while the
    // compare load needs an id. No refresh() is needed for the defaults, since rebuildPickers()
    // already shows the same two.
    startDetached(runHoldingsLoad(model_, selectedID_, false));
    if (compareID_) {
        startDetached(runHoldingsLoad(model_, compareID_, true));
    }
}

// Called on each resize of the page around it, so an unchanged value returns before any layout
// work.
void BankHoldingsView::setNarrow(bool narrow) {
    if (narrow == narrow_) {
        return;
    }
    narrow_ = narrow;
    // The pickers go on a line of their own, one above the other.
    if (pickerRow_ != nullptr) {
        // This turns the existing pickers. When there are none yet, rebuildPickers() reads
        // `narrow_` and starts in the right direction.
        pickerRow_->setDirection(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    }
    // Going narrow moves the host from the first row to position 0 of the second, ahead of its
    // stretch. Going wide puts it back at position 2, behind search and sort. Removing a widget
    // from a layout does not delete it.
    auto* from = narrow ? controls_ : narrowControls_;
    auto* to = narrow ? narrowControls_ : controls_;
    if (from->indexOf(pickerHost_) >= 0) {
        from->removeWidget(pickerHost_);
        to->insertWidget(narrow ? 0 : 2, pickerHost_);
    }
}

// Looks the capture up by id each time; an id that the model does not list is shown as it is.
QString BankHoldingsView::snapshotLabel(const std::string& id) const {
    for (const auto& snapshot : model_.bankSnapshots()) {
        if (snapshot.id == id) {
            return holdingsQt(formatter_->abbreviatedDateShortTime(snapshot.capturedAt));
        }
    }
    return holdingsQt(id);
}

// Keeps the dropdowns as they are unless the captures or the picks changed. refresh() runs on
// every keystroke in the search field, and replacing the pickers each time would close an open
// one.
void BankHoldingsView::rebuildPickers() {
    const auto snapshots = model_.bankSnapshots();
    std::vector<std::string> ids;
    for (const auto& snapshot : snapshots) {
        ids.push_back(snapshot.id);
    }
    // These fallbacks must match the defaults set in showEvent(), so that the pickers name the
    // captures whose lines get loaded.
    const std::string shown = selectedID_.value_or(ids.empty() ? std::string() : ids.front());
    const std::string compared = compareID_.value_or(ids.size() >= 2 ? ids[1] : std::string());
    // The key is the list of ids followed by the two shown picks. Captures a and b with nothing
    // picked give a, b, a, b; picking b as the main capture gives a, b, b, b and forces a rebuild.
    auto key = ids;
    key.push_back(shown);
    key.push_back(compared);
    if (pickers_ != nullptr && key == pickerKey_) {
        return;
    }
    pickerKey_ = std::move(key);
    if (pickers_ != nullptr) {
        // A picker may be emitting the pick that led here.
        pickers_->hide();
        // Detaching takes the old pickers out of the slot now, while deleteLater() leaves the
        // object alive until control is back in the event loop.
        pickers_->setParent(nullptr);
        pickers_->deleteLater();
        pickers_ = nullptr;
        // The row belongs to the old widget and dies with it, so the pointer is cleared for
        // setNarrow().
        pickerRow_ = nullptr;
    }
    // Labels are built from the same ids in the same order, so index i in either dropdown means
    // `pickerIDs_[i]`, even if two captures have the same label.
    pickerIDs_ = ids;
    if (ids.empty()) {
        return;
    }
    pickers_ = new QWidget;
    auto* row = new QBoxLayout(narrow_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, pickers_);
    pickerRow_ = row;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    QStringList labels;
    for (const auto& id : ids) {
        labels << snapshotLabel(id);
    }
    auto* snapshot = new OrvaneDropdown(QStringLiteral("Snapshot"), labels, snapshotLabel(shown), 180, 0, pickers_);
    snapshot->setObjectName(QStringLiteral("bank-holdings-snapshot"));
    connect(snapshot, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        if (index >= 0 && static_cast<std::size_t>(index) < pickerIDs_.size()) {
            // The id is copied into the call's argument. This matters because the refresh inside
            // can rebuild the pickers and replace `pickerIDs_` before the call returns.
            selectSnapshot(pickerIDs_[static_cast<std::size_t>(index)]);
        }
    });
    row->addWidget(snapshot, 0, Qt::AlignLeft);
    // Comparing needs two captures; with one, just the snapshot picker is shown.
    if (ids.size() >= 2) {
        auto* compare =
            new OrvaneDropdown(QStringLiteral("Compare"), labels, snapshotLabel(compared), 180, 0, pickers_);
        compare->setObjectName(QStringLiteral("bank-holdings-compare"));
        connect(compare, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
            if (index >= 0 && static_cast<std::size_t>(index) < pickerIDs_.size()) {
                selectCompareSnapshot(pickerIDs_[static_cast<std::size_t>(index)]);
            }
        });
        row->addWidget(compare, 0, Qt::AlignLeft);
    }
    pickerSlot_->addWidget(pickers_);
}

// Redraws everything from the model and the stored choices, and starts no load itself. It can
// therefore be called from the model's signal without setting off another round.
void BankHoldingsView::refresh() {
    const auto snapshots = model_.bankSnapshots();
    rebuildPickers();

    // Points into the local `snapshots`, so it must not be kept after this call. A picked id that
    // is no longer listed falls back to the first capture, and with no captures the meta line is
    // hidden.
    const BankSnapshot* selected = nullptr;
    for (const auto& snapshot : snapshots) {
        if (selectedID_ && snapshot.id == *selectedID_) {
            selected = &snapshot;
        }
    }
    if (selected == nullptr && !snapshots.empty()) {
        selected = &snapshots.front();
    }
    // The member is a plain QWidget pointer, so the cast depends on it holding the PlainLabel made
    // in the constructor.
    auto* meta = static_cast<QLabel*>(metaLine_);
    meta->setVisible(selected != nullptr);
    if (selected != nullptr) {
        meta->setText(holdingsQt(BankValueScreenText::holdingsMetaLine(
            *selected, formatter_->abbreviatedDateShortTime(selected->capturedAt))));
    }

    // Search text and sort go in here and finished lists come out; the loops below keep their
    // order and filter nothing.
    const auto listing = BankHoldingsListing::make(model_.bankHoldingLines(), model_.bankCompareLines(),
                                                   model_.bankItemNames(), search_.toStdString(), sort_);

    // Cells are name, kind, quantity change and value change. A value change of -500 is amber,
    // while 0 and gains are moss.
    std::vector<std::vector<BankRowCell>> moverRows;
    for (const auto& mover : listing.movers) {
        moverRows.push_back({
            {holdingsQt(mover.name), TextStyle::body, ColorToken::textPrimary, Qt::AlignLeft | Qt::AlignVCenter},
            {holdingsQt(std::string(rawValue(mover.kind))), TextStyle::caption, ColorToken::textSecondary,
             Qt::AlignLeft | Qt::AlignVCenter},
            {holdingsQt(BankValueScreenText::moverQuantityText(mover.quantityDelta)), TextStyle::caption,
             ColorToken::textPrimary, Qt::AlignRight | Qt::AlignVCenter, true},
            {holdingsQt(BankValueScreenText::moverValueText(mover.valueDeltaGP)), TextStyle::caption,
             mover.valueDeltaGP < 0 ? ColorToken::accentAmber : ColorToken::accentMoss,
             Qt::AlignRight | Qt::AlignVCenter, true},
        });
    }
    // The rows are set even when there are none, so that old movers are gone before the panel is
    // hidden.
    movers_->setRows(std::move(moverRows));
    moversPanel_->setVisible(!listing.movers.empty());

    setHoldingsHeader(holdingsHeaderSlot_, QStringLiteral("Holdings"),
                      QString::number(static_cast<qulonglong>(listing.pricedCount)));
    // A missing price becomes a dash, which keeps it distinct from a price of 0.
    const auto gp = [](const std::optional<std::int64_t>& value) {
        return value ? holdingsQt(GPFormatter::string(*value)) : QStringLiteral("\u2014");
    };
    std::vector<std::vector<BankRowCell>> holdingRows;
    holdingRows.reserve(listing.priced.size());
    for (const auto& row : listing.priced) {
        holdingRows.push_back({
            {holdingsQt(row.name), TextStyle::body, ColorToken::textPrimary, Qt::AlignLeft | Qt::AlignVCenter},
            {holdingsQt(formatter_->grouped(row.quantity)), TextStyle::caption, ColorToken::textPrimary,
             Qt::AlignRight | Qt::AlignVCenter, true},
            {gp(row.unitPriceGP), TextStyle::caption, ColorToken::textPrimary, Qt::AlignRight | Qt::AlignVCenter, true},
            {gp(row.lineGP), TextStyle::caption, ColorToken::textPrimary, Qt::AlignRight | Qt::AlignVCenter, true},
        });
    }
    holdings_->setRows(std::move(holdingRows));
    // The note depends on the full priced count, the same number the header shows. Without a note
    // the label is hidden, so it takes no room in the panel.
    const auto note = BankValueScreenText::pricedOverflowNote(
        listing.pricedCount, formatter_->grouped(static_cast<std::int64_t>(listing.pricedCount)));
    static_cast<QLabel*>(overflowNote_)->setText(note ? holdingsQt(*note) : QString());
    overflowNote_->setVisible(note.has_value());

    setHoldingsHeader(unpricedHeaderSlot_, QStringLiteral("Unpriced"),
                      QString::number(static_cast<qulonglong>(listing.unpricedCount)));
    std::vector<std::vector<BankRowCell>> unpricedRows;
    for (const auto& row : listing.unpriced) {
        unpricedRows.push_back({
            {holdingsQt(row.name), TextStyle::body, ColorToken::textPrimary, Qt::AlignLeft | Qt::AlignVCenter},
            {QStringLiteral("\u00d7") + holdingsQt(formatter_->grouped(row.quantity)), TextStyle::caption,
             ColorToken::textSecondary, Qt::AlignRight | Qt::AlignVCenter, true},
        });
    }
    unpriced_->setRows(std::move(unpricedRows));
    unpricedPanel_->setVisible(listing.unpricedCount > 0);
}

}  // namespace orvane
