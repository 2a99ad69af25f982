/*
 * Holds idle statements by SQL text: take() hands ownership out, give() takes it back, and the
 * destructor finalizes what remains.
 */
#include "storage/sqlite/StatementCache.h"

#include <sqlite3.h>

#include <utility>

namespace orvane::sqlite {

StatementCache::~StatementCache() { clear(); }

StatementCache::Entry StatementCache::take(std::string_view sql) {
    const auto found = idle_.find(sql);
    if (found == idle_.end()) {
        return {};
    }
    Entry entry = std::move(found->second);
    idle_.erase(found);
    return entry;
}

void StatementCache::give(std::string sql, Entry entry) {
    // The result of the last step was reported when it happened.
    sqlite3_reset(entry.statement);
    sqlite3_clear_bindings(entry.statement);
    // Two statements of one text can be in use together, since take() empties the slot; the second
    // returned is finalized.
    if (idle_.contains(sql)) {
        sqlite3_finalize(entry.statement);
        return;
    }
    // With 256 idle, all are finalized and only this one stays.
    if (idle_.size() >= capacity) {
        clear();
    }
    idle_.emplace(std::move(sql), std::move(entry));
}

void StatementCache::clear() {
    for (auto& [sql, entry] : idle_) {
        sqlite3_finalize(entry.statement);
    }
    idle_.clear();
}

}  // namespace orvane::sqlite
