#include "ui/QtExportDialogs.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/TempDirectory.h"

namespace orvane {
namespace {

// What folder the next dialog opens in, without opening one.
class OpenedFolder final : public QtExportDialogs {
public:
    OpenedFolder() : QtExportDialogs(nullptr) {}
    using QtExportDialogs::rememberFolderOf;
    using QtExportDialogs::startFolder;
};

// Never the working folder: the home folder first, then the last one picked
// while it still exists.
TEST(QtExportDialogs, OpenInTheHomeFolderOrTheLastOneUsed) {
    OpenedFolder dialogs;
    EXPECT_EQ(dialogs.startFolder(), QDir::homePath());
    testing::TempDirectory folder;
    const auto picked = QString::fromStdString((folder / "export.json").string());
    dialogs.rememberFolderOf(picked);
    EXPECT_EQ(dialogs.startFolder(), QString::fromStdString(folder.path().string()));
    dialogs.rememberFolderOf(QString::fromStdString((folder / "gone" / "export.json").string()));
    EXPECT_EQ(dialogs.startFolder(), QDir::homePath());
}

}  // namespace
}  // namespace orvane
