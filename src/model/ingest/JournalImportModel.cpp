#include "model/ingest/JournalImportModel.h"

#include <chrono>
#include <exception>

#include "foundation/UnicodeWhitespace.h"
#include "ingest/JournalFileReader.h"

namespace orvane {

Task<void> JournalImportModel::importFile(std::filesystem::path path) {
    if (isImportingConnectFile()) {
        co_return;
    }
    isImportingConnectFile.set(true);
    connectImportStatus.set(std::nullopt);
    if (!context_.playerDatabase) {
        // Nothing could be stored: say so rather than count lines as processed.
        connectImportStatus.set("Import failed: " + context_.playerDatabaseUnavailableText());
        isImportingConnectFile.set(false);
        co_return;
    }

    std::vector<std::string> lines;
    std::optional<std::string> failure;
    try {
        auto read = context_.onWorker([path = std::move(path)] { return JournalFileReader::readLines(path); });
        lines = co_await read;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        connectImportStatus.set("Import failed: " + *failure);
        isImportingConnectFile.set(false);
        co_return;
    }

    // Lines go to the store a batch at a time, in order, one transaction to
    // a batch; listener and watcher payloads may still be ingested between
    // two batches. What the lines stored is published at most once every
    // `publishInterval`: a page on show then rebuilds a few times a second,
    // not once per record, and the import runs in time linear in its records.
    IngestTally tally;
    const auto lineCount = static_cast<std::int64_t>(lines.size());
    connectImportProgress.set(ConnectImportProgress{0, lineCount});
    std::vector<IngestedEvent> pending;
    auto lastPublished = std::chrono::steady_clock::now();
    std::size_t batchLines = storeBatchSize.first();
    for (std::int64_t done = 0; done < lineCount;) {
        std::vector<std::string> batch;
        std::size_t bytes = 0;
        while (done < lineCount && batch.size() < batchLines && bytes < storeBatchBytes) {
            auto& line = lines[static_cast<std::size_t>(done++)];
            if (!whitespace::trimSpaces(line).empty()) {
                bytes += line.size();
                batch.push_back(std::move(line));
            }
        }
        const auto started = std::chrono::steady_clock::now();
        if (!batch.empty()) {
            auto store = ingest_.storeImportedJournalLines(std::move(batch), context_.now(), tally, pending);
            co_await store;
        }
        const auto now = std::chrono::steady_clock::now();
        batchLines = storeBatchSize.next(batchLines, now - started);
        if (now - lastPublished >= publishInterval || pending.size() >= publishBatchLimit) {
            auto publish = ingest_.publishImported(pending);
            co_await publish;
            lastPublished = std::chrono::steady_clock::now();
        }
        connectImportProgress.set(ConnectImportProgress{done, lineCount});
    }
    auto last = ingest_.publishImported(pending);
    co_await last;
    auto finish = ingest_.finishImport();
    co_await finish;
    connectImportProgress.set(std::nullopt);
    connectImportStatus.set(tally.journalImportStatus());
    isImportingConnectFile.set(false);
}

}  // namespace orvane
