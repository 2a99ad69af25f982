/*
 * Shows the clue steps in one list view and opens a sheet for the row clicked. Steps flow from the
 * library model into rows_, which filters them by the search text, and the delegate measures and
 * paints what is left. New steps arrive through the observer, which also empties the delegate's
 * caches.
 */
#include "screens/teaching/ClueLibrarySectionView.h"

#include <QBoxLayout>
#include <QListView>

#include "features/teaching/TeachingLibraryModel.h"
#include "screens/teaching/ClueDetailView.h"
#include "screens/teaching/ClueStepDelegate.h"
#include "screens/teaching/ClueStepListModel.h"

namespace orvane {

ClueLibrarySectionView::ClueLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener, QWidget* parent)
    : QWidget(parent), model_(model), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("codex.clues"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    rows_ = new ClueStepListModel(this);
    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("clue-list"));
    list_->setModel(rows_);
    auto* delegate = new ClueStepDelegate(list_);
    list_->setItemDelegate(delegate);
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setResizeMode(QListView::Adjust);
    list_->setAutoFillBackground(false);
    list_->viewport()->setAutoFillBackground(false);
    list_->viewport()->setCursor(Qt::PointingHandCursor);
    box->addWidget(list_);
    // The row counts among the filtered rows; step() maps it back to the clue.
    connect(list_, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid()) {
            openClue(rows_->step(index.row()));
        }
    });

    QPointer<ClueLibrarySectionView> guard(this);
    connections_.push_back(model_.clueSteps().observe([guard, delegate](const std::vector<GameClueStep>& steps) {
        if (guard) {
            // The delegate caches by step position, and position 3 may now be another clue.
            // Clearing comes before setSteps because the model reset makes the view ask for sizes
            // again.
            delegate->forgetHeights();
            guard->rows_->setSteps(steps);
        }
    }));
    rows_->setSteps(model_.clueSteps().get());
}

ClueLibrarySectionView::~ClueLibrarySectionView() { connections_.clear(); }

void ClueLibrarySectionView::setSearchText(const QString& text) { rows_->setSearchText(text.toStdString()); }

std::vector<GameClueStep> ClueLibrarySectionView::shownClues() const { return rows_->shownSteps(); }

void ClueLibrarySectionView::openClue(const GameClueStep& clue) {
    // One sheet at a time: page_ turns null by itself when the closed sheet is deleted, and until
    // then further clicks do nothing.
    if (page_) {
        return;
    }
    auto* page = new ClueDetailView(model_, clue, opener_, window());
    page->setAttribute(Qt::WA_DeleteOnClose);
    page_ = page;
    page->open();
}

}  // namespace orvane
