/*
 * Finds monsters for typed text and picks the target to start on. A search splits the query and
 * each monster's name and variant into words by the same rules, then gathers bosses and others
 * apart before joining them. Both public functions answer with slugs and keep no state between
 * calls.
 */
#include "features/dps/DpsTargetSearch.h"

#include <algorithm>

#include "features/dps/DpsModifierSupport.h"

namespace orvane::DpsTargetSearch {

namespace {

constexpr std::string_view kCommonBoss = "vorkath-post-quest";

bool isWordCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// Splits on whatever is not a letter or digit: "Kree'arra (Hard)" gives kreearra and hard. Bytes
// outside ASCII split too.
std::vector<std::string> wordsOf(std::string_view text) {
    const std::string lower = DpsModifierSupport::lowercased(text);
    std::vector<std::string> words;
    std::string word;
    for (const char c : lower) {
        // An apostrophe joins a word ("kree'arra"), as the content search's names read.
        if (c == '\'') {
            continue;
        }
        if (isWordCharacter(c)) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // A moved-from string holds an unspecified value, so it is cleared before the next
            // word is built.
            word.clear();
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// Typed words may come in any order, and two may match the same word. A query without words
// matches every monster, as all_of is true for an empty range.
bool matchesWords(const GameMonsterStats& monster, const std::vector<std::string>& query) {
    auto words = wordsOf(monster.name);
    if (monster.variant) {
        const auto more = wordsOf(*monster.variant);
        words.insert(words.end(), more.begin(), more.end());
    }
    return std::all_of(query.begin(), query.end(), [&words](const std::string& typed) {
        return std::any_of(words.begin(), words.end(),
                           [&typed](const std::string& word) { return word.starts_with(typed); });
    });
}

// An empty boss slug counts as none.
bool isBoss(const GameMonsterStats& monster) { return monster.bossSlug && !monster.bossSlug->empty(); }

}  // namespace

std::vector<std::string> matches(const std::vector<GameMonsterStats>& monsters, std::string_view query,
                                 std::size_t limit) {
    const auto typed = wordsOf(query);
    std::vector<std::string> bosses;
    std::vector<std::string> others;
    for (const auto& monster : monsters) {
        // Only bosses count here, since a later boss still goes ahead of others already gathered;
        // a limit of 0 stops at once.
        if (bosses.size() >= limit) {
            break;
        }
        if (!matchesWords(monster, typed)) {
            continue;
        }
        (isBoss(monster) ? bosses : others).push_back(monster.slug);
    }
    for (auto& slug : others) {
        if (bosses.size() >= limit) {
            break;
        }
        bosses.push_back(std::move(slug));
    }
    return bosses;
}

std::string defaultTarget(const std::vector<GameMonsterStats>& monsters, const std::string& lastTarget) {
    const auto has = [&monsters](std::string_view slug) {
        return std::any_of(monsters.begin(), monsters.end(), [slug](const auto& m) { return m.slug == slug; });
    };
    if (!lastTarget.empty() && has(lastTarget)) {
        return lastTarget;
    }
    if (has(kCommonBoss)) {
        return std::string(kCommonBoss);
    }
    const auto boss = std::find_if(monsters.begin(), monsters.end(), isBoss);
    if (boss != monsters.end()) {
        return boss->slug;
    }
    return monsters.empty() ? std::string() : monsters.front().slug;
}

}  // namespace orvane::DpsTargetSearch
