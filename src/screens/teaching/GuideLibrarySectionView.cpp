/*
 * Fills a grid with one card per guide that matches the search text and opens a guide's page when
 * its card is clicked. A republished guide list and a changed search text both end in rebuild(),
 * which filters the model's current list into shown_ and replaces the cards. A click goes through
 * openGuide(), where page_ keeps a second page from opening over the first.
 */
#include "screens/teaching/GuideLibrarySectionView.h"

#include <QAbstractButton>
#include <QBoxLayout>

#include "features/teaching/GuideLibraryContent.h"
#include "features/teaching/TeachingLibraryModel.h"
#include "screens/hiscores/AdaptiveGridLayout.h"
#include "screens/teaching/GuideDetailView.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// A plain button around the card's panel.
class GuideCardButton final : public QAbstractButton {
public:
    GuideCardButton(const GameGuide& guide, QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("guide-card"));
        setAccessibleName(toQString(guide.title));
        setCursor(Qt::PointingHandCursor);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
        // The panel covers the whole button, so it and its labels let the mouse through and the
        // press reaches the button.
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* column = panel->contentLayout();
        column->setSpacing(8);
        auto* titleRow = new QHBoxLayout;
        titleRow->setSpacing(6);
        auto* symbol =
            new PlainLabel(SymbolGlyphs::glyph("book.pages"), SymbolGlyphs::font(18), ColorToken::accentAmber, panel);
        titleRow->addWidget(symbol);
        titleRow->addWidget(new PlainLabel(toQString(guide.title), TextStyle::sectionTitle, ColorToken::textPrimary),
                            1);
        column->addLayout(titleRow);
        auto* summary = new PlainLabel(toQString(guide.summary), TextStyle::secondary, ColorToken::textSecondary);
        summary->setWordWrap(true);
        column->addWidget(summary);
        auto* line = new PlainLabel(toQString(GuideLibraryContent::summaryLine(guide)), TextStyle::caption,
                                    ColorToken::accentAmber);
        line->setObjectName(QStringLiteral("guide-card-summary"));
        column->addWidget(line);
        outer->addWidget(panel);
    }

protected:
    // The base class leaves painting pure virtual; the panel inside draws the card, so nothing is
    // added here.
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

GuideLibrarySectionView::GuideLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener,
                                                 QWidget* parent)
    : QWidget(parent), model_(model), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("codex.guides"));
    grid_ = new AdaptiveGridLayout(320, 12, this);
    grid_->setContentsMargins(0, 0, 0, 0);
    QPointer<GuideLibrarySectionView> guard(this);
    connections_.push_back(model_.guides().observe([guard](const std::vector<GameGuide>&) {
        if (guard) {
            guard->rebuild();
        }
    }));
    // The first fill does not wait for the guide list to be republished.
    rebuild();
}

GuideLibrarySectionView::~GuideLibrarySectionView() { connections_.clear(); }

void GuideLibrarySectionView::setSearchText(const QString& text) {
    const std::string next = text.toStdString();
    if (next == searchText_) {
        return;
    }
    searchText_ = next;
    rebuild();
}

void GuideLibrarySectionView::rebuild() {
    while (QLayoutItem* item = grid_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The card stays a child of this view until the event loop deletes it; without hiding
            // it would still show at its old place.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    shown_ = GuideLibraryContent::filtered(model_.guides().get(), searchText_);
    for (const auto& guide : shown_) {
        auto* card = new GuideCardButton(guide, this);
        // The guide is captured by value, because the next rebuild() replaces shown_ and the
        // element this reference names.
        connect(card, &QAbstractButton::clicked, this, [this, guide] { openGuide(guide); });
        grid_->addWidget(card);
    }
    updateGeometry();
}

void GuideLibrarySectionView::openGuide(const GameGuide& guide) {
    if (page_) {
        return;
    }
    auto* page = new GuideDetailView(model_, guide, opener_, window());
    page->setAttribute(Qt::WA_DeleteOnClose);
    // page_ is a QPointer: deletion on close turns it null, and only then does openGuide() accept
    // another guide.
    page_ = page;
    page->open();
}

}  // namespace orvane
