#include "ingest/RuneLiteJournalConnectionController.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "foundation/Utf8Validation.h"

namespace orvane {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace

RuneLiteJournalConnectionController::RuneLiteJournalConnectionController(const std::filesystem::path& homeDirectory,
                                                                         std::shared_ptr<PollingScheduler> scheduler)
    : journalFile_(homeDirectory / ".runelite" / "orvane-rs" / "events.ndjson"), scheduler_(std::move(scheduler)) {}

void RuneLiteJournalConnectionController::start(LineHandler handler) {
    if (polling_) {
        return;
    }
    handler_ = std::move(handler);
    isWatching.set(true);
    polling_ = scheduler_->repeat(kPollInterval, [this] { pollNow(); });
}

void RuneLiteJournalConnectionController::restart() {
    if (!handler_) {
        return;
    }
    polling_.reset();
    readOffset_ = 0;
    unfinishedLine_.clear();
    start(handler_);
}

void RuneLiteJournalConnectionController::pollNow() {
    namespace fs = std::filesystem;
    std::error_code error;
    // The plug-in creates the file; the folders are made so it has a place for it.
    fs::create_directories(journalFile_.parent_path(), error);
    if (error) {
        return fail(fmt::format("The companion journal folder could not be created: {}", error.message()));
    }
    if (!fs::exists(journalFile_, error)) {
        if (error) {
            return fail(fmt::format("The companion journal could not be read: {}", error.message()));
        }
        if (lastError()) {
            lastError.set(std::nullopt);
        }
        return;
    }
    const auto size = fs::file_size(journalFile_, error);
    if (error) {
        return fail(fmt::format("The companion journal could not be read: {}", error.message()));
    }
    // A shorter file is a new journal.
    if (size < readOffset_) {
        readOffset_ = 0;
        unfinishedLine_.clear();
    }
    if (readOffset_ >= size) {
        return;
    }

    std::ifstream file(journalFile_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(readOffset_));
    if (!file) {
        return fail("The companion journal could not be read.");
    }
    std::string appended((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        return fail("The companion journal could not be read.");
    }
    readOffset_ += appended.size();
    consume(appended);
    lastError.set(std::nullopt);
}

void RuneLiteJournalConnectionController::consume(const std::string& bytes) {
    unfinishedLine_ += bytes;
    std::size_t lineStart = 0;
    for (auto lineEnd = unfinishedLine_.find('\n'); lineEnd != std::string::npos;
         lineEnd = unfinishedLine_.find('\n', lineStart)) {
        const auto line = std::string_view(unfinishedLine_).substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (!isValidUtf8(line)) {
            continue;
        }
        const auto text = trimmed(line);
        if (text.empty()) {
            continue;
        }
        if (handler_) {
            handler_(std::string(text));
        }
        lastEventAt.set(std::chrono::system_clock::now());
    }
    unfinishedLine_.erase(0, lineStart);
}

void RuneLiteJournalConnectionController::fail(const std::string& description) { lastError.set(description); }

}  // namespace orvane
