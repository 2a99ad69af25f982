/*
 * Defines the entries of a session's timeline: an id, a time, and a variant holding the data of
 * one kind of event. Code that reads an entry visits the variant, so a new kind needs a handler
 * there too. Values are kept raw and unformatted, except the loot's item summary, which is already
 * text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "foundation/Instant.h"

namespace orvane {

// What one timeline entry records.
struct SessionTimelineKill {
    std::string boss;
    std::int64_t count = 0;
    // Absent when the kill came without a time, which can be so even for a personal best.
    std::optional<double> seconds;
    bool isPersonalBest = false;
    friend bool operator==(const SessionTimelineKill&, const SessionTimelineKill&) = default;
};
struct SessionTimelineLevelUp {
    std::string skill;
    std::int64_t level = 0;
    friend bool operator==(const SessionTimelineLevelUp&, const SessionTimelineLevelUp&) = default;
};
struct SessionTimelineLoot {
    std::optional<std::string> npcName;
    // Absent means the value is not known, which is distinct from 0.
    std::optional<std::int64_t> valueGP;
    std::string itemSummary;
    friend bool operator==(const SessionTimelineLoot&, const SessionTimelineLoot&) = default;
};
struct SessionTimelineDeath {
    std::optional<std::string> killer;
    std::optional<std::string> location;
    std::optional<std::int64_t> valueLostGP;
    friend bool operator==(const SessionTimelineDeath&, const SessionTimelineDeath&) = default;
};

using SessionTimelineKind =
    std::variant<SessionTimelineKill, SessionTimelineLevelUp, SessionTimelineLoot, SessionTimelineDeath>;

// One line of a session's timeline; `id` is unique within one timeline.
struct SessionTimelineEntry {
    std::string id;
    Instant at;
    SessionTimelineKind kind;

    // Compares the id, the time and the variant's kind and contents.
    friend bool operator==(const SessionTimelineEntry&, const SessionTimelineEntry&) = default;
};

}  // namespace orvane
