#include "ui/QtExportDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

#include "support/TempDirectory.h"
#include "ui/OrvaneTheme.h"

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

// Every dialog is Qt's own and wears the window's dark scheme, even when the
// application palette is a light desktop's: a desktop's native file chooser,
// or a dialog left to the desktop's palette, drew light over the dark window.
TEST(QtExportDialogs, DialogsWearTheWindowsSchemeNotTheDesktops) {
    const QPalette before = QApplication::palette();
    QApplication::setPalette(OrvaneTheme::palette(false));
    QWidget window;
    OrvaneTheme::applyScheme(&window, true);
    QtExportDialogs dialogs(&window);
    const QColor dark = OrvaneTheme::palette(true).color(QPalette::Window);
    struct Seen {
        QString name;
        bool native = true;
        QColor window;
    };
    const auto inspectNextDialog = [](Seen& seen) {
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen.name = dialog->objectName();
            auto* files = qobject_cast<QFileDialog*>(dialog);
            seen.native = files != nullptr && !files->testOption(QFileDialog::DontUseNativeDialog);
            seen.window = dialog->palette().color(QPalette::Window);
            dialog->reject();
        });
    };
    Seen save;
    inspectNextDialog(save);
    EXPECT_EQ(dialogs.chooseSavePath(QStringLiteral("loadout.json"), QStringLiteral("JSON (*.json)")), std::nullopt);
    Seen open;
    inspectNextDialog(open);
    EXPECT_EQ(dialogs.chooseOpenPath(QStringLiteral("Choose a loadout"), QStringLiteral("JSON (*.json)")),
              std::nullopt);
    Seen error;
    inspectNextDialog(error);
    dialogs.showError(QStringLiteral("Export failed"), QStringLiteral("disk full"));
    QApplication::setPalette(before);

    struct Case {
        const char* name;
        const Seen& seen;
        bool fileDialog;
    };
    for (const auto& c : {Case{"export-save-dialog", save, true}, Case{"export-open-dialog", open, true},
                          Case{"export-error-box", error, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.seen.name, QString::fromLatin1(c.name));
        if (c.fileDialog) {
            EXPECT_FALSE(c.seen.native);
        }
        EXPECT_EQ(c.seen.window, dark);
    }
}

}  // namespace
}  // namespace orvane
