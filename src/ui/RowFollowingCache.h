#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <iterator>
#include <map>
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
        const auto found = values_.find(row);
        return found != values_.end() ? &found->second : nullptr;
    }
    Value& put(int row, Value value) { return values_.insert_or_assign(row, std::move(value)).first->second; }
    void clear() { values_.clear(); }
    std::size_t size() const { return values_.size(); }

private:
    void stopFollowing() {
        for (const auto& connection : connections_) {
            QObject::disconnect(connection);
        }
        connections_.clear();
    }
    void forget(int first, int last) { values_.erase(values_.lower_bound(first), values_.upper_bound(last)); }

    // Moves the values of rows from `first` on by `by` rows.
    void shift(int first, int by) {
        auto moved = values_.lower_bound(first);
        if (moved == values_.end()) {
            return;
        }
        std::map<int, Value> tail;
        tail.insert(std::make_move_iterator(moved), std::make_move_iterator(values_.end()));
        values_.erase(moved, values_.end());
        for (auto& [row, value] : tail) {
            values_.emplace_hint(values_.end(), row + by, std::move(value));
        }
    }

    QPointer<const QAbstractItemModel> followed_;
    std::vector<QMetaObject::Connection> connections_;
    std::map<int, Value> values_;  // by row, so a shift walks only the rows past it
};

}  // namespace orvane
