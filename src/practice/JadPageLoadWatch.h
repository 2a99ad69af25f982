#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QWidget;

namespace orvane {

// Watches the Jad page view it is a child of: a page that reports a failed
// load, or none within `patience`, gets the "runtime missing" sentence laid
// over it, so a page that never draws is not left black and silent. A late
// successful load takes the sentence down again.
class JadPageLoadWatch final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds defaultPatience{6000};

    // `view` is a page view with the signal loadFinished(bool).
    JadPageLoadWatch(QWidget* view, std::chrono::milliseconds patience = defaultPatience);

    // The sentence over the page, or null while none shows.
    QWidget* missingNotice() const;
    // What the timer does when it runs out.
    void patienceRanOut();

public Q_SLOTS:
    void pageLoaded(bool succeeded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showNotice(const char* why);

    QWidget* view_;
    QTimer patience_;
    QPointer<QWidget> notice_;
    bool loaded_ = false;
};

}  // namespace orvane
