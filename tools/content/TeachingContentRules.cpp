/*
 * Checks authored guides and slayer advice against fixed rules and returns the broken ones as
 * texts instead of throwing, so the caller decides what a problem means. PackKeys::read first
 * copies the names a pack offers out of its database; guideReferenceProblems looks a guide's names
 * up in that copy, which does not follow later changes to the pack. guideShapeProblems and
 * slayerAdviceProblems need nothing but the record itself. An empty list means the rules of that
 * check hold.
 */
#include "TeachingContentRules.h"

#include <array>
#include <utility>

#include "records/teaching/GuideGearTier.h"

namespace orvane::contentbuild {

namespace {

// Adds a problem unless the slug matches exactly one row. A slug absent from the map counts as
// zero rows and is unknown; one that three rows share is ambiguous and gives "matches 3 rows".
void checkRows(std::vector<std::string>& problems, const std::string& row, const char* what,
               const std::map<std::string, std::size_t>& rows, const std::string& slug) {
    const auto found = rows.find(slug);
    const std::size_t count = found == rows.end() ? 0 : found->second;
    if (count == 0) {
        problems.push_back(row + ": unknown " + what + " slug \"" + slug + "\"");
    } else if (count > 1) {
        problems.push_back(row + ": " + what + " slug \"" + slug + "\" matches " + std::to_string(count) +
                           " rows; name one of its variants");
    }
}

}  // namespace

PackKeys PackKeys::read(const GameDatabase& db) {
    PackKeys keys;
    for (const auto& boss : db.fetchBosses()) {
        keys.bossSlugs.insert(boss.slug);
    }
    for (const auto& skill : db.fetchSkillOrder()) {
        keys.skillNames.insert(skill.name);
    }
    for (const auto& item : db.fetchItems()) {
        // Counts rows per slug, as a new key starts at 0. A plain set would hide that several
        // items share a slug, which checkRows has to report.
        ++keys.itemRows[item.slug];
    }
    for (const auto& quest : db.fetchQuests()) {
        ++keys.questRows[quest.slug];
    }
    return keys;
}

std::vector<std::string> TeachingContentRules::guideShapeProblems(const GameGuide& guide) {
    const std::string row = "guide " + guide.id;
    std::vector<std::string> problems;
    if (guide.fiveThings.size() != 5) {
        problems.push_back(row + ": " + std::to_string(guide.fiveThings.size()) + " hazards, expected five");
    }
    // Both ends are allowed: 3 and 6 pass, 2 and 7 are reported. The checklist below has the same
    // range.
    if (guide.mistakes.size() < 3 || guide.mistakes.size() > 6) {
        problems.push_back(row + ": " + std::to_string(guide.mistakes.size()) + " mistakes, expected three to six");
    }
    if (guide.checklist.size() < 3 || guide.checklist.size() > 6) {
        problems.push_back(row + ": " + std::to_string(guide.checklist.size()) +
                           " checklist lines, expected three to six");
    }
    std::set<std::string> labels;
    for (const auto& line : guide.checklist) {
        // The insert fails for a label seen before, so a label used three times is reported twice.
        if (!labels.insert(line.label).second) {
            problems.push_back(row + ": checklist label \"" + line.label + "\" appears twice");
        }
    }
    const std::vector<GuideGearTier> tiers = {GuideGearTier::budget, GuideGearTier::mid, GuideGearTier::max};
    std::vector<GuideGearTier> given;
    for (const auto& tier : guide.gearTiers) {
        given.push_back(tier.tier);
    }
    // Comparing whole lists catches a missing, extra, repeated or misplaced tier with one test and
    // one message.
    if (given != tiers) {
        problems.push_back(row + ": gear tiers must be budget, mid and max, in that order");
    }
    // Empty slots are entries as well, so they count towards the 28.
    if (guide.inventory.size() > 28) {
        problems.push_back(row + ": " + std::to_string(guide.inventory.size()) + " inventory entries, at most 28 fit");
    }
    // The match is exact: a line break after the closing line would fail it.
    if (!guide.body.ends_with(kGuideBodyClosing)) {
        problems.push_back(row + ": the body must end with the closing line");
    }
    return problems;
}

// Collects the problems of the whole guide rather than stopping at the first. A bad slug named in
// two places is reported once for each place.
std::vector<std::string> TeachingContentRules::guideReferenceProblems(const GameGuide& guide, const PackKeys& keys) {
    const std::string row = "guide " + guide.id;
    std::vector<std::string> problems;
    if (!keys.bossSlugs.contains(guide.bossSlug)) {
        problems.push_back(row + ": unknown boss slug \"" + guide.bossSlug + "\"");
    }
    for (const auto& line : guide.checklist) {
        for (const auto& [skill, level] : line.skills) {
            if (!keys.skillNames.contains(skill)) {
                problems.push_back(row + ": \"" + skill + "\" is not a hiscores skill name");
            }
        }
        for (const auto& quest : line.quests) {
            checkRows(problems, row, "quest", keys.questRows, quest);
        }
        for (const auto& item : line.itemSlugs) {
            checkRows(problems, row, "item", keys.itemRows, item);
        }
    }
    for (const auto& tier : guide.gearTiers) {
        for (const auto& item : tier.itemSlugs) {
            checkRows(problems, row, "item", keys.itemRows, item);
        }
    }
    for (const auto& slot : guide.inventory) {
        // An entry without a value is an empty inventory slot and has no slug to look up.
        if (slot) {
            checkRows(problems, row, "item", keys.itemRows, *slot);
        }
    }
    return problems;
}

std::vector<std::string> TeachingContentRules::slayerAdviceProblems(const GameSlayerTask& task) {
    const std::string row = "slayer task " + task.id;
    // Pairs each score with its reason so one loop applies both rules. The reasons are pointers
    // into the task, which outlives this local table.
    const std::array<std::pair<const char*, std::pair<std::int64_t, const std::string*>>, 4> dimensions = {{
        {"xp", {task.scores.xp, &task.because.xp}},
        {"gp", {task.scores.gp, &task.because.gp}},
        {"bossing", {task.scores.bossing, &task.because.bossing}},
        {"afk", {task.scores.afk, &task.because.afk}},
    }};
    std::vector<std::string> problems;
    for (const auto& [name, advice] : dimensions) {
        // The bounds 0 and 100 pass. The two tests are independent, so a score of 101 with an
        // empty reason gives two problems.
        if (advice.first < 0 || advice.first > 100) {
            problems.push_back(row + ": " + name + " score " + std::to_string(advice.first) + " is outside 0-100");
        }
        if (advice.second->empty()) {
            problems.push_back(row + ": no " + std::string(name) + " advice");
        }
    }
    return problems;
}

}  // namespace orvane::contentbuild
