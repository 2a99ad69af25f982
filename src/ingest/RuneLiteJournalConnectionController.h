#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "ingest/PollingScheduler.h"

namespace orvane {

// Tails the companion plug-in's journal ("~/.runelite/orvane-rs/events.ndjson"):
// every 2 s it reads what was appended and hands each complete, non-blank,
// valid UTF-8 line to one handler. Used on its owner's thread only. The read
// position lives in memory, so each launch reads the journal from its start.
class RuneLiteJournalConnectionController {
public:
    using LineHandler = std::function<void(const std::string&)>;

    static constexpr std::chrono::milliseconds kPollInterval{2000};

    RuneLiteJournalConnectionController(const std::filesystem::path& homeDirectory,
                                        std::shared_ptr<PollingScheduler> scheduler);

    // Called on the owner's thread after any of the values below changed.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

    bool isWatching() const { return isWatching_; }
    const std::optional<std::string>& lastError() const { return lastError_; }
    const std::optional<Instant>& lastEventAt() const { return lastEventAt_; }
    const std::filesystem::path& journalFile() const { return journalFile_; }

    // Installs the handler and starts polling; does nothing while polling.
    void start(LineHandler handler);
    // Forgets the read position and starts again with the same handler.
    void restart();
    // One polling pass.
    void pollNow();

private:
    void fail(const std::string& description);
    void consume(const std::string& bytes);
    void publish();

    std::filesystem::path journalFile_;
    std::shared_ptr<PollingScheduler> scheduler_;
    std::function<void()> changeHandler_;
    bool isWatching_ = false;
    std::optional<std::string> lastError_;
    std::optional<Instant> lastEventAt_;
    std::unique_ptr<PollingScheduler::Handle> polling_;
    LineHandler handler_;
    std::uint64_t readOffset_ = 0;
    std::string unfinishedLine_;
};

}  // namespace orvane
