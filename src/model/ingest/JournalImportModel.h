#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/Published.h"
#include "foundation/Task.h"
#include "model/context/ModelContext.h"
#include "model/ingest/ConnectImportProgress.h"
#include "model/ingest/ImportBatchSize.h"
#include "model/ingest/IngestModel.h"

namespace orvane {

// Importing a companion journal file through the ingest road, line by line.
class JournalImportModel {
public:
    // How often a running import publishes what it stored, and the most
    // records it keeps back meanwhile.
    static constexpr std::chrono::milliseconds publishInterval{100};
    static constexpr std::size_t publishBatchLimit = 2'000;
    // Lines are stored a batch to a transaction, sized by `storeBatchSize`,
    // never more than `storeBatchBytes` of text.
    static constexpr ImportBatchSize storeBatchSize{};
    static constexpr std::size_t storeBatchBytes = 2'000'000;

    JournalImportModel(ModelContext& context, IngestModel& ingest) : context_(context), ingest_(ingest) {}
    JournalImportModel(const JournalImportModel&) = delete;
    JournalImportModel& operator=(const JournalImportModel&) = delete;

    Published<bool> isImportingConnectFile{false};
    Published<std::optional<std::string>> connectImportStatus;
    // Lines of the running journal import handed on so far; absent when none runs.
    Published<std::optional<ConnectImportProgress>> connectImportProgress;

    // Reads the file on the worker and hands its lines to the journal's
    // ingest road in order, a batch at a time; ends with `connectImportStatus`. A
    // request while an import runs returns at once.
    Task<void> importFile(std::filesystem::path path);

private:
    ModelContext& context_;
    IngestModel& ingest_;
};

}  // namespace orvane
