/*
 * Checks when the sandbox switch is set, by user id and by what the environment already holds. It
 * changes the process's own environment, so the variable's first state is saved and put back.
 */
#include "platform/desktop/WebEngineSandbox.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

namespace orvane {
namespace {

TEST(WebEngineSandbox, OnlyARootRunSwitchesItOffAndAChoiceInTheEnvironmentStands) {
    EXPECT_TRUE(WebEngineSandbox::mustBeOff(0));
    EXPECT_FALSE(WebEngineSandbox::mustBeOff(1000));

    const QByteArray saved = qgetenv(WebEngineSandbox::switchVariable);
    const bool wasSet = qEnvironmentVariableIsSet(WebEngineSandbox::switchVariable);
    qunsetenv(WebEngineSandbox::switchVariable);
    WebEngineSandbox::prepare();
    // The expected outcome follows the user running the tests, so this holds as root and
    // otherwise.
    EXPECT_EQ(qEnvironmentVariableIsSet(WebEngineSandbox::switchVariable), geteuid() == 0);

    qputenv(WebEngineSandbox::switchVariable, QByteArray("0"));
    WebEngineSandbox::prepare();
    EXPECT_EQ(qgetenv(WebEngineSandbox::switchVariable), QByteArray("0"));

    if (wasSet) {
        qputenv(WebEngineSandbox::switchVariable, saved);
    } else {
        qunsetenv(WebEngineSandbox::switchVariable);
    }
}

}  // namespace
}  // namespace orvane
