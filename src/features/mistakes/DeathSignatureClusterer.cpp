/*
 * Looks for a way of dying that recent deaths share. Attempts are filtered to deaths, sorted
 * newest first and cut to the limit, each represented by its last hit with a usable style. Each
 * death then yields a key, which decides grouping and ties, and facets, which hold the text to
 * display; deaths with equal keys form a group. The largest group becomes the pattern if it holds
 * at least two deaths, and under three usable deaths nothing is reported.
 */
#include "features/mistakes/DeathSignatureClusterer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "foundation/UnicodeCase.h"
#include "foundation/UnicodeWhitespace.h"

namespace orvane {

namespace {

// Both pointers refer into the vector given to report(), so this must not outlive that vector.
struct UsableDeath {
    const AttemptDetail* detail = nullptr;
    const AttemptDeathHit* killer = nullptr;
    std::string style;  // trimmed, lower-cased
};

// Two deaths share a group only when all four fields are equal.
struct DeathClusterKey {
    std::int64_t waveBucket = 0;
    std::string style;
    std::string prayer;  // empty for no overhead
    bool suppliesToSpare = false;

    auto tied() const { return std::tie(waveBucket, style, prayer, suppliesToSpare); }
    bool operator<(const DeathClusterKey& other) const { return tied() < other.tied(); }

    // Offsetting by 100000 keeps every realistic bucket a six-digit text, so
    // text order is numeric order.
    std::string sortKey() const {
        // An unknown wave (-1) gives "099999", decade 6 gives "100006" and the first section gives
        // "101000", so they rank in that order.
        return fmt::format("{:06d}|{}|{}|{}", waveBucket + 100'000, style, prayer, suppliesToSpare ? "1" : "0");
    }

    // The sort key's text order, except that no overhead ranks before any
    // named prayer: as text, "|" would sort the empty prayer after letters.
    bool ranksBefore(const DeathClusterKey& other) const {
        // Only reached when exactly one of the two has a prayer. Wave and style still decide
        // first, and the missing prayer matters only when both are equal.
        if (prayer.empty() != other.prayer.empty()) {
            const auto prefix = [](const DeathClusterKey& key) {
                // Ends in "|" as the full sort key does, so styles compare here as they would
                // there.
                return fmt::format("{:06d}|{}|", key.waveBucket + 100'000, key.style);
            };
            const std::string mine = prefix(*this);
            const std::string theirs = prefix(other);
            if (mine != theirs) {
                return mine < theirs;
            }
            return prayer.empty();
        }
        return sortKey() < other.sortKey();
    }
};

struct DeathSignatureFacets {
    std::string waveLabel;
    std::string styleLabel;
    std::string prayerLabel;
};

// An attempt without an end time is placed by its start.
Instant deathSignatureTime(const AttemptDetail& detail) {
    return detail.attempt.endedAt.value_or(detail.attempt.startedAt);
}

bool deathSignatureMoreRecent(const AttemptDetail& a, const AttemptDetail& b) {
    const Instant ta = deathSignatureTime(a);
    const Instant tb = deathSignatureTime(b);
    if (ta != tb) {
        return ta > tb;
    }
    // The larger id goes first at equal times, so the input order does not decide which death
    // falls inside the limit.
    return a.attempt.id > b.attempt.id;
}

std::optional<std::string> usableStyle(const std::optional<std::string>& style) {
    if (!style) {
        return std::nullopt;
    }
    const std::string_view trimmed = whitespace::trim(*style);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // Lower-casing lets "Magic" and "magic" fall into one group, and catches "None" in the check
    // below.
    std::string lowered = unicodeLowercased(trimmed);
    if (lowered == "none") {
        return std::nullopt;
    }
    return lowered;
}

std::optional<UsableDeath> usableDeath(const AttemptDetail& detail) {
    std::optional<UsableDeath> best;
    for (const AttemptDeathHit& hit : detail.deathHits) {
        std::optional<std::string> style = usableStyle(hit.attackStyle);
        if (!style) {
            continue;
        }
        // The latest hit wins, and at the same instant the higher ordinal. Hits without a usable
        // style were skipped above, so the chosen one may not be the last hit recorded.
        const bool later = !best || hit.occurredAt > best->killer->occurredAt ||
                           (hit.occurredAt == best->killer->occurredAt && hit.ordinal > best->killer->ordinal);
        if (later) {
            best = UsableDeath{&detail, &hit, std::move(*style)};
        }
    }
    return best;
}

}  // namespace

std::pair<std::int64_t, std::string> DeathSignatureClusterer::waveBucket(
    std::optional<std::int64_t> wave, const std::vector<EncounterWaveSection>& sections) {
    if (!wave) {
        return {-1, "unknown wave"};
    }
    for (std::size_t index = 0; index < sections.size(); ++index) {
        if (sections[index].contains(*wave)) {
            // Starting at 1000 keeps section buckets apart from the decades of waves below 10000.
            return {1000 + static_cast<std::int64_t>(index), sections[index].label};
        }
    }
    // Wave 63 gives decade 6 and low 60, hence "waves 60–69".
    const std::int64_t decade = *wave / 10;
    const std::int64_t low = decade * 10;
    // The top of the highest decade lies past the signed range; it is written
    // from its unsigned value instead of overflowing.
    const std::string high =
        low >= 0 ? fmt::format("{}", static_cast<std::uint64_t>(low) + 9U) : fmt::format("{}", low + 9);
    return {decade, fmt::format("waves {}\u2013{}", low, high)};
}

std::optional<std::string> DeathSignatureClusterer::normalizePrayer(const std::optional<std::string>& prayer) {
    if (!prayer) {
        return std::nullopt;
    }
    const std::string_view trimmed = whitespace::trim(*prayer);
    if (trimmed.empty() || unicodeLowercased(trimmed) == "none") {
        return std::nullopt;
    }
    // Case is kept because this text is both displayed and part of the key; prayers that differ
    // only in case form separate groups.
    return std::string(trimmed);
}

DeathSignatureReport DeathSignatureClusterer::report(const std::vector<AttemptDetail>& deaths,
                                                     const std::vector<EncounterWaveSection>& sections,
                                                     std::int64_t recentLimit, double lowSupplyPerWave) {
    std::vector<const AttemptDetail*> sorted;
    for (const AttemptDetail& detail : deaths) {
        if (detail.attempt.outcome == AttemptOutcome::death) {
            sorted.push_back(&detail);
        }
    }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const AttemptDetail* a, const AttemptDetail* b) { return deathSignatureMoreRecent(*a, *b); });

    // Clamped before the cast, since a negative limit would turn into a huge unsigned one. Zero or
    // less takes no deaths and ends in a hidden report.
    const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(recentLimit, 0));
    std::vector<UsableDeath> usable;
    for (const AttemptDetail* detail : sorted) {
        if (usable.size() >= limit) {
            break;
        }
        // A death with no usable style is passed over without using up the limit, so an older one
        // can take its place.
        if (auto death = usableDeath(*detail)) {
            usable.push_back(std::move(*death));
        }
    }
    const auto total = static_cast<std::int64_t>(usable.size());
    if (total < 3) {
        return DeathSignatureReport::hidden();
    }

    std::vector<DeathClusterKey> keys;
    std::map<DeathClusterKey, std::vector<DeathSignatureFacets>> groups;
    for (const UsableDeath& death : usable) {
        const CombatAttempt& attempt = death.detail->attempt;
        // The wave of the killing hit is preferred; the attempt's deepest wave stands in when the
        // hit has none.
        const std::optional<std::int64_t> wave = death.killer->wave ? death.killer->wave : attempt.deepestWave;
        auto [bucket, waveLabel] = waveBucket(wave, sections);
        const std::optional<std::string> prayer = normalizePrayer(death.killer->activePrayer);

        // Summed in floating point: absurd telemetry quantities cannot overflow.
        double suppliesUsed = 0;
        for (const AttemptSupplyUse& supply : death.detail->supplies) {
            suppliesUsed += static_cast<double>(supply.quantity);
        }
        // At least 1, so a missing or zero wave count never divides by zero.
        const double wavesPlayed = static_cast<double>(std::max<std::int64_t>(attempt.deepestWave.value_or(1), 1));

        // The limit is inclusive: 6 supplies over 12 waves is 0.5, which counts as supplies to
        // spare when lowSupplyPerWave is 0.5.
        DeathClusterKey key{bucket, death.style, prayer.value_or(""), suppliesUsed / wavesPlayed <= lowSupplyPerWave};
        DeathSignatureFacets facets{std::move(waveLabel), death.style + " hit",
                                    prayer ? *prayer + " up" : std::string("no overhead")};
        // The key is recorded only when its group is new, so keys holds one entry per group, in
        // the order first met.
        auto [it, inserted] = groups.try_emplace(key);
        if (inserted) {
            keys.push_back(key);
        }
        it->second.push_back(std::move(facets));
    }

    std::vector<std::size_t> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        order[i] = i;
    }
    // Larger groups first, then the key's own ranking. The comparator's lookups find existing
    // groups and insert nothing.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const std::size_t sizeA = groups[keys[a]].size();
        const std::size_t sizeB = groups[keys[b]].size();
        if (sizeA != sizeB) {
            return sizeA > sizeB;
        }
        return keys[a].ranksBefore(keys[b]);
    });

    // At least three deaths got this far, so there is at least one key and front() exists.
    const DeathClusterKey& top = keys[order.front()];
    const std::vector<DeathSignatureFacets>& group = groups[top];
    if (group.size() < 2) {
        return DeathSignatureReport::noPattern(total);
    }
    // Deaths were grouped newest first, so the labels come from the newest death of the cluster.
    const DeathSignatureFacets& first = group.front();
    return DeathSignatureReport::pattern({static_cast<std::int64_t>(group.size()), total, first.waveLabel,
                                          first.styleLabel, first.prayerLabel, top.suppliesToSpare});
}

}  // namespace orvane
