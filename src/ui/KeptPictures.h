#pragma once

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <list>
#include <unordered_map>

namespace orvane {

// Pictures kept by key beyond the widgets that drew them, the most recently
// used first, up to a budget of device pixels: a page made again each time
// it is shown finds its panels' frames instead of painting them anew.
class KeptPictures {
public:
    explicit KeptPictures(std::int64_t budgetDevicePixels) : budget_(budgetDevicePixels) {}

    // The picture kept for `key`, made by `make` when there is none.
    template <typename Make>
    QPixmap find(const QString& key, Make&& make) {
        if (const auto found = byKey_.find(key); found != byKey_.end()) {
            pictures_.splice(pictures_.begin(), pictures_, found->second);
            return found->second->picture;
        }
        QPixmap picture = make();
        keep(key, picture);
        return picture;
    }

    std::int64_t keptPixels() const { return keptPixels_; }
    std::size_t size() const { return pictures_.size(); }

private:
    struct Kept {
        QString key;
        QPixmap picture;
    };
    void keep(const QString& key, const QPixmap& picture);

    std::int64_t budget_;
    std::int64_t keptPixels_ = 0;
    std::list<Kept> pictures_;
    std::unordered_map<QString, std::list<Kept>::iterator> byKey_;
};

}  // namespace orvane
