/*
 * Turns a goal or routine into shareable JSON text, and such text back into fresh records. An
 * export copies chosen fields into a payload, wraps it in an envelope and dumps it. A read takes
 * the bytes through a size check, a bounded parse, a scan of member names, decoding and
 * validation, so an envelope that comes out of decode holds the payload its kind names. Previews
 * and new records are then built from that envelope. Member names are spelled out separately on
 * the export and decode sides, so a renamed member has to change in both.
 */
#include "features/goals/TemplateSharing.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <chrono>
#include <optional>

#include "features/goals/TemplateSharingError.h"
#include "foundation/GameDay.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonNesting.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// Names are lower-cased before they are compared with this list, so entries must be lower case to
// match; "profileid" is what catches "profileID". A field exported under one of these names would
// make decode refuse the file.
constexpr std::array<std::string_view, 14> templatePersonalKeys{
    "profile_id",  "profileid",     "rsn",       "snapshots",          "facts",
    "grow_timers", "settings",      "is_done",   "completed_at",       "current_run_key",
    "bank",        "bank_snapshot", "inventory", "inventory_snapshot",
};

// Internet date-time in UTC with whole seconds: 2025-03-01T18:04:05Z.
std::string templateInstantText(Instant instant) {
    using namespace std::chrono;
    // Rounding down rather than towards zero keeps instants before 1970 right: half a second
    // before the epoch becomes 23:59:59 on 31 December 1969, and the time of day left after taking
    // off the day is never negative.
    const auto seconds = floor<std::chrono::seconds>(instant);
    const auto day = floor<days>(seconds);
    const year_month_day date(day);
    const hh_mm_ss time(seconds - day);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

// Reads a run of exactly `width` digits at `position`.
std::optional<int> templateDigits(std::string_view text, std::size_t position, std::size_t width) {
    // Text that is too short gives no value instead of a read past its end; templateReadInstant
    // relies on this to learn how long its text is.
    if (position + width > text.size()) {
        return std::nullopt;
    }
    int value = 0;
    for (std::size_t i = position; i < position + width; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// "yyyy-MM-ddTHH:mm:ss", an optional fraction, then "Z" or "±HH:mm": what
// this writer writes and what other writers of the form commonly add.
std::optional<Instant> templateReadInstant(std::string_view text) {
    using namespace std::chrono;
    const auto year = templateDigits(text, 0, 4);
    const auto month = templateDigits(text, 5, 2);
    const auto dayOfMonth = templateDigits(text, 8, 2);
    const auto hour = templateDigits(text, 11, 2);
    const auto minute = templateDigits(text, 14, 2);
    const auto second = templateDigits(text, 17, 2);
    // The digit results are tested first: a value for the second proves at least 19 characters, so
    // the separator lookups after it stay in range. Second 60 is let through for leap seconds and
    // rolls over in the sum below, so 23:59:60 becomes midnight of the next day.
    if (!year || !month || !dayOfMonth || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != 't') || text[13] != ':' || text[16] != ':' || *hour > 23 || *minute > 59 ||
        *second > 60) {
        return std::nullopt;
    }
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*dayOfMonth))};
    // An instant counts nanoseconds from 1970 in 64 bits: past about 1678-2261 it overflows.
    if (!date.ok() || *year < 1678 || *year > 2261) {
        return std::nullopt;
    }
    std::size_t position = 19;
    nanoseconds fraction{0};
    if (position < text.size() && text[position] == '.') {
        ++position;
        const std::size_t start = position;
        // The first digit counts tenths of a second in nanoseconds, and each further digit a tenth
        // of the one before: ".25" gives 200,000,000 + 50,000,000. After nine digits the scale is
        // 0, so longer fractions are cut off without overflowing.
        std::int64_t scale = 100'000'000;
        while (position < text.size() && std::isdigit(static_cast<unsigned char>(text[position]))) {
            fraction += nanoseconds((text[position] - '0') * scale);
            scale /= 10;
            ++position;
        }
        if (position == start) {
            return std::nullopt;
        }
    }
    // The zone is required; a time without one does not name a single instant.
    if (position >= text.size()) {
        return std::nullopt;
    }
    minutes offset{0};
    if (text[position] == 'Z' || text[position] == 'z') {
        ++position;
    } else if (text[position] == '+' || text[position] == '-') {
        // A value for the offset minutes proves that all six characters of "+02:00" are there,
        // which makes the colon lookup and the step of 6 below stay within the text.
        const auto offsetHours = templateDigits(text, position + 1, 2);
        const auto offsetMinutes = templateDigits(text, position + 4, 2);
        if (!offsetHours || !offsetMinutes || text[position + 3] != ':' || *offsetHours > 23 || *offsetMinutes > 59) {
            return std::nullopt;
        }
        offset = hours(*offsetHours) + minutes(*offsetMinutes);
        if (text[position] == '-') {
            offset = -offset;
        }
        position += 6;
    } else {
        return std::nullopt;
    }
    // Anything left after the zone makes the whole text invalid.
    if (position != text.size()) {
        return std::nullopt;
    }
    // The offset says how far local time is ahead of UTC, so it is taken off: 18:04:05+02:00
    // becomes 16:04:05 UTC.
    const auto local = sys_days(date) + hours(*hour) + minutes(*minute) + std::chrono::seconds(*second) + fraction;
    return time_point_cast<system_clock::duration>(local - offset);
}

// Member names only, never values; nothing below depth 7 is looked at.
bool templateContainsPersonalKeys(const Json& value, int depth) {
    // The root is depth 0, and arrays use up a depth just as objects do: in a routine file
    // "routine" holds depth 1, its "steps" array depth 2 and each step depth 3.
    if (depth > TemplateSharing::personalScanDepth) {
        return false;
    }
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) {
            const std::string lowered = unicodeLowercased(name);
            if (std::find(templatePersonalKeys.begin(), templatePersonalKeys.end(), lowered) !=
                templatePersonalKeys.end()) {
                return true;
            }
        }
        // The object's own names have all been checked by now; its member values are searched one
        // depth further down, and the first hit ends the search.
        return std::any_of(value.begin(), value.end(),
                           [depth](const Json& member) { return templateContainsPersonalKeys(member, depth + 1); });
    }
    if (value.is_array()) {
        return std::any_of(value.begin(), value.end(),
                           [depth](const Json& element) { return templateContainsPersonalKeys(element, depth + 1); });
    }
    return false;
}

template <typename E>
E templateRequireEnum(const Json& object, std::string_view key) {
    // A missing or non-string member fails in requireString, while a string that names no
    // enumerator fails here, with the key and the text in the error.
    const std::string text = json::requireString(object, key);
    const auto value = fromString<E>(text);
    if (!value) {
        throw JsonDecodingError(std::string(key), "unknown value \"" + text + "\"");
    }
    return *value;
}

ExportedRoutineTemplate templateDecodeRoutine(const Json& object) {
    json::requireObject(object, "routine");
    ExportedRoutineTemplate routine;
    routine.title = json::requireString(object, "title");
    routine.emoji = json::optionalString(object, "emoji");
    routine.cadence = templateRequireEnum<RoutineCadence>(object, "cadence");
    routine.weeklyResetDay = json::optionalInt(object, "weekly_reset_day");
    // Steps stay in file order here; makeRoutine does the sorting. Members that are not asked for
    // by name are ignored, so the decoder itself would not notice personal data in a step.
    for (const Json& element : json::requireArray(json::requireMember(object, "steps"), "steps")) {
        json::requireObject(element, "steps");
        routine.steps.push_back({json::requireString(element, "title"), json::optionalString(element, "note"),
                                 json::optionalString(element, "itemsNote"),
                                 json::optionalString(element, "locationHint"), json::requireInt(element, "sort")});
    }
    return routine;
}

ExportedGoalTemplate templateDecodeGoal(const Json& object) {
    json::requireObject(object, "goal");
    ExportedGoalTemplate goal;
    goal.type = templateRequireEnum<GoalType>(object, "type");
    goal.title = json::requireString(object, "title");
    goal.target = GoalTarget::fromJson(json::requireMember(object, "target"));
    for (const Json& element : json::requireArray(json::requireMember(object, "milestones"), "milestones")) {
        json::requireObject(element, "milestones");
        goal.milestones.push_back({json::requireString(element, "title"), json::requireInt(element, "sort")});
    }
    return goal;
}

OrvaneRSTemplateEnvelope templateDecodeEnvelope(const Json& root) {
    json::requireObject(root);
    OrvaneRSTemplateEnvelope envelope;
    envelope.format = json::requireString(root, "format");
    envelope.formatVersion = json::requireInt(root, "format_version");
    const auto exportedAt = templateReadInstant(json::requireString(root, "exported_at"));
    if (!exportedAt) {
        throw JsonDecodingError("exported_at", "expected an ISO-8601 date and time");
    }
    envelope.exportedAt = *exportedAt;
    envelope.kind = json::requireString(root, "kind");
    // A payload is decoded whenever it is present, even if the kind names the other one, so a
    // malformed goal also fails a routine file. Whether the right payload is there is left to
    // templateValidate.
    if (const Json* routine = json::member(root, "routine")) {
        envelope.routine = templateDecodeRoutine(*routine);
    }
    if (const Json* goal = json::member(root, "goal")) {
        envelope.goal = templateDecodeGoal(*goal);
    }
    return envelope;
}

bool templateIsBlank(std::string_view title) { return whitespace::trimSpaces(title).empty(); }

void templateValidate(const OrvaneRSTemplateEnvelope& envelope) {
    // The format is judged before the version and the kind, since those two only mean something in
    // a file of this format.
    if (envelope.format != TemplateSharing::supportedFormat) {
        throw TemplateSharingError::invalidFormat("This file is not an Orvane RS template (expected format \"" +
                                                  std::string(TemplateSharing::supportedFormat) + "\").");
    }
    if (envelope.formatVersion != TemplateSharing::supportedFormatVersion) {
        throw TemplateSharingError::unsupportedVersion(envelope.formatVersion);
    }
    if (envelope.kind == "routine") {
        if (!envelope.routine || templateIsBlank(envelope.routine->title)) {
            throw TemplateSharingError::missingPayload();
        }
        // Only routines must have entries; a goal without milestones passes.
        if (envelope.routine->steps.empty()) {
            throw TemplateSharingError::invalidFormat("Routine templates need at least one step.");
        }
    } else if (envelope.kind == "goal") {
        if (!envelope.goal || templateIsBlank(envelope.goal->title)) {
            throw TemplateSharingError::missingPayload();
        }
    } else {
        throw TemplateSharingError::invalidFormat("Unknown template kind \"" + envelope.kind + "\".");
    }
}

// Copies sorted by `sort`; equal values keep the order they were held in.
template <typename T>
std::vector<T> templateSortedBySort(std::vector<T> entries) {
    // Stability matters for duplicates: A with 2, B with 1 and C with 1 come out as B, C, A, in
    // the same order on every run.
    std::stable_sort(entries.begin(), entries.end(), [](const T& a, const T& b) { return a.sort < b.sort; });
    return entries;
}

Json templateEnvelopeJson(std::string_view kind, Instant now) {
    Json envelope = Json::object();
    envelope["format"] = TemplateSharing::supportedFormat;
    envelope["format_version"] = TemplateSharing::supportedFormatVersion;
    envelope["exported_at"] = templateInstantText(now);
    envelope["kind"] = kind;
    return envelope;
}

// Two-space indent, "/" and UTF-8 as they are; text that is no UTF-8 throws.
std::string templateEncode(const Json& envelope) { return envelope.dump(2) + "\n"; }

std::string templateCapitalized(std::string_view raw) {
    std::string text(raw);
    if (!text.empty()) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values, which bytes outside ASCII can be.
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string templateGoalTypeLabel(GoalType type) {
    switch (type) {
        case GoalType::skillLevel:
            return "Skill level";
        case GoalType::bossKC:
            return "Boss KC";
        case GoalType::custom:
            return "Custom";
    }
    // Reached only by a value without a case above; a new goal type needs its own case or its
    // label in the preview stays empty.
    return {};
}

}  // namespace

std::string TemplateSharing::exportRoutine(const PlayerRoutine& routine, Instant now) {
    Json steps = Json::array();
    for (const RoutineStep& step : templateSortedBySort(routine.steps)) {
        // Fields are picked one by one, so ids and the done state stay out of the file. Optional
        // ones are written only when set, and the decoder reads their absence as no value.
        Json entry = Json::object();
        entry["title"] = step.title;
        if (step.note) {
            entry["note"] = *step.note;
        }
        if (step.itemsNote) {
            entry["itemsNote"] = *step.itemsNote;
        }
        if (step.locationHint) {
            entry["locationHint"] = *step.locationHint;
        }
        entry["sort"] = step.sort;
        steps.push_back(std::move(entry));
    }
    Json payload = Json::object();
    payload["title"] = routine.title;
    if (routine.emoji) {
        payload["emoji"] = *routine.emoji;
    }
    payload["cadence"] = toString(routine.cadence);
    if (routine.weeklyResetDay) {
        payload["weekly_reset_day"] = *routine.weeklyResetDay;
    }
    payload["steps"] = std::move(steps);
    Json envelope = templateEnvelopeJson("routine", now);
    envelope["routine"] = std::move(payload);
    return templateEncode(envelope);
}

std::string TemplateSharing::exportGoal(const PlayerGoal& goal, Instant now) {
    Json milestones = Json::array();
    for (const GoalMilestone& milestone : templateSortedBySort(goal.milestones)) {
        milestones.push_back(Json{{"title", milestone.title}, {"sort", milestone.sort}});
    }
    Json payload = Json::object();
    payload["type"] = toString(goal.type);
    payload["title"] = goal.title;
    // The target is written whole through its own toJson, and the name scan in decode reads its
    // members too, so they must not use a name from the personal list.
    payload["target"] = goal.target.toJson();
    payload["milestones"] = std::move(milestones);
    Json envelope = templateEnvelopeJson("goal", now);
    envelope["goal"] = std::move(payload);
    return templateEncode(envelope);
}

OrvaneRSTemplateEnvelope TemplateSharing::decode(std::string_view bytes) {
    // The size is checked before any parsing, so an oversized file costs no memory for a JSON
    // tree. Exactly 1,048,576 bytes still pass.
    if (bytes.size() > maximumFileSize) {
        throw TemplateSharingError::tooLarge();
    }
    const Json root = json::parseBounded(bytes, maximumNesting);
    // The scan has to run on the raw tree: decoding drops unknown members, and after it a personal
    // field would no longer be visible. Coming first, it also decides the error when a file has
    // both a personal key and a malformed payload.
    if (templateContainsPersonalKeys(root, 0)) {
        throw TemplateSharingError::personalDataRejected();
    }
    OrvaneRSTemplateEnvelope envelope = templateDecodeEnvelope(root);
    templateValidate(envelope);
    return envelope;
}

PlayerRoutine TemplateSharing::makeRoutine(const std::string& profileID, const ExportedRoutineTemplate& source,
                                           Instant now) {
    PlayerRoutine routine;
    routine.id = randomUuidText();
    routine.profileID = profileID;
    routine.title = source.title;
    routine.emoji = source.emoji;
    routine.cadence = source.cadence;
    routine.weeklyResetDay = source.weeklyResetDay;
    const auto steps = templateSortedBySort(source.steps);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // The place is counted after sorting: sort values 7, -5 and -2 are taken as -5, -2, 7 and
        // stored as 0, 1, 7. Values are matched to the record's fields by position, and the done
        // flag comes last here but before the sort value in a milestone.
        routine.steps.push_back({randomUuidText(), step.title, step.note, step.itemsNote, step.locationHint,
                                 step.sort >= 0 ? step.sort : static_cast<std::int64_t>(i), false});
    }
    // The run key is taken from the moment of import, not from the file's export time.
    routine.currentRunKey = GameDay::key(now);
    return routine;
}

PlayerGoal TemplateSharing::makeGoal(const std::string& profileID, const ExportedGoalTemplate& source, Instant now) {
    PlayerGoal goal;
    goal.id = randomUuidText();
    goal.profileID = profileID;
    goal.type = source.type;
    goal.title = source.title;
    goal.target = source.target;
    goal.state = GoalState::active;
    // The goal counts as created at import; the envelope's export time is not carried over.
    goal.createdAt = now;
    const auto milestones = templateSortedBySort(source.milestones);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const auto& milestone = milestones[i];
        goal.milestones.push_back({randomUuidText(), milestone.title, false,
                                   milestone.sort >= 0 ? milestone.sort : static_cast<std::int64_t>(i)});
    }
    return goal;
}

TemplateImportPreview TemplateSharing::preview(const OrvaneRSTemplateEnvelope& envelope) {
    if (envelope.kind == "routine" && envelope.routine) {
        const auto count = static_cast<std::int64_t>(envelope.routine->steps.size());
        return {"Routine", envelope.routine->title,
                templateCapitalized(toString(envelope.routine->cadence)) + " · " + std::to_string(count) + " steps",
                count};
    }
    if (envelope.kind == "goal" && envelope.goal) {
        const auto count = static_cast<std::int64_t>(envelope.goal->milestones.size());
        return {"Goal", envelope.goal->title,
                templateGoalTypeLabel(envelope.goal->type) + " · " + std::to_string(count) + " milestones", count};
    }
    // An envelope from decode never gets here, as validation has matched its kind with a payload;
    // this answers for envelopes put together in another way.
    return {"Template", "Invalid template", "The file is missing a routine or goal definition.", 0};
}

std::string TemplateSharing::fileName(std::string_view suggestedName) {
    const std::string lowered = unicodeLowercased(suggestedName);
    std::string slug;
    // Remembers that characters were skipped, and the hyphen is written only when another kept
    // character follows. Runs therefore shrink to one hyphen and none stands at either end: "
    // Herb & Tree run!" becomes "herb-tree-run".
    bool separator = false;
    for (const char c : lowered) {
        // Only ASCII letters and digits are kept. The loop goes byte by byte, so each byte of a
        // longer UTF-8 character counts as a separator: "Café run" becomes "caf-run".
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            if (separator && !slug.empty()) {
                slug += '-';
            }
            separator = false;
            slug += c;
        } else {
            separator = true;
        }
    }
    // A name with nothing to keep, such as "!!!" or an empty one, would otherwise leave a file
    // name that starts with a dot.
    if (slug.empty()) {
        slug = "template";
    }
    return slug + "." + std::string(fileExtension);
}

}  // namespace orvane
