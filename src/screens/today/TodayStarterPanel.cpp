/*
 * Fills a dashboard panel with one of three contents and swaps it whenever the planning model
 * reports a change. rebuild() makes the choice: sample content for preview fixtures, plan cards
 * when the model has suggestions, otherwise an invitation. content_ points at the current one,
 * while the header stays as constructed. The live and empty footers open the session sheet on the
 * same model, and the sample footer asks for the routines page instead. The sheet is parented to
 * the window, so it outlives the content whose button opened it.
 */
#include "screens/today/TodayStarterPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayPlanningModel.h"
#include "features/today/TodayStarterPanelContent.h"
#include "features/today/TonightSessionSheetContent.h"
#include "screens/sessions/NoteBodyLabel.h"
#include "screens/today/TodayCutCornerFill.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayOneLineLabel.h"
#include "screens/today/TodaySymbolLabel.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

using StarterText = TodayStarterPanelContent;

TodayPanelHeader starterHeader() {
    TodayPanelHeader header;
    header.title = toQString(StarterText::title);
    header.softIcon = TodaySoftIconKind::routineDailies;
    return header;
}

// Zero margins let the content line up with the panel body's own edges. The layout is installed on
// the widget, which then owns it.
QVBoxLayout* starterColumn(QWidget* widget, int spacing) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

// One suggestion as a card: title and estimate share the first row, the reason goes beneath. The
// parentless row layout gets its owner when it is added to the card's contentLayout().
QWidget* starterPlanCard(const TonightSuggestion& suggestion, QWidget* parent) {
    auto* card = new TodayCutCornerFill(ColorToken::bgParchment, 5, parent);
    card->setObjectName(QStringLiteral("starter-plan-card"));
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* title =
        new TodayOneLineLabel(toQString(suggestion.title), TextStyle::bodyEmphasis, ColorToken::textParchment, card);
    title->setObjectName(QStringLiteral("starter-plan-title"));
    // The title takes the spare width, so the estimate stays at the right edge with at least the 8
    // pixels below between them.
    row->addWidget(title, 1);
    row->addSpacing(8);
    auto* estimate =
        new PlainLabel(toQString(TonightSessionSheetContent::estimateText(suggestion.estMinutes)),
                       OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textParchmentMuted, card);
    estimate->setObjectName(QStringLiteral("starter-plan-estimate"));
    row->addWidget(estimate);
    card->contentLayout()->addLayout(row);
    auto* because = new NoteBodyLabel(toQString(suggestion.because), 2, card);
    because->setObjectName(QStringLiteral("starter-plan-because"));
    because->setColorToken(ColorToken::textParchmentMuted);
    card->contentLayout()->addWidget(because);
    return card;
}

// A row of the sample content: the icon keeps its size while the text column takes the remaining
// width, within which the detail wraps.
QWidget* starterReasonRow(const TodayStarterReason& reason, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    line->addWidget(new TodaySoftFacetedIcon(reason.iconKind, 38, row));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(new PlainLabel(toQString(reason.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, row));
    auto* detail = new PlainLabel(toQString(reason.detail), TextStyle::secondary, ColorToken::textSecondary, row);
    detail->setWordWrap(true);
    texts->addWidget(detail);
    line->addLayout(texts, 1);
    return row;
}

}  // namespace

// The model is held by reference and must outlive the panel, since later rebuilds and the sheet
// use it again.
TodayStarterPanel::TodayStarterPanel(TodayPlanningModel& model, QWidget* parent)
    : TodayDashboardPanel(starterHeader(), parent), model_(model) {
    setObjectName(QStringLiteral("today-starter-panel"));
    // The lambda holds a bare this, so it must not run once the panel is gone. changed_ is the
    // last member declared and therefore the first destroyed.
    changed_ = model_.changed().connect([this] { rebuild(); });
    // The first fill; later ones come through the connection above.
    rebuild();
}

// Replaces the whole content instead of updating it, so pointers to widgets inside the old content
// must not be kept across a model change.
void TodayStarterPanel::rebuild() {
    // A footer action may be what asked for this rebuild: let it finish first.
    if (content_ != nullptr) {
        // deleteLater() acts only once control is back in the event loop, so the old content is
        // still in the layout for a while. Hidden widgets get no room from a box layout, which
        // stops old and new from showing together.
        content_->hide();
        content_->deleteLater();
    }
    // Preview fixtures win even when the model also has suggestions.
    if (model_.usesPreviewFixtures()) {
        content_ = previewContent(this);
    } else if (!model_.tonightSuggestions(StarterText::planWindowMinutes).empty()) {
        content_ = liveContent(this);
    } else {
        content_ = emptyContent(this);
    }
    // Inserted at the front, ahead of an old content still waiting to be deleted. Stretch 1 gives
    // it the spare height, which the stretches inside each content then use to push the footer
    // down.
    body()->insertWidget(0, content_, 1);
}

// Asks the model again with the same planWindowMinutes that rebuild() tested. Using another window
// here could give a footer with no cards above it.
QWidget* TodayStarterPanel::liveContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("starter-live"));
    auto* column = starterColumn(content, 8);
    // Rows by position: two quick wins of one title share an id.
    for (const auto& suggestion : model_.tonightSuggestions(StarterText::planWindowMinutes)) {
        column->addWidget(starterPlanCard(suggestion, content));
    }
    column->addStretch(1);
    column->addWidget(new TodayDivider(content));
    auto* footer = new QHBoxLayout;
    auto* window = new TodaySymbolLabel(toQString(StarterText::windowText(StarterText::planWindowMinutes)),
                                        QStringLiteral("clock"), TextStyle::secondary, content);
    window->setObjectName(QStringLiteral("starter-window"));
    footer->addWidget(window);
    // The stretch sends the action to the right edge; the 8 pixels after it remain as the smallest
    // gap when the stretch shrinks to nothing.
    footer->addStretch(1);
    footer->addSpacing(8);
    auto* adjust = new TodayDisclosureAction(toQString(StarterText::adjustTitle), std::nullopt, true, true, content);
    adjust->setObjectName(QStringLiteral("starter-adjust"));
    // The receiver is the panel, not the content, so the slot's object is still there if the
    // sheet's work causes a rebuild.
    connect(adjust, &QAbstractButton::clicked, this, &TodayStarterPanel::presentTonightSheet);
    footer->addWidget(adjust);
    column->addLayout(footer);
    return content;
}

// Reached when the model has no suggestion for the window. Its action opens the same sheet as the
// live footer does.
QWidget* TodayStarterPanel::emptyContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("starter-empty"));
    auto* column = starterColumn(content, 12);
    column->addSpacing(4);
    // The alignment keeps the icon at its own size in the middle; without it the layout could hand
    // it the full width.
    column->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationRoutines, 52, content), 0,
                      Qt::AlignHCenter);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* title = new PlainLabel(toQString(StarterText::emptyTitle), OrvaneTheme::serifFont(17, QFont::DemiBold),
                                 ColorToken::textPrimary, content);
    title->setObjectName(QStringLiteral("starter-empty-title"));
    title->setAlignment(Qt::AlignHCenter);
    texts->addWidget(title);
    auto* hint =
        new PlainLabel(toQString(StarterText::emptyHint), TextStyle::secondary, ColorToken::textSecondary, content);
    hint->setAlignment(Qt::AlignHCenter);
    hint->setWordWrap(true);
    texts->addWidget(hint);
    column->addLayout(texts);
    column->addSpacing(4);
    column->addStretch(1);
    column->addWidget(new TodayDivider(content));
    auto* footer = new QHBoxLayout;
    auto* state = new TodaySymbolLabel(toQString(StarterText::emptyFooter), QStringLiteral("moon.stars"),
                                       TextStyle::secondary, content);
    state->setObjectName(QStringLiteral("starter-not-configured"));
    footer->addWidget(state);
    footer->addStretch(1);
    footer->addSpacing(8);
    auto* open = new TodayDisclosureAction(toQString(StarterText::emptyAction), std::nullopt, true, true, content);
    open->setObjectName(QStringLiteral("starter-tonight"));
    connect(open, &QAbstractButton::clicked, this, &TodayStarterPanel::presentTonightSheet);
    footer->addWidget(open);
    column->addLayout(footer);
    return content;
}

// Built from the fixed sample texts alone, without reading model_, so each rebuild gives the same
// content.
QWidget* TodayStarterPanel::previewContent(QWidget* parent) {
    auto* content = new QWidget(parent);
    content->setObjectName(QStringLiteral("starter-sample"));
    auto* column = starterColumn(content, 12);

    auto* card = new OrvaneParchmentCard(content);
    auto* cardRow = new QHBoxLayout;
    cardRow->setSpacing(14);
    cardRow->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::routineHerbRun, 58, card));
    auto* cardTexts = new QVBoxLayout;
    cardTexts->setSpacing(2);
    cardTexts->addWidget(new PlainLabel(toQString(StarterText::sampleTitle),
                                        OrvaneTheme::serifFont(18, QFont::DemiBold), ColorToken::textParchment, card));
    auto* subtitle = new PlainLabel(toQString(StarterText::sampleSubtitle), TextStyle::secondary,
                                    ColorToken::textParchmentMuted, card);
    subtitle->setWordWrap(true);
    cardTexts->addWidget(subtitle);
    cardRow->addLayout(cardTexts, 1);
    card->contentLayout()->addLayout(cardRow);
    column->addWidget(card);

    auto* why = new PlainLabel(toQString(StarterText::sampleReasonsTitle), TextStyle::sectionTitle,
                               ColorToken::textPrimary, content);
    // The column has no margins of its own, so this heading brings its inset of 7 pixels a side.
    why->setContentsMargins(7, 0, 7, 0);
    column->addWidget(why);

    auto* well = new TodayCutCornerFill(ColorToken::bgInset, 5, content);
    well->setObjectName(QStringLiteral("starter-reasons"));
    well->setOutlined(true);
    well->contentLayout()->setSpacing(8);
    for (const auto& reason : StarterText::sampleReasons) {
        well->contentLayout()->addWidget(starterReasonRow(reason, well));
    }
    // This layout exists only to inset the well by 3 pixels a side within the marginless column.
    auto* wellMargin = new QHBoxLayout;
    wellMargin->setContentsMargins(3, 0, 3, 0);
    wellMargin->addWidget(well);
    column->addLayout(wellMargin);

    column->addSpacing(4);
    column->addStretch(1);
    column->addWidget(new TodayDivider(content));
    auto* footer = new QHBoxLayout;
    footer->setSpacing(7);
    const QFont secondary = OrvaneTheme::font(TextStyle::secondary);
    // The glyph is set 2 pixels larger than the text beside it. The theme font must be sized in
    // pixels: for a font sized in points pixelSize() returns -1, and the sum would be 1.
    footer->addWidget(new PlainLabel(SymbolGlyphs::glyph("clock"), SymbolGlyphs::font(secondary.pixelSize() + 2),
                                     ColorToken::accentAmber, content));
    footer->addWidget(
        new PlainLabel(toQString(StarterText::sampleEstimate), secondary, ColorToken::textSecondary, content));
    footer->addStretch(1);
    footer->addSpacing(8);
    auto* view = new TodayDisclosureAction(toQString(StarterText::sampleAction), std::nullopt, true, true, content);
    view->setObjectName(QStringLiteral("starter-view-plan"));
    // Signal to signal: the panel only passes the request on, and whoever listens opens the page.
    connect(view, &QAbstractButton::clicked, this, &TodayStarterPanel::openRoutinesRequested);
    footer->addWidget(view);
    column->addLayout(footer);
    return content;
}

// At most one sheet at a time. sheet_ is a QPointer, which turns null by itself when the sheet is
// destroyed, so a call made while one still exists does nothing.
void TodayStarterPanel::presentTonightSheet() {
    if (sheet_) {
        return;
    }
    // Parented to the window rather than to content_, which a model change would delete along with
    // an open sheet.
    sheet_ = new TonightSessionSheet(model_, window());
    // Closing deletes the sheet, which clears sheet_ and lets the next request build a new one.
    // Without this a closed sheet would keep blocking the check above.
    sheet_->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet_, &TonightSessionSheet::openToolsRequested, this, &TodayStarterPanel::openToolsRequested);
    sheet_->open();
}

}  // namespace orvane
