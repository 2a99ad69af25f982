#include "wikiweb/WikiPageView.h"

#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlScheme>

#include "wikiweb/WikiDocumentSchemeHandler.h"
#include "wikiweb/WikiWebPage.h"

namespace orvane {

void WikiPageView::registerDocumentScheme() {
    static const bool registered = [] {
        QWebEngineUrlScheme scheme(wikiDocumentScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        // Secure, so the wiki's https images are not mixed content; not local,
        // so the document reaches no file.
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    (void)registered;
}

WikiPageView::WikiPageView(WikiPageNavigation* navigation, QWidget* parent)
    : QWebEngineView(parent),
      // No storage name: off the record, so no cookies or HTTP cache reach the disk.
      profile_(new QWebEngineProfile(this)),
      scheme_(new WikiDocumentSchemeHandler(this)),
      page_(new WikiWebPage(profile_, navigation)) {
    profile_->installUrlSchemeHandler(wikiDocumentScheme, scheme_);
    auto* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    page_->setBackgroundColor(Qt::transparent);
    setPage(page_);
    connect(page_, &QWebEnginePage::loadFinished, this, [navigation](bool ok) {
        if (navigation) {
            navigation->documentLoadFinished(ok);
        }
    });
}

WikiPageView::~WikiPageView() {
    // The page must go before its profile, which is a child of this view.
    setPage(nullptr);
    delete page_;
}

void WikiPageView::setDocument(const QString& html) {
    if (hasDocument_ && html == lastDocument_) {
        return;
    }
    lastDocument_ = html;
    hasDocument_ = true;
    ++loads_;
    scheme_->setDocument(html.toUtf8());
    // A new address per document, so the engine never serves an older one from memory.
    page_->load(QUrl(QStringLiteral("%1:document/%2").arg(QLatin1String(wikiDocumentScheme)).arg(loads_)));
}

void WikiPageView::plainText(std::function<void(const QString&)> done) {
    page_->toPlainText([done = std::move(done)](const QString& text) { done(text); });
}

}  // namespace orvane
