#pragma once

#include <filesystem>

#include "ingest/LoopbackTokenBackend.h"

namespace orvane {

// Keeps each token in its own file, readable by the user alone, in the folder
// "IngestTokens" of the data folder: the fallback where no Secret Service answers.
class FileTokenBackend final : public LoopbackTokenBackend {
public:
    explicit FileTokenBackend(std::filesystem::path dataDirectory);

    std::optional<std::string> load(LoopbackTokenService service) override;
    bool store(LoopbackTokenService service, const std::string& token) override;
    void remove(LoopbackTokenService service) override;

    std::filesystem::path fileFor(LoopbackTokenService service) const;

private:
    std::filesystem::path folder_;
};

}  // namespace orvane
