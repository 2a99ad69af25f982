#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <stop_token>

namespace orvane {

class WikiPictureCache;

// Where the library's card delegate gets a card's picture: the wiki page's
// image, read from the picture cache (or fetched once and kept) on a small
// pool of its own. A picture not at hand yet is asked for once and arrives
// by `pictureArrived`; a card without one keeps its glyph.
class LibraryPictureSource final : public QObject {
    Q_OBJECT
public:
    explicit LibraryPictureSource(std::shared_ptr<WikiPictureCache> cache, QObject* parent = nullptr);
    ~LibraryPictureSource() override;

    // The page's picture when it is at hand; otherwise none, and it is asked for once.
    std::optional<QByteArray> picture(const QString& pageTitle);
    // Whether it was asked for and the answer came (a picture or none).
    bool isSettled(const QString& pageTitle) const { return settled_.contains(pageTitle); }
    // Blocks until every asked picture has come; for tests and screenshots.
    void waitForPending();

Q_SIGNALS:
    void pictureArrived(const QString& pageTitle);

private:
    void arrived(const QString& pageTitle, std::optional<QByteArray> bytes);

    std::shared_ptr<WikiPictureCache> cache_;
    QHash<QString, QByteArray> pictures_;
    QSet<QString> asked_;
    QSet<QString> settled_;
    std::stop_source stop_;
    // Last: its destruction waits for the running lookups, which still post to this object.
    QThreadPool pool_;
};

}  // namespace orvane
