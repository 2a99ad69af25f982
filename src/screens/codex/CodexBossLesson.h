#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace orvane {

// One mechanic lesson of a boss as the boss sheet shows it: the scene's
// texts and a maker of its player widget.
struct CodexBossLesson {
    std::string id;
    std::string title;
    std::string summary;
    std::string verification;
    std::string sourceURL;
    std::function<QWidget*(QWidget* parent)> makePlayer;
};

// The lessons of a boss by its slug, in catalogue order; nothing when the
// boss has none or no catalogue could be read.
using CodexBossLessons = std::function<std::vector<CodexBossLesson>(const std::string& bossSlug)>;

}  // namespace orvane
