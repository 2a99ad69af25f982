/*
 * Lays out a panel's empty state once, from the text and icon it is given.
 */
#include "screens/today/TodayPanelEmptyMessage.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

TodayPanelEmptyMessage::TodayPanelEmptyMessage(const TodayPanelEmptyText& text, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("today-empty-message"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 12, 8, 12);
    row->setSpacing(12);
    row->addWidget(new TodaySoftFacetedIcon(text.iconKind, 46, this));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    // This stretch and its twin below the message centre the two lines against the taller icon.
    texts->addStretch(1);
    auto* title = new PlainLabel(toQString(text.title), TextStyle::bodyEmphasis, ColorToken::textPrimary, this);
    auto* message = new PlainLabel(toQString(text.message), TextStyle::caption, ColorToken::textSecondary, this);
    message->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(message);
    texts->addStretch(1);
    // Gives the texts all the width beside the icon, so the message wraps there.
    row->addLayout(texts, 1);
}

}  // namespace orvane
