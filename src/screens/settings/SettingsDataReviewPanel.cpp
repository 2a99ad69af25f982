/*
 * Lists the quarantined facts with an accept and a reject action per row, or an empty state when
 * there are none. The model publishes the facts, refresh copies them into the list model, and the
 * delegate draws the rows and reports which action was clicked. The panel forwards that action to
 * the page model and leaves the row in place until a new list is published. An event filter feeds
 * the pointer position to the delegate, whose buttons are drawn and are not widgets.
 */
#include "screens/settings/SettingsDataReviewPanel.h"

#include <QBoxLayout>
#include <QEvent>
#include <QListView>
#include <QMouseEvent>

#include <algorithm>

#include "features/settings/DataReviewContent.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/DataReviewListModel.h"
#include "screens/settings/DataReviewRowDelegate.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace settings_parts;

SettingsDataReviewPanel::SettingsDataReviewPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-data-review"));
    contentLayout()->setSpacing(12);
    // Starts at zero to match headerCount_, so a first refresh without facts finds nothing to
    // replace.
    header_ = new OrvaneSectionHeader(QStringLiteral("Data review"), toQString(DataReviewContent::countDetail(0)), {},
                                      this);
    contentLayout()->addWidget(header_);
    contentLayout()->addWidget(note(QString::fromUtf8(DataReviewContent::intro), this));

    empty_ = new OrvaneEmptyState(EmptyStateContent{.title = QString::fromUtf8(DataReviewContent::emptyTitle),
                                                    .message = QString::fromUtf8(DataReviewContent::emptyMessage),
                                                    .systemImage = QStringLiteral("checkmark.shield")},
                                  this);
    empty_->setObjectName(QStringLiteral("data-review-empty"));
    contentLayout()->addWidget(empty_);

    rows_ = new DataReviewListModel(this);
    delegate_ = new DataReviewRowDelegate(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("data-review-list"));
    list_->setModel(rows_);
    list_->setItemDelegate(delegate_);
    // With equal heights the view need not measure each row, and refresh can multiply one row
    // height by a count.
    list_->setUniformItemSizes(true);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFocusPolicy(Qt::NoFocus);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, mouse moves would arrive only while a button is held down, and hovering
    // would show nothing.
    list_->setMouseTracking(true);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    // A scroll area receives its mouse events on the viewport, so the filter sits there and not on
    // the list.
    list_->viewport()->installEventFilter(this);
    contentLayout()->addWidget(list_);
    // The signal carries a row number; the fact behind it is looked up at once, before a
    // republished list could shift the rows.
    connect(delegate_, &DataReviewRowDelegate::acceptRequested, this,
            [this](int row) { model_.acceptQuarantinedFact(rows_->observation(row)); });
    connect(delegate_, &DataReviewRowDelegate::rejectRequested, this,
            [this](int row) { model_.rejectQuarantinedFact(rows_->observation(row)); });

    connections_.push_back(model_.quarantinedFacts().observe([this](const auto&) { refresh(); }));
    refresh();
}

// Watches without consuming: the event still goes on to the view, which needs it for its own
// handling.
bool SettingsDataReviewPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            delegate_->setPointer(static_cast<QMouseEvent*>(event)->position().toPoint());
            list_->viewport()->update();
        } else if (event->type() == QEvent::Leave) {
            // No position means no hovered button; the repaint removes the highlight left by the
            // last move.
            delegate_->setPointer(std::nullopt);
            list_->viewport()->update();
        }
    }
    return OrvanePanel::eventFilter(watched, event);
}

void SettingsDataReviewPanel::refresh() {
    const auto& facts = model_.quarantinedFacts().get();
    rows_->setObservations(facts);
    const int count = rows_->rowCount();
    if (count != headerCount_) {
        headerCount_ = count;
        // Only the count in the header changes: one widget, not one per fact.
        auto* header = new OrvaneSectionHeader(
            QStringLiteral("Data review"),
            toQString(DataReviewContent::countDetail(static_cast<std::size_t>(count))), {}, this);
        // The new header takes the old one's place in the layout. The old one is hidden at once,
        // since deleteLater keeps it alive until control is back in the event loop.
        contentLayout()->replaceWidget(header_, header);
        header_->hide();
        header_->deleteLater();
        header_ = header;
    }
    empty_->setVisible(count == 0);
    list_->setVisible(count > 0);
    // The height follows the number of facts up to the limit: 3 facts give 3 row heights, 12 give
    // 5 and a scrolling list.
    const int shown = std::min(count, visibleRows);
    list_->setFixedHeight(shown * DataReviewRowDelegate::rowHeight());
}

}  // namespace orvane
