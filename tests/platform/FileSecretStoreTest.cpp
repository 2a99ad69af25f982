/*
 * Checks how the file-backed secret store refuses bad item names and reports a folder it cannot
 * use. The two failures have different types: invalid_argument for a name, SecretStoreError for
 * the storage.
 */
#include "platform/FileSecretStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/SecretStoreError.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

TEST(FileSecretStore, ANameNeverLeavesTheFolder) {
    testing::TempDirectory data;
    FileSecretStore store(data.path() / "Secrets");
    // The explicit length 3 keeps the embedded NUL; without it the string would end after "a" and
    // be an ordinary name.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("../escaped"),
                                    std::string("a/b"), std::string("/etc/x"), std::string("a\0b", 3)}) {
        EXPECT_THROW(store.store(name, "secret"), std::invalid_argument) << name;
        EXPECT_THROW(store.load(name), std::invalid_argument) << name;
        EXPECT_THROW(store.remove(name), std::invalid_argument) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(data.path() / "escaped"));
}

TEST(FileSecretStore, AFolderThatCannotBeMadeIsAStoreFailure) {
    testing::TempDirectory data;
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // store is used.
    std::ofstream(data.path() / "Secrets") << "a file where the folder belongs";
    FileSecretStore store(data.path() / "Secrets");
    EXPECT_THROW(store.store("item", "secret"), SecretStoreError);
    EXPECT_THROW(store.load("item"), SecretStoreError);
}

}  // namespace
}  // namespace orvane
