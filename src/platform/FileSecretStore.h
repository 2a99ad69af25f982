#pragma once

#include <filesystem>

#include "platform/SecretStore.h"

namespace orvane {

// Keeps each secret in its own file, readable by the user alone, in one
// folder made readable by the user alone: the fallback where no Secret
// Service answers.
class FileSecretStore final : public SecretStore {
public:
    explicit FileSecretStore(std::filesystem::path folder);

    std::optional<std::string> load(const std::string& name) override;
    bool store(const std::string& name, const std::string& secret) override;
    void remove(const std::string& name) override;
    std::string whereKept() const override;

    std::filesystem::path fileFor(const std::string& name) const;

private:
    std::filesystem::path folder_;
};

}  // namespace orvane
