/*
 * Checks where loopback tokens are kept and what happens when a place is missing or broken. A
 * LoopbackTokenStore goes through its backends in the order given, here keyring, then fallback:
 * resolve returns a stored token or makes and stores one, and regenerate makes a new one and
 * removes the older copy. These tests use in-memory backends that can be switched to absent or
 * failing. The last two tests take the file and keyring backends directly, where absence shows as
 * an empty load or a false store.
 */
#include "ingest/LoopbackTokenStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "ingest/DinkConnectionError.h"
#include "ingest/InMemorySecretStore.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using Service = LoopbackTokenService;
using testing::InMemorySecretStore;

// 64 lower-case hex digits, a form resolve accepts, made of the lowest and the highest digit.
const std::string kStored = std::string(32, '0') + std::string(32, 'f');
const std::string kDink = loopbackTokenServiceName(Service::dink);

class LoopbackTokenStoreTest : public ::testing::Test {
protected:
    // The tests hold the same backends as the store, to plant items and look at them directly.
    // They are declared before store_ because members are initialised in this order.
    std::shared_ptr<InMemorySecretStore> keyring_ = std::make_shared<InMemorySecretStore>();
    std::shared_ptr<InMemorySecretStore> fallback_ = std::make_shared<InMemorySecretStore>();
    LoopbackTokenStore store_{{keyring_, fallback_}};
};

TEST_F(LoopbackTokenStoreTest, ResolveCreatesOnceThenFindsTheStoredToken) {
    const auto token = store_.resolve(Service::dink);
    EXPECT_TRUE(LoopbackTokenStore::isWellFormed(token));
    EXPECT_EQ(keyring_->item(Service::dink), token);
    EXPECT_EQ(store_.resolve(Service::dink), token);
    EXPECT_NE(store_.resolve(Service::connect), token);
}

TEST_F(LoopbackTokenStoreTest, MalformedStoredTokensAreReplaced) {
    // One flaw each: empty, upper case, a digit short, a digit too many, a letter past f, and a
    // line feed as the 64th character. The last two have the right length, so a length check alone
    // would accept them.
    for (const auto& stored : {std::string(), std::string(64, 'A'), std::string(63, 'a'), std::string(65, 'a'),
                               std::string(63, 'a') + "g", std::string(63, 'a') + "\n"}) {
        keyring_->put(Service::dink, stored);
        const auto token = store_.resolve(Service::dink);
        EXPECT_TRUE(LoopbackTokenStore::isWellFormed(token)) << stored;
        EXPECT_EQ(keyring_->item(Service::dink), token) << stored;
    }
}

TEST_F(LoopbackTokenStoreTest, TokenOnlyInTheFallbackIsUsedWhereItIs) {
    fallback_->put(Service::connect, kStored);
    EXPECT_EQ(store_.resolve(Service::connect), kStored);
    // A token found in the fallback is not copied into the keyring.
    EXPECT_FALSE(keyring_->item(Service::connect).has_value());
}

TEST_F(LoopbackTokenStoreTest, RegenerateKeepsOneItemPerRouteAndLeavesTheOtherRoute) {
    // The old token lies in the fallback and the new one goes to the keyring, so without the
    // removal two different tokens would be left.
    fallback_->put(Service::dink, kStored);
    keyring_->put(Service::connect, kStored);
    const auto token = store_.regenerate(Service::dink);
    EXPECT_NE(token, kStored);
    EXPECT_EQ(keyring_->item(Service::dink), token);
    EXPECT_FALSE(fallback_->item(Service::dink).has_value());
    EXPECT_EQ(keyring_->item(Service::connect), kStored);
}

TEST_F(LoopbackTokenStoreTest, AbsentKeyringFallsBack) {
    keyring_->setAvailable(false);
    const auto token = store_.resolve(Service::dink);
    // The absent keyring cannot take the new token, so it lands in the fallback, where the second
    // resolve finds it.
    EXPECT_EQ(fallback_->item(Service::dink), token);
    EXPECT_EQ(store_.resolve(Service::dink), token);
}

TEST_F(LoopbackTokenStoreTest, StorageFailures) {
    // Two ways to fail: first both backends are absent and nothing can take a new token, later the
    // keyring is there but reports failure.
    keyring_->setAvailable(false);
    fallback_->setAvailable(false);
    try {
        store_.resolve(Service::dink);
        FAIL() << "expected a storage failure";
    } catch (const DinkConnectionError& error) {
        EXPECT_EQ(error.kind(), DinkConnectionError::Kind::tokenStorageFailed);
        EXPECT_STREQ(error.what(), "Orvane could not access the Dink token in the keyring.");
    }
    keyring_->setAvailable(true);
    keyring_->setFailing(true);
    EXPECT_THROW(store_.resolve(Service::dink), DinkConnectionError);
}

TEST_F(LoopbackTokenStoreTest, AnOlderCopyThatCannotBeRemovedDoesNotFailTheNewToken) {
    fallback_->put(Service::dink, kStored);
    // The outdated copy stays in the fallback, but the keyring comes first in the order, so
    // resolve still returns the new token.
    fallback_->setFailingRemovals(true);
    const auto token = store_.regenerate(Service::dink);
    EXPECT_EQ(keyring_->item(Service::dink), token);
    EXPECT_EQ(store_.resolve(Service::dink), token);
}

TEST(LoopbackTokenFilesTest, StoresPrivatelyAndRefusesFilesOthersCouldRead) {
    testing::TempDirectory data;
    const auto backend = LoopbackTokenStore::tokenFiles(data.path());
    EXPECT_FALSE(backend->load(kDink).has_value());
    ASSERT_TRUE(backend->store(kDink, kStored));
    EXPECT_EQ(backend->load(kDink), kStored);

    const auto file = backend->fileFor(kDink);
    EXPECT_EQ(file.parent_path(), data.path() / "IngestTokens");
    struct stat status {};
    ASSERT_EQ(::stat(file.c_str(), &status), 0);
    // The mask keeps the permission bits and drops the file type that st_mode also carries.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    ::chmod(file.c_str(), 0644);
    // At mode 0644 group and others may read the file, so its unchanged content is no longer
    // accepted.
    EXPECT_FALSE(backend->load(kDink).has_value());

    // A link planted in place of the file is not followed, and a store replaces the link itself.
    std::filesystem::remove(file);
    const auto elsewhere = data.path() / "elsewhere";
    std::ofstream(elsewhere) << kStored;
    ::chmod(elsewhere.c_str(), 0600);
    // The target has a well-formed token and mode 0600, so the link itself is the reason left to
    // refuse it.
    std::filesystem::create_symlink(elsewhere, file);
    EXPECT_FALSE(backend->load(kDink).has_value());
    // A value other than kStored tells the newly written file from the link's old target.
    ASSERT_TRUE(backend->store(kDink, std::string(64, '1')));
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(backend->load(kDink), std::string(64, '1'));

    backend->remove(kDink);
    // The second call finds nothing to remove and must pass quietly.
    backend->remove(kDink);
    EXPECT_FALSE(backend->load(kDink).has_value());
}

// Sets an environment variable for one scope.
class ScopedEnvironment {
public:
    // The old value is copied, since the pointer from getenv may go stale after setenv. A null
    // value unsets the variable. The name is kept as a bare pointer and must outlive the object,
    // as a string literal does.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // A variable that was not set before is removed again instead of being left empty.
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LoopbackTokenKeyringTest, WithoutSessionBusItIsAbsentNotFailing) {
    testing::TempDirectory runtime;
    ScopedEnvironment bus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    // Without an address GLib looks for a socket in XDG_RUNTIME_DIR, so that is pointed at a
    // temporary folder; otherwise the session's own keyring could be reached.
    ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", runtime.path().c_str());
    const auto backend = LoopbackTokenStore::keyring();
    EXPECT_FALSE(backend->load(kDink).has_value());
    EXPECT_FALSE(backend->store(kDink, kStored));
    EXPECT_NO_THROW(backend->remove(kDink));
}

}  // namespace
}  // namespace orvane
