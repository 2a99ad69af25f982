#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::contentbuild {

// The slug of a display name: diacritics folded, lower case, apostrophes
// removed, every other run of separators one "-".
std::string slug(std::string_view name);
// A guide's activity as running text: white space runs one space, the ends
// trimmed, and a "The" after the first word lower-cased ("Killing  The
// Nightmare" -> "Killing the Nightmare"), as the guides write most of them.
std::string activityName(std::string_view activity);
// A boss's name as the game writes it: the spelling of the first reference
// name (the NPC's, then the hiscores') that differs from it in letter case
// only, and a linking "Of" in lower case ("Chambers Of Xeric (CM)" ->
// "Chambers of Xeric (CM)").
std::string bossName(std::string_view name, std::initializer_list<std::optional<std::string>> references);
// The game wiki's page for a title ("Kree'Arra" -> .../w/Kree%27Arra).
std::string wikiURL(std::string_view pageTitle);

}  // namespace orvane::contentbuild
