/*
 * Draws the gear provenance strip from scratch each time refresh() runs. The content object built
 * from the model and the calculator decides which texts, badges and offers appear, and the code
 * here only turns it into widgets. Both load buttons end in the loadRequested signal and change
 * nothing here, while "Keep mine" is handled on the spot. A host that tracks a lane calls
 * setLaneLoadout() before refresh(), since the setter alone redraws nothing.
 */
#include "screens/dps/DpsGearSyncStrip.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "features/dps/DpsCalculatorScreenModel.h"
#include "features/dps/DpsGearSyncStripContent.h"
#include "screens/dps/DpsLayoutReset.h"
#include "ui/CutCornerPath.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// The reload offer's inset plate with its amber sync symbol.
class DpsReloadChipPlate : public QWidget {
public:
    explicit DpsReloadChipPlate(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = OrvaneTheme::isDark(this);
        painter.fillPath(cutCornerPath(QRectF(rect()), 5), OrvaneTheme::color(ColorToken::bgInset, dark));
        // Centred by height: in a plate 50 px high the symbol's top is (50 - 18) / 2 = 16. It
        // spans x 12 to 30, inside the left margin that makeReloadChip() keeps free.
        SymbolGlyphs::paint(painter, QRectF(12, (height() - 18) / 2.0, 18, 18), "arrow.triangle.2.circlepath",
                            OrvaneTheme::color(ColorToken::accentAmber, dark), 18);
    }
};

}  // namespace

// The first refresh() runs before a loadout can have been set, so the strip starts with the title
// as the content builder made it.
DpsGearSyncStrip::DpsGearSyncStrip(DpsCalculatorScreenModel& model, QWidget* parent)
    : QWidget(parent), model_(model), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("dps-gear-sync-strip"));
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(12);
    refresh();
}

void DpsGearSyncStrip::refresh() {
    const LocalizedFormatter formatter;
    auto content = DpsGearSyncStripContent::build(model_.calculator(), model_.items()(), model_.itemStats()(),
                                                  model_.latestGearItems()(), formatter);
    // A loadout that was set but is empty still counts as a lane and is compared with the worn
    // gear; only a strip never given one skips this.
    if (laneLoadout_) {
        content.describeLane(DpsGearSyncStripContent::laneHoldsWornGear(*laneLoadout_, model_.latestGearItems()(),
                                                                        model_.itemStatsByID()));
    }
    // All rows below are added again on each call, so the layout is emptied first; otherwise a
    // second refresh would stack a second set under the first.
    resetDpsLayout(layout_);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new PlainLabel(toQString(content.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    title->setObjectName(QStringLiteral("dps-gear-provenance"));
    texts->addWidget(title);
    auto* capture = new PlainLabel(toQString(content.captureLine), TextStyle::caption, ColorToken::textSecondary, this);
    capture->setObjectName(QStringLiteral("dps-gear-captured"));
    texts->addWidget(capture);
    title->setWordWrap(true);
    capture->setWordWrap(true);
    layout_->addLayout(texts);
    // Badges and the load button have their own row, so a lane a third of the
    // window wide still holds them.
    header->addStretch(0);
    if (content.sourceBadge) {
        auto* badge = new SourceBadge(*content.sourceBadge, this);
        badge->setObjectName(QStringLiteral("dps-gear-source-badge"));
        header->addWidget(badge);
    }
    if (content.freshnessTimestamp) {
        auto* badge = new FreshnessBadge(FreshnessState::cached, *content.freshnessTimestamp, this);
        badge->setObjectName(QStringLiteral("dps-gear-freshness-badge"));
        header->addWidget(badge);
    }
    auto* load = new OrvaneButton(QStringLiteral("Load current gear"), OrvaneButtonRole::quiet, true, this);
    load->setObjectName(QStringLiteral("dps-load-current-gear"));
    load->setEnabled(content.loadEnabled);
    // The reload chip's button raises the same signal, so a host cannot tell which of the two was
    // pressed and needs only one handler.
    connect(load, &QAbstractButton::clicked, this, &DpsGearSyncStrip::loadRequested);
    header->addWidget(load);
    header->addStretch(1);
    layout_->addLayout(header);

    if (content.showsReloadChip) {
        layout_->addWidget(makeReloadChip());
    }
    if (content.missingStats) {
        auto* missing =
            new PlainLabel(toQString(*content.missingStats), TextStyle::caption, ColorToken::accentClay, this);
        missing->setObjectName(QStringLiteral("dps-missing-stats"));
        missing->setWordWrap(true);
        layout_->addWidget(missing);
    }
}

QWidget* DpsGearSyncStrip::makeReloadChip() {
    auto* chip = new DpsReloadChipPlate(this);
    chip->setObjectName(QStringLiteral("dps-gear-reload-chip"));
    auto* row = new QHBoxLayout(chip);
    // The left margin is 42 px: 12 before the painted symbol, 18 for the symbol and 12 after it.
    // The symbol is not a widget, so the layout would otherwise put the text over it. Change it
    // together with the plate's paintEvent().
    row->setContentsMargins(12 + 18 + 12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(new PlainLabel(QStringLiteral("Gear changed in game \u2014 reload?"), TextStyle::bodyEmphasis,
                                  ColorToken::textPrimary, chip));
    row->addSpacing(12);
    row->addStretch(1);
    auto* reload = new OrvaneButton(QStringLiteral("Reload"), OrvaneButtonRole::primary, true, chip);
    reload->setObjectName(QStringLiteral("dps-gear-reload-confirm"));
    connect(reload, &QAbstractButton::clicked, this, &DpsGearSyncStrip::loadRequested);
    row->addWidget(reload);
    auto* keep = new OrvaneButton(QStringLiteral("Keep mine"), OrvaneButtonRole::quiet, true, chip);
    keep->setObjectName(QStringLiteral("dps-gear-reload-dismiss"));
    connect(keep, &QAbstractButton::clicked, this, [this] {
        // The dismissal comes before refresh(), which asks the content again whether the chip is
        // still due.
        model_.calculator().dismissGearReload();
        refresh();
    });
    row->addWidget(keep);
    return chip;
}

}  // namespace orvane
