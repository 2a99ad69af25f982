/*
 * Shows a dialog whose frame, with the Done button and the scroll area, is built once, while
 * everything inside the scroll area is thrown away and rebuilt on each change. Both a chip click,
 * through selectDuration, and the model's changed signal end in rebuild, which reads
 * selectedDuration_ and asks the model for suggestions again. Pointers into the content, such as
 * openTools_, therefore last only until the next rebuild.
 */
#include "screens/today/TonightSessionSheet.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/today/TodayPlanningModel.h"
#include "features/today/TonightSessionInput.h"
#include "features/today/TonightSessionSheetContent.h"
#include "screens/today/TonightDurationChip.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/ScrollingPageColumn.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

using TonightSheetText = TonightSessionSheetContent;

// Builds one card from a suggestion, copying its texts into labels. The card is parented but not
// yet placed; the caller adds it to a layout. The text column takes the spare width, so a long
// title wraps instead of pushing the estimate out of the row.
QWidget* tonightSuggestionCard(const TonightSuggestion& suggestion, QWidget* parent) {
    auto* card = new OrvaneParchmentCard(parent);
    card->setObjectName(QStringLiteral("tonight-suggestion-card"));
    card->contentLayout()->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* icon = new TodaySoftFacetedIcon(TonightSheetText::kindIcon(suggestion.kind), 34, card);
    icon->setObjectName(QStringLiteral("tonight-kind-icon"));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto* title = new PlainLabel(toQString(suggestion.title), TextStyle::bodyEmphasis, ColorToken::textParchment, card);
    title->setWordWrap(true);
    texts->addWidget(title);
    auto* kind = new PlainLabel(toQString(TonightSheetText::kindLabel(suggestion.kind)), TextStyle::caption,
                                ColorToken::textParchmentMuted, card);
    kind->setObjectName(QStringLiteral("tonight-kind-label"));
    texts->addWidget(kind);
    row->addLayout(texts, 1);
    row->addSpacing(8);
    auto* estimate =
        new PlainLabel(toQString(TonightSheetText::estimateText(suggestion.estMinutes)),
                       OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textParchmentMuted, card);
    estimate->setObjectName(QStringLiteral("tonight-estimate"));
    row->addWidget(estimate, 0, Qt::AlignTop);
    card->contentLayout()->addLayout(row);
    auto* because =
        new PlainLabel(toQString(suggestion.because), TextStyle::secondary, ColorToken::textParchmentMuted, card);
    because->setObjectName(QStringLiteral("tonight-because"));
    because->setWordWrap(true);
    card->contentLayout()->addWidget(because);
    return card;
}

}  // namespace

TonightSessionSheet::TonightSessionSheet(TodayPlanningModel& model, QWidget* parent)
    : QDialog(parent), model_(model), selectedDuration_(TonightSheetText::initialDuration) {
    setObjectName(QStringLiteral("tonight-session-sheet"));
    // Blocks input to the parent window while the sheet is open, and leaves unrelated windows
    // usable.
    setWindowModality(Qt::WindowModal);
    // Takes the scheme from the parent so that both match; a sheet without a parent is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(QStringLiteral("Tonight"));
    resize(contentMaximumWidth + 48, 640);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* toolbar = new QWidget(this);
    auto* bar = new QHBoxLayout(toolbar);
    bar->setContentsMargins(16, 10, 16, 0);
    done_ = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::secondary, true, toolbar);
    done_->setObjectName(QStringLiteral("tonight-done"));
    bar->addWidget(done_);
    bar->addStretch(1);
    outer->addWidget(toolbar);

    auto* page = new QWidget(this);
    page->setAutoFillBackground(false);
    const ScrollingPageColumn scrolling =
        ScrollingPageColumn::fill(*page, QStringLiteral("tonight"), contentMaximumWidth);
    // A permanent bar keeps the usable width the same whether or not the content fits, so the text
    // does not wrap anew when another duration brings more or fewer cards.
    scrolling.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The scroll area fills the widget it is given; the sheet's material shows through.
    scrolling.scroll->widget()->setAutoFillBackground(false);
    column_ = new QVBoxLayout(scrolling.column);
    column_->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(page, 1);

    // Done ends the dialog with the rejected result, just as Escape does, so a caller can't tell
    // the two apart and should not read the result as a cancelled choice.
    connect(done_, &QAbstractButton::clicked, this, &QDialog::reject);
    // The callback captures this, so the connection kept in changed_ must not outlive the sheet.
    // The signal reports later changes; the direct call after it makes the first content.
    changed_ = model_.changed().connect([this] { rebuild(); });
    rebuild();
}

// Replaced content waits for the event loop before it is deleted, and findChildren still finds its
// chips until then. Right after a switch there can be two chips for the same length; the ancestor
// test keeps the one in the current content.
QList<TonightDurationChip*> TonightSessionSheet::chips() const {
    QList<TonightDurationChip*> visible;
    for (auto* chip : findChildren<TonightDurationChip*>()) {
        if (content_ != nullptr && content_->isAncestorOf(chip)) {
            visible << chip;
        }
    }
    return visible;
}

// The value is not checked against the offered options. One that is not among them is still passed
// to the model and shown in the picker's heading, but no chip appears selected. Choosing the
// current length again also rebuilds.
void TonightSessionSheet::selectDuration(std::int64_t minutes) {
    selectedDuration_ = minutes;
    rebuild();
}

void TonightSessionSheet::rebuild() {
    // A chip may be what asked for this rebuild: let it finish first.
    if (content_ != nullptr) {
        // Deletion comes later, so the old content is hidden now; otherwise both versions would
        // show in the column until the event loop runs.
        content_->hide();
        content_->deleteLater();
    }
    // The old button goes away with the old content, so the pointer is cleared here and set again
    // by toolsLink below.
    openTools_ = nullptr;
    content_ = new QWidget(column_->parentWidget());
    auto* stack = new QVBoxLayout(content_);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(16);
    stack->addWidget(header(content_));
    stack->addWidget(durationPicker(content_));
    stack->addWidget(suggestionsSection(content_));
    stack->addWidget(toolsLink(content_));
    // Takes up spare height at the bottom, so that a short list stays at the top instead of being
    // spread over the page.
    stack->addStretch(1);
    column_->insertWidget(0, content_);
}

// Builds its content from the same duration and model query as suggestionsSection. Both run within
// one rebuild; if either used another duration, the heading and the cards below could disagree.
QWidget* TonightSessionSheet::header(QWidget* parent) const {
    TonightSheetText content{selectedDuration_, model_.tonightSuggestions(selectedDuration_)};
    auto* header = new QWidget(parent);
    auto* lines = new QVBoxLayout(header);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    auto* title = new PlainLabel(toQString(content.title()), TextStyle::screenTitle, ColorToken::textPrimary, header);
    title->setObjectName(QStringLiteral("tonight-title"));
    lines->addWidget(title);
    auto* description = new PlainLabel(toQString(TonightSheetText::description), TextStyle::secondary,
                                       ColorToken::textSecondary, header);
    description->setWordWrap(true);
    lines->addWidget(description);
    // The planned line is optional; without a value no label is made, so no empty gap is left
    // under the description.
    if (const auto planned = content.plannedLine()) {
        auto* line = new PlainLabel(toQString(*planned), TextStyle::caption, ColorToken::textSecondary, header);
        line->setObjectName(QStringLiteral("tonight-planned"));
        lines->addWidget(line);
    }
    return header;
}

QWidget* TonightSessionSheet::durationPicker(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    panel->contentLayout()->setSpacing(12);
    panel->contentLayout()->addWidget(
        new OrvaneSectionHeader(toQString(TonightSheetText::pickerTitle),
                                toQString(TonightSheetText::minutesText(selectedDuration_)), QString(), panel));
    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    for (const auto minutes : TonightSessionInput::durationOptions) {
        // Compares each option with the current choice: with selectedDuration_ at 15, a chip for
        // 15 is made selected and one for 30 is not.
        auto* chip = new TonightDurationChip(minutes, minutes == selectedDuration_, panel);
        // The minutes are captured by value because the loop variable is gone by the time of a
        // click.
        connect(chip, &QAbstractButton::clicked, this, [this, minutes] { selectDuration(minutes); });
        row->addWidget(chip);
    }
    row->addStretch(1);
    panel->contentLayout()->addLayout(row);
    return panel;
}

QWidget* TonightSessionSheet::suggestionsSection(QWidget* parent) const {
    TonightSheetText content{selectedDuration_, model_.tonightSuggestions(selectedDuration_)};
    // The empty state replaces the whole section, heading included, so one build of the content
    // holds either tonight-empty or tonight-suggestions, not both.
    if (content.suggestions.empty()) {
        auto* empty = new OrvaneEmptyState(EmptyStateContent{.title = toQString(TonightSheetText::emptyTitle),
                                                             .message = toQString(TonightSheetText::emptyMessage),
                                                             .systemImage = QStringLiteral("moon.stars"),
                                                             .contentIconSize = 72},
                                           parent);
        empty->setObjectName(QStringLiteral("tonight-empty"));
        return empty;
    }
    auto* section = new QWidget(parent);
    section->setObjectName(QStringLiteral("tonight-suggestions"));
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(new OrvaneSectionHeader(toQString(TonightSheetText::suggestionsTitle),
                                              toQString(content.countDetail()), QString(), section));
    // Rows go by position: two quick wins of one title share an id.
    for (const auto& suggestion : content.suggestions) {
        column->addWidget(tonightSuggestionCard(suggestion, section));
    }
    return section;
}

// Unlike the header and the suggestions, this method is not const, since it stores the new button
// in openTools_. It has to run in each rebuild, or that pointer would stay null.
QWidget* TonightSessionSheet::toolsLink(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationActivities, 38, panel));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(new PlainLabel(toQString(TonightSheetText::toolsTitle), TextStyle::bodyEmphasis,
                                    ColorToken::textPrimary, panel));
    auto* message =
        new PlainLabel(toQString(TonightSheetText::toolsMessage), TextStyle::caption, ColorToken::textSecondary, panel);
    message->setWordWrap(true);
    texts->addWidget(message);
    row->addLayout(texts, 1);
    row->addSpacing(12);
    openTools_ = new OrvaneButton(toQString(TonightSheetText::toolsAction), OrvaneButtonRole::secondary, true, panel);
    openTools_->setObjectName(QStringLiteral("tonight-open-tools"));
    connect(openTools_, &QAbstractButton::clicked, this, [this] {
        // Closes the sheet before the signal goes out, so that directly connected receivers open
        // the tools when the modal sheet no longer blocks the parent window.
        reject();
        Q_EMIT openToolsRequested();
    });
    row->addWidget(openTools_);
    panel->contentLayout()->addLayout(row);
    return panel;
}

// Paints the sheet's background in place of the dialog's own. It is visible behind the content
// because the page and the scrolled widget have their automatic fill turned off.
void TonightSessionSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
