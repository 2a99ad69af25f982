/*
 * Pins the exact texts, choices and orderings behind the settings panels by calling content
 * functions with hand-built records. Most tests walk a table and stream the current input into the
 * failure message, so one run names the cases that broke. Assumed unlocks are checked along two
 * routes: listing functions that filter, group and count a plain catalogue, and a filter object
 * that returns heading and entry lines. One test requires both routes to agree. Only the shipped
 * slug test reads files.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "features/audit/AssumedUnlocksCatalog.h"
#include "features/settings/AssumedUnlocksFilter.h"
#include "features/settings/AssumedUnlocksListing.h"
#include "features/settings/DataReviewContent.h"
#include "features/settings/NotificationSettingsContent.h"
#include "features/settings/PreferencesPanelContent.h"
#include "features/settings/ProfilesPanelContent.h"
#include "features/shell/ProfileDisplayName.h"
#include "support/TestPaths.h"

namespace orvane {
namespace {

// The defaults give an inactive, unarchived profile without an RSN, so a test spells out only what
// its rule depends on.
PlayerProfile settingsProfile(std::string id, std::string name, std::optional<std::string> rsn = std::nullopt,
                              bool active = false, bool archived = false) {
    PlayerProfile profile;
    profile.id = std::move(id);
    profile.name = std::move(name);
    profile.rsn = std::move(rsn);
    profile.isActive = active;
    profile.isArchived = archived;
    return profile;
}

TEST(SettingsProfilesContent, DisplayNameIsTheTrimmedRsnElseTheProfilesOwnName) {
    struct Case {
        std::optional<std::string> rsn;
        const char* shown;
    };
    // Trimming comes before the check for emptiness: three spaces or a newline and tab count as no
    // RSN, and the profile's name takes over. " Zezima " loses its outer spaces, while "Lynx
    // Titan" keeps the inner one.
    const Case cases[] = {
        {" Zezima ", "Zezima"},       {"   ", "Bronze Oak"},        {"\n\t", "Bronze Oak"},
        {std::nullopt, "Bronze Oak"}, {"Lynx Titan", "Lynx Titan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProfileDisplayName::of(settingsProfile("p", "Bronze Oak", c.rsn)), c.shown)
            << c.rsn.value_or("<none>");
    }
}

TEST(SettingsProfilesContent, RowsOfferArchiveFromTwoProfilesAndDividersBetweenRows) {
    const auto first = settingsProfile("a", "Main", std::nullopt, true);
    const auto second = settingsProfile("b", "Alt");
    EXPECT_FALSE(ProfilesPanelContent::offersArchive(1));
    EXPECT_TRUE(ProfilesPanelContent::offersArchive(2));
    EXPECT_FALSE(ProfilesPanelContent::offersSwitch(first));
    EXPECT_TRUE(ProfilesPanelContent::offersSwitch(second));
    // The divider depends on the place in the list passed in: "Main" has one when "Alt" follows
    // and none when it stands alone.
    EXPECT_TRUE(ProfilesPanelContent::dividerAfter(first, {first, second}));
    EXPECT_FALSE(ProfilesPanelContent::dividerAfter(second, {first, second}));
    EXPECT_FALSE(ProfilesPanelContent::dividerAfter(first, {first}));
    // Only one profile is active however many are listed.
    EXPECT_EQ(ProfilesPanelContent::activeDetail({first}), "1 active");
    EXPECT_EQ(ProfilesPanelContent::activeDetail({first, second}), "2 profiles, 1 active");
    // The short form "1 active" needs the single profile to be active; a lone inactive one is
    // counted in full, with a singular noun.
    EXPECT_EQ(ProfilesPanelContent::activeDetail({second}), "1 profile, 0 active");
}

TEST(SettingsProfilesContent, ArchiveTextsUseTheOwnNameAndSuccessNeedsTheStoresArchive) {
    // The inner quotes check that the name is pasted in unescaped, and the RSN is set so that a
    // text built from the display name would fail.
    const auto profile = settingsProfile("b", "Alt \"two\"", "Zezima");
    EXPECT_EQ(ProfilesPanelContent::archiveMessage(profile),
              "\"Alt \"two\"\" will be hidden from the sidebar. Its data stays on this computer.");
    // No line appears until the list holds a profile with the same id, so an empty list and one
    // with only "c" yield nothing. In the last call id "b" matches although that copy is named
    // "Alt", and the text still takes its name from the first argument.
    EXPECT_EQ(ProfilesPanelContent::archivedLine(profile, {}), std::nullopt);
    EXPECT_EQ(ProfilesPanelContent::archivedLine(profile, {settingsProfile("c", "Other", {}, false, true)}),
              std::nullopt);
    EXPECT_EQ(ProfilesPanelContent::archivedLine(profile, {settingsProfile("b", "Alt", {}, false, true)}),
              "Archived Alt \"two\".");
}

TEST(SettingsProfilesContent, BlankNamesCannotBeSubmitted) {
    // The no-break space U+00A0 counts as blank too, so a check for ASCII whitespace alone would
    // fail here.
    for (const char* blank : {"", "   ", "\n", " \t\r\n ", "\u00a0"}) {
        EXPECT_FALSE(ProfilesPanelContent::canSubmitName(blank)) << '"' << blank << '"';
    }
    EXPECT_TRUE(ProfilesPanelContent::canSubmitName(" a "));
}

TEST(SettingsDataReviewContent, TitleDropsEveryQuarantineMarkAndValueStaysRawJson) {
    FactObservation observation;
    observation.entityType = "skill";
    observation.entityKey = "K";
    struct Case {
        const char* factKey;
        const char* title;
    };
    // The mark goes wherever it stands and however often it occurs: "kc.quarantined.total" closes
    // up to "kc.total", and a doubled suffix leaves just "level".
    const Case cases[] = {
        {"level.quarantined", "skill/K \u00b7 level"},
        {"level.quarantined.quarantined", "skill/K \u00b7 level"},
        {"kc.quarantined.total", "skill/K \u00b7 kc.total"},
        {"level", "skill/K \u00b7 level"},
    };
    for (const auto& c : cases) {
        observation.factKey = c.factKey;
        EXPECT_EQ(DataReviewContent::title(observation), c.title) << c.factKey;
    }
    // The value is JSON text, so a string is shown with its quotes and a number without.
    observation.valueJSON = "\"done\"";
    EXPECT_EQ(DataReviewContent::proposedValue(observation), "Proposed value: \"done\"");
    observation.valueJSON = "42";
    EXPECT_EQ(DataReviewContent::proposedValue(observation), "Proposed value: 42");
    EXPECT_EQ(DataReviewContent::countDetail(0), "0 quarantined");
}

TEST(SettingsNotificationContent, NinetySixQuarterHoursAndPickerFallbacks) {
    const auto choices = NotificationSettingsContent::quarterHours();
    // 24 hours of 4 quarters make 96 choices, and the minutes are the index times 15: index 88
    // gives 1320, or 22:00. The ASSERT stops the test before choices[88] could read past a shorter
    // list.
    ASSERT_EQ(choices.size(), 96U);
    EXPECT_EQ(choices.front(), (QuietHourChoice{0, "00:00"}));
    EXPECT_EQ(choices[88], (QuietHourChoice{1320, "22:00"}));
    EXPECT_EQ(choices.back(), (QuietHourChoice{1425, "23:45"}));

    struct Case {
        const char* stored;
        std::int64_t start;
        std::int64_t end;
    };
    // "07:05" gives 7 * 60 + 5 = 425, not rounded to a quarter, and " 9 " is trimmed and read as a
    // full hour, 540. Out-of-range parts such as "25:00" or "12:60" do not wrap round: like
    // unreadable text they fall back to 1320 (22:00) for the start and 420 (07:00) for the end.
    const Case cases[] = {
        {"22:00", 1320, 1320},     {"07:05", 425, 425},  {"25:00", 1320, 420}, {"", 1320, 420},
        {"not a time", 1320, 420}, {"12:60", 1320, 420}, {" 9 ", 540, 540},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotificationSettingsContent::startMinutes(c.stored), c.start) << c.stored;
        EXPECT_EQ(NotificationSettingsContent::endMinutes(c.stored), c.end) << c.stored;
    }
    EXPECT_EQ(NotificationSettingsContent::choiceIndex(1425), 95);
    EXPECT_EQ(NotificationSettingsContent::choiceIndex(425), std::nullopt);  // off the quarter hours
    EXPECT_EQ(NotificationSettingsContent::timeText(425), "07:05");
}

TEST(SettingsNotificationContent, OnlyAMissingServiceHasANote) {
    EXPECT_EQ(NotificationSettingsContent::permissionNote(OrvaneNotificationPermission::denied),
              "No desktop notification service is running. In-app timers still run.");
    EXPECT_EQ(NotificationSettingsContent::permissionNote(OrvaneNotificationPermission::allowed), std::nullopt);
    EXPECT_EQ(NotificationSettingsContent::permissionNote(OrvaneNotificationPermission::notRequested), std::nullopt);
    EXPECT_TRUE(NotificationSettingsContent::showsEqualTimesHint(600, 600));
    EXPECT_FALSE(NotificationSettingsContent::showsEqualTimesHint(1320, 420));
}

// The braces fill the entry by position, and the first three values are all strings, so changing
// the order of the fields would mix them up without a compile error.
AssumedUnlockEntry listingUnlock(std::string slug, std::string name, std::string category,
                                 std::optional<std::string> note = std::nullopt) {
    return {std::move(slug), std::move(name), std::move(category), std::move(note)};
}

// Keeps the order of the entries, so comparing slugs checks both which entries were picked and how
// they were sorted.
std::vector<std::string> listingSlugs(const std::vector<AssumedUnlockEntry>& entries) {
    std::vector<std::string> slugs;
    for (const auto& entry : entries) {
        slugs.push_back(entry.slug);
    }
    return slugs;
}

TEST(SettingsAssumedUnlocksListing, FilterSearchesNameCategoryAndNoteButNeverTheSlug) {
    const std::vector<AssumedUnlockEntry> catalogue{
        listingUnlock("fairy-rings", "fairy ring", "transport"),
        listingUnlock("ectophial", "Ectophial", "teleport", "Reward of Ghosts Ahoy."),
        listingUnlock("hidden-slug-word", "Glider", "transport"),
        listingUnlock("spaced", "Two  spaces", "misc"),
    };
    using S = std::vector<std::string>;
    struct Case {
        const char* filter;
        S slugs;
    };
    // Matches stay in catalogue order, and a filter that trims to nothing keeps the whole
    // catalogue. Letter case is ignored both ways: "FAIRY" finds "fairy ring" and "ghosts" finds
    // "Ghosts".
    const Case cases[] = {
        {"  ", {"fairy-rings", "ectophial", "hidden-slug-word", "spaced"}},
        {"\n\t", {"fairy-rings", "ectophial", "hidden-slug-word", "spaced"}},
        {"FAIRY", {"fairy-rings"}},
        {"ghosts", {"ectophial"}},       // only in the note
        {"hidden", {}},                  // only in the slug
        {"  fairy  ", {"fairy-rings"}},  // surrounding spaces go
        {"two  spaces", {"spaced"}},     // the inner double space must match
        {"two spaces", {}},
        {"TRANSPORT", {"fairy-rings", "hidden-slug-word"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(listingSlugs(AssumedUnlocksListing::filtered(catalogue, c.filter)), c.slugs)
            << '"' << c.filter << '"';
    }
}

TEST(SettingsAssumedUnlocksListing, GroupsByExactCategoryInCodePointOrderWithStableNames) {
    const std::vector<AssumedUnlockEntry> catalogue{
        listingUnlock("b1", "beta", "teleports"),
        listingUnlock("a1", "Zeta", "Teleports"),
        listingUnlock("a2", "alpha", "Teleports"),
        listingUnlock("b2", "Alpha", "teleports"),
        listingUnlock("b3", "beta", "teleports"),
        // "é" written decomposed sorts as the composed U+00E9, after "f" (not as "e").
        listingUnlock("c1", "f", "\u00e9"),
        listingUnlock("c2", "e\u0301", "\u00e9"),
    };
    const auto groups = AssumedUnlocksListing::grouped(catalogue);
    ASSERT_EQ(groups.size(), 3U);
    // Categories that differ only in letter case stay separate groups, and "T" (U+0054) sorts
    // before "t" (U+0074).
    EXPECT_EQ(groups[0].category, "Teleports");
    EXPECT_EQ(listingSlugs(groups[0].entries), (std::vector<std::string>{"a1", "a2"}));  // "Z" before "a"
    EXPECT_EQ(groups[1].category, "teleports");
    // "Alpha" moves ahead of both "beta" entries, whose order b1, b3 comes from the catalogue; an
    // unstable sort could swap them.
    EXPECT_EQ(listingSlugs(groups[1].entries), (std::vector<std::string>{"b2", "b1", "b3"}));  // equal names keep order
    EXPECT_EQ(listingSlugs(groups[2].entries), (std::vector<std::string>{"c1", "c2"}));
    EXPECT_TRUE(groups[0].dividerAfter);
    EXPECT_TRUE(groups[1].dividerAfter);
    EXPECT_FALSE(groups[2].dividerAfter);  // three groups, two dividers

    const auto single = AssumedUnlocksListing::grouped({listingUnlock("x", "X", "one")});
    ASSERT_EQ(single.size(), 1U);
    EXPECT_FALSE(single[0].dividerAfter);
    EXPECT_TRUE(AssumedUnlocksListing::grouped({}).empty());
}

TEST(SettingsAssumedUnlocksListing, OwnedCountCoversTheWholeCatalogueOnly) {
    const std::vector<AssumedUnlockEntry> catalogue{listingUnlock("a", "Alpha", "x"), listingUnlock("b", "Beta", "x"),
                                                    listingUnlock("c", "Gamma", "y")};
    // The map disagrees with the catalogue on purpose: "b" is present but false, and "retired" is
    // true but not listed. Counting true values in the map would give 3, while walking the
    // catalogue gives "a" and "c", so 2.
    const std::map<std::string, bool> owned{{"a", true}, {"b", false}, {"c", true}, {"retired", true}};
    EXPECT_EQ(AssumedUnlocksListing::ownedCount(catalogue, owned), 2U);
    // Filtering never touches the count: it is taken over the catalogue.
    EXPECT_EQ(AssumedUnlocksListing::filtered(catalogue, "gamma").size(), 1U);
    EXPECT_EQ(AssumedUnlocksListing::ownedDetail(AssumedUnlocksListing::ownedCount(catalogue, owned)), "2 owned");
    EXPECT_EQ(AssumedUnlocksListing::ownedCount({}, owned), 0U);
}

// The list view's lines as "category" for a heading ("| " when a divider
// goes above it) and the slug for an entry.
std::vector<std::string> filterLines(const AssumedUnlocksFilter& filter, std::string_view text) {
    std::vector<std::string> shown;
    for (const AssumedUnlockLine& line : filter.lines(text)) {
        // A line without an entry is a heading. Its group number indexes groups(), which takes no
        // filter text, so the number refers to the same list of groups whatever was typed.
        if (line.entry) {
            shown.push_back(filter.entry(line).slug);
        } else {
            shown.push_back((line.dividerAbove ? "| " : "") + filter.groups()[line.group].category);
        }
    }
    return shown;
}

TEST(SettingsAssumedUnlocksFilter, KeepsHeadingsOfGroupsWithAMatchAndDividesOnlyBetweenShownGroups) {
    const std::vector<AssumedUnlockEntry> catalogue{
        listingUnlock("fairy-rings", "Fairy rings", "transport", "Needs a dramen staff."),
        listingUnlock("ectophial", "Ectophial", "teleport", "Reward of Ghosts Ahoy."),
        listingUnlock("spirit-trees", "Spirit trees", "transport"),
        listingUnlock("glider", "Gnome glider", "transport"),
        listingUnlock("xeric", "Xeric's talisman", "teleport"),
        listingUnlock("staff-slug", "Balloon", "misc"),
    };
    const AssumedUnlocksFilter filter(catalogue);
    using S = std::vector<std::string>;
    struct Case {
        const char* filter;
        S lines;
    };
    // Entries sort by name inside their group, so "Gnome glider" comes before "Spirit trees"
    // although the catalogue has them the other way round. For "ri" the names Xeric's talisman,
    // Fairy rings and Spirit trees match; "misc" drops out, so "teleport" becomes the first
    // heading shown and loses its divider, while "transport" keeps one.
    const Case cases[] = {
        {"", {"misc", "staff-slug", "| teleport", "ectophial", "xeric", "| transport", "fairy-rings", "glider",
              "spirit-trees"}},
        {" \t", {"misc", "staff-slug", "| teleport", "ectophial", "xeric", "| transport", "fairy-rings", "glider",
                 "spirit-trees"}},
        {"TELEPORT", {"teleport", "ectophial", "xeric"}},  // the category keeps its whole group, no divider
        {"staff", {"transport", "fairy-rings"}},             // a note matches; the slug never does
        {"ri", {"teleport", "xeric", "| transport", "fairy-rings", "spirit-trees"}},
        {"  spirit ", {"transport", "spirit-trees"}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(filterLines(filter, c.filter), c.lines) << '"' << c.filter << '"';
    }
}

TEST(SettingsAssumedUnlocksFilter, PicksTheSameEntriesInTheSameOrderAsGroupingTheFilteredList) {
    // Names that sort by code points, equal names, and decomposed text.
    const std::vector<AssumedUnlockEntry> catalogue{
        listingUnlock("b1", "beta", "teleports"),      listingUnlock("a1", "Zeta", "Teleports"),
        listingUnlock("a2", "alpha", "Teleports"),     listingUnlock("b2", "Alpha", "teleports"),
        listingUnlock("b3", "beta", "teleports"),      listingUnlock("c1", "f", "\u00e9"),
        listingUnlock("c2", "e\u0301", "\u00e9"),
    };
    const AssumedUnlocksFilter filter(catalogue);
    for (const char* text : {"", "a", "BETA", "e", "\u00e9", "tele", "zz"}) {
        std::vector<std::string> expected;
        // The reference result filters first and groups afterwards. The filter object must give
        // the same slugs once its headings are skipped, so a change to matching or sorting has to
        // reach both routes.
        for (const auto& group : AssumedUnlocksListing::grouped(AssumedUnlocksListing::filtered(catalogue, text))) {
            for (const auto& entry : group.entries) {
                expected.push_back(entry.slug);
            }
        }
        std::vector<std::string> shown;
        for (const AssumedUnlockLine& line : filter.lines(text)) {
            if (line.entry) {
                shown.push_back(filter.entry(line).slug);
            }
        }
        EXPECT_EQ(shown, expected) << '"' << text << '"';
    }
    // An empty catalogue gives no lines at all, not even a heading.
    EXPECT_TRUE(AssumedUnlocksFilter({}).lines("").empty());
}

// Slugs become stored fact keys: a rename or removal orphans a player's marks,
// so the shipped list may change only together with this committed one.
TEST(SettingsAssumedUnlocksListing, ShippedSlugsEqualTheCommittedList) {
    const auto shipped =
        AssumedUnlocksCatalog::load(std::filesystem::path(testing::contentFolder()) / "assumed-unlocks.json");
    // Without this check and the one on the stream, an empty catalogue and an unreadable list
    // would compare as equal and the test would pass.
    ASSERT_FALSE(shipped.empty());
    std::ifstream committed(std::filesystem::path(testing::testDataFolder()) /
                            "features/settings/assumed-unlock-slugs.txt");
    ASSERT_TRUE(committed.good());
    std::vector<std::string> expected;
    for (std::string line; std::getline(committed, line);) {
        if (!line.empty()) {
            expected.push_back(line);
        }
    }
    EXPECT_EQ(listingSlugs(shipped), expected);
    for (const auto& entry : shipped) {
        // The empty check must come first, because front() and back() are undefined on an empty
        // string. "a-b1" would pass; "-a", "a--b" and "A" would not.
        const bool kebab = !entry.slug.empty() && entry.slug.front() != '-' && entry.slug.back() != '-' &&
                           entry.slug.find("--") == std::string::npos &&
                           entry.slug.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string::npos;
        EXPECT_TRUE(kebab) << entry.slug;
    }
}

TEST(SettingsPreferencesContent, TrayCaptionFollowsTheDesktop) {
    EXPECT_EQ(PreferencesPanelContent::trayCaption(true),
              "Shows the soonest timer countdown in the system tray when enabled.");
    EXPECT_EQ(PreferencesPanelContent::trayCaption(false), "No system tray is available on this desktop.");
}

}  // namespace
}  // namespace orvane
