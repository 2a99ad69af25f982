#pragma once

#include <QByteArray>
#include <QWebEngineUrlSchemeHandler>

namespace orvane {

// Serves the viewer's current document under its own scheme, so documents
// of any size load (a data: address is capped at 2 MB) and the stored page
// stays byte for byte what the cache holds: the wiki's base address is
// inserted only in the bytes served.
class WikiDocumentSchemeHandler final : public QWebEngineUrlSchemeHandler {
public:
    explicit WikiDocumentSchemeHandler(QObject* parent = nullptr) : QWebEngineUrlSchemeHandler(parent) {}

    void setDocument(QByteArray html) { document_ = std::move(html); }
    void requestStarted(QWebEngineUrlRequestJob* job) override;

    // `html` with <base href="https://oldschool.runescape.wiki/"> right after
    // its <head> tag (or in front, without one).
    static QByteArray withWikiBase(const QByteArray& html);

private:
    QByteArray document_;
};

}  // namespace orvane
