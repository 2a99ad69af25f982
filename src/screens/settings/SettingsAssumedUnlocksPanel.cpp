/*
 * Shows the catalogue of assumed unlocks as a filterable list with an ownership state per entry,
 * under a header that counts the owned ones. Two paths keep it current: typing in the filter
 * narrows the list model, and a change of ownership or of the profiles redraws the header and the
 * check states. A click on a box travels from the list model's signal to the page model, and the
 * new state is drawn when the page model's observers fire.
 */
#include "screens/settings/SettingsAssumedUnlocksPanel.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "features/settings/AssumedUnlocksListing.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/AssumedUnlocksListModel.h"
#include "screens/settings/AssumedUnlocksListView.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace settings_parts;
using UnlockListing = AssumedUnlocksListing;

namespace {

QString unlockFilterStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    // The four colours fill %1 to %4 in order: background, text, border, and the border while the
    // field has focus.
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 4px 8px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

}  // namespace

SettingsAssumedUnlocksPanel::SettingsAssumedUnlocksPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-assumed-unlocks"));
    auto* layout = contentLayout();
    layout->setSpacing(12);
    headerSlot_ = column(0, this);
    layout->addWidget(headerSlot_);
    layout->addWidget(note(QString::fromUtf8(UnlockListing::intro), this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("unlocks-filter"));
    filter_->setPlaceholderText(QString::fromUtf8(UnlockListing::filterPlaceholder));
    filter_->setAccessibleName(QString::fromUtf8(UnlockListing::filterPlaceholder));
    filter_->setStyleSheet(unlockFilterStyle(OrvaneTheme::isDark(this)));
    layout->addWidget(filter_);
    noMatches_ =
        label(QString::fromUtf8(UnlockListing::noMatches), TextStyle::secondary, ColorToken::textSecondary, this);
    noMatches_->setObjectName(QStringLiteral("unlocks-no-matches"));
    layout->addWidget(noMatches_);

    rows_ = new AssumedUnlocksListModel(model_.assumedUnlocks(), this);
    list_ = new AssumedUnlocksListView(*rows_, this);
    list_->setAccessibleName(QString::fromUtf8(UnlockListing::title));
    layout->addWidget(list_);
    connect(rows_, &AssumedUnlocksListModel::ownershipRequested, this,
            [this](const QString& slug, bool owned) { model_.setUnlockOwned(slug.toStdString(), owned); });

    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    // One generic lambda serves both observers, whose value types differ; it ignores the value and
    // reads the model again.
    const auto redraw = [this](const auto&) { refreshOwnership(); };
    connections_.push_back(model_.unlockOwnership().observe(redraw));
    connections_.push_back(model_.profiles().observe(redraw));
    // Filter first, then ownership: the constructor needs both, as neither observer nor
    // textChanged is relied on for the first drawing.
    applyFilter();
    refreshOwnership();
}

void SettingsAssumedUnlocksPanel::applyFilter() {
    // The view keeps every row of the list but paints only those in sight,
    // so a keystroke makes no widget; the current row stays where it still shows.
    const QModelIndex current = list_->currentIndex();
    // The slug is read before the filter runs, because a row number or index taken now may mean
    // another entry, or none, afterwards.
    const QString slug = current.isValid() ? current.data(AssumedUnlocksListModel::slugRole).toString() : QString();
    if (rows_->setFilter(filter_->text().toStdString())) {
        list_->fit();
        // A negative row means there was no current entry or the filter has hidden it; the current
        // row is then left as the view has it.
        const int row = slug.isEmpty() ? -1 : rows_->rowOf(slug);
        if (row >= 0) {
            list_->setCurrentIndex(rows_->index(row));
        }
    }
    // Outside the branch above, so that the list and the "no matches" line get their visibility
    // even when setFilter reports no change, as it may on the first call.
    const bool empty = rows_->rowCount() == 0;
    list_->setVisible(!empty);
    noMatches_->setVisible(empty);
}

void SettingsAssumedUnlocksPanel::refreshOwnership() {
    const auto& owned = model_.unlockOwnership().get();
    clear(headerSlot_);
    boxOf(headerSlot_)
        ->addWidget(new OrvaneSectionHeader(
            QString::fromUtf8(UnlockListing::title),
            toQString(UnlockListing::ownedDetail(UnlockListing::ownedCount(model_.assumedUnlocks(), owned))), {},
            headerSlot_));
    // The second argument tells the rows whether a profile is active at all, which is why the
    // profiles are observed too.
    rows_->setOwnership(owned, model_.activeProfileID().has_value());
}

}  // namespace orvane
