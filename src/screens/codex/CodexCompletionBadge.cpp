/*
 * Picks its one badge when built, the fact's source or the unknown state. Nothing updates it
 * afterwards, so a changed fact needs a new widget.
 */
#include "screens/codex/CodexCompletionBadge.h"

#include <QBoxLayout>

#include "ui/SourceBadge.h"
#include "ui/StateBadge.h"

namespace orvane {

CodexCompletionBadge::CodexCompletionBadge(const std::optional<ResolvedFact>& fact, QWidget* parent) : QWidget(parent) {
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    if (fact) {
        box->addWidget(new SourceBadge(fact->observation.source, this));
    } else {
        box->addWidget(new StateBadge(OrvaneState::unknown, std::nullopt, this));
    }
}

}  // namespace orvane
