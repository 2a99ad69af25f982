#pragma once

#include <string>
#include <string_view>

namespace orvane::contentbuild {

// The slug of a display name: diacritics folded, lower case, apostrophes
// removed, every other run of separators one "-".
std::string slug(std::string_view name);
// The game wiki's page for a title ("Kree'Arra" -> .../w/Kree%27Arra).
std::string wikiURL(std::string_view pageTitle);

}  // namespace orvane::contentbuild
