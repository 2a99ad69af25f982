#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace orvane {

// What a delegate keeps per row (written texts, measurements), following
// the model's rows: a row inserted or removed moves the values below it
// with their rows, a changed row's value is forgotten, and a reset, a
// layout change or a move forgets all. A new event at the top of a long
// list so costs the new row's texts, not every shown row's again.
template <typename Value>
class RowFollowingCache {
public:
    RowFollowingCache() = default;
    RowFollowingCache(const RowFollowingCache&) = delete;
    RowFollowingCache& operator=(const RowFollowingCache&) = delete;
    ~RowFollowingCache() { stopFollowing(); }

    // Starts following `model`, forgetting all, unless it already does;
    // says whether it started. The connections end with `context` at the latest.
    bool follow(const QAbstractItemModel* model, const QObject* context) {
        if (followed_ == model && model != nullptr) {
            return false;
        }
        stopFollowing();
        values_.clear();
        followed_ = model;
        if (model == nullptr) {
            return true;
        }
        connections_ = {
            QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                             [this](const QModelIndex& from, const QModelIndex& to) { forget(from.row(), to.row()); }),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, context,
                             [this](const QModelIndex&, int first, int last) { shift(first, last - first + 1); }),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, context,
                             [this](const QModelIndex&, int first, int last) {
                                 forget(first, last);
                                 shift(last + 1, -(last - first + 1));
                             }),
            QObject::connect(model, &QAbstractItemModel::rowsMoved, context, [this] { values_.clear(); }),
            QObject::connect(model, &QAbstractItemModel::modelReset, context, [this] { values_.clear(); }),
            QObject::connect(model, &QAbstractItemModel::layoutChanged, context, [this] { values_.clear(); }),
        };
        return true;
    }

    Value* find(int row) {
        const auto found = lowerBound(row);
        return found != values_.end() && found->first == row ? found->second.get() : nullptr;
    }
    Value& put(int row, Value value) {
        const auto found = lowerBound(row);
        if (found != values_.end() && found->first == row) {
            *found->second = std::move(value);
            return *found->second;
        }
        return *values_.insert(found, {row, std::make_unique<Value>(std::move(value))})->second;
    }
    void clear() { values_.clear(); }
    std::size_t size() const { return values_.size(); }

private:
    using Entry = std::pair<int, std::unique_ptr<Value>>;

    void stopFollowing() {
        for (const auto& connection : connections_) {
            QObject::disconnect(connection);
        }
        connections_.clear();
    }
    typename std::vector<Entry>::iterator lowerBound(int row) {
        return std::lower_bound(values_.begin(), values_.end(), row,
                                [](const Entry& entry, int wanted) { return entry.first < wanted; });
    }
    void forget(int first, int last) { values_.erase(lowerBound(first), lowerBound(last + 1)); }

    // Moves the values of rows from `first` on by `by` rows. Their order
    // holds: what a removal shifts up into was forgotten first.
    void shift(int first, int by) {
        for (auto entry = lowerBound(first); entry != values_.end(); ++entry) {
            entry->first += by;
        }
    }

    QPointer<const QAbstractItemModel> followed_;
    std::vector<QMetaObject::Connection> connections_;
    // By row; each value on the heap, so a row's value stays where it is
    // while others come and go, and a shift only renumbers the rows past it.
    std::vector<Entry> values_;
};

}  // namespace orvane
