#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "ingest/PollingScheduler.h"

namespace orvane {

// Tails the companion plug-in's journal ("~/.runelite/orvane-rs/events.ndjson"):
// every 2 s it reads what was appended and hands each complete, non-blank,
// valid UTF-8 line to one handler. Used on the main thread only. The read
// position lives in memory, so each launch reads the journal from its start.
class RuneLiteJournalConnectionController {
public:
    using LineHandler = std::function<void(const std::string&)>;

    static constexpr std::chrono::milliseconds kPollInterval{2000};

    RuneLiteJournalConnectionController(const std::filesystem::path& homeDirectory,
                                        std::shared_ptr<PollingScheduler> scheduler);

    // Published state; only the controller sets it.
    Published<bool> isWatching{false};
    Published<std::optional<std::string>> lastError;  // the last failed file operation
    Published<std::optional<Instant>> lastEventAt;    // when the last line was handed on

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

    std::filesystem::path journalFile_;
    std::shared_ptr<PollingScheduler> scheduler_;
    std::unique_ptr<PollingScheduler::Handle> polling_;
    LineHandler handler_;
    std::uint64_t readOffset_ = 0;
    std::string unfinishedLine_;
};

}  // namespace orvane
