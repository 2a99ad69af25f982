#include "screens/teaching/ClueLibrarySectionView.h"

#include <QAbstractButton>
#include <QBoxLayout>

#include "features/teaching/ClueLibraryContent.h"
#include "features/teaching/TeachingLibraryModel.h"
#include "screens/teaching/ClueDetailView.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

class ClueRowButton final : public QAbstractButton {
public:
    ClueRowButton(const GameClueStep& step, QWidget* parent) : QAbstractButton(parent) {
        setObjectName(QStringLiteral("clue-row"));
        setAccessibleName(toQString(step.clueText));
        setCursor(Qt::PointingHandCursor);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
        panel->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        const auto symbol = ClueLibraryContent::kindSymbol(step.kind);
        auto* kind = new PlainLabel(SymbolGlyphs::glyph(symbol), SymbolGlyphs::font(20), ColorToken::accentAmber);
        kind->setObjectName(QStringLiteral("clue-kind-symbol"));
        kind->setProperty("symbol", toQString(symbol));
        row->addWidget(kind, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(3);
        auto* text = new PlainLabel(toQString(step.clueText), TextStyle::bodyEmphasis, ColorToken::textPrimary);
        text->setWordWrap(true);
        texts->addWidget(text);
        auto* meta = new PlainLabel(toQString(ClueLibraryContent::metaLine(step)), TextStyle::caption,
                                    ColorToken::textSecondary);
        meta->setObjectName(QStringLiteral("clue-meta"));
        texts->addWidget(meta);
        auto* solution = new PlainLabel(toQString(step.solution), TextStyle::secondary, ColorToken::textSecondary);
        solution->setWordWrap(true);
        texts->addWidget(solution);
        row->addLayout(texts, 1);
        row->addWidget(
            new PlainLabel(SymbolGlyphs::glyph("chevron.right"), SymbolGlyphs::font(18), ColorToken::textSecondary), 0,
            Qt::AlignVCenter);
        panel->contentLayout()->addLayout(row);
        outer->addWidget(panel);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

ClueLibrarySectionView::ClueLibrarySectionView(TeachingLibraryModel& model, TeachingLinkOpener opener, QWidget* parent)
    : QWidget(parent), model_(model), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("codex.clues"));
    rows_ = new QVBoxLayout(this);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    QPointer<ClueLibrarySectionView> guard(this);
    connections_.push_back(model_.clueSteps().observe([guard](const std::vector<GameClueStep>&) {
        if (guard) {
            guard->rebuild();
        }
    }));
    rebuild();
}

ClueLibrarySectionView::~ClueLibrarySectionView() { connections_.clear(); }

void ClueLibrarySectionView::setSearchText(const QString& text) {
    const std::string next = text.toStdString();
    if (next == searchText_) {
        return;
    }
    searchText_ = next;
    rebuild();
}

void ClueLibrarySectionView::rebuild() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    shown_ = ClueLibraryContent::filtered(model_.clueSteps().get(), searchText_);
    for (const auto& step : shown_) {
        auto* row = new ClueRowButton(step, this);
        connect(row, &QAbstractButton::clicked, this, [this, step] { openClue(step); });
        rows_->addWidget(row);
    }
    rows_->addStretch(1);
}

void ClueLibrarySectionView::openClue(const GameClueStep& clue) {
    if (page_) {
        return;
    }
    auto* page = new ClueDetailView(model_, clue, opener_, window());
    page->setAttribute(Qt::WA_DeleteOnClose);
    page_ = page;
    page->open();
}

}  // namespace orvane
