/*
 * Checks when JadPageLoadWatch puts a notice over a page view and when it takes it away. A fake
 * view supplies the load signal, and the test calls patienceRanOut itself, so nothing waits on
 * real time. Failure and silence must both end in the same notice, while a page that has loaded
 * must stay free of it.
 */
#include "practice/JadPageLoadWatch.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include "platform/desktop/JadRuntimeViewFactory.h"

namespace orvane {
namespace {

// Stands in for the web module's page view: only its load signal matters here.
class FakeJadPageView final : public QWidget {
    Q_OBJECT
public:
    FakeJadPageView() { resize(640, 480); }
Q_SIGNALS:
    // moc writes the body of this signal. Because the class lives in a .cpp file, the generated
    // code is included at the end of the file.
    void loadFinished(bool succeeded);
};

// Gives an empty string both when there is no notice and when the notice is not a QLabel.
QString noticeText(const JadPageLoadWatch& watch) {
    auto* label = qobject_cast<QLabel*>(watch.missingNotice());
    return label != nullptr ? label->text() : QString();
}

TEST(JadPageLoadWatch, APageThatFailsOrNeverLoadsSaysItsRuntimeIsMissing) {
    struct Case {
        const char* name;
        bool reportsFailure;  // else it stays silent until the patience runs out
    };
    for (const Case& c : {Case{"load failed", true}, Case{"no answer", false}}) {
        FakeJadPageView view;
        view.show();
        auto* watch = new JadPageLoadWatch(&view);
        EXPECT_EQ(watch->missingNotice(), nullptr) << c.name;
        if (c.reportsFailure) {
            Q_EMIT view.loadFinished(false);
        } else {
            watch->patienceRanOut();
        }
        ASSERT_NE(watch->missingNotice(), nullptr) << c.name;
        EXPECT_EQ(noticeText(*watch), QString::fromLatin1(jadRuntimeMissingSentence)) << c.name;
        EXPECT_EQ(qobject_cast<QLabel*>(watch->missingNotice())->textFormat(), Qt::PlainText);
        EXPECT_EQ(watch->missingNotice()->geometry(), view.rect()) << c.name;
        // The notice must follow the view's size, or part of the page would show beside it.
        view.resize(800, 600);
        EXPECT_EQ(watch->missingNotice()->geometry(), view.rect()) << c.name;

        // A load that succeeds after all takes the notice down.
        Q_EMIT view.loadFinished(true);
        // No event loop runs here, so objects released with deleteLater would stay alive.
        // Delivering the deferred deletes by hand lets the next check see the notice gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(watch->missingNotice(), nullptr) << c.name;
    }
}

TEST(JadPageLoadWatch, APageThatLoadedShowsNoNoticeWhenThePatienceRunsOut) {
    FakeJadPageView view;
    auto* watch = new JadPageLoadWatch(&view);
    Q_EMIT view.loadFinished(true);
    // The order matters: the load succeeds first, so running out of patience afterwards must
    // change nothing.
    watch->patienceRanOut();
    EXPECT_EQ(watch->missingNotice(), nullptr);
}

}  // namespace
}  // namespace orvane

#include "JadPageLoadWatchTest.moc"
