/*
 * Shows a setup card that offers to install the core loop or choose a goal, and hides it when
 * neither is needed. Model changes and the shared installing flag both lead to rebuild(), which
 * compares the new state with shown_ and, if it differs, builds a wide and a narrow arrangement
 * with their own buttons. startInstall() raises the flag and starts a detached task, which lowers
 * it again at the end.
 */
#include "screens/today/LoopSetupBanner.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

#include "features/today/LoopSetupBannerContent.h"
#include "features/today/TodayPlanningModel.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "ui/FirstFittingContainer.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSpinner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

using BannerText = LoopSetupBannerContent;

// Awaits the install and clears the page's flag however it ends.
Task<void> runLoopSetupInstall(TodayPlanningModel& model, std::shared_ptr<Published<bool>> flag) {
    // The failure is kept aside so that the flag is cleared first and the exception still goes on
    // to whoever runs the task. The flag is held through a shared pointer taken by value, so it
    // outlives the banner if need be; the model is only a reference and must outlive the install.
    std::exception_ptr failure;
    try {
        co_await model.installCoreLoop();
    } catch (...) {
        failure = std::current_exception();
    }
    flag->set(false);
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

LoopSetupBanner::LoopSetupBanner(TodayPlanningModel& model, std::shared_ptr<Published<bool>> isInstalling,
                                 QWidget* parent)
    : OrvaneParchmentCard(parent), model_(model), isInstalling_(std::move(isInstalling)) {
    setObjectName(QStringLiteral("loop-setup-banner"));
    changed_ = model_.changed().connect([this] { rebuild(); });
    installing_ = isInstalling_->observe([this](const bool&) { rebuild(); });
    rebuild();
}

// Both arrangements have their own install button, so the answer depends on which one is current.
// Null while the banner has no arrangements.
OrvaneButton* LoopSetupBanner::installButton() const {
    if (fitting_ == nullptr) {
        return nullptr;
    }
    return fitting_->currentArrangement() == narrow_ ? narrowControls_.install : wideControls_.install;
}

OrvaneButton* LoopSetupBanner::goalButton() const {
    if (fitting_ == nullptr) {
        return nullptr;
    }
    return fitting_->currentArrangement() == narrow_ ? narrowControls_.goal : wideControls_.goal;
}

void LoopSetupBanner::rebuild() {
    const BannerText content = BannerText::make(model_.routines(), model_.goals());
    const Shown shown{content, isInstalling_->get()};
    // Model changes that alter neither the content nor the flag leave the existing buttons in
    // place.
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    // Set before the arrangements are built, because arrangement() reads detail_ for its label.
    detail_ = toQString(content.detail());
    // Hidden while there is nothing to show; shown again only when that was
    // what hid it, so a parent's own choice stands.
    if (!content.isVisible()) {
        if (!isHidden()) {
            hide();
            hiddenWhileEmpty_ = true;
        }
    } else if (hiddenWhileEmpty_) {
        hiddenWhileEmpty_ = false;
        show();
    }
    // A button may be what asked for this rebuild: let it finish first.
    if (fitting_ != nullptr) {
        fitting_->hide();
        fitting_->deleteLater();
        // The pointers are cleared at once, so installButton() and goalButton() do not return
        // buttons that are waiting for deletion.
        fitting_ = nullptr;
        wide_ = narrow_ = nullptr;
        wideControls_ = narrowControls_ = {};
    }
    if (!content.isVisible()) {
        return;
    }
    fitting_ = new FirstFittingContainer(this);
    wide_ = arrangement(true, wideControls_);
    narrow_ = arrangement(false, narrowControls_);
    fitting_->addArrangement(wide_);
    fitting_->addArrangement(narrow_);
    contentLayout()->addWidget(fitting_);
}

// Returns a widget without a parent, which rebuild() hands to fitting_, and records in controls
// only the buttons that the content calls for.
QWidget* LoopSetupBanner::arrangement(bool wide, Controls& controls) {
    const BannerText content = BannerText::make(model_.routines(), model_.goals());
    auto* arrangement = new QWidget;
    arrangement->setObjectName(wide ? QStringLiteral("loop-setup-wide") : QStringLiteral("loop-setup-narrow"));

    auto* copy = new QWidget(arrangement);
    auto* copyLines = new QVBoxLayout(copy);
    copyLines->setContentsMargins(0, 0, 0, 0);
    copyLines->setSpacing(1);
    copyLines->addWidget(
        new PlainLabel(toQString(BannerText::title), TextStyle::sectionTitle, ColorToken::textParchment, copy));
    auto* detail = new NoteBodyLabel(detail_, 2, copy);
    detail->setObjectName(QStringLiteral("loop-setup-detail"));
    detail->setColorToken(ColorToken::textParchmentMuted);
    copyLines->addWidget(detail);
    copyLines->addStretch(1);

    auto* actions = new QHBoxLayout;
    actions->setSpacing(8);
    if (content.showsInstall()) {
        const bool installing = isInstalling_->get();
        auto* install =
            new OrvaneButton(toQString(BannerText::installTitle), OrvaneButtonRole::primary, true, arrangement);
        install->setObjectName(QStringLiteral("loop-setup-install"));
        // Same size with the indicator in place of the title.
        install->setMinimumSize(install->sizeHint());
        if (installing) {
            // The title may go only after the minimum size has been taken from it; the accessible
            // name then carries it in place of the visible text.
            install->setText(QString());
            install->setAccessibleName(toQString(BannerText::installTitle));
            auto* centre = new QHBoxLayout(install);
            centre->setContentsMargins(0, 0, 0, 0);
            auto* spinner = new OrvaneSpinner(install);
            spinner->setObjectName(QStringLiteral("loop-setup-installing"));
            centre->addWidget(spinner, 0, Qt::AlignCenter);
        }
        // A rebuild during an install creates new buttons, so the disabled state is derived from
        // the flag each time.
        install->setEnabled(!installing);
        connect(install, &QAbstractButton::clicked, this, &LoopSetupBanner::startInstall);
        actions->addWidget(install);
        controls.install = install;
    }
    if (content.showsChooseGoal()) {
        auto* goal = new OrvaneButton(toQString(BannerText::goalTitle), OrvaneButtonRole::secondary, true, arrangement);
        goal->setObjectName(QStringLiteral("loop-setup-goal"));
        connect(goal, &QAbstractButton::clicked, this, &LoopSetupBanner::chooseGoalRequested);
        actions->addWidget(goal);
        controls.goal = goal;
    }

    if (wide) {
        auto* row = new QHBoxLayout(arrangement);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(12);
        // The copy takes the spare width, which keeps the buttons at the right end.
        row->addWidget(copy, 1);
        row->addSpacing(8);
        row->addLayout(actions);
    } else {
        auto* column = new QVBoxLayout(arrangement);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        column->addWidget(copy);
        // The stretch after the buttons keeps them at the left, under the copy.
        actions->addStretch(1);
        column->addLayout(actions);
        column->addStretch(1);
    }
    return arrangement;
}

void LoopSetupBanner::startInstall() {
    if (isInstalling_->get()) {
        return;
    }
    // Raised before the task starts, so a second click meets the check above. Observers may
    // rebuild the banner here and replace the clicked button.
    isInstalling_->set(true);
    // The task gets its own share of the flag. Nothing here waits for it, so a failed install is
    // not reported to the banner, which only sees the flag drop.
    startDetached(runLoopSetupInstall(model_, isInstalling_));
}

}  // namespace orvane
