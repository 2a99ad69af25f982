#pragma once

#include <QString>
#include <QUrl>

namespace orvane {

// What the Jad page may load or open: "about:" addresses, and file URLs whose
// canonical path lies inside the runtime folder. Everything else, other
// files of the user included, is refused.
class JadRuntimeFolderRule {
public:
    // `runtimeFolder` empty: only "about:" is allowed.
    explicit JadRuntimeFolderRule(const QString& runtimeFolder);

    bool allows(const QUrl& url) const;

private:
    QString canonicalRoot_;
};

}  // namespace orvane
