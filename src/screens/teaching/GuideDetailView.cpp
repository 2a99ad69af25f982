/*
 * Builds a fixed-size sheet for one boss guide and refreshes the parts that depend on the player's
 * data. The constructor creates the fixed texts and leaves three empty layouts, checklist_, gear_
 * and inventoryGrid_, for the rebuild methods to fill. A general model change rebuilds the
 * checklist, while a change in the item list rebuilds gear and inventory. Both methods empty their
 * layouts first and can be run again at will. Everything sits in a scroll area except the header
 * and the Done button.
 */
#include "screens/teaching/GuideDetailView.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

#include "features/teaching/GuideChecklistEvaluator.h"
#include "features/teaching/GuideChecklistLine.h"
#include "features/teaching/GuideLibraryContent.h"
#include "features/teaching/TeachingLibraryModel.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/CutCornerPath.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

const QString kGuideAttribution = QStringLiteral("OSRS Wiki \u00B7 CC BY-NC-SA 3.0");

QVBoxLayout* guideColumn(QWidget* widget, int spacing) {
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

// Empties a layout so it can be filled again. It deals with widgets placed directly in the layout,
// along with their children; a rebuilt row must therefore be one widget, not a bare nested layout.
void clearGuideLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Deletion waits for the event loop, so without hiding, an old row would stay visible
            // beside its replacement.
            widget->hide();
            // Rows wait for deletion; their names must not answer lookups meanwhile.
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        }
        // takeAt hands the item over to the caller, and deleting it does not delete the widget it
        // held.
        delete item;
    }
}

// Returns no value for an item without an icon, leaving that case to GameEntityIcon. The
// constructor used here copies the bytes, so the result does not depend on the item staying alive.
std::optional<QByteArray> guideIconBytes(const GameItem& item) {
    if (!item.icon) {
        return std::nullopt;
    }
    return QByteArray(reinterpret_cast<const char*>(item.icon->data()), static_cast<qsizetype>(item.icon->size()));
}

GameEntityIcon* guideItemIcon(const GameItem& item, double size, QWidget* parent) {
    return new GameEntityIcon(guideIconBytes(item), toQString(item.name), kGuideAttribution, toQString(item.wikiURL),
                              size, parent);
}

// A state symbol drawn in its colour.
class GuideStateSymbol final : public QWidget {
public:
    GuideStateSymbol(std::string symbol, ColorToken color, QWidget* parent = nullptr)
        : QWidget(parent), symbol_(std::move(symbol)), color_(color) {
        setFixedSize(20, 20);
        // Exposes the symbol's name as a property, since the painted glyph itself cannot be read
        // back from the widget.
        setProperty("symbol", toQString(symbol_));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The scheme is looked up at paint time, so a repaint after a scheme change picks up the
        // right colour.
        QPainter painter(this);
        SymbolGlyphs::paint(painter, QRectF(rect()), symbol_, OrvaneTheme::color(color_, OrvaneTheme::isDark(this)),
                            18);
    }

private:
    std::string symbol_;
    ColorToken color_;
};

// One inventory cell: the cut-corner frame, with the item's icon when known.
class GuideInventorySlot final : public QWidget {
public:
    // The item is read during construction and its pointer is not kept, so it may go away
    // afterwards. A null item gives an empty frame of the same size, which keeps the grid even.
    explicit GuideInventorySlot(const GameItem* item, QWidget* parent = nullptr) : QWidget(parent) {
        setObjectName(QStringLiteral("guide-inventory-slot"));
        setFixedSize(62, 52);
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        if (item != nullptr) {
            auto* icon = guideItemIcon(*item, 42, this);
            icon->setToolTip(toQString(item->name));
            box->addWidget(icon, 0, Qt::AlignCenter);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = OrvaneTheme::isDark(this);
        // Moving the frame in by half a pixel centres the 1 px stroke on whole pixels: at a width
        // of 62 it runs from 0.5 to 61.5, and the line is neither blurred nor clipped at the edge.
        const QRectF frame(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.fillPath(cutCornerPath(frame, 5), OrvaneTheme::color(ColorToken::bgInset, dark));
        strokeCutCorner(painter, frame, 5, 0, OrvaneTheme::color(ColorToken::borderDim, dark), 1);
    }
};

OrvanePanel* guidePanel(QWidget* parent, int spacing) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(spacing);
    return panel;
}

// Shared by the two text lists of a guide. The numbers come from numberedRows as part of the text,
// and an empty list leaves a panel with just its header.
OrvanePanel* numberedGuidePanel(const QString& title, const std::vector<std::string>& rows, QWidget* parent) {
    auto* panel = guidePanel(parent, 8);
    panel->contentLayout()->addWidget(new OrvaneSectionHeader(title));
    for (const auto& row : GuideLibraryContent::numberedRows(rows)) {
        auto* label = new PlainLabel(toQString(row), TextStyle::secondary, ColorToken::textPrimary, panel);
        label->setObjectName(QStringLiteral("guide-numbered-row"));
        label->setWordWrap(true);
        panel->contentLayout()->addWidget(label);
    }
    return panel;
}

}  // namespace

// The guide is moved into guide_, so the body reads the member. A missing opener falls back to the
// system one, and a sheet without a parent uses the dark scheme.
GuideDetailView::GuideDetailView(TeachingLibraryModel& model, GameGuide guide, TeachingLinkOpener opener,
                                 QWidget* parent)
    : QDialog(parent),
      model_(model),
      guide_(std::move(guide)),
      opener_(opener ? std::move(opener) : systemTeachingLinkOpener()) {
    setObjectName(QStringLiteral("guide-detail-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(toQString(guide_.title));
    // The size does not follow the content; a long guide scrolls inside it.
    setFixedSize(760, 780);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* header = new QWidget(this);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    auto* titles = new QWidget(header);
    auto* titleBox = guideColumn(titles, 4);
    titleBox->addWidget(new PlainLabel(toQString(guide_.title), TextStyle::screenTitle, ColorToken::textPrimary));
    auto* summary = new PlainLabel(toQString(guide_.summary), TextStyle::secondary, ColorToken::textSecondary);
    summary->setWordWrap(true);
    titleBox->addWidget(summary);
    headerRow->addWidget(titles, 1, Qt::AlignVCenter);
    // No link is added when the helper returns null, and the titles then take the whole header.
    if (auto* source = makeTeachingSourceLink(QStringLiteral("Source"), guide_.wikiURL, opener_, header)) {
        source->setObjectName(QStringLiteral("guide-source"));
        headerRow->addWidget(source, 0, Qt::AlignVCenter);
    }
    column->addWidget(header);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Viewport and content are left unfilled so the sheet's painted background is seen between the
    // panels.
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    auto* panels = guideColumn(content, 16);

    auto* body = guidePanel(content, 8);
    auto* bodyText = new PlainLabel(toQString(guide_.body), TextStyle::body, ColorToken::textPrimary, body);
    bodyText->setWordWrap(true);
    body->contentLayout()->addWidget(bodyText);
    panels->addWidget(body);
    panels->addWidget(
        numberedGuidePanel(QStringLiteral("The five things that end attempts"), guide_.fiveThings, content));
    panels->addWidget(numberedGuidePanel(QStringLiteral("Common mistakes"), guide_.mistakes, content));

    auto* checklist = guidePanel(content, 12);
    checklist->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("Before you go in")));
    // The rows get a widget of their own inside the panel. Clearing checklist_ then removes the
    // rows and leaves the section header, which sits in the panel's layout, untouched. Gear and
    // inventory are split in the same way.
    auto* checklistRows = new QWidget(checklist);
    checklist_ = guideColumn(checklistRows, 12);
    checklist->contentLayout()->addWidget(checklistRows);
    panels->addWidget(checklist);

    auto* gear = guidePanel(content, 12);
    gear->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("Gear tiers")));
    auto* gearRows = new QWidget(gear);
    gear_ = guideColumn(gearRows, 12);
    gear->contentLayout()->addWidget(gearRows);
    panels->addWidget(gear);

    auto* inventory = guidePanel(content, 12);
    inventory->contentLayout()->addWidget(new OrvaneSectionHeader(QStringLiteral("Inventory \u00B7 4 \u00D7 7")));
    auto* grid = new QWidget(inventory);
    grid->setObjectName(QStringLiteral("guide-inventory-grid"));
    inventoryGrid_ = new QGridLayout(grid);
    inventoryGrid_->setContentsMargins(0, 0, 0, 0);
    inventoryGrid_->setSpacing(6);
    inventory->contentLayout()->addWidget(grid, 0, Qt::AlignLeft);
    auto* caption = new PlainLabel(toQString(GuideLibraryContent::inventoryCaption), TextStyle::caption,
                                   ColorToken::textSecondary, inventory);
    caption->setWordWrap(true);
    inventory->contentLayout()->addWidget(caption);
    panels->addWidget(inventory);

    // Notes are looked up by the kind "guide" and the guide's id. The section is built once and is
    // not touched by the rebuild methods.
    notes_ =
        new NotesSection(model_.notesModel(), std::string("guide"), guide_.id, QStringLiteral("Guide notes"), content);
    panels->addWidget(notes_);
    // Panels keep their full height; the scroll area scrolls instead of squeezing them.
    for (int i = 0; i < panels->count(); ++i) {
        if (QWidget* panel = panels->itemAt(i)->widget()) {
            panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        }
    }
    // Takes up spare height below the last panel when the guide is short. It is added after the
    // loop, which deals with the panels alone.
    panels->addStretch(1);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* done = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::primary, false, this);
    done->setObjectName(QStringLiteral("guide-done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    column->addLayout(footer);

    // The first fill comes once the three layouts exist, since both methods use them and their
    // parent widgets without checking for null.
    rebuildItems();
    rebuildChecklist();
    // The callbacks hold a guarded pointer instead of this, so a call that arrives after the sheet
    // is gone does nothing.
    QPointer<GuideDetailView> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->rebuildChecklist();
        }
    }));
    // Icons and names come from the item list, so gear and inventory are redrawn when it changes;
    // the checklist does not use it.
    connections_.push_back(model_.items().observe([guard](const std::vector<GameItem>&) {
        if (guard) {
            guard->rebuildItems();
        }
    }));
}

// Lets go of the model's signals before the widgets and the base class are destroyed.
GuideDetailView::~GuideDetailView() { connections_.clear(); }

void GuideDetailView::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

// Rebuilds all checklist rows from the model's present state rather than patching single ones. The
// skills, quest and item sets are fetched once before the loop, so the rows are judged against the
// same data. Each entry is evaluated, turned into a symbol, colour and detail text, and laid out
// in the guide's order.
void GuideDetailView::rebuildChecklist() {
    clearGuideLayout(checklist_);
    const auto skills = GuideLibraryContent::skillLevels(model_.currentSnapshot().get());
    const auto completed = model_.completedQuestSlugs();
    const auto tracked = model_.trackedQuestSlugs();
    const auto owned = model_.capturedOwnedItemSlugs();
    // Rows are created with the parent that holds the layout, so they belong to the sheet from the
    // start and do not appear as separate windows.
    auto* parent = checklist_->parentWidget();
    for (const auto& item : guide_.checklist) {
        const auto line =
            GuideChecklistLine::of(GuideChecklistEvaluator::evaluate(item, skills, completed, tracked, owned));
        auto* row = new QWidget(parent);
        row->setObjectName(QStringLiteral("guide-checklist-row"));
        // Makes the row's state readable from the row itself, without searching for the symbol
        // widget inside it.
        row->setProperty("symbol", toQString(line.symbol));
        auto* rowBox = new QHBoxLayout(row);
        rowBox->setContentsMargins(0, 0, 0, 0);
        rowBox->setSpacing(8);
        // Aligned to the top so that the symbol stays beside the label when the detail wraps to
        // several lines.
        rowBox->addWidget(new GuideStateSymbol(line.symbol, line.color, row), 0, Qt::AlignTop);
        auto* texts = new QWidget(row);
        auto* textBox = guideColumn(texts, 2);
        textBox->addWidget(new PlainLabel(toQString(item.label), TextStyle::bodyEmphasis, ColorToken::textPrimary));
        auto* detail = new PlainLabel(toQString(line.detail), TextStyle::caption, ColorToken::textSecondary);
        detail->setObjectName(QStringLiteral("guide-checklist-detail"));
        detail->setWordWrap(true);
        textBox->addWidget(detail);
        rowBox->addWidget(texts, 1);
        checklist_->addWidget(row);
    }
}

// Looks up the guide's items again, then redraws the gear tiers and the inventory from that map.
// The map is replaced first because both parts read it; slots and icons take what they need while
// being built and keep no pointers into it.
void GuideDetailView::rebuildItems() {
    itemBySlug_ = GuideLibraryContent::itemsBySlug(model_.items().get(), guide_);

    clearGuideLayout(gear_);
    auto* gearParent = gear_->parentWidget();
    for (const auto& tier : guide_.gearTiers) {
        auto* row = new QWidget(gearParent);
        row->setObjectName(QStringLiteral("guide-gear-row"));
        const QString title = toQString(GuideLibraryContent::gearTierTitle(tier.tier));
        // Carries the tier's title on the row, the same text the name label shows.
        row->setProperty("tier", title);
        auto* rowBox = new QHBoxLayout(row);
        rowBox->setContentsMargins(0, 0, 0, 0);
        rowBox->setSpacing(12);
        auto* name = new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, row);
        // A common width for the tier names lines up the item strips of all tiers.
        name->setFixedWidth(64);
        rowBox->addWidget(name, 0, Qt::AlignTop);
        auto* strip = new QHBoxLayout;
        strip->setSpacing(8);
        for (const auto& slug : tier.itemSlugs) {
            const auto found = itemBySlug_.find(slug);
            if (found == itemBySlug_.end()) {
                continue;  // an unknown slug draws nothing, not even a gap
            }
            auto* entry = new QWidget(row);
            entry->setObjectName(QStringLiteral("guide-gear-item"));
            entry->setMaximumWidth(110);
            auto* entryBox = guideColumn(entry, 2);
            entryBox->addWidget(guideItemIcon(found->second, 34, entry), 0, Qt::AlignHCenter);
            auto* label = new PlainLabel(toQString(found->second.name), TextStyle::caption, ColorToken::textPrimary);
            label->setAlignment(Qt::AlignHCenter);
            entryBox->addWidget(label);
            strip->addWidget(entry, 0, Qt::AlignVCenter);
        }
        // Pushes the items to the left; without it a tier with two items would spread them over
        // the row.
        strip->addStretch(1);
        rowBox->addLayout(strip, 1);
        gear_->addWidget(row);
    }

    clearGuideLayout(inventoryGrid_);
    auto* gridParent = inventoryGrid_->parentWidget();
    const int columns = static_cast<int>(GuideLibraryContent::inventoryColumns);
    // Slots are drawn by position, so an empty entry or an unknown slug still takes its cell,
    // unlike in the gear strips. Skipping one would shift the items after it and spoil the
    // arrangement.
    for (std::size_t i = 0; i < guide_.inventory.size(); ++i) {
        const GameItem* item = nullptr;
        if (const auto& slug = guide_.inventory[i]) {
            if (const auto found = itemBySlug_.find(*slug); found != itemBySlug_.end()) {
                // Points into itemBySlug_, which is not changed during this loop; the slot reads
                // the item before its constructor returns.
                item = &found->second;
            }
        }
        auto* slot = new GuideInventorySlot(item, gridParent);
        // Records the position in the guide's list, which an empty slot could not otherwise
        // reveal.
        slot->setProperty("slotIndex", static_cast<int>(i));
        // Fills row by row: with 4 columns, slot 9 lands in row 9 / 4 = 2 and column 9 % 4 = 1,
        // both counted from zero.
        inventoryGrid_->addWidget(slot, static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    }
}

}  // namespace orvane
