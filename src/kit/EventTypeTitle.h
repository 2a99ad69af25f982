#pragma once

#include <string>
#include <string_view>

namespace orvane {

// The title of a plug-in event type as people read it: every "_" a space and
// each word capitalised ("KILL_COUNT" -> "Kill Count"), except the
// abbreviations the game writes its own way ("XP_MILESTONE" -> "XP Milestone",
// "TOA_UNIQUE" -> "ToA Unique"). Bytes outside ASCII pass through unchanged.
std::string eventTypeTitle(std::string_view type);

}  // namespace orvane
