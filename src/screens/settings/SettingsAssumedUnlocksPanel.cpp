#include "screens/settings/SettingsAssumedUnlocksPanel.h"

#include <QBoxLayout>
#include <QLineEdit>

#include <set>

#include "features/settings/AssumedUnlocksListing.h"
#include "features/settings/SettingsPageModel.h"
#include "screens/settings/ModelBoundCheckBox.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;
using UnlockListing = AssumedUnlocksListing;

namespace {

QString unlockFilterStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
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

    for (const AssumedUnlockGroup& group : UnlockListing::grouped(model_.assumedUnlocks())) {
        auto* heading = label(toQString(group.category), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
        heading->setObjectName(QStringLiteral("unlocks-category"));
        layout->addWidget(heading);
        for (const AssumedUnlockEntry& entry : group.entries) {
            auto* line = column(2, this);
            line->setObjectName(QStringLiteral("unlock-row"));
            auto* box = new ModelBoundCheckBox(toQString(entry.name), line);
            box->setObjectName(QStringLiteral("unlock-box"));
            box->setProperty("slug", toQString(entry.slug));
            box->setFont(OrvaneTheme::font(TextStyle::body));
            connect(box, &ModelBoundCheckBox::changeRequested, this,
                    [this, slug = entry.slug](bool owned) { model_.setUnlockOwned(slug, owned); });
            boxOf(line)->addWidget(box);
            if (entry.note) {
                auto* text = note(toQString(*entry.note), line);
                // Under the name, past the box's indicator.
                text->setContentsMargins(box->iconSize().width() + 10, 0, 0, 0);
                boxOf(line)->addWidget(text);
            }
            layout->addWidget(line);
            rows_[entry.slug] = line;
            boxes_[entry.slug] = box;
        }
        auto* divider = new TodayDivider(this);
        layout->addWidget(divider);
        groups_[group.category] = Group{heading, divider};
    }

    connect(filter_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    const auto redraw = [this](const auto&) { refreshOwnership(); };
    connections_.push_back(model_.unlockOwnership().observe(redraw));
    connections_.push_back(model_.profiles().observe(redraw));
    applyFilter();
    refreshOwnership();
}

void SettingsAssumedUnlocksPanel::applyFilter() {
    const auto shown =
        UnlockListing::grouped(UnlockListing::filtered(model_.assumedUnlocks(), filter_->text().toStdString()));
    std::set<std::string> slugs;
    std::map<std::string, bool> dividers;  // shown categories, whether a divider follows
    for (const AssumedUnlockGroup& group : shown) {
        dividers[group.category] = group.dividerAfter;
        for (const AssumedUnlockEntry& entry : group.entries) {
            slugs.insert(entry.slug);
        }
    }
    for (const auto& [slug, line] : rows_) {
        line->setVisible(slugs.contains(slug));
    }
    for (const auto& [category, group] : groups_) {
        const auto found = dividers.find(category);
        group.heading->setVisible(found != dividers.end());
        group.divider->setVisible(found != dividers.end() && found->second);
    }
    noMatches_->setVisible(shown.empty());
}

void SettingsAssumedUnlocksPanel::refreshOwnership() {
    const auto& owned = model_.unlockOwnership().get();
    clear(headerSlot_);
    boxOf(headerSlot_)
        ->addWidget(new OrvaneSectionHeader(
            QString::fromUtf8(UnlockListing::title),
            toQString(UnlockListing::ownedDetail(UnlockListing::ownedCount(model_.assumedUnlocks(), owned))), {},
            headerSlot_));
    const bool editable = model_.activeProfileID().has_value();
    for (const auto& [slug, box] : boxes_) {
        const auto found = owned.find(slug);
        box->showValue(found != owned.end() && found->second);
        box->setEnabled(editable);
    }
}

}  // namespace orvane
