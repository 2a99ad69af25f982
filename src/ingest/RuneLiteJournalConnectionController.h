#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Executor.h"
#include "foundation/Instant.h"
#include "foundation/Published.h"
#include "ingest/JournalLineSplitter.h"
#include "ingest/JournalReadPosition.h"
#include "ingest/PollingScheduler.h"

namespace orvane {

// Tails the companion plug-in's journal ("~/.runelite/orvane-rs/events.ndjson"):
// every 2 s it reads what was appended and hands the complete, non-blank,
// valid UTF-8 lines, in file order, to one handler. Used on the main thread only.
//
// A long backlog is read in batches of at most kBatchBytes: the next batch is
// read only once the handler said the last one was kept, and after a hop
// through the main thread, so live work waiting there runs in between. The
// position after the last kept line is handed out after every batch for the
// caller to keep, and a later start resumes there when the file is the same.
class RuneLiteJournalConnectionController {
public:
    // Called once per batch with how many of its lines, from the first, were
    // kept; the rest are read again at the next poll.
    using BatchDone = std::function<void(std::size_t kept)>;
    using BatchHandler = std::function<void(std::vector<std::string> lines, BatchDone done)>;
    using PositionHandler = std::function<void(const JournalReadPosition&)>;

    static constexpr std::chrono::milliseconds kPollInterval{2000};
    static constexpr std::size_t kBatchBytes = 64 * 1024;

    // `continuation` runs the next batch of a backlog; without one the next
    // batch waits for the next poll.
    RuneLiteJournalConnectionController(const std::filesystem::path& homeDirectory,
                                        std::shared_ptr<PollingScheduler> scheduler,
                                        Executor* continuation = nullptr);
    ~RuneLiteJournalConnectionController();
    RuneLiteJournalConnectionController(const RuneLiteJournalConnectionController&) = delete;
    RuneLiteJournalConnectionController& operator=(const RuneLiteJournalConnectionController&) = delete;

    // Published state; only the controller sets it.
    Published<bool> isWatching{false};
    Published<std::optional<std::string>> lastError;  // the last failed file operation or kept line
    Published<std::optional<Instant>> lastEventAt;    // when the last line was handed on

    const std::filesystem::path& journalFile() const { return journalFile_; }
    // Past the last line the handler kept.
    std::uint64_t keptOffset() const { return keptOffset_; }

    // Installs the handler and starts polling, from `resumeAt` when it still
    // describes the file; does nothing while polling.
    void start(BatchHandler handler, std::optional<JournalReadPosition> resumeAt = std::nullopt,
               PositionHandler onPosition = {});
    // Forgets the read position and starts again with the same handler.
    void restart();
    // One polling pass.
    void pollNow();

private:
    struct FileState;
    void fail(const std::string& description);
    void rewind(std::uint64_t offset);
    bool sameFile(const FileState& file);
    void finishBatch(std::uint64_t generation, std::size_t kept);
    void continueSoon();

    std::filesystem::path journalFile_;
    std::shared_ptr<PollingScheduler> scheduler_;
    Executor* continuation_;
    std::unique_ptr<PollingScheduler::Handle> polling_;
    BatchHandler handler_;
    PositionHandler onPosition_;
    std::optional<JournalReadPosition> resumeAt_;

    std::string fileIdentity_;
    std::uint64_t readOffset_ = 0;  // bytes given to the splitter
    std::uint64_t keptOffset_ = 0;  // past the last line the handler kept
    std::string keptWindow_;        // the bytes just before keptOffset_, at most the digest window
    JournalLineSplitter splitter_;

    // The batch with the handler: its lines' end offsets and the bytes from
    // the window before it to its end, for the position after any of them.
    bool inFlight_ = false;
    std::uint64_t generation_ = 0;
    std::vector<std::uint64_t> batchEnds_;
    std::uint64_t batchBase_ = 0;
    std::string batchBytes_;
    bool moreToRead_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace orvane
