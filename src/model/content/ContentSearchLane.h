#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Executor.h"
#include "foundation/Task.h"
#include "foundation/ThreadPoolExecutor.h"
#include "records/content/GameSearchResult.h"

namespace orvane {

class GameDatabase;

// The pack's search with its failure logged: a failed search gives no hits.
// The reader binds the text as a parameter; it never becomes SQL.
std::vector<GameSearchResult> searchContentOrNothing(const GameDatabase& database, const std::string& text,
                                                     std::int64_t limit) noexcept;

// A thread of its own for the content searches a search field starts on
// every keystroke, so an answer never waits behind the worker pool's jobs.
// A search whose text is no longer the newest one asked for is not run (it
// answers no hits): whoever asked has asked again since.
class ContentSearchLane {
public:
    explicit ContentSearchLane(Executor& home);

    // Answers on `home`; no hits without a pack, and a failed search is logged.
    Task<std::vector<GameSearchResult>> search(std::shared_ptr<GameDatabase> database, std::string text,
                                               std::int64_t limit);

private:
    struct Newest;

    Executor& home_;
    std::shared_ptr<Newest> newest_;
    // Last: it is joined, draining its queue, before the rest goes.
    ThreadPoolExecutor lane_{1};
};

}  // namespace orvane
