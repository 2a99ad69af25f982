/*
 * Answers every GET with the document held at that moment, whatever the address asks for; other
 * methods are denied. The base tag goes into a copy, never into document_.
 */
#include "wikiweb/WikiDocumentSchemeHandler.h"

#include <QBuffer>
#include <QWebEngineUrlRequestJob>

namespace orvane {

QByteArray WikiDocumentSchemeHandler::withWikiBase(const QByteArray& html) {
    static const QByteArray base = QByteArrayLiteral("<base href=\"https://oldschool.runescape.wiki/\">");
    qsizetype at = 0;
    while ((at = html.indexOf('<', at)) >= 0) {
        const QByteArray tag = html.mid(at, 6).toLower();
        // The sixth byte must end the tag name, so "<header" is passed over, while case does not
        // matter.
        if (tag.startsWith("<head") &&
            (tag.size() == 5 || tag[5] == '>' || tag[5] == ' ' || tag[5] == '\n' || tag[5] == '\t' || tag[5] == '\r')) {
            const qsizetype close = html.indexOf('>', at);
            if (close < 0) {
                break;
            }
            QByteArray served = html;
            served.insert(close + 1, base);
            return served;
        }
        ++at;
    }
    return base + html;
}

void WikiDocumentSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    if (job->requestMethod() != QByteArrayLiteral("GET")) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // Parented to the job, so the buffer outlives this call while the reply is read.
    auto* buffer = new QBuffer(job);
    buffer->setData(withWikiBase(document_));
    job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
}

}  // namespace orvane
