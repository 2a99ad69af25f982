/*
 * Hosts one calculator screen at a time below a mode picker and a banner. Picker choices and
 * lane-B hand-offs both change state_ and then call showMode, which updates the picker and banner
 * from it and replaces the screen. The screens point into that state for what must survive a
 * switch, so it has to outlive them.
 */
#include "screens/dps/DpsCalculatorView.h"

#include <QPointer>
#include <QVBoxLayout>

#include "screens/dps/DpsCalculatorSinglePane.h"
#include "screens/dps/DpsCompareView.h"
#include "screens/dps/DpsSegmentedPicker.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

constexpr int kModeControlWidth = 320;

}  // namespace

DpsCalculatorView::DpsCalculatorView(DpsCalculatorScreenModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("dps-calculator-view"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 16, 0, 0);
    layout->setSpacing(16);

    QStringList labels;
    for (const auto mode : allDpsCalculatorModes) {
        labels << toQString(label(mode));
    }
    modePicker_ = new DpsSegmentedPicker(QStringLiteral("Mode"), labels, 0, this);
    modePicker_->setObjectName(QStringLiteral("dps-calculator-mode"));
    modePicker_->setMaximumWidth(kModeControlWidth);
    // The index maps back through the same list that gave the labels, so both share one order.
    connect(modePicker_, &DpsSegmentedPicker::chosen, this,
            [this](int index) { setMode(allDpsCalculatorModes.at(static_cast<std::size_t>(index))); });
    auto* controls = new QVBoxLayout;
    controls->setContentsMargins(16, 0, 16, 0);
    controls->setSpacing(16);
    controls->addWidget(modePicker_, 0, Qt::AlignLeft);

    // The planner's message about what it applied, shown verbatim.
    banner_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::accentMoss, this);
    banner_->setObjectName(QStringLiteral("upgradePlanner.laneBBanner"));
    banner_->setWordWrap(true);
    controls->addWidget(banner_);
    layout->addLayout(controls);

    contentLayout_ = new QVBoxLayout;
    contentLayout_->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(contentLayout_, 1);
    showMode();
}

// The screens borrow lane B from the state, so they go before it does.
DpsCalculatorView::~DpsCalculatorView() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

void DpsCalculatorView::setMode(DpsCalculatorMode mode) {
    // Choosing the current mode again must not discard its screen and the edits in it.
    if (mode == state_.mode && content_ != nullptr) {
        return;
    }
    state_.mode = mode;
    showMode();
}

DpsLaneBHandOff DpsCalculatorView::laneBHandOff() {
    // The function may be kept and called later; the guarded pointer makes a call after the view's
    // end do nothing.
    return [view = QPointer<DpsCalculatorView>(this)](const DpsLaneState& lane, const std::string& message) {
        if (view.isNull()) {
            return;
        }
        view->state_.handOff(lane, message);
        // Called directly because handOff has already updated the state: setMode would find
        // Compare set and return without building a screen on the new lane B.
        view->showMode();
    };
}

void DpsCalculatorView::showMode() {
    modePicker_->setCurrent(state_.mode == DpsCalculatorMode::compare ? 1 : 0);
    const auto banner = state_.visibleBanner();
    banner_->setText(banner ? toQString(*banner) : QString());
    banner_->setVisible(banner.has_value());

    // The hand-off may come from a button inside the screen being replaced,
    // so that screen goes later, hidden and still owned by this view.
    if (content_ != nullptr) {
        contentLayout_->removeWidget(content_);
        content_->hide();
        // The old screen stays a child until the event loop deletes it; without its name, a lookup
        // by name does not find it.
        content_->setObjectName(QString());
        content_->deleteLater();
    }
    single_ = nullptr;
    compare_ = nullptr;
    if (state_.mode == DpsCalculatorMode::compare) {
        compare_ = new DpsCompareView(model_, state_.laneB, this);
        compare_->setTargetMemory(state_.lastTargetSlug);
        content_ = compare_;
    } else {
        single_ = new DpsCalculatorSinglePane(model_, this);
        single_->setLaneBHandOff(laneBHandOff());
        // Set before the screen is shown, because its show event picks the starting target from
        // this string.
        single_->setTargetMemory(state_.lastTargetSlug);
        content_ = single_;
    }
    contentLayout_->addWidget(content_, 1);
    if (isVisible()) {
        content_->show();
    }
}

}  // namespace orvane
