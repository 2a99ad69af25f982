/*
 * Shows one tool screen at a time under a tab bar, with the stored defaults as the single source
 * of the choice. A click on a tab only writes the defaults; the change signal then leads to
 * refresh, which marks the tab and swaps the screen. Writes made elsewhere take the same path, so
 * bar and screen cannot be switched separately. Screens come from the factory and are parented to
 * the host widget.
 */
#include "screens/tools/ToolsTabView.h"

#include <QPointer>
#include <QScrollArea>
#include <QStackedLayout>
#include <QThread>
#include <QVBoxLayout>

#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UserDefaults.h"
#include "screens/tools/ToolsTabBar.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/QtText.h"

namespace orvane {

ToolsTabView::ToolsTabView(UserDefaults& defaults, ToolFactory factory, QWidget* parent)
    : QWidget(parent), defaults_(defaults), factory_(std::move(factory)) {
    setObjectName(QStringLiteral("tools"));
    auto* stack = new QStackedLayout(this);
    // StackAll keeps both pages visible at once, the background behind the content; raise below
    // puts the content on top.
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    bar_ = new ToolsTabBar(content);
    connect(bar_, &ToolsTabBar::chosen, this,
            [this](ToolsSection section) { ToolsSectionChoice::choose(defaults_, section); });
    column->addWidget(bar_);
    host_ = new QWidget(content);
    auto* hostLayout = new QVBoxLayout(host_);
    hostLayout->setContentsMargins(0, 0, 0, 0);
    column->addWidget(host_, 1);
    stack->addWidget(content);
    stack->addWidget(new OrvaneMaterialBackground(ColorToken::bgVoid, 0.18, this));
    content->raise();

    // Any write of the key, from this bar or from elsewhere, switches the tool.
    QPointer<ToolsTabView> guard(this);
    defaultsChanged_ = defaults_.changed().connect([guard](const std::string& key) {
        // Both keys are watched because either write leads to the current section being read
        // again.
        if (key != ToolsSectionChoice::sectionKey && key != ToolsSectionChoice::backgroundPracticeKey) {
            return;
        }
        if (!guard) {
            return;
        }
        // The signal may arrive on the writer's thread, while widgets may only be touched on their
        // own. There the refresh is queued, and the guard is tested again when it runs, as the
        // view may be gone by then.
        if (QThread::currentThread() == guard->thread()) {
            guard->refresh();
        } else {
            QMetaObject::invokeMethod(
                guard,
                [guard] {
                    if (guard) {
                        guard->refresh();
                    }
                },
                Qt::QueuedConnection);
        }
    });
    // The signal reports later writes only, so the stored choice is read once here.
    refresh();
}

void ToolsTabView::refresh() {
    const auto section = ToolsSectionChoice::current(defaults_);
    bar_->setSelected(section);
    // hasScreen_ tells the first call apart: shown_ already holds a valid section before any
    // screen exists, and comparing it alone could leave the host empty.
    if (hasScreen_ && section == shown_) {
        return;
    }
    // Leaving a tool discards its screen; coming back makes it afresh.
    if (screen_) {
        screen_->hide();
        // Deletion waits for the event loop, so code of the old screen that is still running can
        // finish. Hiding it first takes it out of the layout's space meanwhile.
        screen_->deleteLater();
        screen_ = nullptr;
    }
    shown_ = section;
    hasScreen_ = true;
    // An empty factory is treated like one that returns nullptr: both lead to the empty state.
    QWidget* screen = factory_ ? factory_(section, host_) : nullptr;
    if (!screen) {
        EmptyStateContent empty{toQString(toolsSectionTitle(section)),
                                QStringLiteral("This tool is not available in this build yet."),
                                QStringLiteral("wrench.and.screwdriver")};
        screen = new OrvaneEmptyState(empty, host_);
    } else if (section == ToolsSection::caPlanner) {
        // The planner alone scrolls inside the tab; the others scroll themselves.
        auto* scroller = new QScrollArea(host_);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(screen);
        screen = scroller;
    }
    // A name the screen set for itself is kept; only a nameless one gets "tool-" and the section's
    // raw text.
    screen->setObjectName(screen->objectName().isEmpty() ? QStringLiteral("tool-") + toQString(toString(section))
                                                         : screen->objectName());
    host_->layout()->addWidget(screen);
    if (qobject_cast<OrvaneEmptyState*>(screen) != nullptr) {
        host_->layout()->setAlignment(screen, Qt::AlignTop);
    }
    screen_ = screen;
    screen_->show();
}

}  // namespace orvane
