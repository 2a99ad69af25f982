/*
 * Drives the share card sheet through its buttons and its copy, save and drag calls, then reads
 * back its payload, status message, clipboard image and files. A fake dialog supplies the path a
 * user would have picked and keeps what the sheet proposed. Most tests use the sheet built by the
 * fixture, while the first opens sheets through the button to see what carries over between
 * openings. Saved and dragged images are decoded again from disk, so the checks cover the files
 * themselves.
 */
#include <gtest/gtest.h>

#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>

#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

class FakeShareDialogs : public ExportDialogs {
public:
    // What the next save prompt returns. Empty stands for a cancelled prompt, which is also the
    // state each test starts in.
    std::optional<QString> answer;
    QString proposed;
    QString filter;
    // Keeps only the latest proposal and filter, so a test checks them before it saves again.
    std::optional<QString> chooseSavePath(const QString& proposedFileName, const QString& fileTypeFilter) override {
        proposed = proposedFileName;
        filter = fileTypeFilter;
        return answer;
    }
    // Dropped without a record, so failures are checked through the sheet's own message.
    void showError(const QString&, const QString&) override {}
};

const ShareCardKind shareCardPB = ShareCardKind::PersonalBest{"Zulrah", 83, {}};

class ShareCardSheetTest : public ::testing::Test {
protected:
    // Declared before the sheet because the sheet is built with it, and members are destroyed in
    // reverse, so the dialogs outlive the sheet. Tests set the answer after construction and the
    // sheet still sees it.
    FakeShareDialogs dialogs;
    QTemporaryDir folder;
    std::unique_ptr<ShareCardSheet> sheet = std::make_unique<ShareCardSheet>(shareCardPB, "Orvane", dialogs);
};

TEST_F(ShareCardSheetTest, EveryOpeningStartsDarkHiddenAndQuiet) {
    QWidget window;
    // The window owns the button and, being local, is destroyed before the fixture's dialogs that
    // the button points to.
    auto* button = new ShareCardButton(QStringLiteral("Share"), shareCardPB, "Orvane", &window);
    button->setDialogs(&dialogs);
    EXPECT_EQ(button->role(), OrvaneButtonRole::quiet);
    EXPECT_TRUE(button->isCompact());
    button->click();
    ShareCardSheet* first = button->sheet();
    ASSERT_NE(first, nullptr);
    // Moves each setting away from its default and leaves an export message, so the second sheet
    // can only pass by starting afresh.
    first->showRSNBox()->setChecked(true);
    first->appearanceButton(ShareCardAppearance::light)->click();
    first->copyImage();
    EXPECT_EQ(first->payload().appearance, ShareCardAppearance::light);
    first->cancelButton()->click();
    // No event loop runs in the test, so deferred deletions have to be delivered by hand before
    // the button is asked whether its sheet is gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(button->sheet(), nullptr);

    button->click();
    ShareCardSheet* second = button->sheet();
    ASSERT_NE(second, nullptr);
    // The false is the name box left unticked, and dark replaces the light chosen in the first
    // sheet.
    EXPECT_EQ(second->payload(), (ShareCardPayload{shareCardPB, "Orvane", false, ShareCardAppearance::dark}));
    EXPECT_TRUE(second->appearanceButton(ShareCardAppearance::dark)->isChecked());
    EXPECT_TRUE(second->exportMessage().isEmpty());
    second->reject();
}

TEST_F(ShareCardSheetTest, TheChosenAppearanceIsTheFilledSegment) {
    // Reads the roles anew on each call, light first and dark second, so the same lambda serves
    // before and after the click.
    const auto roles = [this] {
        return std::pair{sheet->appearanceButton(ShareCardAppearance::light)->role(),
                         sheet->appearanceButton(ShareCardAppearance::dark)->role()};
    };
    EXPECT_EQ(roles(), std::pair(OrvaneButtonRole::secondary, OrvaneButtonRole::primary));
    sheet->appearanceButton(ShareCardAppearance::light)->click();
    EXPECT_EQ(roles(), std::pair(OrvaneButtonRole::primary, OrvaneButtonRole::secondary));
    // The pointer leaving the chosen segment leaves it chosen.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(sheet->appearanceButton(ShareCardAppearance::light), &leave);
    EXPECT_EQ(roles(), std::pair(OrvaneButtonRole::primary, OrvaneButtonRole::secondary));
}

TEST_F(ShareCardSheetTest, CopyPutsTheCardOnTheClipboard) {
    // The clipboard belongs to the whole application, so the copy comes first and its image is
    // read straight after.
    sheet->copyImage();
    EXPECT_EQ(sheet->exportMessage(), QStringLiteral("Copied PNG to the clipboard."));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(2400, 1350));
    // A cancelled save leaves the message as it was.
    dialogs.answer.reset();
    // The empty answer makes the sheet give up the save, and the earlier copy message must survive
    // it.
    sheet->saveImage();
    EXPECT_EQ(sheet->exportMessage(), QStringLiteral("Copied PNG to the clipboard."));
}

TEST_F(ShareCardSheetTest, SaveWritesAPngNamedInTheMessage) {
    // Has to be set before saveImage, which asks the dialogs for a path during the call.
    dialogs.answer = folder.filePath(QStringLiteral("orvane-pb.png"));
    sheet->saveImage();
    EXPECT_EQ(dialogs.proposed, QStringLiteral("orvane-pb.png"));
    EXPECT_TRUE(dialogs.filter.contains(QStringLiteral("*.png")));
    EXPECT_EQ(sheet->exportMessage(), QStringLiteral("Saved orvane-pb.png."));
    const QImage saved(*dialogs.answer, "png");
    EXPECT_EQ(saved.size(), QSize(2400, 1350));

    // Differs from the proposed name and holds a space, which shows that the message takes the
    // file name from the chosen path and not from the proposal.
    dialogs.answer = folder.filePath(QStringLiteral("zulrah mine.png"));
    sheet->saveImage();
    EXPECT_EQ(sheet->exportMessage(), QStringLiteral("Saved zulrah mine.png."));
    EXPECT_TRUE(QFile::exists(*dialogs.answer));
}

TEST_F(ShareCardSheetTest, AnUnwritablePathShowsTheWritersTextAndWritesNothing) {
    // Neither parent folder exists in the temporary directory, so the file cannot be opened for
    // writing.
    dialogs.answer = folder.filePath(QStringLiteral("missing/folder/orvane-pb.png"));
    sheet->saveImage();
    EXPECT_FALSE(sheet->exportMessage().isEmpty());
    EXPECT_FALSE(sheet->exportMessage().startsWith(QStringLiteral("Saved")));
    // Tells a failed write apart from a failed encode: here the image is fine and only the path is
    // bad.
    EXPECT_NE(sheet->exportMessage(), QStringLiteral("Could not encode the PNG."));
    EXPECT_FALSE(QFile::exists(*dialogs.answer));
}

TEST_F(ShareCardSheetTest, TheDraggedFileGoesWithTheSheet) {
    // No drag is started to take over the data, so the test has to own and delete it.
    std::unique_ptr<QMimeData> data(sheet->dragData());
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->hasImage());
    ASSERT_EQ(data->urls().size(), 1);
    const QString file = data->urls().front().toLocalFile();
    EXPECT_TRUE(file.endsWith(QStringLiteral("orvane-pb.png")));
    EXPECT_EQ(QImage(file).size(), QSize(2400, 1350));
    EXPECT_TRUE(sheet->exportMessage().isEmpty());
    // The fixture still holds the sheet here, so it is closing the sheet, not destroying it, that
    // has to remove the file.
    sheet->reject();
    EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
}  // namespace orvane
