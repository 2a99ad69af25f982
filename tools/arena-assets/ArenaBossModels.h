#pragma once

#include <vector>

#include "ArenaModelDescription.h"

namespace orvane::arenaassets {

// The Inferno's and the Colosseum's actors: "tzkal-zuk", his "zuk-shield",
// "sol-heredit" and the melee attacker "yt-mejkot". Each faces +Z and stands
// on Y = 0, sized by the footprint it is drawn on like the other actors.
class ArenaBossModels {
public:
    static ArenaModelDescription tzkalZuk();
    static ArenaModelDescription zukShield();
    static ArenaModelDescription solHeredit();
    static ArenaModelDescription ytMejKot();
    static std::vector<ArenaModelDescription> all();
};

}  // namespace orvane::arenaassets
