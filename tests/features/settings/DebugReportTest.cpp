/*
 * Checks the plain-text debug report built from a diagnostics snapshot and a few app facts, along
 * with the value types that feed it. A fixed clock supplies the generated time, which makes whole
 * reports comparable as text. Two tests compare a complete report, one nearly empty and one
 * filled, and a table then changes one or two facts at a time and looks for a single line. The
 * remaining tests cover the redaction of the player name, which applies to the name's own line and
 * to free text that quotes it.
 */
#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "features/settings/DebugReport.h"
#include "features/settings/DiagnosticsSnapshot.h"
#include "features/settings/ServiceReachability.h"

namespace orvane {
namespace {

using namespace std::chrono;

// Builds a UTC instant on 1 March 2025, so tests only choose the time of day. The date is a count
// of days since the epoch, to which the time is added, and the expected report lines carry the
// same date.
Instant reportInstantAt(int hour, int minute, int second) {
    return sys_days{year{2025} / 3 / 1} + hours(hour) + minutes(minute) + seconds(second);
}

// Gives the same instant on each call, so the generated line can be written out in full in the
// expectations.
class FixedReportClock final : public Clock {
public:
    explicit FixedReportClock(Instant at) : at_(at) {}
    Instant now() const override { return at_; }

private:
    Instant at_;
};

// Splits on newlines and keeps empty pieces, so blank separator lines can be compared too. The
// result has one more entry than there are newlines: "a\n" gives "a" and an empty string, and an
// empty text gives one empty string.
std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find('\n', start);
        // For the last piece the count is npos, which substr reads as the rest of the text.
        // Subtracting start from npos would only happen to work.
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return lines;
        }
        // Steps over the newline. If it was the last character, start equals the size of the text,
        // which find and substr both accept.
        start = end + 1;
    }
}

TEST(ServiceReachability, StatusRawValuesAreMatchedExactly) {
    EXPECT_EQ(fromString<ServiceReachabilityStatus>("reachable"), ServiceReachabilityStatus::reachable);
    EXPECT_EQ(fromString<ServiceReachabilityStatus>("unreachable"), ServiceReachabilityStatus::unreachable);
    EXPECT_EQ(fromString<ServiceReachabilityStatus>("unknown"), ServiceReachabilityStatus::unknown);
    // Matching is case-sensitive, and a string that is no known value gives an empty optional
    // instead of falling back to unknown.
    EXPECT_EQ(fromString<ServiceReachabilityStatus>("Reachable"), std::nullopt);
    EXPECT_EQ(fromString<ServiceReachabilityStatus>(""), std::nullopt);
    EXPECT_EQ(toString(ServiceReachabilityStatus::unreachable), "unreachable");
}

TEST(ServiceReachability, EqualityTellsAbsentFromEmptyAndUnknownHasNothing) {
    const auto unknown = ServiceReachability::unknown();
    EXPECT_EQ(unknown.status, ServiceReachabilityStatus::unknown);
    EXPECT_EQ(unknown.checkedAt, std::nullopt);
    EXPECT_EQ(unknown.detail, std::nullopt);

    const ServiceReachability noDetail{ServiceReachabilityStatus::reachable, reportInstantAt(1, 0, 0), std::nullopt};
    auto emptyDetail = noDetail;
    // An empty string is a present detail. The report depends on this difference, since an empty
    // detail still prints its label while an absent one prints no line.
    emptyDetail.detail = "";
    EXPECT_NE(noDetail, emptyDetail);
    auto later = noDetail;
    later.checkedAt = reportInstantAt(1, 0, 1);
    EXPECT_NE(noDetail, later);
}

TEST(DiagnosticsSnapshot, SnapshotsDifferingOnlyInThePortAreUnequal) {
    // The same port change on two otherwise equal snapshots shows that equality covers the port.
    // The first comparison rules out a difference that was there before the change.
    DiagnosticsSnapshot first;
    first.playerDatabaseBytes = 4096;
    auto second = first;
    EXPECT_EQ(first, second);
    second.dinkPort = 48631;
    EXPECT_NE(first, second);
}

TEST(DebugReport, AllUnknownSnapshotGivesExactlyTheFixedLines) {
    // The extra 870 ms must not show: 14:05:09.870 is cut to 14:05:09 and not rounded up to
    // 14:05:10.
    const FixedReportClock clock(reportInstantAt(14, 5, 9) + milliseconds(870));
    // The initializers have to follow the declaration order of the fields, as the language
    // requires for designated initializers.
    const auto report = DebugReport::make({.snapshot = DiagnosticsSnapshot{},
                                           .appVersion = "1.4.0",
                                           .includeRSN = false,
                                           .rsn = "Zezima",
                                           .profileCount = 2,
                                           .fetchIssue = std::nullopt,
                                           .watchlistIssue = std::nullopt},
                                          clock);
    // Unknown services shrink to one line and the content pack to its heading, while the last
    // backup and the listener's values keep their lines with none, false or zero. A blank line
    // parts the sections, and no newline follows the last line.
    EXPECT_EQ(report.text,
              "Orvane RS debug report\n"
              "App version: 1.4.0\n"
              "Generated: 2025-03-01T14:05:09Z\n"
              "\n"
              "Hiscores: unknown\n"
              "\n"
              "Prices: unknown\n"
              "\n"
              "Content pack\n"
              "\n"
              "Databases\n"
              "  last backup: none\n"
              "\n"
              "Dink listener\n"
              "  enabled: false\n"
              "  port: 0\n"
              "  unmatched RSN events: 0\n"
              "  recent events loaded: 0\n"
              "\n"
              "Profiles: 2\n"
              "Active RSN: [redacted]");
}

TEST(DebugReport, EveryFilledFactHasItsLineInOrder) {
    // Fills each optional fact so that each conditional line appears. The times all differ, so a
    // line that took its time from the wrong field would show.
    DiagnosticsSnapshot snapshot;
    snapshot.hiscores = {ServiceReachabilityStatus::reachable, reportInstantAt(9, 0, 0), "Snapshot saved"};
    snapshot.prices = {ServiceReachabilityStatus::unreachable, reportInstantAt(9, 1, 2), "Timed out"};
    snapshot.contentSchemaVersion = "5";
    snapshot.contentPackGeneratedAt = reportInstantAt(0, 0, 0);
    // Sizes use decimal units: 12'345'678'901 / 10^9 gives 12.35 GB with two decimals, and
    // 1'234'567 / 10^6 gives 1.2 MB with one.
    snapshot.gameDatabaseBytes = 12'345'678'901;
    snapshot.playerDatabaseBytes = 1'234'567;
    snapshot.lastBackupDate = reportInstantAt(8, 30, 0);
    snapshot.dinkListenerEnabled = true;
    snapshot.dinkPort = 48631;
    snapshot.dinkLastEventAt = reportInstantAt(13, 59, 59);
    // Above a thousand on purpose, like the profile count below: the report has to print 1200 and
    // 1234 without a digit separator.
    snapshot.unmatchedRSNEventCount = 1200;
    snapshot.recentEventCount = 300;
    const FixedReportClock clock(reportInstantAt(14, 5, 9));
    const auto report = DebugReport::make({.snapshot = snapshot,
                                           .appVersion = "0.0.1",
                                           .includeRSN = true,
                                           .rsn = "Zezima",
                                           .profileCount = 1234,
                                           .fetchIssue = "Service busy",
                                           .watchlistIssue = "Prices stale"},
                                          clock);
    // Comparing the whole list fixes the order and the blank lines as well as the texts. Each
    // issue line closes the section of its own service, after the checked time and the detail.
    EXPECT_EQ(reportLines(report.text), (std::vector<std::string>{"Orvane RS debug report",
                                                                  "App version: 0.0.1",
                                                                  "Generated: 2025-03-01T14:05:09Z",
                                                                  "",
                                                                  "Hiscores: reachable",
                                                                  "  checked: 2025-03-01T09:00:00Z",
                                                                  "  detail: Snapshot saved",
                                                                  "  last fetch issue: Service busy",
                                                                  "",
                                                                  "Prices: unreachable",
                                                                  "  checked: 2025-03-01T09:01:02Z",
                                                                  "  detail: Timed out",
                                                                  "  last watchlist issue: Prices stale",
                                                                  "",
                                                                  "Content pack",
                                                                  "  schema: 5",
                                                                  "  generated: 2025-03-01T00:00:00Z",
                                                                  "",
                                                                  "Databases",
                                                                  "  game.db: 12.35 GB",
                                                                  "  player.db: 1.2 MB",
                                                                  "  last backup: 2025-03-01T08:30:00Z",
                                                                  "",
                                                                  "Dink listener",
                                                                  "  enabled: true",
                                                                  "  port: 48631",
                                                                  "  last event: 2025-03-01T13:59:59Z",
                                                                  "  unmatched RSN events: 1200",
                                                                  "  recent events loaded: 300",
                                                                  "",
                                                                  "Profiles: 1234",
                                                                  "Active RSN: Zezima"}));
}

// One fact changed from an all-unknown report, and a line that must (or must
// not) appear because of it.
struct ReportLineCase {
    const char* name;
    DebugReport::Facts facts;
    std::string line;
    // Also chooses how the line is compared: true needs an equal line, false forbids any line that
    // starts with the text.
    bool present;
};

// Leaves the snapshot and both issues at their defaults, so a line looked for by a case comes from
// that case's own change. The name contains a space because the redaction cases spell that space
// in several ways.
DebugReport::Facts reportBaseFacts() {
    DebugReport::Facts facts;
    facts.appVersion = "1.0.0";
    facts.rsn = "Zezima 1";
    facts.profileCount = 1;
    return facts;
}

// Each call starts from a fresh set of facts, so a change made for one case cannot reach the next.
DebugReport::Facts reportFactsWith(const std::function<void(DebugReport::Facts&)>& change) {
    auto facts = reportBaseFacts();
    change(facts);
    return facts;
}

TEST(DebugReport, LinesFollowTheirFacts) {
    // The redaction rows treat the space in the name as interchangeable with an underscore, a
    // hyphen, a plus sign or %20, and ignore letter case. Each match is replaced, so a text that
    // quotes the name twice is redacted twice. The final character still counts: the same name
    // ending in 2 instead of 1 stays as it is.
    const std::vector<ReportLineCase> cases = {
        {"empty detail keeps its label", reportFactsWith([](auto& f) { f.snapshot.hiscores.detail = ""; }),
         "  detail: ", true},
        {"absent detail has no line", reportBaseFacts(), "  detail: ", false},
        {"empty fetch issue has no line", reportFactsWith([](auto& f) { f.fetchIssue = ""; }),
         "  last fetch issue: ", false},
        {"empty watchlist issue has no line", reportFactsWith([](auto& f) { f.watchlistIssue = ""; }),
         "  last watchlist issue: ", false},
        {"port without grouping", reportFactsWith([](auto& f) { f.snapshot.dinkPort = 48631; }), "  port: 48631", true},
        {"zero profiles", reportFactsWith([](auto& f) { f.profileCount = 0; }), "Profiles: 0", true},
        {"opt-in with an empty RSN stays redacted", reportFactsWith([](auto& f) {
             // The opt-in alone does not print a name line. With nothing to show, the report falls
             // back to the redacted marker instead of leaving the value blank.
             f.includeRSN = true;
             f.rsn = "";
         }),
         "Active RSN: [redacted]", true},
        {"opt-in without an RSN stays redacted", reportFactsWith([](auto& f) {
             f.includeRSN = true;
             f.rsn = std::nullopt;
         }),
         "Active RSN: [redacted]", true},
        {"fetch issue quoting the name in another spelling",
         reportFactsWith([](auto& f) { f.fetchIssue = "Player Zezima_1 not found"; }),
         "  last fetch issue: Player [redacted] not found", true},
        {"detail quoting the name url-encoded",
         reportFactsWith([](auto& f) { f.snapshot.prices.detail = "GET /m=hiscore?player=ZEZIMA%201 failed"; }),
         "  detail: GET /m=hiscore?player=[redacted] failed", true},
        {"watchlist issue quoting the name twice",
         reportFactsWith([](auto& f) { f.watchlistIssue = "zezima+1 and Zezima-1"; }),
         "  last watchlist issue: [redacted] and [redacted]", true},
        {"opt-in leaves issue texts whole", reportFactsWith([](auto& f) {
             // The opt-in governs the free text as well as the name line, so the quoted name
             // passes through in its original spelling.
             f.includeRSN = true;
             f.fetchIssue = "Player Zezima_1 not found";
         }),
         "  last fetch issue: Player Zezima_1 not found", true},
        {"a near name is left alone", reportFactsWith([](auto& f) { f.fetchIssue = "Player Zezima 2 not found"; }),
         "  last fetch issue: Player Zezima 2 not found", true},
    };
    const FixedReportClock clock(reportInstantAt(14, 5, 9));
    for (const auto& item : cases) {
        const auto lines = reportLines(DebugReport::make(item.facts, clock).text);
        bool found = false;
        for (const auto& line : lines) {
            // A forbidden line is given only as its label, so the prefix test catches it whatever
            // value follows. A required line is compared in full, which also catches a wrong
            // value.
            if (item.present ? line == item.line : line.starts_with(item.line)) {
                found = true;
            }
        }
        EXPECT_EQ(found, item.present) << item.name;
    }
}

TEST(DebugReport, WithoutTheOptInTheNameNeverAppears) {
    DiagnosticsSnapshot snapshot;
    // The name is placed in each text that could leak it here: a detail, both issues and the name
    // field itself. The spellings vary in case and separator.
    snapshot.hiscores.detail = "Lookup of zEzImA 1 refused";
    const FixedReportClock clock(reportInstantAt(14, 5, 9));
    const auto text = DebugReport::make({.snapshot = snapshot,
                                         .appVersion = "1.0.0",
                                         .includeRSN = false,
                                         .rsn = "Zezima 1",
                                         .profileCount = 1,
                                         .fetchIssue = "Zezima 1",
                                         .watchlistIssue = "zezima%201"},
                                        clock)
                          .text;
    std::string folded;
    // Folding the case lets one search cover every capitalisation. The cast to unsigned char is
    // needed because tolower is undefined for negative values, which a plain char can hold for
    // bytes outside ASCII.
    for (const char c : text) {
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // Searches for the name without its final digit, so a redaction that removed only part of it
    // would also fail.
    EXPECT_EQ(folded.find("zezima"), std::string::npos) << text;
    EXPECT_FALSE(text.ends_with("\n"));
}

TEST(DebugReport, RedactionOfSeparatorsAloneChangesNothing) {
    // A name made only of separators, or an empty one, leaves nothing to search for. If the space
    // were matched as a separator, both the space and the underscore in this text would be
    // replaced.
    EXPECT_EQ(DebugReport::redactingRSN("a b_c", " "), "a b_c");
    EXPECT_EQ(DebugReport::redactingRSN("a b_c", ""), "a b_c");
}

}  // namespace
}  // namespace orvane
