#include "screens/codex/CodexCardWarmer.h"

#include "features/codex/CodexLibraryModel.h"
#include "screens/codex/CodexCardCatalogue.h"

namespace orvane {

CodexCardWarmer::CodexCardWarmer(CodexLibraryModel& model, std::shared_ptr<CodexCardCatalogue> cards, QObject* parent)
    : QObject(parent), model_(model), cards_(std::move(cards)) {
    pool_.setMaxThreadCount(1);
    // The model changes with every kill; only the first loaded catalogue is
    // warmed, so once that is done the warmer stops listening.
    connections_.push_back(model_.changed().connect([this] { warmIfNeeded(); }));
    warmIfNeeded();
}

CodexCardWarmer::~CodexCardWarmer() {
    connections_.clear();
    pool_.waitForDone();
}

void CodexCardWarmer::warmIfNeeded() {
    if (warming_ || model_.isBootstrapping() || model_.items().empty()) {
        return;
    }
    warming_ = true;
    // Copies, so the model may take another catalogue while the cards are made.
    pool_.start([this, items = model_.items(), bosses = model_.bosses()] {
        auto prepared = std::make_shared<CodexCardCatalogue::Prepared>(CodexCardCatalogue::prepare(items, bosses));
        QMetaObject::invokeMethod(
            this,
            [this, prepared] {
                warming_ = false;
                switch (cards_->adopt(std::move(*prepared), model_.items(), model_.bosses())) {
                    case CodexCardCatalogue::Adoption::stale:
                        // The catalogue changed while its cards were made: make the new one's.
                        warmIfNeeded();
                        return;
                    case CodexCardCatalogue::Adoption::adopted:
                        connections_.clear();
                        Q_EMIT warmed();
                        return;
                    case CodexCardCatalogue::Adoption::alreadyMade:
                        connections_.clear();
                        return;
                }
            },
            Qt::QueuedConnection);
    });
}

}  // namespace orvane
