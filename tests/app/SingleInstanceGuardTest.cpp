#include "app/SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSysInfo>
#include <fstream>
#include <future>
#include <vector>

#include "support/TempDirectory.h"

namespace orvane {
namespace {

using Claim = SingleInstanceGuard::Claim;

TEST(SingleInstanceGuardTest, SecondClaimOnAFolderAsksTheOwnerToShowItself) {
    testing::TempDirectory folder;
    SingleInstanceGuard owner(folder.path());
    ASSERT_EQ(owner.claim(), Claim::owned);
    owner.listenForShowRequests();
    int shown = 0;
    QObject::connect(&owner, &SingleInstanceGuard::showRequested, [&] { ++shown; });

    SingleInstanceGuard second(folder.path());
    EXPECT_EQ(second.claim(), Claim::heldByAnother);
    // The second launch waits for the answer; the owner answers from its event loop.
    auto answered = std::async(std::launch::async, [&] { return second.askOwnerToShow(std::chrono::seconds(10)); });
    QDeadlineTimer deadline(10'000);
    while (answered.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_TRUE(answered.get());
    EXPECT_EQ(shown, 1);

    // Another folder is another instance.
    testing::TempDirectory other;
    SingleInstanceGuard elsewhere(other.path());
    EXPECT_EQ(elsewhere.claim(), Claim::owned);
    EXPECT_NE(SingleInstanceGuard::channelName(folder.path()), SingleInstanceGuard::channelName(other.path()));
}

TEST(SingleInstanceGuardTest, LockOfAProcessThatIsGoneIsTakenOver) {
    testing::TempDirectory folder;
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);
    // What a crashed owner leaves: its process id, name and host.
    std::ofstream(folder / "orvane-rs.lock") << child << "\n"
                                             << QCoreApplication::applicationName().toStdString() << "\n"
                                             << QSysInfo::machineHostName().toStdString() << "\n";
    SingleInstanceGuard guard(folder.path());
    EXPECT_EQ(guard.claim(), Claim::owned);
}

TEST(SingleInstanceGuardTest, NobodyAnswersWhenNoOwnerListens) {
    testing::TempDirectory folder;
    SingleInstanceGuard lone(folder.path());
    EXPECT_FALSE(lone.askOwnerToShow(std::chrono::milliseconds(200)));
    EXPECT_NE(SingleInstanceGuard::folderInUseMessage(folder.path()).find(folder.path().string()), std::string::npos);
}

// A folder that cannot hold the lock is not "in use by another": the guard
// says so, with the system's reason, and leaves no file behind.
TEST(SingleInstanceGuardTest, AFolderThatCannotHoldTheLockIsToldApartFromOneInUse) {
    testing::TempDirectory home;
    std::ofstream(home / "plain-file") << "not a folder";
    struct Case {
        const char* name;
        std::filesystem::path folder;
        const char* reason;
    };
    const std::vector<Case> cases = {
        // sysfs refuses new files even to the superuser, as a read-only folder does.
        {"a folder that takes no new file", "/sys", "Permission denied"},
        {"a folder that cannot be made", home / "plain-file" / "data", "Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SingleInstanceGuard guard(c.folder);
        EXPECT_EQ(guard.claim(), Claim::cannotCreate);
        EXPECT_EQ(guard.failureReason(), c.reason);
        const auto message = SingleInstanceGuard::cannotUseFolderMessage(c.folder, guard.failureReason());
        EXPECT_NE(message.find(c.folder.string()), std::string::npos);
        EXPECT_NE(message.find(c.reason), std::string::npos);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home.path()), {}), 1);
}

}  // namespace
}  // namespace orvane
