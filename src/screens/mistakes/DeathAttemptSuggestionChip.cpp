/*
 * Builds one row in the constructor: a flag glyph, a column with the prompt, its source badge and
 * a detail line, and the log button. The words come from the suggestion and from
 * MistakePanelTexts, and a click runs the callback handed in. Nothing here updates the row
 * afterwards, so showing another logging state takes a new chip.
 */
#include "screens/mistakes/DeathAttemptSuggestionChip.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <utility>

#include "features/mistakes/MistakePanelTexts.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

DeathAttemptSuggestionChip::DeathAttemptSuggestionChip(const DeathAttemptSuggestion& suggestion, bool isLogging,
                                                       std::function<void()> onLog, const LocalizedFormatter& formatter,
                                                       QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent) {
    const QString id = toQString(suggestion.deathEventID);
    // The event id in this name and in the button's tells several chips apart; the prompt and
    // detail labels use the same name in every chip.
    setObjectName(QStringLiteral("death-attempt-suggestion-") + id);

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    contentLayout()->addLayout(row);

    const QFont emphasis = OrvaneTheme::font(TextStyle::bodyEmphasis);
    // The glyph is set 4 pixels larger than the prompt text, so a 15 pixel font gives a 19 pixel
    // flag. This needs a theme font sized in pixels, because pixelSize() is -1 for one sized in
    // points.
    auto* flag = new PlainLabel(SymbolGlyphs::glyph("flag.pattern.checkered"),
                                SymbolGlyphs::font(emphasis.pixelSize() + 4), ColorToken::accentAmber, this);
    flag->setAccessibleName({});
    row->addWidget(flag, 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* promptRow = new QHBoxLayout;
    promptRow->setSpacing(8);
    auto* prompt =
        new PlainLabel(toQString(suggestion.prompt()), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    prompt->setObjectName(QStringLiteral("death-attempt-suggestion-prompt"));
    prompt->setWordWrap(true);
    // The prompt takes the row's room, so it wraps only where the chip is narrow.
    promptRow->addWidget(prompt, 1, Qt::AlignVCenter);
    promptRow->addWidget(new SourceBadge(FactSource::inferred, this), 0, Qt::AlignVCenter);
    texts->addLayout(promptRow);
    auto* detail = new PlainLabel(toQString(MistakePanelTexts::suggestionDetail(suggestion, formatter)),
                                  TextStyle::caption, ColorToken::textSecondary, this);
    detail->setObjectName(QStringLiteral("death-attempt-suggestion-detail"));
    texts->addWidget(detail);
    row->addLayout(texts, 1);

    logButton_ = new OrvaneButton(toQString(MistakePanelTexts::logButtonTitle(isLogging)), OrvaneButtonRole::primary,
                                  true, this);
    logButton_->setObjectName(QStringLiteral("death-attempt-suggestion-log-") + id);
    // Disabled during a log, so a second click cannot start another one.
    logButton_->setEnabled(!isLogging);
    // The callback moves into the connection and lives as long as it does. Calling an empty
    // std::function throws, hence the test before the call.
    connect(logButton_, &OrvaneButton::clicked, this, [onLog = std::move(onLog)] {
        if (onLog) {
            onLog();
        }
    });
    row->addWidget(logButton_, 0, Qt::AlignVCenter);
}

}  // namespace orvane
