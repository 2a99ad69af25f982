#include "screens/dps/GearSlotPickerPopover.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/GearSlotPickerLogic.h"
#include "foundation/Task.h"
#include "screens/dps/DpsLayoutReset.h"
#include "ui/GameEntityIcon.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

constexpr int kPickerWidth = 360;
constexpr int kPickerListHeight = 320;

Task<void> runGearPickerSearch(QPointer<GearSlotPickerPopover> popover, DpsCalculatorScreenModel& model,
                               std::uint64_t generation, std::string text) {
    auto search = model.searchItems(std::move(text), GearSlotPickerLogic::kPickerLimit);
    auto hits = co_await search;
    if (popover) {
        popover->searchFinished(generation, std::move(hits));
    }
}

// One candidate: the whole row is the button, gaps included.
class GearPickerRowButton : public QAbstractButton {
public:
    explicit GearPickerRowButton(QWidget* parent) : QAbstractButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setAttribute(Qt::WA_Hover);
    }
    QSize sizeHint() const override { return layout() ? layout()->sizeHint() : QSize(); }
    QSize minimumSizeHint() const override { return layout() ? layout()->minimumSize() : QSize(); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!underMouse() && !hasFocus()) {
            return;
        }
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this)));
    }
};

}  // namespace

GearSlotPickerPopover::GearSlotPickerPopover(DpsCalculatorScreenModel& model, DpsEquipmentSlot slot,
                                             std::optional<std::int64_t> currentItemID,
                                             std::optional<GameItemStats> weapon, OnSelect onSelect, QWidget* parent)
    : QFrame(parent, Qt::Popup),
      model_(model),
      slot_(slot),
      currentItemID_(currentItemID),
      weapon_(std::move(weapon)),
      onSelect_(std::move(onSelect)),
      field_(new QLineEdit(this)),
      owned_(new QCheckBox(QStringLiteral("Owned"), this)),
      scroll_(new QScrollArea(this)),
      rows_(new QWidget),
      rowsLayout_(new QVBoxLayout(rows_)),
      statusLayout_(new QVBoxLayout) {
    const QString slotKey = toQString(rawValue(slot));
    setObjectName(QStringLiteral("gear-slot-picker-popover-") + slotKey);
    setAttribute(Qt::WA_DeleteOnClose);
    setFrameShape(QFrame::StyledPanel);
    setFixedWidth(kPickerWidth);
    setAutoFillBackground(true);

    currentStats_ = GearSlotPickerContent::currentStats(model_.itemStats()(), currentItemID_);
    for (const auto& item : model_.items()()) {
        itemsByID_.insert_or_assign(item.id, item);
        slugByItemID_.insert_or_assign(item.id, item.slug);
    }
    ownedSlugs_ = model_.capturedOwnedItemSlugs();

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
    owned_->setEnabled(ownedSlugs_.has_value());
    owned_->setToolTip(toQString(GearSlotPickerContent::ownedToolTip(ownedSlugs_.has_value())));
    searchLine->addWidget(owned_);
    layout->addLayout(searchLine);

    if (const auto warning = GearSlotPickerContent::ammoWarning(slot, weapon_, currentStats_)) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Incompatible ammo"), toQString(*warning), false, this);
        banner->setObjectName(QStringLiteral("gear-slot-picker-ammo-warning"));
        layout->addWidget(banner);
    } else if (const auto note = GearSlotPickerContent::blowpipeNote(slot, weapon_, currentStats_)) {
        auto* label = new PlainLabel(toQString(*note), TextStyle::caption, ColorToken::accentMoss, this);
        label->setObjectName(QStringLiteral("gear-slot-picker-blowpipe-note"));
        layout->addWidget(label);
    }

    auto* clear = new OrvaneButton(QStringLiteral("Clear slot"), OrvaneButtonRole::quiet, true, this);
    clear->setObjectName(QStringLiteral("gear-slot-picker-clear-") + slotKey);
    clear->setEnabled(currentItemID_.has_value());
    connect(clear, &QAbstractButton::clicked, this, [this] {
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

    connect(field_, &QLineEdit::textChanged, this, &GearSlotPickerPopover::queryChanged);
    connect(owned_, &QCheckBox::toggled, this, [this] { refreshList(); });
    queryChanged(QString());
}

void GearSlotPickerPopover::queryChanged(const QString& text) {
    query_ = text.toStdString();
    const auto generation = search_.begin(query_);
    refreshList();
    if (generation) {
        startDetached(runGearPickerSearch(QPointer<GearSlotPickerPopover>(this), model_, *generation,
                                          GearSlotPickerLogic::trimmedQuery(query_)));
    }
}

void GearSlotPickerPopover::searchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits) {
    if (search_.finish(generation, std::move(hits))) {
        refreshList();
    }
}

void GearSlotPickerPopover::refreshList() {
    GearSlotPickerLogic::FilterRequest request;
    request.slot = slot_;
    request.weapon = weapon_;
    request.searchHits = search_.hits();
    request.query = query_;
    request.slugByItemID = slugByItemID_;
    request.ownedSlugs = ownedSlugs_;
    request.ownedOnly = owned_->isChecked();
    request.limit = GearSlotPickerLogic::kPickerLimit;
    const LocalizedNameOrder order;
    const auto result = GearSlotPickerLogic::filter(model_.itemStats()(), request, order);

    resetDpsLayout(rowsLayout_);
    resetDpsLayout(statusLayout_);
    for (const auto& candidate : result.candidates) {
        const auto id = candidate.stats.itemID;
        auto* row = new GearPickerRowButton(rows_);
        row->setObjectName(QStringLiteral("gear-slot-picker-row-%1").arg(id));
        row->setAccessibleName(toQString(candidate.name));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 4);
        rowLayout->setSpacing(12);
        QWidget* icon = nullptr;
        const auto item = itemsByID_.find(id);
        if (item != itemsByID_.end() && item->second.icon) {
            const auto& bytes = *item->second.icon;
            icon = new GameEntityIcon(
                QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())),
                toQString(candidate.name), std::nullopt, std::nullopt, 34, row);
        } else {
            icon = new MissingContentIcon(toQString(GearSlotPickerContent::missingIconLabel(slot_, candidate.name)), 34,
                                          toQString(GearSlotPickerContent::slotGlyph(slot_)), row);
        }
        rowLayout->addWidget(icon, 0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* nameLine = new QHBoxLayout;
        nameLine->setSpacing(8);
        auto* name = new PlainLabel(toQString(candidate.name), TextStyle::bodyEmphasis, ColorToken::textPrimary, row);
        nameLine->addWidget(name);
        if (candidate.isOwned) {
            auto* badge = new OrvaneBadge(QStringLiteral("Owned"), ColorToken::accentMoss, {}, row);
            badge->setAccessibleName(QStringLiteral("Owned"));
            nameLine->addWidget(badge);
        }
        if (currentItemID_ == id) {
            nameLine->addWidget(
                new PlainLabel(QStringLiteral("Equipped"), TextStyle::caption, ColorToken::textSecondary, row));
        }
        nameLine->addStretch(1);
        column->addLayout(nameLine);
        auto* delta = new PlainLabel(toQString(GearSlotPickerLogic::statDeltaLine(currentStats_, candidate.stats)),
                                     OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary, row);
        delta->setWordWrap(true);
        delta->setObjectName(QStringLiteral("gear-slot-picker-delta"));
        column->addWidget(delta);
        rowLayout->addLayout(column, 1);
        for (QWidget* child : row->findChildren<QWidget*>()) {
            child->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        connect(row, &QAbstractButton::clicked, this, [this, id] {
            const auto select = onSelect_;
            close();
            select(id);
        });
        rowsLayout_->addWidget(row);
    }
    rowsLayout_->addStretch(1);
    scroll_->setVisible(!result.candidates.empty());
    scroll_->setFixedHeight(std::min(kPickerListHeight, rows_->sizeHint().height()));

    if (result.candidates.empty()) {
        auto* empty = new PlainLabel(
            toQString(GearSlotPickerContent::emptyMessage(owned_->isChecked(), query_, search_.isSearching())),
            TextStyle::secondary, ColorToken::textSecondary, this);
        empty->setObjectName(QStringLiteral("gear-slot-picker-empty"));
        empty->setContentsMargins(0, 12, 0, 12);
        empty->setWordWrap(true);
        statusLayout_->addWidget(empty);
    }
    if (const auto footer = GearSlotPickerContent::unverifiedFooter(result.hiddenUnverifiedCount)) {
        auto* label = new PlainLabel(toQString(*footer), TextStyle::caption, ColorToken::textSecondary, this);
        label->setObjectName(QStringLiteral("gear-slot-picker-unverified-footer"));
        statusLayout_->addWidget(label);
    }
    adjustSize();
}

}  // namespace orvane
