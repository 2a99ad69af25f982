/*
 * Builds the whole card once, in the constructor, from a summary the card keeps; nothing here
 * refreshes a row later, so new figures need a new card. TodayWeekInReviewCardContent supplies the
 * texts and decides which sections appear, while the helpers here turn those strings into labelled
 * rows. Clicks leave as signals: the card opens no page and does not remove itself, so its owner
 * has to act on them.
 */
#include "screens/today/TodayWeekInReviewCard.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "features/today/TodayWeekInReviewCardContent.h"
#include "kit/LocalizedFormatter.h"
#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "screens/today/TodayCardCloseButton.h"
#include "screens/today/TodayRowButton.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

// The parameter is moved into summary_ before the body runs, so everything below must read
// summary_; the emptied parameter would give blank figures. The order of the addWidget calls is
// the order on screen.
TodayWeekInReviewCard::TodayWeekInReviewCard(WeekInReviewSummary summary, std::optional<std::string> rsn,
                                             QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::raised, false, false, parent), summary_(std::move(summary)) {
    setObjectName(QStringLiteral("today-week-in-review"));
    QVBoxLayout* column = contentLayout();
    column->setSpacing(12);
    column->addWidget(makeHeader(rsn));
    column->addWidget(new TodayDivider(this));

    const LocalizedFormatter formatter;
    QAbstractButton* skills = makeSection(QStringLiteral("today-week-xp"), QStringLiteral("XP by skill"),
                                          toQString(TodayWeekInReviewCardContent::xpRows(summary_, formatter)));
    // A disabled button emits no clicked signal, so the section stays readable while its link to
    // the profile is cut.
    skills->setEnabled(TodayWeekInReviewCardContent::skillSectionEnabled(summary_));
    connect(skills, &QAbstractButton::clicked, this, &TodayWeekInReviewCard::openProfileRequested);
    column->addWidget(skills);

    // When the content reports no kill counts the button is not created at all, so code that looks
    // up today-week-kc must cope with finding nothing. Personal bests below work the same way.
    if (TodayWeekInReviewCardContent::showsKillCounts(summary_)) {
        QAbstractButton* kills = makeSection(QStringLiteral("today-week-kc"), QStringLiteral("KC gained"),
                                             toQString(TodayWeekInReviewCardContent::kcRows(summary_)));
        connect(kills, &QAbstractButton::clicked, this, &TodayWeekInReviewCard::openProfileRequested);
        column->addWidget(kills);
    }

    auto* loot = new TodayRowButton(this);
    loot->setObjectName(QStringLiteral("today-week-loot"));
    addValueRow(loot->row(), loot, QStringLiteral("Loot & deaths"),
                toQString(TodayWeekInReviewCardContent::lootAndDeaths(summary_)));
    connect(loot, &QAbstractButton::clicked, this, &TodayWeekInReviewCard::openSessionsRequested);
    column->addWidget(loot);

    if (TodayWeekInReviewCardContent::showsPersonalBests(summary_)) {
        auto* bests = new TodayRowButton(this);
        bests->setObjectName(QStringLiteral("today-week-pbs"));
        addValueRow(bests->row(), bests, QStringLiteral("Personal bests set"),
                    toQString(TodayWeekInReviewCardContent::personalBestCount(summary_)));
        connect(bests, &QAbstractButton::clicked, this, &TodayWeekInReviewCard::openSessionsRequested);
        column->addWidget(bests);
    }

    // This row leads nowhere, so it is a plain widget without a click signal. It has no ready-made
    // row layout as TodayRowButton has, hence the new QHBoxLayout, which installs itself on the
    // widget.
    auto* goals = new QWidget(this);
    goals->setObjectName(QStringLiteral("today-week-goals"));
    addValueRow(new QHBoxLayout(goals), goals, QStringLiteral("Active goals"),
                toQString(TodayWeekInReviewCardContent::activeGoalCount(summary_)));
    column->addWidget(goals);
}

// Sets share_ as a side effect, which is why shareButton() gives a real button once construction
// is done. The rsn is not stored by the card; it is passed straight on to that button.
QWidget* TodayWeekInReviewCard::makeHeader(const std::optional<std::string>& rsn) {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(
        new PlainLabel(QStringLiteral("Week in review"), TextStyle::sectionTitle, ColorToken::textPrimary, header));
    const LocalizedFormatter formatter;
    auto* since = new PlainLabel(toQString(TodayWeekInReviewCardContent::since(summary_, formatter)),
                                 TextStyle::caption, ColorToken::textSecondary, header);
    since->setObjectName(QStringLiteral("today-week-since"));
    titles->addWidget(since);
    row->addLayout(titles);
    row->addStretch(1);
    // The stretch before this can shrink to nothing on a narrow card; the fixed 12 pixels still
    // keep the titles apart from the buttons.
    row->addSpacing(12);
    share_ = new ShareCardButton(QStringLiteral("Share"), ShareCardKind::WeekReview{summary_}, rsn, header);
    share_->setObjectName(QStringLiteral("today-week-share"));
    row->addWidget(share_, 0, Qt::AlignTop);
    auto* close = new TodayCardCloseButton(header);
    connect(close, &QAbstractButton::clicked, this, &TodayWeekInReviewCard::dismissRequested);
    row->addWidget(close, 0, Qt::AlignTop);
    return header;
}

// Returns a button that is neither connected nor placed: the caller has to do both. Every section
// gives its entries label the same object name, so a lookup must start from the section's own name
// to reach the right one.
QAbstractButton* TodayWeekInReviewCard::makeSection(const QString& objectName, const QString& title,
                                                    const QString& entries) {
    auto* section = new TodayRowButton(this);
    section->setObjectName(objectName);
    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    lines->addWidget(new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, section));
    auto* text = new PlainLabel(entries, TextStyle::secondary, ColorToken::textSecondary, section);
    text->setObjectName(QStringLiteral("today-week-entries"));
    text->setWordWrap(true);
    lines->addWidget(text);
    section->row()->addLayout(lines, 1);
    return section;
}

void TodayWeekInReviewCard::addValueRow(QHBoxLayout* row, QWidget* rowWidget, const QString& title,
                                        const QString& value) {
    // A layout created fresh, as for the goals row, starts with the style's default margins;
    // clearing them keeps its text in line with the button rows.
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, rowWidget), 0,
                   Qt::AlignVCenter);
    row->addStretch(1);
    auto* shown = new PlainLabel(value, TextStyle::secondary, ColorToken::textSecondary, rowWidget);
    shown->setObjectName(QStringLiteral("today-week-value"));
    row->addWidget(shown, 0, Qt::AlignVCenter);
}

}  // namespace orvane
