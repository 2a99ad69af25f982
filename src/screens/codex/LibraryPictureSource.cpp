/*
 * Answers picture requests from memory and hands the first request for a title to a worker, which
 * reads the cache and posts the result back to this object. The hash and both sets are touched
 * only outside the worker, so they need no lock as long as callers stay on this object's thread.
 */
#include "screens/codex/LibraryPictureSource.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <exception>

#include "features/wiki/WikiPictureCache.h"
#include "foundation/AppLog.h"

namespace orvane {

LibraryPictureSource::LibraryPictureSource(std::shared_ptr<WikiPictureCache> cache, QObject* parent)
    : QObject(parent), cache_(std::move(cache)) {
    // Two at a time: a screenful of cards must not open dozens of connections.
    pool_.setMaxThreadCount(2);
}

LibraryPictureSource::~LibraryPictureSource() {
    // Running lookups get the stop request, queued ones are dropped, and the wait keeps this
    // object alive until the last worker has posted.
    stop_.request_stop();
    pool_.clear();
    pool_.waitForDone();
}

std::optional<QByteArray> LibraryPictureSource::picture(const QString& pageTitle) {
    if (const auto found = pictures_.constFind(pageTitle); found != pictures_.constEnd()) {
        return *found;
    }
    if (!cache_ || pageTitle.isEmpty() || asked_.contains(pageTitle)) {
        return std::nullopt;
    }
    asked_.insert(pageTitle);
    pool_.start([this, cache = cache_, title = pageTitle, stop = stop_.get_token()] {
        std::optional<QByteArray> bytes;
        try {
            if (const auto picture = cache->picture(title.toStdString(), stop)) {
                bytes = QByteArray(reinterpret_cast<const char*>(picture->data()),
                                   static_cast<qsizetype>(picture->size()));
            }
        } catch (const std::exception& error) {
            AppLog::info("wiki", std::string("A library picture lookup stopped: ") + error.what());
        }
        // Posted after a miss or a caught failure too, so the title settles; it stays in asked_
        // and is not looked up again.
        QMetaObject::invokeMethod(
            this, [this, title, bytes] { arrived(title, bytes); }, Qt::QueuedConnection);
    });
    return std::nullopt;
}

void LibraryPictureSource::arrived(const QString& pageTitle, std::optional<QByteArray> bytes) {
    settled_.insert(pageTitle);
    if (bytes) {
        pictures_.insert(pageTitle, *bytes);
        Q_EMIT pictureArrived(pageTitle);
    }
}

void LibraryPictureSource::waitForPending() {
    pool_.waitForDone();
    // The wait only ends the workers; their queued answers are delivered here.
    QCoreApplication::sendPostedEvents(this);
}

}  // namespace orvane
