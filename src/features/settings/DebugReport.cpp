/*
 * Turns a bundle of facts into a plain text report, gathered as a list of lines and joined at the
 * end. `make` sends the stored service details and issue texts through one `shown` function, which
 * passes them on or hands them to `redactingRSN`. That scan tries the name at successive positions
 * with `rsnMatchLength`, which walks the name and lets `rsnSeparatorLength` measure a separator
 * however it is written. New free text that may quote the name has to go through `shown` as well.
 */
#include "features/settings/DebugReport.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

#include <date/date.h>

#include "kit/ByteCountFormat.h"

namespace orvane {
namespace {

constexpr std::string_view kRedactedRSN = "[redacted]";

std::string reportInstant(Instant instant) {
    // Floored to whole seconds because %T prints a fraction when the time point is finer:
    // 12:00:59.9 becomes 12:00:59.
    return date::format("%FT%TZ", std::chrono::floor<std::chrono::seconds>(instant));
}

// Folds A to Z only and ignores the locale, so the bytes of a multi-byte UTF-8 character pass
// unchanged and must match exactly.
char reportAsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Decides which characters of the name itself count as separators. "+" is left out here and
// accepted only in the text, so a "+" in a name matches just a literal "+".
bool isRSNSeparator(char c) { return c == ' ' || c == '_' || c == '-'; }

// The length of a written separator at `at`, 0 when none starts there.
std::size_t rsnSeparatorLength(std::string_view text, std::size_t at) {
    const auto rest = text.substr(at);
    if (rest.empty()) {
        return 0;
    }
    if (isRSNSeparator(rest[0]) || rest[0] == '+') {
        return 1;
    }
    // The no-break space is two bytes in UTF-8, and both have to be skipped for the match to go on
    // at the next character.
    if (rest.starts_with("\xC2\xA0")) {
        return 2;
    }
    if (rest.size() >= 3 && rest[0] == '%' && rest[1] == '2' && rest[2] == '0') {
        return 3;
    }
    return 0;
}

// The length of the RSN's occurrence at `at`, 0 when it does not start there.
std::size_t rsnMatchLength(std::string_view text, std::size_t at, std::string_view rsn) {
    // The match can be longer than the name, so the text has its own position. For the name "Iron
    // Man" and the text "iron%20man", four letters, a three-byte separator and three letters give
    // 10, not 8.
    std::size_t position = at;
    for (const char expected : rsn) {
        if (isRSNSeparator(expected)) {
            const auto length = rsnSeparatorLength(text, position);
            if (length == 0) {
                return 0;
            }
            position += length;
        } else {
            if (position >= text.size() || reportAsciiLower(text[position]) != reportAsciiLower(expected)) {
                return 0;
            }
            ++position;
        }
    }
    return position - at;
}

void addReportLine(std::vector<std::string>& lines, std::string_view label, std::string_view value) {
    lines.push_back(std::string(label) + std::string(value));
}

void addReportServiceLines(std::vector<std::string>& lines, std::string_view title, const ServiceReachability& service,
                           std::string_view issueLabel, const std::optional<std::string>& issue,
                           const std::function<std::string(const std::string&)>& shown) {
    addReportLine(lines, title, toString(service.status));
    if (service.checkedAt) {
        addReportLine(lines, "  checked: ", reportInstant(*service.checkedAt));
    }
    // An empty detail still says that one was stored.
    if (service.detail) {
        addReportLine(lines, "  detail: ", shown(*service.detail));
    }
    // Unlike a detail, an empty issue text gets no line.
    if (issue && !issue->empty()) {
        addReportLine(lines, issueLabel, shown(*issue));
    }
}

}  // namespace

std::string DebugReport::redactingRSN(const std::string& text, const std::string& rsn) {
    // A name of separators alone would match every space of the text.
    if (std::all_of(rsn.begin(), rsn.end(), isRSNSeparator)) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        // A match skips its whole length, so no byte of the name reaches the result. Otherwise one
        // byte is copied and the next position is tried. There is no word boundary check: a name
        // inside a longer word is replaced too.
        if (const auto length = rsnMatchLength(text, at, rsn); length > 0) {
            result += kRedactedRSN;
            at += length;
        } else {
            result += text[at];
            ++at;
        }
    }
    return result;
}

DebugReport DebugReport::make(const Facts& facts, const Clock& clock) {
    const auto& snapshot = facts.snapshot;
    // Opting in is not enough: with a missing or empty name the "Active RSN" line still shows the
    // placeholder instead of a blank.
    const bool showsRSN = facts.includeRSN && facts.rsn && !facts.rsn->empty();
    const std::string rsn = facts.rsn.value_or("");
    // Captures `facts` and `rsn` by reference, so it must not outlive this call. A missing name
    // arrives as empty text, for which `redactingRSN` returns its input unchanged.
    const std::function<std::string(const std::string&)> shown = [&](const std::string& text) {
        return facts.includeRSN ? text : redactingRSN(text, rsn);
    };

    std::vector<std::string> lines;
    lines.emplace_back("Orvane RS debug report");
    addReportLine(lines, "App version: ", facts.appVersion);
    addReportLine(lines, "Generated: ", reportInstant(clock.now()));
    // An empty entry becomes the blank line between two sections once the lines are joined.
    lines.emplace_back();
    addReportServiceLines(lines, "Hiscores: ", snapshot.hiscores, "  last fetch issue: ", facts.fetchIssue, shown);
    lines.emplace_back();
    addReportServiceLines(lines, "Prices: ", snapshot.prices, "  last watchlist issue: ", facts.watchlistIssue, shown);
    lines.emplace_back();
    lines.emplace_back("Content pack");
    if (snapshot.contentSchemaVersion) {
        addReportLine(lines, "  schema: ", *snapshot.contentSchemaVersion);
    }
    if (snapshot.contentPackGeneratedAt) {
        addReportLine(lines, "  generated: ", reportInstant(*snapshot.contentPackGeneratedAt));
    }
    lines.emplace_back();
    lines.emplace_back("Databases");
    if (snapshot.gameDatabaseBytes) {
        addReportLine(lines, "  game.db: ", formatByteCount(*snapshot.gameDatabaseBytes));
    }
    if (snapshot.playerDatabaseBytes) {
        addReportLine(lines, "  player.db: ", formatByteCount(*snapshot.playerDatabaseBytes));
    }
    addReportLine(lines, "  last backup: ", snapshot.lastBackupDate ? reportInstant(*snapshot.lastBackupDate) : "none");
    lines.emplace_back();
    lines.emplace_back("Dink listener");
    addReportLine(lines, "  enabled: ", snapshot.dinkListenerEnabled ? "true" : "false");
    addReportLine(lines, "  port: ", std::to_string(snapshot.dinkPort));
    if (snapshot.dinkLastEventAt) {
        addReportLine(lines, "  last event: ", reportInstant(*snapshot.dinkLastEventAt));
    }
    addReportLine(lines, "  unmatched RSN events: ", std::to_string(snapshot.unmatchedRSNEventCount));
    addReportLine(lines, "  recent events loaded: ", std::to_string(snapshot.recentEventCount));
    lines.emplace_back();
    addReportLine(lines, "Profiles: ", std::to_string(facts.profileCount));
    addReportLine(lines, "Active RSN: ", showsRSN ? rsn : std::string(kRedactedRSN));

    std::string text;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            text += '\n';
        }
        text += lines[index];
    }
    return DebugReport{.text = std::move(text)};
}

}  // namespace orvane
