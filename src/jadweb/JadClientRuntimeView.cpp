/*
 * Sets up a web view with a throw-away profile and a single page, then loads either the folder's
 * index.html or the fallback document. The constructor starts the load last, so the interceptor,
 * settings and configuration script are in place for the first document. The same folder rule
 * guards two points: the page checks navigations and the profile's interceptor checks requests.
 * After that, the event overrides hold back Ctrl with the wheel, and the destructor takes the page
 * down before the profile.
 */
#include "jadweb/JadClientRuntimeView.h"

#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWheelEvent>

#include "jadweb/JadRuntimeRequestInterceptor.h"
#include "jadweb/JadRuntimeWebPage.h"
#include "platform/desktop/JadRuntimeViewFactory.h"

namespace orvane {

// The header declares profile_ before page_, and members are built in that order, so the page
// receives a finished profile.
JadClientRuntimeView::JadClientRuntimeView(const QString& configurationScript, const QString& runtimeFolder,
                                           QWidget* parent)
    : QWebEngineView(parent),
      // No storage name: off the record, so no cookies, storage or cache outlive the view.
      profile_(new QWebEngineProfile(this)),
      page_(new JadRuntimeWebPage(profile_, JadRuntimeFolderRule(runtimeFolder))) {
    setObjectName(QLatin1String(jadRuntimeViewObjectName));
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    // The profile does not take ownership of its interceptor; making the profile its parent ties
    // their lifetimes together.
    profile_->setUrlRequestInterceptor(new JadRuntimeRequestInterceptor(JadRuntimeFolderRule(runtimeFolder), profile_));

    auto* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // Lets index.html read the files beside it; the folder rule still limits which file URLs load.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);

    QWebEngineScript configuration;
    configuration.setName(QStringLiteral("orvane-jad-config"));
    configuration.setSourceCode(configurationScript);
    // Creation time in the main world puts the configuration among the page's own globals before
    // its scripts look for it.
    configuration.setInjectionPoint(QWebEngineScript::DocumentCreation);
    configuration.setWorldId(QWebEngineScript::MainWorld);
    configuration.setRunsOnSubFrames(false);
    page_->scripts().insert(configuration);

    page_->setBackgroundColor(Qt::transparent);
    setPage(page_);
    setZoomFactor(1.0);
    setContextMenuPolicy(Qt::NoContextMenu);

    const QString index =
        runtimeFolder.isEmpty() ? QString() : QDir(runtimeFolder).filePath(QStringLiteral("index.html"));
    if (!index.isEmpty() && QFileInfo(index).isFile()) {
        page_->load(QUrl::fromLocalFile(index));
    } else {
        page_->showDocument(jadRuntimeFallbackDocument());
    }
}

bool JadClientRuntimeView::event(QEvent* event) {
    if (event->type() == QEvent::ChildAdded) {
        // The child may still be under construction here, so it is used only as a QObject.
        static_cast<QChildEvent*>(event)->child()->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool JadClientRuntimeView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent*>(event)->modifiers() & Qt::ControlModifier) {
        // Returning true ends delivery, so the child never sees this wheel event; a wheel without
        // Ctrl still scrolls.
        return true;
    }
    return QWebEngineView::eventFilter(watched, event);
}

JadClientRuntimeView::~JadClientRuntimeView() {
    // The page must go before its profile, which is a child of this view.
    setPage(nullptr);
    // The page was given a profile but no parent, so nothing else deletes it.
    delete page_;
}

}  // namespace orvane
