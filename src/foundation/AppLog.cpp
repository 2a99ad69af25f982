/*
 * Builds each diagnostic line, removes ingest tokens and registered player names from it, and
 * sends it to standard error, a log file or both. The three levels meet in one function, which
 * reads the shared sink under its mutex. The other calls change or query that same sink, so a new
 * file, mirror setting or name applies from the next line on.
 */
#include "foundation/AppLog.h"

#include <fmt/core.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

#include "foundation/AppIdentity.h"
#include "foundation/LogFile.h"
#include "foundation/LogRedaction.h"

namespace orvane {

namespace {

// The process-wide sink (see AppLog.h); every access holds the mutex.
struct FileSink {
    std::mutex mutex;
    // Null while no file is open; mirror then has no effect.
    std::unique_ptr<LogFile> file;
    bool mirror = true;
    // Spots duplicates; the vector below holds the same names in the form redactPlayerNames takes.
    std::set<std::string> playerNames;  // in their match form
    std::vector<std::string> playerNameList;
};

FileSink& fileSink() {
    static FileSink sink;
    return sink;
}

void writeLine(std::string_view level, std::string_view category, std::string_view message) {
    // Done before locking, since it needs only the message. Names wait for the lock because their
    // list is shared.
    const auto withoutTokens = redactIngestTokens(message);
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    const std::string line = fmt::format("{} [{}] {}: {}\n", kAppId, category, level,
                                         redactPlayerNames(withoutTokens, sink.playerNameList));
    // One write per line under the lock, so lines from several threads never interleave.
    if (!sink.file || sink.mirror) {
        std::fputs(line.c_str(), stderr);
    }
    if (!sink.file) {
        return;
    }
    try {
        sink.file->append(line);
    } catch (const std::system_error& failure) {
        // A file that failed once would fail every line; standard error goes on.
        if (!sink.mirror) {
            std::fputs(line.c_str(), stderr);
        }
        fmt::print(stderr, "{} [AppLog] warning: log file stopped: {}\n", kAppId, failure.what());
        // With the file dropped, the next line takes the standard error route whatever mirror
        // says.
        sink.file.reset();
    }
}

}  // namespace

void AppLog::info(std::string_view category, std::string_view message) { writeLine("info", category, message); }

void AppLog::warning(std::string_view category, std::string_view message) { writeLine("warning", category, message); }

void AppLog::error(std::string_view category, std::string_view message) { writeLine("error", category, message); }

bool AppLog::startFile(const std::filesystem::path& folder, std::uintmax_t capacityBytes) {
    // Opened before the lock is taken: the failure path calls warning, which locks the same
    // non-recursive mutex and would deadlock.
    std::unique_ptr<LogFile> file;
    try {
        file = std::make_unique<LogFile>(folder, kFileName, capacityBytes);
    } catch (const std::system_error& failure) {
        warning("AppLog", fmt::format("no log file: {}", failure.what()));
        return false;
    }
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    sink.file = std::move(file);
    return true;
}

void AppLog::mirrorToStandardError(bool mirror) {
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    sink.mirror = mirror;
}

bool AppLog::isMirroringToStandardError() {
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    return !sink.file || sink.mirror;
}

void AppLog::redactPlayerName(std::string_view name) {
    auto form = playerNameMatchForm(name);
    const auto first = form.find_first_not_of(' ');
    // A blank name registers nothing.
    if (first == std::string::npos) {
        return;
    }
    // Trims outer spaces: for "  abc " first is 2 and the last letter is at 4, so 3 characters are
    // kept.
    form = form.substr(first, form.find_last_not_of(' ') - first + 1);
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    // The set takes a copy, so form can still be moved into the list.
    if (sink.playerNames.insert(form).second) {
        sink.playerNameList.push_back(std::move(form));
    }
}

void AppLog::stopFile() {
    auto& sink = fileSink();
    const std::lock_guard lock(sink.mutex);
    sink.file.reset();
}

}  // namespace orvane
