/*
 * Shows a guide's common mistakes and a checklist judged against the player's current data, with a
 * button that opens the condensed guide. The title and mistakes are built once, as the guide does
 * not change; the checklist is rebuilt each time the model reports a change. Each checklist item
 * is evaluated, turned into a symbol, colour and state word, and laid out as one row.
 */
#include "screens/teaching/BossGuideLearnPanel.h"

#include <QBoxLayout>
#include <QPainter>

#include "features/teaching/GuideChecklistEvaluator.h"
#include "features/teaching/GuideChecklistLine.h"
#include "features/teaching/GuideLibraryContent.h"
#include "features/teaching/TeachingLibraryModel.h"
#include "screens/teaching/GuideDetailView.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodayDivider.h"

namespace orvane {

namespace {

PlainLabel* learnSymbol(std::string_view symbol, ColorToken color, QWidget* parent) {
    auto* label = new PlainLabel(SymbolGlyphs::glyph(symbol), SymbolGlyphs::font(16), color, parent);
    // Keeps the symbol's name readable on the widget, since the label itself shows only the glyph.
    label->setProperty("symbol", toQString(symbol));
    // A fixed width makes the texts of all rows start at the same place, however wide each glyph
    // is.
    label->setFixedWidth(20);
    return label;
}

}  // namespace

BossGuideLearnPanel::BossGuideLearnPanel(TeachingLibraryModel& model, GameGuide guide, TeachingLinkOpener opener,
                                         QWidget* parent)
    : QWidget(parent), model_(model), guide_(std::move(guide)), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("boss-guide-learn"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, this);
    auto* column = panel->contentLayout();
    column->setSpacing(12);
    // Reads guide_, not the parameter, which has been moved from by now.
    column->addWidget(new OrvaneSectionHeader(QStringLiteral("Before you go in"), toQString(guide_.title)));
    column->addWidget(
        new PlainLabel(QStringLiteral("Common mistakes"), TextStyle::bodyEmphasis, ColorToken::textPrimary));
    for (const auto& mistake : guide_.mistakes) {
        auto* row = new QWidget(panel);
        row->setObjectName(QStringLiteral("learn-mistake-row"));
        auto* rowBox = new QHBoxLayout(row);
        rowBox->setContentsMargins(0, 0, 0, 0);
        rowBox->setSpacing(6);
        // Top alignment keeps the symbol beside the first line when the mistake wraps over
        // several.
        rowBox->addWidget(learnSymbol("exclamationmark.diamond", ColorToken::accentAmber, row), 0, Qt::AlignTop);
        auto* text = new PlainLabel(toQString(mistake), TextStyle::secondary, ColorToken::textPrimary, row);
        text->setWordWrap(true);
        rowBox->addWidget(text, 1);
        column->addWidget(row);
    }
    column->addWidget(new TodayDivider(panel));
    // The checklist gets a container and layout of its own, so a rebuild can empty it without
    // touching the mistakes or the button.
    auto* rows = new QWidget(panel);
    checklist_ = new QVBoxLayout(rows);
    checklist_->setContentsMargins(0, 0, 0, 0);
    checklist_->setSpacing(12);
    column->addWidget(rows);
    auto* open = new OrvaneButton(QStringLiteral("Open condensed guide"), OrvaneButtonRole::secondary, true, panel);
    open->setObjectName(QStringLiteral("learn-open-guide"));
    connect(open, &QAbstractButton::clicked, this, [this] {
        // While page_ is set, another press opens nothing.
        if (page_) {
            return;
        }
        // The page belongs to the top-level window instead of this panel, and gets copies or
        // references of what the panel holds.
        auto* page = new GuideDetailView(model_, guide_, opener_, window());
        page->setAttribute(Qt::WA_DeleteOnClose);
        page_ = page;
        page->open();
    });
    column->addWidget(open, 0, Qt::AlignLeft);
    outer->addWidget(panel);

    // Fills the list once by hand; the subscription below covers later changes.
    rebuildChecklist();
    QPointer<BossGuideLearnPanel> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->rebuildChecklist();
        }
    }));
}

// Lets go of the model connections first, while the other members still exist.
BossGuideLearnPanel::~BossGuideLearnPanel() { connections_.clear(); }

// Empties the checklist, then builds one row per guide item in the guide's order.
void BossGuideLearnPanel::rebuildChecklist() {
    // takeAt(0) returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = checklist_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // deleteLater() acts only when control returns to the event loop; until then the old
            // row would still be drawn among the new ones.
            widget->hide();
            // Rows wait for deletion; their names must not answer lookups meanwhile.
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        }
        // takeAt() hands over the layout item, and deleting it does not delete the widget it held.
        delete item;
    }
    // Player data is read once per rebuild, so all items are judged against the same values.
    const auto skills = GuideLibraryContent::skillLevels(model_.currentSnapshot().get());
    const auto completed = model_.completedQuestSlugs();
    const auto tracked = model_.trackedQuestSlugs();
    const auto owned = model_.capturedOwnedItemSlugs();
    // The container the layout was created on; rows are made as its children.
    auto* parent = checklist_->parentWidget();
    for (const auto& item : guide_.checklist) {
        const auto line =
            GuideChecklistLine::of(GuideChecklistEvaluator::evaluate(item, skills, completed, tracked, owned));
        auto* row = new QWidget(parent);
        row->setObjectName(QStringLiteral("learn-checklist-row"));
        row->setProperty("symbol", toQString(line.symbol));
        auto* rowBox = new QHBoxLayout(row);
        rowBox->setContentsMargins(0, 0, 0, 0);
        rowBox->setSpacing(8);
        rowBox->addWidget(learnSymbol(line.symbol, line.color, row));
        rowBox->addWidget(new PlainLabel(toQString(item.label), TextStyle::secondary, ColorToken::textPrimary, row));
        // Pushes the state word to the right edge.
        rowBox->addStretch(1);
        auto* word = new PlainLabel(toQString(line.stateWord), TextStyle::caption, ColorToken::textSecondary, row);
        word->setObjectName(QStringLiteral("learn-state-word"));
        rowBox->addWidget(word);
        checklist_->addWidget(row);
    }
}

}  // namespace orvane
