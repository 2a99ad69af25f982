/*
 * Turns DPS presets into shareable JSON text and back. On the way out, exportPreset copies the
 * shareable fields into an envelope and encode writes it. On the way in, decode gives a checked
 * envelope, preview describes it, and makePreset builds the preset to be stored. Styles and slots
 * travel as text: validate checks the style, while slot names are matched only in makePreset. The
 * functions share no state beyond the constants.
 */
#include "features/dps/LoadoutSharing.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "features/dps/LoadoutSharingError.h"
#include "foundation/Json.h"
#include "foundation/JsonDecoding.h"
#include "foundation/JsonDecodingError.h"
#include "foundation/RandomUuid.h"
#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"
#include "records/dps/DpsCombatStyle.h"
#include "records/dps/DpsEquipmentSlot.h"

namespace orvane::LoadoutSharing {

namespace {

// Compared with lower-cased keys, so each entry must be in lower case. The array size has to
// follow the list: a larger size would add empty entries, which match an empty key.
constexpr std::array<std::string_view, 14> kPersonalKeys{
    "profile_id",   "profileid",       "rsn",  "snapshots",     "facts",     "grow_timers",       "settings", "is_done",
    "completed_at", "current_run_key", "bank", "bank_snapshot", "inventory", "inventory_snapshot"};

// Bounds the recursion of containsPersonalKeys; the outermost value has depth 0, so depth 7 is the
// last one examined.
constexpr int kPersonalScanDepthLimit = 7;

std::string sharingInstantText(Instant instant) {
    using namespace std::chrono;
    // floor rounds towards the past, so half a second before 1970 gives 23:59:59 of the day
    // before, where a plain cast would give 00:00:00 of 1970. The day is floored too, which keeps
    // the time of day from going negative.
    const auto seconds = floor<std::chrono::seconds>(instant);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long long>(time.hours().count()), static_cast<long long>(time.minutes().count()),
                  static_cast<long long>(time.seconds().count()));
    return text;
}

// Reads exactly `count` digits from `at`, so "07" gives 7. The end of the text counts as a
// non-digit; after false, `value` holds only the digits read so far and must not be used.
bool sharingDigits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (i >= text.size() || text[i] < '0' || text[i] > '9') {
            return false;
        }
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// "2025-03-01T12:00:00Z" or with "+hh:mm" / "-hh:mm"; no fraction.
std::optional<Instant> sharingInstant(std::string_view text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // Date and time take 19 characters and the zone at least one. The length test comes first
    // because the direct index reads after it rely on it.
    if (text.size() < 20 || !sharingDigits(text, 0, 4, y) || text[4] != '-' || !sharingDigits(text, 5, 2, mo) ||
        text[7] != '-' || !sharingDigits(text, 8, 2, d) || text[10] != 'T' || !sharingDigits(text, 11, 2, h) ||
        text[13] != ':' || !sharingDigits(text, 14, 2, mi) || text[16] != ':' || !sharingDigits(text, 17, 2, s)) {
        return std::nullopt;
    }
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the month does not have, such as 2025-02-30. A leap second written as 60
    // is refused as well.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) {
        return std::nullopt;
    }
    // An instant counts nanoseconds from 1970 in 64 bits: past about 1678-2261 it overflows.
    if (y < 1678 || y > 2261) {
        return std::nullopt;
    }
    int offsetMinutes = 0;
    // Everything after the seconds counts as the zone, so a fraction or trailing text fails the
    // checks below: ".5Z" is neither "Z" nor six characters long.
    const auto zone = text.substr(19);
    if (zone != "Z") {
        int oh = 0, om = 0;
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || !sharingDigits(zone, 1, 2, oh) ||
            zone[3] != ':' || !sharingDigits(zone, 4, 2, om) || oh > 23 || om > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
        offsetMinutes = (zone[0] == '-' ? -1 : 1) * (oh * 60 + om);
    }
    const auto local = sys_days(date) + hours(h) + minutes(mi) + seconds(s);
    // The offset is subtracted to reach UTC: 12:00 at "+02:00" is 12:00 - 120 minutes = 10:00, and
    // at "-05:30" it is 17:30.
    return time_point_cast<Instant::duration>(local - minutes(offsetMinutes));
}

Json levelsJson(const DpsLoadoutLevels& levels) {
    Json object{
        {"attack", levels.attack}, {"strength", levels.strength}, {"ranged", levels.ranged}, {"magic", levels.magic}};
    // Without a prayer level the key is left out, not written as null.
    if (levels.prayer) {
        object["prayer"] = *levels.prayer;
    }
    return object;
}

// Reads types, not meaning: levels out of range, unknown slot names and ids below 1 pass here, and
// makePreset clamps or drops them.
ExportedDpsLoadout readExportedLoadout(const Json& value) {
    const auto& object = json::requireObject(value, "loadout");
    ExportedDpsLoadout loadout;
    loadout.name = json::requireString(object, "name");
    loadout.style = json::requireString(object, "style");
    const auto& levels = json::requireObject(json::requireMember(object, "levels"), "levels");
    // The values are positional, so their order must stay attack, strength, ranged, magic, prayer;
    // swapping two of them would still compile.
    loadout.levels = {json::requireInt(levels, "attack"), json::requireInt(levels, "strength"),
                      json::requireInt(levels, "ranged"), json::requireInt(levels, "magic"),
                      json::optionalInt(levels, "prayer")};
    for (const auto& [key, id] : json::requireObject(json::requireMember(object, "loadout"), "loadout").items()) {
        loadout.loadout[key] = json::asInt(id, key);
    }
    loadout.prayer = json::optionalString(object, "prayer");
    loadout.potion = json::optionalString(object, "potion");
    loadout.spell = json::optionalString(object, "spell");
    return loadout;
}

// Upper-cases the first letter of each word and lower-cases the rest, so "RANGED" becomes
// "Ranged". Only ASCII letters change; other bytes are copied as they are, which keeps UTF-8
// characters whole.
std::string capitalisedWords(std::string_view text) {
    std::string result;
    bool startOfWord = true;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (letter) {
            result += startOfWord ? unicodeUppercased(std::string(1, c)) : unicodeLowercased(std::string(1, c));
        } else {
            result += c;
        }
        // Only a space, tab or newline starts a word, so a letter after a hyphen or digit is
        // lower-cased.
        startOfWord = c == ' ' || c == '\t' || c == '\n';
    }
    return result;
}

std::int64_t sharedLevel(std::int64_t level) { return std::clamp<std::int64_t>(level, 1, 99); }

}  // namespace

// Writes the envelope as given, without validating it; optional fields that are absent get no key.
std::string encode(const OrvaneRSLoadoutEnvelope& envelope) {
    Json root{{"format", envelope.format},
              {"format_version", envelope.formatVersion},
              {"exported_at", sharingInstantText(envelope.exportedAt)},
              {"kind", envelope.kind}};
    if (envelope.loadout) {
        const auto& loadout = *envelope.loadout;
        // The inner "loadout" starts as an empty object so that a preset with nothing equipped
        // still has the member, which readExportedLoadout requires.
        Json shared{{"name", loadout.name},
                    {"style", loadout.style},
                    {"levels", levelsJson(loadout.levels)},
                    {"loadout", Json::object()}};
        for (const auto& [key, id] : loadout.loadout) {
            shared["loadout"][key] = id;
        }
        if (loadout.prayer) {
            shared["prayer"] = *loadout.prayer;
        }
        if (loadout.potion) {
            shared["potion"] = *loadout.potion;
        }
        if (loadout.spell) {
            shared["spell"] = *loadout.spell;
        }
        root["loadout"] = std::move(shared);
    }
    // Json keeps object keys sorted and never escapes "/".
    return root.dump(2);
}

// Copies named fields instead of the whole preset, which keeps its id, profile id and timestamps
// out of the file. A field newly added to the preset is not shared until it is copied here, in
// encode and in readExportedLoadout.
std::string exportPreset(const DpsLoadoutPreset& preset, Instant exportedAt) {
    ExportedDpsLoadout shared{.name = preset.name,
                              .style = std::string(rawValue(preset.style)),
                              .levels = preset.levels,
                              .loadout = {},
                              .prayer = preset.prayer,
                              .potion = preset.potion,
                              .spell = preset.spell};
    for (const auto& [slot, id] : preset.loadout) {
        // An id of 0 or less is left out, in line with makePreset, which takes only ids from 1 up.
        if (id > 0) {
            shared.loadout[std::string(toString(slot))] = id;
        }
    }
    return encode({.format = std::string(supportedFormat),
                   .formatVersion = supportedFormatVersion,
                   .exportedAt = exportedAt,
                   .kind = std::string(kind),
                   .loadout = std::move(shared)});
}

OrvaneRSLoadoutEnvelope decode(std::string_view bytes) {
    const auto parsed = Json::parse(bytes);
    // The scan needs the raw JSON: the typed read picks out known members only, so a personal key
    // elsewhere would vanish there without an error. It also runs before the format check, so such
    // a key is reported first.
    if (containsPersonalKeys(parsed, 0)) {
        throw LoadoutSharingError::personalDataRejected();
    }
    const auto& root = json::requireObject(parsed, "loadout file");
    OrvaneRSLoadoutEnvelope envelope;
    envelope.format = json::requireString(root, "format");
    envelope.formatVersion = json::requireInt(root, "format_version");
    const auto exportedAt = sharingInstant(json::requireString(root, "exported_at"));
    if (!exportedAt) {
        throw JsonDecodingError("exported_at", "is not an ISO 8601 time");
    }
    envelope.exportedAt = *exportedAt;
    envelope.kind = json::requireString(root, "kind");
    // A missing or null loadout is no error yet; the envelope stays without one and validate
    // throws missingPayload.
    if (const Json* loadout = json::member(root, "loadout"); loadout != nullptr && !loadout->is_null()) {
        envelope.loadout = readExportedLoadout(*loadout);
    }
    validate(envelope);
    return envelope;
}

// Checks from the general to the particular, and only the first failure is thrown: with both a
// wrong format and a wrong version, the format is reported.
void validate(const OrvaneRSLoadoutEnvelope& envelope) {
    if (envelope.format != supportedFormat) {
        throw LoadoutSharingError::invalidFormat("This file is not an Orvane RS loadout (expected format \"" +
                                                 std::string(supportedFormat) + "\").");
    }
    // Only the exact version passes, so a lower number is refused just like a higher one.
    if (envelope.formatVersion != supportedFormatVersion) {
        throw LoadoutSharingError::unsupportedVersion(envelope.formatVersion);
    }
    if (envelope.kind != kind) {
        throw LoadoutSharingError::invalidFormat("Unknown loadout kind \"" + envelope.kind + "\".");
    }
    // The presence test must come first, as the name and the style check below dereference the
    // loadout. A name of whitespace alone counts as a missing payload.
    if (!envelope.loadout || whitespace::isBlank(envelope.loadout->name)) {
        throw LoadoutSharingError::missingPayload();
    }
    if (!dpsCombatStyle(envelope.loadout->style)) {
        throw LoadoutSharingError::unknownStyle(envelope.loadout->style);
    }
}

bool containsPersonalKeys(const Json& value, int depth) {
    if (depth > kPersonalScanDepthLimit) {
        return false;
    }
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            const auto lower = unicodeLowercased(key);
            if (std::find(kPersonalKeys.begin(), kPersonalKeys.end(), lower) != kPersonalKeys.end()) {
                return true;
            }
        }
        // Reached once no key of this object matched. Iterating a Json object directly yields its
        // values, so each member is searched one level deeper.
        return std::any_of(value.begin(), value.end(),
                           [depth](const Json& member) { return containsPersonalKeys(member, depth + 1); });
    }
    if (value.is_array()) {
        return std::any_of(value.begin(), value.end(),
                           [depth](const Json& element) { return containsPersonalKeys(element, depth + 1); });
    }
    // Scalars have no keys, and text values are not compared: a loadout whose name is "bank"
    // passes.
    return false;
}

// Does not rely on validate having run: an envelope without a loadout gets a placeholder text
// instead of an error.
LoadoutImportPreview preview(const OrvaneRSLoadoutEnvelope& envelope) {
    if (!envelope.loadout) {
        return {.kind = "Loadout",
                .title = "Invalid loadout",
                .detail = "The file is missing a DPS loadout definition.",
                .equippedCount = 0};
    }
    const auto& loadout = *envelope.loadout;
    // Ids below 1 are not counted, as makePreset drops them: ids 20, 35 and 0 give "2 equipped
    // slots".
    const auto count = std::count_if(loadout.loadout.begin(), loadout.loadout.end(),
                                     [](const auto& entry) { return entry.second >= 1; });
    return {.kind = "DPS loadout",
            .title = loadout.name,
            .detail = capitalisedWords(loadout.style) + " \u00b7 " + std::to_string(count) + " equipped slot" +
                      (count == 1 ? "" : "s"),
            .equippedCount = static_cast<std::int64_t>(count)};
}

DpsLoadoutPreset makePreset(const std::string& profileID, const ExportedDpsLoadout& loadout, Instant now) {
    const auto style = dpsCombatStyle(loadout.style);
    // Checked again here because the style is still free text and a caller may pass a loadout that
    // never went through validate.
    if (!style) {
        throw LoadoutSharingError::unknownStyle(loadout.style);
    }
    DpsLoadoutPreset::Loadout worn;
    for (const auto& [key, id] : loadout.loadout) {
        const auto slot = fromString<DpsEquipmentSlot>(key);
        if (slot && id >= 1) {
            worn[*slot] = id;
        }
    }
    // Levels outside the range are pulled in, not refused: 0 becomes 1 and 120 becomes 99. An
    // absent prayer level stays absent instead of becoming 1.
    DpsLoadoutLevels levels{
        .attack = sharedLevel(loadout.levels.attack),
        .strength = sharedLevel(loadout.levels.strength),
        .ranged = sharedLevel(loadout.levels.ranged),
        .magic = sharedLevel(loadout.levels.magic),
        .prayer = loadout.levels.prayer ? std::optional(sharedLevel(*loadout.levels.prayer)) : std::nullopt};
    // The id is drawn anew on each call, so making a preset twice from one file gives two separate
    // presets.
    return {.id = randomUuidText(),
            .profileID = profileID,
            .name = loadout.name,
            .style = *style,
            .levels = levels,
            .loadout = std::move(worn),
            .prayer = loadout.prayer,
            .potion = loadout.potion,
            .spell = loadout.spell,
            .createdAt = now,
            .updatedAt = now};
}

// Keeps ASCII letters, lower-cased, and digits; each run of other characters between them becomes
// one dash. "Max Melee (v2)!" gives "max-melee-v2" before the extension.
std::string fileName(std::string_view presetName) {
    std::string slug;
    bool pendingDash = false;
    for (const char raw : presetName) {
        const char c = (raw >= 'A' && raw <= 'Z') ? static_cast<char>(raw - 'A' + 'a') : raw;
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            // The dash is written only when a kept character follows and the slug has begun, so
            // the slug neither starts nor ends with one.
            if (pendingDash && !slug.empty()) {
                slug += '-';
            }
            pendingDash = false;
            slug += c;
        } else {
            pendingDash = true;
        }
    }
    // A name without ASCII letters or digits, such as one wholly in another script, would
    // otherwise leave nothing before the extension.
    if (slug.empty()) {
        slug = "loadout";
    }
    return slug + "." + std::string(fileExtension);
}

}  // namespace orvane::LoadoutSharing
