/*
 * Draws money-making methods as cards in an item view, without a widget for each. sizeHint() and
 * paint() take the model's prepared texts through measured() to one layout function, so the cell's
 * height and the boxes drawn in it agree. A layout is kept per slug and made again when its texts
 * or width differ. The const methods fill caches held by the delegate, so measuring and painting
 * change its state. Both derive the card width from what setColumns() stored, so it must be told
 * of a new column count or width first. helpEvent() runs the layout again to find the wiki button.
 */
#include "screens/money/MoneyMethodCardDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPixmap>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "kit/BadgeStyle.h"
#include "kit/ButtonAppearance.h"
#include "kit/PanelSurfaceAppearance.h"
#include "records/facts/FactSource.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainToolTip.h"
#include "ui/SurfacePainter.h"

namespace orvane {

namespace {

// These gaps equal the spacings MoneyMethodCard gives its box layouts: 12 between sections, 2
// under the name, 4 between badges, 8 after the category and 4 between missing lines. Change both
// together to keep the two looks alike.
constexpr double kMoneySectionGap = 12;
constexpr double kMoneyNamesGap = 2;
constexpr double kMoneyBadgeGap = 4;
constexpr double kMoneyCategoryGap = 8;
constexpr double kMoneyMissingGap = 4;
// The wiki and Ironman labels set the size of their boxes and are also drawn, so both uses read
// the same constant.
const QString kMoneyWikiLabel = QStringLiteral("Wiki");
const QString kMoneyIronmanLabel = QStringLiteral("Ironman OK");
const QString kMoneyMissingLabel = QStringLiteral("Missing");

QString moneyInferredTitle() {
    const auto title = sourceBadgeStyle(FactSource::inferred).title;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

}  // namespace

// The measures a card's layout reads, each text measured once per page: its
// cards repeat categories, intensities, badges and requirement lines, and
// every card measured on opening the page shaped them all again.
class MoneyMethodCardDelegate::Metrics {
public:
    // The values index the arrays below, so their order must match the order of fonts in the
    // constructor.
    enum class Font { caption, emphasis, digits };

    Metrics()
        : fonts_{OrvaneTheme::font(TextStyle::caption), OrvaneTheme::font(TextStyle::bodyEmphasis),
                 OrvaneTheme::digitsFont(TextStyle::caption)},
          measures_{QFontMetricsF(fonts_[0]), QFontMetricsF(fonts_[1]), QFontMetricsF(fonts_[2])} {}

    const QFont& font(Font font) const { return fonts_[index(font)]; }
    double lineHeight(Font font) const { return measures_[index(font)].height(); }

    double advance(Font font, const QString& text) {
        auto& advances = advances_[index(font)];
        // Looked up per font, since the same text has another width in another font. The value is
        // returned as a copy, so later inserts cannot disturb it.
        if (const auto found = advances.constFind(text); found != advances.constEnd()) {
            return *found;
        }
        return *advances.insert(text, measures_[index(font)].horizontalAdvance(text));
    }

    double wrappedHeight(Font font, const QString& text, double width) {
        // An empty text still takes one line, so its row keeps its height.
        if (text.isEmpty()) {
            return lineHeight(font);
        }
        // A tight card can leave no width or a negative one; 1 is the least that is measured, and
        // such widths share one entry in the cache.
        const double bounded = std::max(1.0, width);
        auto& heights = heights_[index(font)];
        const std::pair key(bounded, text);
        if (const auto found = heights.constFind(key); found != heights.constEnd()) {
            return *found;
        }
        // The rectangle is a million units tall so that only the width limits the text.
        const double height =
            measures_[index(font)].boundingRect(QRectF(0, 0, bounded, 1e6), Qt::TextWordWrap, text).height();
        return *heights.insert(key, height);
    }

    QSizeF intensitySize(const QString& text) {
        // Adds 8 on each side and 4 above and below. A text 41.3 wide in a 14.2 line gives 42 + 16
        // = 58 by 15 + 8 = 23.
        return {std::ceil(advance(Font::caption, text)) + 16, std::ceil(lineHeight(Font::caption)) + 8};
    }

    QSizeF wikiSize() {
        if (!wiki_) {
            const ButtonMetrics button = buttonMetrics(false);
            const double width = advance(Font::emphasis, kMoneyWikiLabel) + 2 * button.horizontalPadding;
            const double height =
                std::max(lineHeight(Font::emphasis) + 2 * button.verticalPadding, button.minimumHeight);
            // The extra 2 leaves one unit on every side for the frame; drawMoneyWiki() takes it
            // off again. A width of 60.4 becomes 63, around a plate of 61.
            wiki_ = QSizeF(std::ceil(width) + 2, std::ceil(height) + 2);
        }
        return *wiki_;
    }

    QSize inferredBadge() {
        if (!inferredBadge_) {
            inferredBadge_ = OrvaneBadge::naturalSize(font(Font::caption), moneyInferredTitle(), true);
        }
        return *inferredBadge_;
    }

private:
    static std::size_t index(Font font) { return static_cast<std::size_t>(font); }

    // Must stay declared before measures_: members are initialised in declaration order, and the
    // measures are built from these fonts.
    std::array<QFont, 3> fonts_;
    std::array<QFontMetricsF, 3> measures_;
    // Per font: by text, and by the width a text wraps in and the text.
    std::array<QHash<QString, double>, 3> advances_;
    std::array<QHash<std::pair<double, QString>, double>, 3> heights_;
    std::optional<QSizeF> wiki_;
    std::optional<QSize> inferredBadge_;
};

namespace {

using MoneyFont = MoneyMethodCardDelegate::Metrics::Font;

// Every box of one card, from the top of its cell; the one layout both
// measuring and painting read.
struct MoneyCardLayout {
    QRectF plate;
    QRectF name;
    QRectF band;
    QRectF intensity;
    // Stays an empty rectangle when the method lacks the mark, as do the other boxes of parts a
    // card does not show. paint() tests the texts, not the boxes, to decide what to draw.
    QRectF ironman;
    QRectF category;
    QRectF length;
    QRectF missingTitle;
    // One box per shortfall in the order of the texts; paint() pairs the two by index.
    std::vector<QRectF> shortfalls;
    QRectF eligibility;
    QRectF badge;
    QRectF personal;
    QRectF wiki;
    // Reaches from the cell's top past the bottom margin, without the gap under the card, which
    // sizeHint() adds.
    double height = 0;
};

MoneyCardLayout moneyCardLayout(const MoneyMethodCardTexts& texts, const QRectF& cell,
                                MoneyMethodCardDelegate::Metrics& metrics) {
    // Below, `y` walks down the card: each section places its boxes at `y`, then moves it past
    // itself and the gap that follows. The cell's height is never read, which is why callers that
    // only measure can pass 0.
    const double captionHeight = metrics.lineHeight(MoneyFont::caption);
    const QMarginsF margins = SurfacePainter::surfaceMargins().toMarginsF();
    const double left = cell.left() + margins.left() + surfacePadding;
    // At least 40, so a very narrow cell still gives the texts a positive width.
    const double width = std::max(40.0, cell.width() - margins.left() - margins.right() - 2 * surfacePadding);
    const double right = left + width;
    MoneyCardLayout layout;
    double y = cell.top() + margins.top() + surfacePadding;

    // Title row: names on the left, the badges top-aligned on the right.
    const QSizeF intensity = metrics.intensitySize(texts.intensity);
    const double ironmanWidth =
        texts.ironmanOk ? std::ceil(metrics.advance(MoneyFont::caption, kMoneyIronmanLabel)) : 0;
    const double badgesWidth = intensity.width() + (texts.ironmanOk ? kMoneyBadgeGap + ironmanWidth : 0);
    // The badges take their width first and the names get the rest. With 300 to share, an
    // intensity badge of 58 and an Ironman label of 70 need 58 + 4 + 70 = 132, leaving 300 - 132 -
    // 12 = 156.
    const double namesWidth = std::max(20.0, width - badgesWidth - kMoneySectionGap);
    const double nameHeight = metrics.wrappedHeight(MoneyFont::emphasis, texts.name, namesWidth);
    layout.name = QRectF(left, y, namesWidth, nameHeight);
    layout.band = QRectF(left, y + nameHeight + kMoneyNamesGap, namesWidth, metrics.lineHeight(MoneyFont::digits));
    const double badgesLeft = right - badgesWidth;
    layout.intensity = QRectF(QPointF(badgesLeft, y), intensity);
    if (texts.ironmanOk) {
        // As tall as the intensity badge, so the vertically centred label lines up with the
        // badge's text.
        layout.ironman = QRectF(badgesLeft + intensity.width() + kMoneyBadgeGap, y, ironmanWidth, intensity.height());
    }
    // The taller side sets the row. A name of 20 and a band of 14 make 20 + 2 + 14 = 36, more than
    // a badge of 23, so `y` moves by 36 + 12 = 48.
    y += std::max(layout.band.bottom() - y, intensity.height()) + kMoneySectionGap;

    const double categoryWidth = std::ceil(metrics.advance(MoneyFont::caption, texts.category));
    // A category wider than the card is cut to the card's width, and the session length beside it
    // may then shrink to nothing but never below zero.
    layout.category = QRectF(left, y, std::min(categoryWidth, width), captionHeight);
    if (!texts.sessionLength.isEmpty()) {
        const double lengthLeft = layout.category.right() + kMoneyCategoryGap;
        layout.length = QRectF(lengthLeft, y, std::max(0.0, right - lengthLeft), captionHeight);
    }
    y += captionHeight + kMoneySectionGap;

    if (texts.missing) {
        layout.missingTitle = QRectF(left, y, width, captionHeight);
        y += captionHeight;
        for (const auto& shortfall : texts.shortfalls) {
            // The gap goes before each line, so none trails the last one and the section gap alone
            // follows. Two single lines of 14 under the title take 14 + 4 + 14 + 4 + 14 = 50.
            y += kMoneyMissingGap;
            const double height = metrics.wrappedHeight(MoneyFont::caption, shortfall, width);
            layout.shortfalls.emplace_back(left, y, width, height);
            y += height;
        }
    } else {
        const double height = metrics.wrappedHeight(MoneyFont::caption, texts.eligibility, width);
        layout.eligibility = QRectF(left, y, width, height);
        y += height;
    }
    y += kMoneySectionGap;

    // Without a personal rate neither the row nor its gap takes any height.
    if (!texts.personal.isEmpty()) {
        const QSize badge = metrics.inferredBadge();
        layout.badge = QRectF(left, y, badge.width(), badge.height());
        const double lineLeft = left + badge.width() + kMoneyBadgeGap;
        const double lineHeight = metrics.wrappedHeight(MoneyFont::caption, texts.personal, right - lineLeft);
        const double rowHeight = std::max<double>(badge.height(), lineHeight);
        // Both centred in the row, as a box layout places them.
        layout.badge.moveTop(y + (rowHeight - badge.height()) / 2);
        layout.personal = QRectF(lineLeft, y + (rowHeight - lineHeight) / 2, right - lineLeft, lineHeight);
        y += rowHeight + kMoneySectionGap;
    }

    // On a whole pixel, so every card lays the same button picture.
    y = std::ceil(y);
    const QSizeF wiki = metrics.wikiSize();
    layout.wiki = QRectF(QPointF(right - wiki.width(), y), wiki);
    y += wiki.height() + surfacePadding + margins.bottom();
    // By now `y` includes the bottom margin, so it is taken off again here: the plate is the cell
    // without the surface margins.
    layout.plate = QRectF(cell.left() + margins.left(), cell.top() + margins.top(),
                          cell.width() - margins.left() - margins.right(),
                          y - margins.bottom() - cell.top() - margins.top());
    layout.height = y - cell.top();
    return layout;
}

// From kept layouts: a grid repainted after every keystroke shapes only the
// cards it had not shown before.
void drawMoneyText(LaidOutTextCache& laidOut, QPainter& painter, const QRectF& box, const QString& text,
                   const QFont& font, const QColor& color, bool wraps) {
    painter.setFont(font);
    painter.setPen(color);
    // Wrapping texts get a box whose height wrappedHeight() measured for them; the others have a
    // box one line high, so they are elided instead.
    if (wraps) {
        laidOut.draw(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    } else {
        laidOut.drawElided(painter, box, Qt::AlignLeft | Qt::AlignTop, text);
    }
}

void drawMoneyWiki(QPainter& painter, const QRectF& wiki, bool dark) {
    const ButtonColors button = buttonColors(OrvaneButtonRole::secondary, false);
    // Undoes the extra 2 of wikiSize(), which keeps the frame's stroke inside the rectangle and so
    // inside a picture of that size.
    const QRectF plate = wiki.adjusted(1, 1, -1, -1);
    painter.fillPath(cutCornerPath(plate, buttonCornerCut), OrvaneTheme::color(button.fill.token, dark, button.fill.opacity));
    strokeCutCorner(painter, plate, buttonCornerCut, 0, OrvaneTheme::color(button.frame.token, dark, button.frame.opacity),
                    1);
    painter.setFont(OrvaneTheme::font(TextStyle::bodyEmphasis));
    painter.setPen(OrvaneTheme::color(button.label, dark));
    painter.drawText(plate, Qt::AlignCenter, kMoneyWikiLabel);
}

const MoneyMethodListModel* moneyListOf(const QModelIndex& index) {
    // Null for an invalid index or another kind of model, a proxy included, so callers check
    // before they use the row.
    return qobject_cast<const MoneyMethodListModel*>(index.model());
}

}  // namespace

MoneyMethodCardDelegate::MoneyMethodCardDelegate(QObject* parent)
    : QStyledItemDelegate(parent), metrics_(std::make_unique<Metrics>()) {}

// Defined here because destroying the unique_ptr needs the complete Metrics type.
MoneyMethodCardDelegate::~MoneyMethodCardDelegate() = default;

void MoneyMethodCardDelegate::setColumns(int columns, int width) {
    // sizeHint() divides by this count, so it is never below 1. Kept layouts need no clearing, as
    // measured() compares the width each time.
    columns_ = std::max(1, columns);
    width_ = width;
}

int MoneyMethodCardDelegate::cardWidth(int columns, int width) {
    // The view keeps a row's cells within the viewport's last pixel.
    const int usable = width - 1 - gap * (std::max(1, columns) - 1);
    // Whole pixels, with the remainder left unused. If gap were 12, three columns in 1000 would
    // share 1000 - 1 - 24 = 975, or 325 each.
    return std::max(1, usable / std::max(1, columns));
}

int MoneyMethodCardDelegate::cardHeight(const MoneyMethodCardTexts& texts, int width) {
    // Being static, this has no kept measures to use and builds its own, so each call shapes its
    // texts anew.
    Metrics metrics;
    return static_cast<int>(std::ceil(moneyCardLayout(texts, QRectF(0, 0, width, 0), metrics).height));
}

QRect MoneyMethodCardDelegate::wikiRect(const MoneyMethodCardTexts& texts, const QRect& card) {
    Metrics metrics;
    // Rounded outwards to whole pixels, in the coordinates of the card passed in, so the result
    // covers the whole button.
    return moneyCardLayout(texts, QRectF(card), metrics).wiki.toAlignedRect();
}

// Keeps the input beside the layout made from it, so measured() can tell whether it still applies.
struct MoneyMethodCardDelegate::Measured {
    int width = 0;
    MoneyMethodCardTexts texts;
    MoneyCardLayout layout;
};

const MoneyMethodCardDelegate::Measured& MoneyMethodCardDelegate::measured(const QString& slug,
                                                                           const MoneyMethodCardTexts& texts,
                                                                           int width) const {
    auto found = measured_.find(slug);
    if (found != measured_.end() && (*found)->width == width && (*found)->texts == texts) {
        return **found;
    }
    auto made = std::make_shared<const Measured>(
        Measured{width, texts, moneyCardLayout(texts, QRectF(0, 0, width, 0), *metrics_)});
    // Taken before the pointer is moved; the object itself stays where it is. The reference holds
    // until the same slug is measured with other texts or another width, which replaces the entry.
    const Measured& kept = *made;
    measured_.insert(slug, std::move(made));
    return kept;
}

QSize MoneyMethodCardDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const {
    const auto* model = moneyListOf(index);
    if (model == nullptr) {
        return {};
    }
    const int card = cardWidth(columns_, width_);
    // The gap to the right belongs to the cell, except in the last column. With three columns,
    // rows 0 and 1 carry it and row 2 does not, so a line takes three cards and two gaps, the sum
    // cardWidth() allowed for.
    const bool lastColumn = index.row() % columns_ == columns_ - 1;
    const auto& texts = model->texts(index.row());
    const auto& layout = measured(index.data(MoneyMethodListModel::slugRole).toString(), texts, card).layout;
    return {card + (lastColumn ? 0 : gap), static_cast<int>(std::ceil(layout.height)) + gap};
}

void MoneyMethodCardDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    const auto* model = moneyListOf(index);
    if (model == nullptr) {
        return;
    }
    const auto& texts = model->texts(index.row());
    const bool dark = option.widget != nullptr ? OrvaneTheme::isDark(option.widget) : true;
    const MoneyCardLayout& layout =
        measured(index.data(MoneyMethodListModel::slugRole).toString(), texts, cardWidth(columns_, width_)).layout;
    painter->save();
    // Layouts are measured from a cell at 0, 0, so the painter moves to the cell's corner and one
    // layout serves wherever the card scrolls.
    painter->translate(option.rect.topLeft());
    painter->setRenderHint(QPainter::Antialiasing);
    // Applies to everything drawn up to restore(), so a dimmed card fades as a whole.
    painter->setOpacity(texts.opacity);
    plates_.paintPanel(*painter, layout.plate, PanelSurfaceState{}, panelCornerCut, true, dark, false);
    // The focus ring is drawn on the plate's own outline and takes no room in the layout.
    if ((option.state & QStyle::State_HasFocus) != 0U) {
        strokeCutCorner(*painter, layout.plate, panelCornerCut, 1, OrvaneTheme::color(ColorToken::accentAmber, dark),
                        2);
    }

    const QFont caption = OrvaneTheme::font(TextStyle::caption);
    const QColor secondary = OrvaneTheme::color(ColorToken::textSecondary, dark);
    drawMoneyText(laidOut_, *painter, layout.name, texts.name, OrvaneTheme::font(TextStyle::bodyEmphasis),
                  OrvaneTheme::color(ColorToken::textPrimary, dark), true);
    drawMoneyText(laidOut_, *painter, layout.band, texts.band, OrvaneTheme::digitsFont(TextStyle::caption),
                  OrvaneTheme::color(ColorToken::accentMoss, dark), false);
    painter->fillPath(cutCornerPath(layout.intensity, 3), OrvaneTheme::color(ColorToken::bgInset, dark));
    painter->setFont(caption);
    painter->setPen(OrvaneTheme::color(ColorToken::textPrimary, dark));
    laidOut_.draw(*painter, layout.intensity, Qt::AlignCenter, texts.intensity);
    if (texts.ironmanOk) {
        painter->setPen(secondary);
        laidOut_.draw(*painter, layout.ironman, Qt::AlignLeft | Qt::AlignVCenter, kMoneyIronmanLabel);
    }
    drawMoneyText(laidOut_, *painter, layout.category, texts.category, caption, secondary, false);
    if (!texts.sessionLength.isEmpty()) {
        drawMoneyText(laidOut_, *painter, layout.length, texts.sessionLength, caption, secondary, false);
    }
    if (texts.missing) {
        drawMoneyText(laidOut_, *painter, layout.missingTitle, kMoneyMissingLabel, caption,
                      OrvaneTheme::color(ColorToken::accentClay, dark), false);
        // Both lists have the same length, because measured() only returns a layout made from
        // equal texts.
        for (std::size_t i = 0; i < layout.shortfalls.size(); ++i) {
            drawMoneyText(laidOut_, *painter, layout.shortfalls[i], texts.shortfalls[static_cast<qsizetype>(i)], caption,
                          secondary, true);
        }
    } else {
        drawMoneyText(laidOut_, *painter, layout.eligibility, texts.eligibility, caption,
                      texts.met ? OrvaneTheme::color(ColorToken::accentMoss, dark) : secondary, true);
    }
    if (!texts.personal.isEmpty()) {
        const BadgeStyle style = sourceBadgeStyle(FactSource::inferred);
        OrvaneBadge::paintCapsule(*painter, layout.badge, caption, moneyInferredTitle(), style.tint,
                                  QString::fromUtf8(style.symbol.data(), static_cast<qsizetype>(style.symbol.size())),
                                  dark);
        drawMoneyText(laidOut_, *painter, layout.personal, texts.personal, caption, secondary, true);
    }

    paintWiki(*painter, layout.wiki, dark);
    painter->restore();
}

void MoneyMethodCardDelegate::paintWiki(QPainter& painter, const QRectF& wiki, bool dark) const {
    // A picture laid between pixels would be resampled and blur, so there the button is drawn
    // directly.
    if (!PanelPictureCache::landsOnWholePixelsSeeThrough(painter, wiki.topLeft())) {
        drawMoneyWiki(painter, QRectF(wiki), dark);
        return;
    }
    // Every card shows the same button: drawn once per look, see-through
    // as the card is, and laid as it is.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    const qreal opacity = painter.opacity();
    auto found = std::find_if(wikiPictures_.begin(), wikiPictures_.end(), [&](const WikiPicture& picture) {
        return picture.dark == dark && picture.opacity == opacity && picture.ratio == ratio &&
               picture.size == wiki.size();
    });
    if (found == wikiPictures_.end()) {
        // Holds at most four looks; a fifth drops the one made first, however recently it was
        // used.
        if (wikiPictures_.size() == 4) {
            wikiPictures_.erase(wikiPictures_.begin());
        }
        // Sized in device pixels and rounded up: 63 by 30 at a ratio of 1.5 needs 95 by 45.
        // Setting the ratio afterwards lets the drawing below keep logical units.
        QPixmap pixmap(static_cast<int>(std::ceil(wiki.width() * ratio)),
                       static_cast<int>(std::ceil(wiki.height() * ratio)));
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the pixmap is moved into the cache.
            QPainter picture(&pixmap);
            picture.setRenderHints(painter.renderHints());
            picture.setOpacity(opacity);
            drawMoneyWiki(picture, QRectF(QPointF(0, 0), wiki.size()), dark);
        }
        wikiPictures_.push_back({dark, opacity, ratio, wiki.size(), std::move(pixmap)});
        // Adding an entry may move the stored ones, so the iterator is taken afresh.
        found = wikiPictures_.end() - 1;
    }
    // The picture already carries the card's opacity. Laid at 0.5 again, a button drawn at 0.5
    // would show at 0.25, so the painter goes to full opacity and back.
    painter.setOpacity(1.0);
    painter.drawPixmap(wiki.topLeft(), found->pixmap);
    painter.setOpacity(opacity);
}

bool MoneyMethodCardDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) {
    const auto* list = moneyListOf(index);
    if (event->type() != QEvent::ToolTip || list == nullptr || view == nullptr) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    // Leaves out the gap on the right, so the layout gets the same card width as in paint(). The
    // height still includes the gap below, which the layout ignores.
    const QRect card(option.rect.topLeft(), QSize(cardWidth(columns_, width_), option.rect.height()));
    if (!wikiRect(list->texts(index.row()), card).contains(event->pos())) {
        // Away from the button an open tooltip is closed, and returning true marks the event as
        // handled.
        QToolTip::hideText();
        return true;
    }
    // The method's name comes from the content pack: shown as plain text.
    PlainToolTip::show(event->globalPos(), WikiOpenButton::helpText(list->method(index.row()).method.name),
                       view->viewport());
    return true;
}

}  // namespace orvane
