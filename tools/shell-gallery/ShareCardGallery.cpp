/*
 * Writes share cards to PNG files in two ways. The first loop draws each kind of card in each
 * appearance straight to an image, with no widget involved. The second opens the share sheet on
 * the first kind, once as it starts and once switched to the light card, and grabs the widget.
 * Both take their cards from galleryShareCardKinds.
 */
#include "ShareCardGallery.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QTest>

#include <chrono>
#include <cstdio>

#include "features/sessions/ShareCardConstants.h"
#include "screens/sessions/ShareCardDrawing.h"
#include "screens/sessions/ShareCardSheet.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneButton.h"

namespace orvane {
namespace {

// Returns no path and shows nothing, so the sheet can never stop the run with a dialog.
class GalleryShareDialogs : public ExportDialogs {
public:
    std::optional<QString> chooseSavePath(const QString&, const QString&) override { return std::nullopt; }
    void showError(const QString&, const QString&) override {}
};

std::vector<ShareCardKind> galleryShareCardKinds() {
    using namespace std::chrono;
    // Midnight UTC on a Monday, which makes it usable both as a week start and as the date of the
    // single events.
    const Instant monday = Instant(seconds(1'736'121'600));
    WeekInReviewSummary week;
    week.weekStart = monday;
    week.xpBySkill = {{"Slayer", 84, 85, 412'380}, {"Attack", 98, 99, 351'210}, {"Defence", 90, 90, 20'000}};
    // The entries are left at their defaults; only their number is set.
    week.personalBests.resize(2);
    week.lootValueGP = 48'230'500;
    week.deathCount = 1;
    return {ShareCardKind::PersonalBest{"Phantom Muspah", 83, monday}, ShareCardKind::LevelUp{"Attack", 99, monday},
            ShareCardKind::BigDrop{"Tanzanite fang, Zulrah's scales ×500 and a pet snakeling", 2'345'678, monday},
            ShareCardKind::WeekReview{week},
            ShareCardKind::AttemptTrend{"TzHaar Fight Caves", 14, 63, 41.5,
                                        "Your median wave rose by 6 over the last five attempts."}};
}

}  // namespace

void renderShareCards(const QDir& out) {
    for (const ShareCardKind& kind : galleryShareCardKinds()) {
        for (const ShareCardAppearance appearance : allShareCardAppearances) {
            // The boolean is true just for the light appearance, so both of its values get drawn
            // without another loop. The date is the day of the run, so anything drawn from it
            // changes from day to day.
            const QImage image = renderShareCard(
                {kind, "Iron Orvane", appearance == ShareCardAppearance::light, appearance}, QDate::currentDate());
            const QString name = QStringLiteral("sharecard-%1-%2.png")
                                     .arg(QString::fromUtf8(ShareCardConstants::fileName(kind).data()).chopped(4))
                                     .arg(QString::fromUtf8(toString(appearance).data()));
            const QString file = out.filePath(name);
            image.save(file);
            std::printf("%s\n", qPrintable(file));
        }
    }
    GalleryShareDialogs dialogs;
    for (const bool light : {false, true}) {
        ShareCardSheet sheet(galleryShareCardKinds().front(), "Iron Orvane", dialogs);
        if (light) {
            sheet.appearanceButton(ShareCardAppearance::light)->click();
            sheet.showRSNBox()->setChecked(true);
        }
        // Called after the light card is picked, so it works on that card, and before the grab, so
        // any change it makes to the sheet is in the picture.
        sheet.copyImage();
        sheet.show();
        (void)QTest::qWaitForWindowExposed(&sheet);
        QApplication::processEvents();
        const QString file = out.filePath(light ? QStringLiteral("sharecard-sheet-light-card.png")
                                                : QStringLiteral("sharecard-sheet.png"));
        sheet.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }
}

}  // namespace orvane
