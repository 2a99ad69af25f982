#pragma once

#include <QAbstractItemModel>

#include <functional>

namespace orvane {

// Calls `changed` after anything that may move or rewrite a model's rows
// (data, inserts, removals, moves, resets, layout changes), for as long as
// `context` lives: what a delegate keeps per row is then forgotten.
inline void followEveryRowChange(const QAbstractItemModel* model, const QObject* context, std::function<void()> changed) {
    const auto forget = [changed = std::move(changed)] { changed(); };
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, forget);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, forget);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, context, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context, forget);
}

}  // namespace orvane
