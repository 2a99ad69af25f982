#pragma once

#include <QWidget>

#include "screens/codex/CodexBossLesson.h"
#include "screens/teaching/TeachingLinkOpener.h"

namespace orvane {

// One lesson on the boss sheet's Learn tab: title, summary, the scene's
// player, its caution line and, for a web address only, "Open concept source".
class CodexMechanicScenePanel : public QWidget {
    Q_OBJECT
public:
    CodexMechanicScenePanel(const CodexBossLesson& lesson, const TeachingLinkOpener& opener, QWidget* parent = nullptr);

    // Null when the source address is no http or https one.
    QWidget* sourceLink() const { return sourceLink_; }

private:
    QWidget* sourceLink_ = nullptr;
};

}  // namespace orvane
