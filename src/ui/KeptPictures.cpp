#include "ui/KeptPictures.h"

namespace orvane {

namespace {

std::int64_t devicePixels(const QPixmap& picture) {
    return static_cast<std::int64_t>(picture.width()) * picture.height();
}

}  // namespace

void KeptPictures::keep(const QString& key, const QPixmap& picture) {
    // A picture over the whole budget is used once and not kept.
    if (devicePixels(picture) > budget_) {
        return;
    }
    pictures_.push_front({key, picture});
    byKey_.emplace(key, pictures_.begin());
    keptPixels_ += devicePixels(picture);
    while (keptPixels_ > budget_) {
        const Kept& oldest = pictures_.back();
        keptPixels_ -= devicePixels(oldest.picture);
        byKey_.erase(oldest.key);
        pictures_.pop_back();
    }
}

}  // namespace orvane
