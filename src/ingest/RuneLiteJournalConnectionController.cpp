/*
 * Follows a growing text file by polling it and passes its new lines to a handler in batches. Each
 * pass opens the file afresh, checks that it is still the one read before, reads one chunk and
 * feeds it to the splitter. The handler answers through a callback that leads to finishBatch(),
 * which moves the kept offset and reports the new position. Only one batch is open at a time, and
 * inFlight_ holds back further passes until it is answered. readOffset_ may run ahead of
 * keptOffset_, and falls back to it when a line is refused.
 */
#include "ingest/RuneLiteJournalConnectionController.h"

#include <fmt/format.h>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvane {

namespace {

std::string systemText(int error) { return std::generic_category().message(error); }

// An open journal, closed when the pass ends.
class JournalDescriptor {
public:
    // descriptor_ is declared before error_, so it is initialised first and errno is read right
    // after the open.
    explicit JournalDescriptor(const std::filesystem::path& path)
        : descriptor_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)), error_(descriptor_ < 0 ? errno : 0) {}
    ~JournalDescriptor() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    JournalDescriptor(const JournalDescriptor&) = delete;
    JournalDescriptor& operator=(const JournalDescriptor&) = delete;

    int get() const { return descriptor_; }
    int openError() const { return error_; }

    // Up to `count` bytes from `offset`; fewer only at the end of the file.
    // Throws std::system_error when the read fails.
    std::string read(std::uint64_t offset, std::size_t count) const {
        std::string bytes(count, '\0');
        std::size_t done = 0;
        while (done < count) {
            const auto got = ::pread(descriptor_, bytes.data() + done, count - done,
                                     static_cast<off_t>(offset + done));
            // A signal interrupted the read before any byte arrived, so the same range is asked
            // for again.
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                throw std::system_error(errno, std::generic_category());
            }
            if (got == 0) {
                break;
            }
            done += static_cast<std::size_t>(got);
        }
        bytes.resize(done);
        return bytes;
    }

private:
    int descriptor_;
    int error_;
};

}  // namespace

// What one pass knows about the open file. It refers to the pass's descriptor and must not outlive
// it.
struct RuneLiteJournalConnectionController::FileState {
    const JournalDescriptor& descriptor;
    std::string identity;
    std::uint64_t size = 0;
};

RuneLiteJournalConnectionController::RuneLiteJournalConnectionController(const std::filesystem::path& homeDirectory,
                                                                         std::shared_ptr<PollingScheduler> scheduler,
                                                                         Executor* continuation)
    : journalFile_(homeDirectory / ".runelite" / "orvane-rs" / "events.ndjson"),
      scheduler_(std::move(scheduler)),
      continuation_(continuation) {}

RuneLiteJournalConnectionController::~RuneLiteJournalConnectionController() = default;

void RuneLiteJournalConnectionController::start(BatchHandler handler, std::optional<JournalReadPosition> resumeAt,
                                                PositionHandler onPosition) {
    if (polling_) {
        return;
    }
    // All of this is in place before repeat(), because the scheduler calls pollNow() at once.
    handler_ = std::move(handler);
    onPosition_ = std::move(onPosition);
    resumeAt_ = std::move(resumeAt);
    isWatching.set(true);
    polling_ = scheduler_->repeat(kPollInterval, [this] { pollNow(); });
}

void RuneLiteJournalConnectionController::restart() {
    if (!handler_) {
        return;
    }
    // start() does nothing while polling_ is set, so the old repetition is dropped first.
    polling_.reset();
    // A batch still with the handler no longer moves the position.
    ++generation_;
    inFlight_ = false;
    fileIdentity_.clear();
    rewind(0);
    start(handler_, std::nullopt, onPosition_);
}

// Puts reading and keeping at the same offset and drops the splitter's partial line. For an offset
// other than zero the window is left alone, so the caller must see to it that keptWindow_ ends
// there.
void RuneLiteJournalConnectionController::rewind(std::uint64_t offset) {
    readOffset_ = offset;
    keptOffset_ = offset;
    if (offset == 0) {
        keptWindow_.clear();
    }
    splitter_.reset(offset);
}

bool RuneLiteJournalConnectionController::sameFile(const FileState& file) {
    // A size below what was already read means the file was cut short, even when device and inode
    // still match.
    if (file.identity != fileIdentity_ || file.size < readOffset_) {
        return false;
    }
    // Nothing new to read: the window is looked at once the file grows.
    if (keptWindow_.empty() || file.size == readOffset_) {
        return true;
    }
    // The bytes before the kept position, read again: a file truncated and
    // written anew under the same name differs there.
    return file.descriptor.read(keptOffset_ - keptWindow_.size(), keptWindow_.size()) == keptWindow_;
}

void RuneLiteJournalConnectionController::pollNow() {
    namespace fs = std::filesystem;
    // The batch fields describe a single batch, so no new one may start until finishBatch() has
    // closed the last.
    if (inFlight_ || !handler_) {
        return;
    }
    std::error_code error;
    // The plug-in creates the file; the folders are made so it has a place for it.
    fs::create_directories(journalFile_.parent_path(), error);
    if (error) {
        return fail(fmt::format("The companion journal folder could not be created: {}", error.message()));
    }
    const JournalDescriptor descriptor(journalFile_);
    if (descriptor.get() < 0) {
        // No journal yet is a normal state, so it clears an earlier error where other open
        // failures set one.
        if (descriptor.openError() == ENOENT) {
            if (lastError()) {
                lastError.set(std::nullopt);
            }
            return;
        }
        return fail(fmt::format("The companion journal could not be read: {}", systemText(descriptor.openError())));
    }
    // Asked of the descriptor and not the path, so identity and size belong to the file being read
    // even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0) {
        return fail(fmt::format("The companion journal could not be read: {}", systemText(errno)));
    }
    if (!S_ISREG(status.st_mode)) {
        return fail("The companion journal could not be read: it is not a regular file.");
    }
    const FileState file{descriptor, fmt::format("{}:{}", status.st_dev, status.st_ino),
                         static_cast<std::uint64_t>(status.st_size)};

    std::string chunk;
    try {
        if (resumeAt_) {
            // A position kept by an earlier run counts only for the same file
            // with the same bytes before it.
            const auto resume = std::move(*resumeAt_);
            // Moving out of the optional leaves it engaged; the reset makes sure the resume
            // position is tried only once.
            resumeAt_.reset();
            rewind(0);
            if (resume.fileIdentity == file.identity && resume.offset <= file.size) {
                // For offset 10000 the window is the 4096 bytes from 5904; for offset 100 it is
                // the 100 bytes from 0. It has to span the same bytes as when the digest was made.
                const auto windowSize = std::min<std::uint64_t>(resume.offset, JournalReadPosition::kDigestWindow);
                auto window = descriptor.read(resume.offset - windowSize, static_cast<std::size_t>(windowSize));
                if (JournalReadPosition::digestOf(window) == resume.digest) {
                    rewind(resume.offset);
                    keptWindow_ = std::move(window);
                }
            }
            fileIdentity_ = file.identity;
        } else if (!sameFile(file)) {
            // A new journal, or one cut short: read from its start.
            rewind(0);
            fileIdentity_ = file.identity;
        }
        if (readOffset_ >= file.size) {
            return;
        }
        chunk = descriptor.read(readOffset_, kBatchBytes);
    } catch (const std::system_error& failure) {
        return fail(fmt::format("The companion journal could not be read: {}", failure.code().message()));
    }

    // The file offset of the first byte in batchBytes_, which lets finishBatch() turn file offsets
    // into string positions.
    batchBase_ = keptOffset_ - keptWindow_.size();
    batchBytes_ = keptWindow_;
    // Copied before feed() sees the chunk, because feeding changes what the splitter holds as
    // unfinished.
    batchBytes_.append(splitter_.unfinished());
    batchBytes_.append(chunk);
    readOffset_ += chunk.size();
    // With a size of 150000, two full batches reach 131072 and leave this true; the third reads
    // 18928 bytes and makes it false.
    moreToRead_ = readOffset_ < file.size;
    auto lines = splitter_.feed(chunk);
    lastError.set(std::nullopt);

    batchEnds_.clear();
    std::vector<std::string> texts;
    texts.reserve(lines.size());
    for (auto& line : lines) {
        batchEnds_.push_back(line.endOffset);
        texts.push_back(std::move(line.text));
    }
    if (!texts.empty()) {
        lastEventAt.set(std::chrono::system_clock::now());
    }
    // Set before the handler runs, since it may call done before returning and finishBatch()
    // ignores calls when no batch is open.
    inFlight_ = true;
    const auto generation = generation_;
    if (texts.empty()) {
        // Only blank lines or part of a long one: nothing to keep but the position.
        return finishBatch(generation, 0);
    }
    // The handler may hold on to done for longer than the controller lives; the weak pointer then
    // fails to lock and the call does nothing.
    handler_(std::move(texts), [this, alive = std::weak_ptr(alive_), generation](std::size_t kept) {
        if (alive.lock()) {
            finishBatch(generation, kept);
        }
    });
}

void RuneLiteJournalConnectionController::finishBatch(std::uint64_t generation, std::size_t kept) {
    // An answer to a batch from before restart() carries an older generation and must not move the
    // new position.
    if (generation != generation_ || !inFlight_) {
        return;
    }
    inFlight_ = false;
    const bool allKept = kept >= batchEnds_.size();
    // With line ends 120, 250 and 400, a count of 2 gives 250 and a count of 0 leaves the offset
    // as it was. A count of 3 takes the splitter's complete offset, which can lie beyond the last
    // line handed on.
    const std::uint64_t newKept = allKept ? splitter_.completeOffset() : kept > 0 ? batchEnds_[kept - 1] : keptOffset_;
    if (newKept > keptOffset_) {
        // With a base of 5904 and a new offset of 10300, the window starts at 6204, so 4096 bytes
        // are taken from position 300. Having the previous window in batchBytes_ keeps the new one
        // full length after a short batch.
        const auto windowStart =
            std::max<std::uint64_t>(batchBase_, newKept - std::min<std::uint64_t>(newKept, JournalReadPosition::kDigestWindow));
        keptWindow_ = batchBytes_.substr(static_cast<std::size_t>(windowStart - batchBase_),
                                         static_cast<std::size_t>(newKept - windowStart));
        keptOffset_ = newKept;
        if (onPosition_) {
            onPosition_(JournalReadPosition{fileIdentity_, keptOffset_, JournalReadPosition::digestOf(keptWindow_)});
        }
    }
    batchBytes_.clear();
    batchEnds_.clear();
    if (!allKept) {
        // The line that was not kept and all after it are read again at the next poll.
        rewind(keptOffset_);
        lastError.set("A line of the companion journal could not be stored; it is read again at the next check.");
        // Leaves without continueSoon(), so a handler that keeps refusing a line is asked again at
        // the timer's pace and not in a tight loop.
        return;
    }
    if (moreToRead_) {
        continueSoon();
    }
}

void RuneLiteJournalConnectionController::continueSoon() {
    if (!continuation_) {
        return;
    }
    // Posting rather than calling pollNow() directly also keeps a long backlog from nesting
    // handler calls ever deeper on the stack.
    continuation_->post([this, alive = std::weak_ptr(alive_)] {
        if (alive.lock()) {
            pollNow();
        }
    });
}

// Only publishes the text. The repetition goes on, so the next poll tries again.
void RuneLiteJournalConnectionController::fail(const std::string& description) { lastError.set(description); }

}  // namespace orvane
