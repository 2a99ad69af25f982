/*
 * Lays a notice over a page view when its load fails or takes too long, and removes it after a
 * success. The timer, the load signal and the view's resize events all meet in notice_, which is
 * null while nothing is shown. As a child of the view, the watch is deleted with it.
 */
#include "practice/JadPageLoadWatch.h"

#include <QEvent>
#include <QWidget>

#include "foundation/AppLog.h"
#include "practice/JadWebRuntimeHost.h"

namespace orvane {

JadPageLoadWatch::JadPageLoadWatch(QWidget* view, std::chrono::milliseconds patience)
    : QObject(view), view_(view) {
    // By name: the page view lives in the web module, whose types this side never sees.
    connect(view, SIGNAL(loadFinished(bool)), this, SLOT(pageLoaded(bool)));
    // Lets the notice follow the view's size.
    view->installEventFilter(this);
    patience_.setSingleShot(true);
    patience_.setInterval(patience);
    connect(&patience_, &QTimer::timeout, this, &JadPageLoadWatch::patienceRanOut);
    patience_.start();
}

QWidget* JadPageLoadWatch::missingNotice() const { return notice_.data(); }

void JadPageLoadWatch::patienceRanOut() {
    if (!loaded_) {
        showNotice("did not load in time");
    }
}

void JadPageLoadWatch::pageLoaded(bool succeeded) {
    if (succeeded) {
        loaded_ = true;
        patience_.stop();
        if (notice_) {
            notice_->deleteLater();
            // deleteLater only queues the deletion, so the pointer is cleared now; a failure
            // arriving before then can still show a new notice.
            notice_ = nullptr;
        }
        return;
    }
    showNotice("failed to load");
}

void JadPageLoadWatch::showNotice(const char* why) {
    patience_.stop();
    // A second failure keeps the first notice and logs nothing more.
    if (notice_) {
        return;
    }
    AppLog::warning("practice", std::string("The Jad page ") + why + "; showing that its runtime is missing.");
    notice_ = JadWebRuntimeHost::makeFallbackView(view_);
    notice_->setObjectName(QStringLiteral("tools.practice.jadClientRuntime.missing"));
    notice_->setGeometry(view_->rect());
    notice_->show();
    notice_->raise();
}

bool JadPageLoadWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && notice_ && event->type() == QEvent::Resize) {
        notice_->setGeometry(view_->rect());
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orvane
