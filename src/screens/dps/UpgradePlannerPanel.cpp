/*
 * Ranks gear upgrades for one lane within a budget and offers to send a single item or a whole
 * pack to lane B. A change of lane, budget, pins, items, stats or prices ends in recompute(),
 * which gathers the inputs and has them ranked here or on a worker; showResult() stores the answer
 * and draw() rebuilds the changing parts. Prices take their own path, from refreshPrices() through
 * refreshTask() into state_ and back to recompute(). Two counters, refreshTicket_ and generation_,
 * let late answers be recognised and dropped.
 */
#include "screens/dps/UpgradePlannerPanel.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QShowEvent>

#include <algorithm>
#include <exception>
#include <utility>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "kit/LocalizedFormatter.h"
#include "screens/dps/DpsLayoutReset.h"
#include "screens/dps/DpsWidthSwitch.h"
#include "screens/dps/UpgradePlannerPinChip.h"
#include "screens/dps/UpgradePlannerPinLayout.h"
#include "screens/wiki/WikiOpenIconButton.h"
#include "ui/FreshnessBadge.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

namespace {

namespace Presenter = UpgradePlannerPresenter;

// The constructor makes one pin chip per entry and adds them to the layout in this order.
constexpr std::array kPlannerSlots{DpsEquipmentSlot::head,   DpsEquipmentSlot::cape,   DpsEquipmentSlot::amulet,
                                   DpsEquipmentSlot::weapon, DpsEquipmentSlot::body,   DpsEquipmentSlot::shield,
                                   DpsEquipmentSlot::legs,   DpsEquipmentSlot::gloves, DpsEquipmentSlot::boots,
                                   DpsEquipmentSlot::ring,   DpsEquipmentSlot::ammo};

PlainLabel* plannerCaption(const QString& text, QWidget* parent, const QString& name = {}) {
    auto* caption = new PlainLabel(text, TextStyle::caption, ColorToken::textSecondary, parent);
    caption->setWordWrap(true);
    caption->setObjectName(name);
    return caption;
}

QString plannerBudgetText(std::int64_t budget) { return toQString(LocalizedFormatter().grouped(budget)); }

OrvaneBadge* plannerOwnedBadge(QWidget* parent) {
    auto* badge = new OrvaneBadge(QStringLiteral("Owned"), ColorToken::accentMoss, {}, parent);
    badge->setObjectName(QStringLiteral("upgradePlanner.owned"));
    badge->setAccessibleName(QStringLiteral("Owned"));
    return badge;
}

// A linear search by ID, null when nothing matches. The pointer leads into the given vector, so it
// must not be kept after items_ is replaced.
const GameItem* plannerItem(const std::vector<GameItem>& items, std::int64_t id) {
    const auto found = std::find_if(items.begin(), items.end(), [id](const GameItem& item) { return item.id == id; });
    return found != items.end() ? &*found : nullptr;
}

// Below these content widths the refresh button and the prices' age go under
// what they sit beside, so the planner fits the narrowest window.
constexpr int kPlannerHeaderWideFrom = 400;
constexpr int kPlannerBudgetWideFrom = 440;

}  // namespace

// Takes the first copies of the model's data, builds the widgets that stay for the panel's life,
// and leaves empty layouts for the parts that draw() fills. Observers come after the widgets
// because their callbacks redraw them.
UpgradePlannerPanel::UpgradePlannerPanel(DpsCalculatorScreenModel& model, HandOffSource handOff, QWidget* parent)
    : QWidget(parent), model_(model), handOff_(std::move(handOff)) {
    setObjectName(QStringLiteral("upgradePlanner"));
    // The lists are held as shared pointers to constant vectors. An update swaps in a new vector
    // and never edits the old one, so a ranking under way on the worker keeps reading the list it
    // started with.
    itemStats_ = std::make_shared<const std::vector<GameItemStats>>(model_.itemStats()());
    items_ = std::make_shared<const std::vector<GameItem>>(model_.items()());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    outer->addWidget(panel);
    auto* layout = panel->contentLayout();
    layout->setSpacing(12);

    // Header: title and detail, the intro, and the refresh button (below them in a narrow window).
    auto* header = new DpsWidthSwitch(kPlannerHeaderWideFrom, 12, 12, panel);
    header->setObjectName(QStringLiteral("upgradePlanner.header"));
    auto* headerText = new QWidget(header);
    auto* headerColumn = new QVBoxLayout(headerText);
    headerColumn->setContentsMargins(0, 0, 0, 0);
    headerColumn->setSpacing(4);
    headerTitleLayout_ = new QHBoxLayout;
    headerTitleLayout_->setContentsMargins(0, 0, 0, 0);
    headerColumn->addLayout(headerTitleLayout_);
    headerColumn->addWidget(plannerCaption(QString::fromUtf8(Presenter::kIntro), headerText));
    header->boxLayout()->addWidget(headerText, 1);
    refresh_ = new OrvaneButton(QStringLiteral("Refresh prices"), OrvaneButtonRole::secondary, true, header);
    refresh_->setObjectName(QStringLiteral("upgradePlanner.refresh"));
    // The button forces the lookup, while the refreshes the panel starts by itself pass false.
    connect(refresh_, &QAbstractButton::clicked, this, [this] { refreshPrices(true); });
    header->boxLayout()->addWidget(refresh_, 0, Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(header);

    // Budget row: the field, then the prices' age (below it in a narrow window).
    auto* budgetRow = new DpsWidthSwitch(kPlannerBudgetWideFrom, 8, 8, panel);
    budgetRow_ = budgetRow;
    budgetRow_->setObjectName(QStringLiteral("upgradePlanner.budgetRow"));
    auto* budgetField = new QWidget(budgetRow_);
    auto* budgetLayout = new QHBoxLayout(budgetField);
    budgetLayout->setContentsMargins(0, 0, 0, 0);
    budgetLayout->setSpacing(8);
    budgetLayout->addWidget(
        new PlainLabel(QStringLiteral("Budget"), TextStyle::bodyEmphasis, ColorToken::textPrimary, budgetField));
    budget_ = new QLineEdit(budgetField);
    budget_->setObjectName(QStringLiteral("upgradePlanner.budget"));
    budget_->setPlaceholderText(QStringLiteral("Budget GP"));
    budget_->setAccessibleName(QStringLiteral("Budget GP"));
    // Its full width when there is room; a narrow window shrinks the field, not the page.
    budget_->setMinimumWidth(120);
    budget_->setMaximumWidth(160);
    budget_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    budget_->setFont(OrvaneTheme::digitsFont(TextStyle::body));
    budget_->setText(plannerBudgetText(state_.budgetGP));
    // Fires on Enter or when the field loses focus, not on each key, so half-typed amounts are not
    // ranked.
    connect(budget_, &QLineEdit::editingFinished, this, &UpgradePlannerPanel::budgetEdited);
    budgetLayout->addWidget(budget_, 1);
    budgetLayout->addWidget(plannerCaption(QStringLiteral("GP"), budgetField));
    budgetLayout->addStretch(1);
    budgetRow->boxLayout()->addWidget(budgetField, 1);
    freshnessLayout_ = new QHBoxLayout;
    freshnessLayout_->setContentsMargins(0, 0, 0, 0);
    budgetRow->boxLayout()->addLayout(freshnessLayout_);
    layout->addWidget(budgetRow_);

    bannerLayout_ = new QVBoxLayout;
    bannerLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bannerLayout_);

    // Pins.
    auto* pins = new QWidget(panel);
    pins->setObjectName(QStringLiteral("upgradePlanner.pinSlots"));
    auto* pinsLayout = new QVBoxLayout(pins);
    pinsLayout->setContentsMargins(0, 0, 0, 0);
    pinsLayout->setSpacing(4);
    pinsLayout->addWidget(new PlainLabel(QString::fromUtf8(Presenter::kPinTitle), TextStyle::bodyEmphasis,
                                         ColorToken::textPrimary, pins));
    pinsLayout->addWidget(plannerCaption(QString::fromUtf8(Presenter::kPinCaption), pins));
    auto* chips = new QWidget(pins);
    auto* chipLayout = new UpgradePlannerPinLayout(Presenter::kFlowSpacing, chips);
    for (const auto slot : kPlannerSlots) {
        auto* chip = new UpgradePlannerPinChip(slot, chips);
        // The slot is captured by value, since the loop variable is gone by the time of a click.
        connect(chip, &QAbstractButton::clicked, this, [this, slot] { togglePin(slot); });
        chipLayout->addWidget(chip);
        pins_.push_back(chip);
    }
    pinsLayout->addWidget(chips);
    layout->addWidget(pins);

    rowsLayout_ = new QVBoxLayout;
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(8);
    layout->addLayout(rowsLayout_);

    // The pack, collapsed at first.
    packToggle_ = new OrvaneButton(QString::fromUtf8(Presenter::kPackTitle), OrvaneButtonRole::quiet, true, panel);
    packToggle_->setObjectName(QStringLiteral("upgradePlanner.multiSlot"));
    packToggle_->setCheckable(true);
    packToggle_->setTrailingSymbol(QStringLiteral("chevron.right"));
    layout->addWidget(packToggle_, 0, Qt::AlignLeft);
    packContent_ = new QWidget(panel);
    packContent_->setObjectName(QStringLiteral("upgradePlanner.packContent"));
    auto* packOuter = new QVBoxLayout(packContent_);
    packOuter->setContentsMargins(0, 8, 0, 0);
    packOuter->setSpacing(12);
    packOuter->addWidget(plannerCaption(QString::fromUtf8(Presenter::kPackCaption), packContent_));
    packLayout_ = new QVBoxLayout;
    packLayout_->setContentsMargins(0, 0, 0, 0);
    packLayout_->setSpacing(8);
    packOuter->addLayout(packLayout_);
    // Set by hand to match the unchecked button, because toggled is emitted only when the state
    // changes.
    packContent_->setVisible(false);
    layout->addWidget(packContent_);
    connect(packToggle_, &QAbstractButton::toggled, this, [this](bool open) {
        packContent_->setVisible(open);
        packToggle_->setTrailingSymbol(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"));
    });

    layout->addWidget(plannerCaption(QString::fromUtf8(Presenter::kFootnote), panel));

    connections_.push_back(
        model_.itemStats().observe([this](const std::vector<GameItemStats>&) { itemStatsChanged(); }));
    connections_.push_back(model_.items().observe([this](const std::vector<GameItem>& items) {
        items_ = std::make_shared<const std::vector<GameItem>>(items);
        recompute();
    }));
    // Draws without ranking: no lane has been set yet, and setLaneContext() starts the first real
    // computation.
    draw();
}

// The first prices are requested when the panel is first shown, so one that is never opened asks
// for none. Spontaneous events come from the window system, as when a minimised window is
// restored, and do not count as a first show.
void UpgradePlannerPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shownOnce_ || event->spontaneous()) {
        return;
    }
    shownOnce_ = true;
    // Records how many stats this first request covers, which itemStatsChanged() later compares
    // against.
    refreshedStatsCount_ = itemStats_->size();
    refreshPrices(false);
}

// Asked anew at each use, so a change of profile type takes effect at the next recompute() or
// draw().
UpgradePlannerMode UpgradePlannerPanel::mode() const {
    return model_.isIronmanProfile() ? UpgradePlannerMode::acquisition : UpgradePlannerMode::livePrices;
}

// Uses the entry count to decide whether new prices are needed. If the panel was first shown with
// 0 entries and 3000 arrive later, prices are requested again; a new list of the same length is
// only ranked again. Before the first show no request is made, as showEvent() will make it.
void UpgradePlannerPanel::itemStatsChanged() {
    itemStats_ = std::make_shared<const std::vector<GameItemStats>>(model_.itemStats()());
    if (shownOnce_ && itemStats_->size() != refreshedStatsCount_) {
        refreshedStatsCount_ = itemStats_->size();
        refreshPrices(false);
    }
    // After a refresh this second call meets unchanged inputs and merely redraws.
    recompute();
}

// hasTarget and hasWeapon affect what is drawn but are not among the ranking inputs. They still
// show at once, because recompute() redraws even when the inputs are equal.
void UpgradePlannerPanel::setLaneContext(const DpsLaneState& lane, std::optional<DpsInput> engineInput, bool hasTarget,
                                         bool hasWeapon) {
    lane_ = lane;
    engineInput_ = std::move(engineInput);
    hasTarget_ = hasTarget;
    hasWeapon_ = hasWeapon;
    recompute();
}

// beginRefresh() may return no IDs, in which case no request starts. recompute() runs either way,
// so the header follows whatever state_ now says.
void UpgradePlannerPanel::refreshPrices(bool force) {
    const auto ids = Presenter::beginRefresh(state_, mode(), *itemStats_);
    if (ids) {
        // A newer refresh makes an older one's answer moot.
        startDetached(refreshTask(QPointer(this), &model_, *ids, force, ++refreshTicket_));
    }
    recompute();
}

// A static coroutine that reaches the panel only through a guarded pointer, as the panel may be
// destroyed during the wait. The model is a bare pointer and is used just before the wait, not
// after it.
Task<void> UpgradePlannerPanel::refreshTask(QPointer<UpgradePlannerPanel> panel, DpsCalculatorScreenModel* model,
                                            std::vector<std::int64_t> ids, bool force, std::uint64_t ticket) {
    std::optional<PricesLookup> lookup;
    std::string failure;
    try {
        auto request = model->pricesForItems(std::move(ids), force);
        lookup = co_await request;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "The price lookup failed.";
    }
    // If request 1 is still waiting when request 2 starts, the panel's ticket is 2, and the answer
    // to 1 is dropped even if it arrives last. The null test has to come first.
    if (!panel || ticket != panel->refreshTicket_) {
        co_return;
    }
    if (lookup) {
        Presenter::finishRefresh(panel->state_, *lookup);
    } else {
        Presenter::failRefresh(panel->state_, failure);
    }
    panel->recompute();
}

// Collects everything the ranking depends on into one value, then takes one of three ways: redraw
// if nothing changed, compute at once, or compute on the worker. Anything new that affects the
// ranking must go into these inputs, or a change to it would be taken for no change.
void UpgradePlannerPanel::recompute() {
    UpgradePlannerInputs inputs;
    inputs.engineInput = engineInput_;
    inputs.laneLoadout = lane_.loadout;
    inputs.mode = mode();
    inputs.budgetGP = state_.budgetGP;
    // Prices are left out in acquisition mode, so they cannot cause a new ranking there.
    if (inputs.mode == UpgradePlannerMode::livePrices) {
        inputs.prices = state_.prices;
    }
    inputs.pinnedSlots = state_.pinnedSlots;
    inputs.ownedItemIDs = Presenter::ownedItemIDs(model_.capturedOwnedItemSlugs(), *items_);
    inputs.itemStats = itemStats_;
    inputs.items = items_;
    // The drawing is still needed, since the refresh state, banner or lane flags may differ.
    // generation_ stays as it is, so a ranking already running for these same inputs is still
    // accepted.
    if (lastInputs_ && *lastInputs_ == inputs) {
        draw();
        return;
    }
    lastInputs_ = inputs;
    // Counted up for immediate results too. If generation 4 is on the worker when the engine input
    // goes away, generation 5 is computed here, and the late answer to 4 no longer matches.
    const auto generation = ++generation_;
    Executor* worker = model_.plannerWorker();
    Executor* home = model_.plannerHome();
    // Without both executors, or without an engine input, the ranking runs right here and is shown
    // before this call returns.
    if (worker == nullptr || home == nullptr || !inputs.engineInput) {
        showResult(Presenter::compute(inputs));
        return;
    }
    // result_ is left alone, so this drawing still works from the previous ranking until the new
    // one arrives.
    computing_ = true;
    draw();
    // The inputs are moved away here, which is why lastInputs_ took its copy earlier.
    startDetached(computeTask(QPointer(this), *worker, *home, std::move(inputs), generation));
}

// The worker's function owns its inputs and does not touch the panel. Both executors are held by
// reference, so they must outlive the task's use of them.
Task<void> UpgradePlannerPanel::computeTask(QPointer<UpgradePlannerPanel> panel, Executor& worker, Executor& home,
                                            UpgradePlannerInputs inputs, std::uint64_t generation) {
    // A named task: GCC 12 destroys a capturing lambda twice when the call
    // sits inside the co_await.
    auto ranking = runOn(worker, home, [inputs = std::move(inputs)] { return Presenter::compute(inputs); });
    auto result = co_await ranking;
    // Tests that the panel still exists before reading its generation, then accepts only the
    // answer to the latest inputs.
    if (panel && panel->generation_ == generation) {
        panel->showResult(std::move(result));
    }
}

// The signal comes last, so listeners find the new result stored, computing_ cleared and the
// widgets redrawn.
void UpgradePlannerPanel::showResult(UpgradePlannerResult result) {
    result_ = std::move(result);
    computing_ = false;
    draw();
    Q_EMIT resultShown();
}

// One content value feeds all three parts, so header, rows and pack agree with each other. It
// starts no ranking, which lets recompute() call it freely.
void UpgradePlannerPanel::draw() {
    const auto shown = Presenter::content(state_, mode(), hasTarget_, hasWeapon_, result_, *items_);
    drawHeader(shown);
    drawRows(shown);
    drawPack(shown);
}

void UpgradePlannerPanel::drawHeader(const UpgradePlannerContent& shown) {
    resetDpsLayout(headerTitleLayout_);
    headerTitleLayout_->addWidget(new OrvaneSectionHeader(
        QString::fromUtf8(Presenter::kTitle), toQString(shown.headerDetail), {}, headerTitleLayout_->parentWidget()));
    refresh_->setVisible(shown.showsLiveControls);
    refresh_->setText(toQString(shown.refreshTitle));
    refresh_->setEnabled(shown.refreshEnabled);
    budgetRow_->setVisible(shown.showsLiveControls);
    // A redraw can come while the player is typing, for instance when prices arrive; writing the
    // stored budget then would wipe out the unfinished entry.
    if (!budget_->hasFocus()) {
        budget_->setText(plannerBudgetText(state_.budgetGP));
    }
    resetDpsLayout(freshnessLayout_);
    // The age is shown only with the live controls and once a fetch time is known.
    if (shown.showsLiveControls && shown.pricesFetchedAt) {
        auto* badge = new FreshnessBadge(FreshnessState::cached, *shown.pricesFetchedAt, budgetRow_);
        badge->setObjectName(QStringLiteral("upgradePlanner.freshness"));
        freshnessLayout_->addWidget(badge);
    }
    resetDpsLayout(bannerLayout_);
    if (shown.bannerMessage) {
        auto* banner = new OrvaneWarningBanner(QString::fromUtf8(Presenter::kBannerTitle),
                                               toQString(*shown.bannerMessage), false, bannerLayout_->parentWidget());
        banner->setObjectName(QStringLiteral("upgradePlanner.priceBanner"));
        bannerLayout_->addWidget(banner);
    }
    // The chips take their look from state_, so a click shows its effect through togglePin() and
    // the redraw after it.
    for (auto* chip : pins_) {
        chip->setPinned(state_.pinnedSlots.contains(chip->slot()));
    }
}

// Rebuilds the list from nothing each time. A prompt takes the place of all rows.
void UpgradePlannerPanel::drawRows(const UpgradePlannerContent& shown) {
    resetDpsLayout(rowsLayout_);
    QWidget* parent = rowsLayout_->parentWidget();
    if (shown.prompt) {
        auto* prompt =
            new PlainLabel(toQString(*shown.prompt), TextStyle::secondary, ColorToken::textSecondary, parent);
        prompt->setObjectName(QStringLiteral("upgradePlanner.prompt"));
        prompt->setWordWrap(true);
        prompt->setContentsMargins(0, 12, 0, 12);
        rowsLayout_->addWidget(prompt);
        return;
    }
    auto* wiki = model_.wikiPageRequest();
    for (std::size_t i = 0; i < shown.rows.size(); ++i) {
        const auto& row = shown.rows[i];
        // May be null when the item list lacks this ID. The row is still drawn, as its name and
        // texts come from the content; only the picture and wiki links are missing.
        const GameItem* item = plannerItem(*items_, row.itemID);
        auto* rowWidget = new QWidget(parent);
        rowWidget->setObjectName(QStringLiteral("upgradePlanner.row.%1").arg(row.itemID));
        auto* line = new QHBoxLayout(rowWidget);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        auto* rank = new PlainLabel(toQString(row.rankText), TextStyle::metric, ColorToken::accentAmber, rowWidget);
        rank->setObjectName(QStringLiteral("upgradePlanner.rank"));
        // A fixed width keeps the icons of all rows in one column, whatever the length of the rank
        // text.
        rank->setFixedWidth(40);
        line->addWidget(rank, 0, Qt::AlignTop);
        std::optional<QByteArray> icon;
        if (item != nullptr && item->icon) {
            // This constructor copies the bytes, so the array does not depend on the item list
            // staying alive.
            icon = QByteArray(reinterpret_cast<const char*>(item->icon->data()),
                              static_cast<qsizetype>(item->icon->size()));
        }
        line->addWidget(
            new GameEntityIcon(icon, toQString(row.name), QString::fromUtf8(Presenter::kAttribution),
                               item != nullptr ? std::optional(toQString(item->wikiURL)) : std::nullopt, 42, rowWidget),
            0, Qt::AlignTop);
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* nameLine = new QHBoxLayout;
        nameLine->setSpacing(8);
        auto* name = new PlainLabel(toQString(row.name), TextStyle::bodyEmphasis, ColorToken::textPrimary, rowWidget);
        name->setObjectName(QStringLiteral("upgradePlanner.name"));
        nameLine->addWidget(name);
        if (row.isOwned) {
            nameLine->addWidget(plannerOwnedBadge(rowWidget));
        }
        nameLine->addStretch(1);
        column->addLayout(nameLine);
        auto* dps = new PlainLabel(toQString(row.dpsLine), OrvaneTheme::tabularFiguresFont(TextStyle::secondary),
                                   ColorToken::textPrimary, rowWidget);
        dps->setObjectName(QStringLiteral("upgradePlanner.dpsLine"));
        column->addWidget(dps);
        if (row.priceLine) {
            auto* price =
                plannerCaption(toQString(*row.priceLine), rowWidget, QStringLiteral("upgradePlanner.priceLine"));
            price->setFont(OrvaneTheme::tabularFiguresFont(TextStyle::caption));
            column->addWidget(price);
        }
        line->addLayout(column, 1);
        line->addSpacing(12);
        auto* actions = new QVBoxLayout;
        actions->setSpacing(4);
        auto* apply = new OrvaneButton(QStringLiteral("Apply to lane B"), OrvaneButtonRole::quiet, true, rowWidget);
        apply->setObjectName(QStringLiteral("upgradePlanner.applyLaneB.%1").arg(row.itemID));
        // Captures the ID and not the row, which belongs to a content value that is gone once
        // drawing ends.
        connect(apply, &QAbstractButton::clicked, this, [this, id = row.itemID] { applyRecommendation(id); });
        actions->addWidget(apply, 0, Qt::AlignRight);
        if (item != nullptr && wiki != nullptr) {
            auto* open = new WikiOpenIconButton(*wiki, item->name, item->wikiURL, rowWidget);
            open->setObjectName(QStringLiteral("upgradePlanner.wiki.%1").arg(row.itemID));
            actions->addWidget(open, 0, Qt::AlignRight);
        }
        actions->addStretch(1);
        line->addLayout(actions);
        rowsLayout_->addWidget(rowWidget);
        // Dividers go between rows only: three rows get two, after indexes 0 and 1.
        if (i + 1 < shown.rows.size()) {
            auto* divider = new TodayDivider(parent);
            divider->setObjectName(QStringLiteral("upgradePlanner.divider"));
            rowsLayout_->addWidget(divider);
        }
    }
}

// When something is still needed for a pack, that text stands alone and no apply button is made.
// Otherwise the summary and the spend line are each shown if present, followed by the steps.
void UpgradePlannerPanel::drawPack(const UpgradePlannerContent& shown) {
    resetDpsLayout(packLayout_);
    if (shown.packNeedText) {
        packLayout_->addWidget(
            plannerCaption(toQString(*shown.packNeedText), packContent_, QStringLiteral("upgradePlanner.packNeed")));
        return;
    }
    if (shown.packSummary) {
        auto* summary =
            new PlainLabel(toQString(*shown.packSummary), OrvaneTheme::tabularFiguresFont(TextStyle::secondary),
                           ColorToken::textPrimary, packContent_);
        summary->setObjectName(QStringLiteral("upgradePlanner.packSummary"));
        packLayout_->addWidget(summary);
    }
    if (shown.packSpend) {
        packLayout_->addWidget(
            plannerCaption(toQString(*shown.packSpend), packContent_, QStringLiteral("upgradePlanner.packSpend")));
    }
    for (const auto& step : shown.packSteps) {
        auto* row = new QWidget(packContent_);
        row->setObjectName(QStringLiteral("upgradePlanner.packStep"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(8);
        line->addWidget(plannerCaption(toQString(step.number), row));
        line->addWidget(new PlainLabel(toQString(step.name), TextStyle::caption, ColorToken::textPrimary, row));
        line->addWidget(plannerCaption(toQString(step.slotText), row));
        if (step.isOwned) {
            line->addWidget(plannerOwnedBadge(row));
        }
        line->addStretch(1);
        packLayout_->addWidget(row);
    }
    auto* apply =
        new OrvaneButton(QStringLiteral("Apply pack to lane B"), OrvaneButtonRole::secondary, true, packContent_);
    apply->setObjectName(QStringLiteral("upgradePlanner.applyPackLaneB"));
    // Carries no pack of its own; applyPack() reads the one in result_ at the time of the click.
    connect(apply, &QAbstractButton::clicked, this, &UpgradePlannerPanel::applyPack);
    packLayout_->addWidget(apply, 0, Qt::AlignLeft);
}

// Text that parseBudget() rejects leaves the budget as it was.
void UpgradePlannerPanel::budgetEdited() {
    if (const auto parsed = Presenter::parseBudget(budget_->text().toStdString())) {
        state_.budgetGP = *parsed;
    }
    // Written here because drawHeader() skips a focused field, and after Enter the focus is still
    // in it. This shows an accepted amount in grouped form and replaces a rejected one with the
    // last valid budget.
    budget_->setText(plannerBudgetText(state_.budgetGP));
    recompute();
}

// erase() tells whether the slot was pinned: if it removed nothing, the slot is added. Two clicks
// on the same chip therefore restore the earlier pins.
void UpgradePlannerPanel::togglePin(DpsEquipmentSlot slot) {
    if (!state_.pinnedSlots.erase(slot)) {
        state_.pinnedSlots.insert(slot);
    }
    recompute();
}

// The hand-off is asked for at the moment of the click and may be empty, in which case nothing
// happens. The same goes for an item that is no longer in the current result.
void UpgradePlannerPanel::applyRecommendation(std::int64_t itemID) {
    const auto handOff = handOff_ ? handOff_() : DpsLaneBHandOff{};
    const auto found =
        std::find_if(result_.recommendations.begin(), result_.recommendations.end(),
                     [itemID](const GearUpgradeRecommendation& entry) { return entry.candidateItemID == itemID; });
    if (!handOff || found == result_.recommendations.end()) {
        return;
    }
    // Copied out of result_, so it stays valid even if the hand-off leads to a new ranking that
    // replaces the list.
    const auto recommendation = *found;
    handOff(Presenter::laneApplying(lane_, recommendation), Presenter::handOffMessage(recommendation, *items_));
}

void UpgradePlannerPanel::applyPack() {
    const auto handOff = handOff_ ? handOff_() : DpsLaneBHandOff{};
    if (!handOff || !result_.pack) {
        return;
    }
    // A copy for the same reason as in applyRecommendation(): result_ may be replaced while the
    // hand-off runs.
    const auto pack = *result_.pack;
    handOff(Presenter::laneApplying(lane_, pack), Presenter::handOffMessage(pack));
}

}  // namespace orvane
