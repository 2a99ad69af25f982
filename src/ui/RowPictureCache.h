#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>

class QFont;
class QPainter;

class QWidget;

namespace orvane {

// Pictures of a list's rows as they were last painted, keyed by what each row
// shows: a page shown again, or a timeline whose rows a new event pushes
// down, lays its rows' pictures instead of drawing their texts, icons and
// plates again. A row is drawn into a see-through picture and laid over what
// is behind it, so it needs no background of its own; where the picture
// would not land on whole device pixels the row is drawn in place. The
// pictures most recently laid are kept up to a budget of device pixels, all
// of one row width: a row of another width is drawn in place, the pictures
// of the old width forgotten, and pictures are made again once it holds.
//
// Text drawn into a picture is antialiased in grey, never per subpixel, so a
// row's fonts must be `withoutSubpixelText` or its picture would differ from
// the row drawn in place.
class RowPictureCache {
public:
    using Draw = std::function<void(QPainter&, const QRect&)>;

    static QFont withoutSubpixelText(QFont font);

    // Paints the row in `rect`: its picture for `key` when one is kept (or
    // made now), else `draw` in place. `draw` paints a row of `rect`'s size at
    // the rectangle it is given and nothing outside it.
    void paint(QPainter& painter, const QRect& rect, const QString& key, const Draw& draw);

    // The device pixels the pictures may hold together, e.g. a little more
    // than the view's visible rows.
    void setBudget(std::int64_t devicePixels);
    // A little more than what the window can show of `viewport`: a list laid
    // as tall as its rows in a page that scrolls as a whole shows a window's
    // height of them at most, and the pictures of rows that scrolled away or
    // changed are let go instead of piling up for as long as the page lives.
    static std::int64_t budgetFor(const QWidget& viewport);
    void clear();

    std::int64_t keptPixels() const { return keptPixels_; }
    std::size_t keptPictures() const { return pictures_.size(); }

private:
    struct Picture {
        QString key;
        QImage image;
    };
    void evictBeyondBudget();

    std::list<Picture> pictures_;  // most recently laid first
    std::unordered_map<QString, std::list<Picture>::iterator> byKey_;
    int width_ = -1;
    std::int64_t budget_ = 0;
    std::int64_t keptPixels_ = 0;
};

}  // namespace orvane
