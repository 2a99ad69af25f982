/*
 * Pictures the attempts page with one attempt selected, then the manual attempt sheet untouched
 * and after a refused save, in dark and light. The page and the sheets share one preview model per
 * scheme, filled with sample attempts around a fixed moment. The page is selected into, then
 * measured, then grabbed, and each step needs the events of the one before it handled first.
 */
#include "AttemptsPageGallery.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "features/attempts/PreviewAttemptsToolModel.h"
#include "screens/attempts/AttemptTrendsView.h"
#include "screens/attempts/ManualAttemptSheet.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {
namespace {

class AttemptsPageBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

// Goes both to the sample details and to the model as its present, so the samples keep the same
// age however late the tool is run.
const Instant attemptsGalleryNow{std::chrono::seconds(1'767'268'800)};

// Takes the widget as it stands, so callers must have shown it and handled its events before.
void saveAttemptsPng(QWidget& widget, const QDir& out, const QString& name) {
    const QString file = out.filePath(name);
    widget.grab().save(file);
    std::printf("%s\n", qPrintable(file));
}

}  // namespace

void renderAttemptsPage(const QDir& out) {
    for (const bool dark : {true, false}) {
        const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png");
        // Made anew for each scheme and declared before the widgets that use it, so a selection
        // made in the dark round can't show in the light one and the model outlives its views.
        PreviewAttemptsToolModel model(EncounterCatalog::bundled(),
                                       PreviewAttemptsToolModel::sampleDetails(attemptsGalleryNow, 14),
                                       attemptsGalleryNow);
        AttemptsPageBackdrop sheet;
        OrvaneTheme::applyScheme(&sheet, dark);
        auto* column = new QVBoxLayout(&sheet);
        column->setContentsMargins(16, 16, 16, 16);
        auto* page = new AttemptTrendsView(model, &sheet);
        column->addWidget(page);
        sheet.resize(1000, 900);
        sheet.show();
        (void)QTest::qWaitForWindowExposed(&sheet);
        QApplication::processEvents();
        // Select an attempt with every block of the detail.
        page->filters().selectedAttemptID.set(std::string("preview-3"));
        QApplication::processEvents();
        // Tall enough that the whole page shows without scrolling.
        auto* content = page->findChild<QScrollArea*>()->widget();
        // A new height can change the layout and with it the content's hint, so the second pass
        // measures again after the first has settled. The extra 40 covers the column's two 16
        // pixel margins and leaves 8 to spare.
        for (int pass = 0; pass < 2; ++pass) {
            sheet.resize(1000, content->sizeHint().height() + 40);
            QApplication::processEvents();
        }
        saveAttemptsPng(sheet, out, QStringLiteral("attempts-page") + suffix);

        // Stays hidden; it is there to give the manual sheets a parent with the scheme applied.
        AttemptsPageBackdrop host;
        OrvaneTheme::applyScheme(&host, dark);
        host.resize(600, 600);
        for (const bool refused : {false, true}) {
            ManualAttemptSheet manual(model, std::string("fortis-colosseum"), {}, &host);
            manual.resize(520, 560);
            manual.show();
            (void)QTest::qWaitForWindowExposed(&manual);
            // The Fortis Colosseum has twelve waves, so 14 is out of range and save() leaves the
            // sheet open with its input and the refusal to be pictured.
            if (refused) {
                manual.waveField()->setText(QStringLiteral("14"));
                manual.durationField()->setText(QStringLiteral("38"));
                manual.notesField()->setPlainText(QStringLiteral("Sol's triple parry caught me again."));
                manual.save();
            }
            QApplication::processEvents();
            saveAttemptsPng(
                manual, out,
                QStringLiteral("manual-attempt-sheet") + (refused ? QStringLiteral("-refused") : QString()) + suffix);
            // Dismisses the sheet before the next one opens over the same host.
            manual.reject();
        }
    }
}

}  // namespace orvane
