#pragma once

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <vector>

#include "foundation/Signal.h"

namespace orvane {

class CodexCardCatalogue;
class CodexLibraryModel;

// Makes the Library's cards on a thread of its own once the catalogue has
// loaded, so the first visit to the Library lays out cards already made
// instead of making fifteen thousand of them between the click and its paint.
class CodexCardWarmer final : public QObject {
    Q_OBJECT
public:
    CodexCardWarmer(CodexLibraryModel& model, std::shared_ptr<CodexCardCatalogue> cards, QObject* parent = nullptr);
    ~CodexCardWarmer() override;

    // Blocks until the cards being made are made; their hand-over still
    // waits for the event loop. For tests.
    void waitForPending() { pool_.waitForDone(); }

Q_SIGNALS:
    // Cards made here were handed to the catalogue.
    void warmed();

private:
    void warmIfNeeded();

    CodexLibraryModel& model_;
    std::shared_ptr<CodexCardCatalogue> cards_;
    std::vector<SignalConnection> connections_;
    bool warming_ = false;
    // Last: its destruction waits for the running job, which still posts to this object.
    QThreadPool pool_;
};

}  // namespace orvane
