/*
 * Gathers and builds the top block: the header, the warnings, the session cards and the goal
 * celebrations, in that order. topContent() reads the model once, and the builders work from that
 * copy, which the page also keeps for comparison. The session cards can be rewritten or replaced
 * singly afterwards. For that, topCards_ has one entry per TopCard value, null where no card
 * shows, and topCardsStart_ gives the layout place where the cards begin.
 */
#include "screens/today/TodayView.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include "features/today/TodayPageContent.h"
#include "foundation/Task.h"
#include "kit/LocalizedFormatter.h"
#include "screens/mistakes/DeathAttemptSuggestionStack.h"
#include "screens/today/TodayBlockLayout.h"
#include "screens/today/TodayGraveAssistantCard.h"
#include "screens/today/TodayHeader.h"
#include "screens/today/TodayReentryBriefCard.h"
#include "screens/today/TodaySessionTickerCard.h"
#include "screens/today/TodaySuggestionCard.h"
#include "screens/today/TodayWeekInReviewCard.h"
#include "screens/today/TonightSessionSheet.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

namespace {

// "sparkles" in amber, closing a goal celebration.
class CelebrationSparkles : public QWidget {
public:
    explicit CelebrationSparkles(QWidget* parent) : QWidget(parent) { setFixedSize(22, 22); }

protected:
    // The colour is looked up on each paint, so a switch between light and dark shows at the next
    // repaint.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        SymbolGlyphs::paint(painter, QRectF(rect()), "sparkles",
                            OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this)), 20);
    }
};

}  // namespace

TodayView::TopContent TodayView::topContent() const {
    TopContent content;
    content.profileName = TodayPageContent::profileName(model_.profiles(), model_.rsn());
    content.snapshot = model_.currentSnapshot();
    content.launchIssue = model_.launchIssue();
    content.warnings = model_.startupWarnings();
    content.fetchIssue = model_.fetchIssue();
    content.fetchNotice = model_.fetchNotice();
    content.preview = model_.usesPreviewFixtures();
    // In preview the card fields keep their empty defaults. Two preview contents therefore compare
    // equal in them, and buildTop() adds no session cards.
    if (!content.preview) {
        content.reentry = model_.reentryBrief();
        content.grave = model_.graveAssistantDeath();
        content.graveMinutes = model_.graveMinutes();
        content.suggestions = model_.deathAttemptSuggestions();
        // The one field that comes from the page and not the model; logDeath() sets and clears it.
        content.loggingDeathEventID = loggingDeathEventID_;
        content.review = model_.weekInReview();
        content.rsn = model_.activeProfileRSN();
        content.ticker = model_.currentSessionTicker(model_.now());
        content.rule = model_.todaySuggestion();
        content.weakness = model_.weaknessSuggestion();
    }
    content.celebrated = TodayPageContent::celebratedGoals(model_.goals(), model_.now());
    return content;
}

QWidget* TodayView::buildTop(const TopContent& content, const LocalizedFormatter& formatter) {
    auto* top = new QWidget(column_);
    top->setObjectName(QStringLiteral("today-top"));
    auto* layout = todayBlockLayout(top, static_cast<int>(metrics_.sectionSpacing));
    layout->addWidget(new TodayHeader(content.profileName, content.snapshot, top));
    addWarnings(*layout, top, content);
    // During a remake these still point to cards of the old block, which lives on until its
    // deferred deletion. They are cleared before addSessionCards() fills them, and stay null in
    // preview.
    tickerCard_ = nullptr;
    graveCard_ = nullptr;
    topCards_ = {};
    if (!content.preview) {
        addSessionCards(*layout, top, content, formatter);
    }
    addCelebrations(*layout, top, content);
    return top;
}

void TodayView::addWarnings(QVBoxLayout& layout, QWidget* parent, const TopContent& content) {
    if (const auto& issue = content.launchIssue) {
        auto* banner = new OrvaneWarningBanner(QStringLiteral("Foundation issue"), toQString(*issue), false, parent);
        banner->setObjectName(QStringLiteral("today-launch-issue"));
        layout.addWidget(banner);
    }
    for (const auto& warning : content.warnings) {
        auto* banner =
            new OrvaneWarningBanner(QStringLiteral("Backup warning"), toQString(warning.message), true, parent);
        banner->setObjectName(QStringLiteral("today-startup-warning"));
        // The handler keeps its own copy of the text, since `content` may be gone by the time the
        // banner is dismissed. The text is also what the model is given to find the warning.
        const std::string message = warning.message;
        connect(banner, &OrvaneWarningBanner::dismissRequested, this,
                [this, message] { model_.dismissStartupWarning(message); });
        layout.addWidget(banner);
    }
    // With a snapshot to show, a failed fetch is not reported here.
    if (const auto& issue = content.fetchIssue; issue && !content.snapshot) {
        // The attempt's time shows a retry happened; a wait counts down.
        const auto notice = content.fetchNotice;
        // Works out the text anew at each call from the model's present time, and falls back to
        // the plain issue when there is no notice. The notice and the text are captured by value
        // because the countdown below uses them long after this method has returned.
        const auto message = [this, notice, text = *issue] {
            return toQString(notice ? notice->text(model_.now(), LocalizedFormatter()) : text);
        };
        auto* offline = new OrvaneOfflineView(QStringLiteral("Jagex snapshot could not refresh"), message(),
                                              std::nullopt, true, parent);
        if (notice && notice->isCountingDown(model_.now())) {
            auto* ticker = new QTimer(offline);
            ticker->setInterval(1000);
            connect(ticker, &QTimer::timeout, offline, [this, offline, ticker, notice, message] {
                // The text is written before the check, so the tick that ends the wait still puts
                // up the final wording and then stops the timer.
                offline->setMessage(message());
                if (!notice->isCountingDown(model_.now())) {
                    ticker->stop();
                }
            });
            ticker->start();
        }
        offline->setObjectName(QStringLiteral("today-hiscores-offline"));
        connect(offline, &OrvaneOfflineView::retryRequested, this,
                [this] { startDetached(model_.fetchHiscoresManually()); });
        layout.addWidget(offline);
    }
}

void TodayView::addSessionCards(QVBoxLayout& layout, QWidget* parent, const TopContent& content,
                                const LocalizedFormatter& formatter) {
    // Taken after the header and warnings are in, so it counts the items above the cards. It stays
    // valid while cards come and go, because a change in the warnings remakes the whole block.
    topCardsStart_ = layout.count();
    for (std::size_t index = 0; index < topCardCount; ++index) {
        QWidget* card = makeTopCard(static_cast<TopCard>(index), content, parent, formatter);
        if (card != nullptr) {
            layout.addWidget(card);
        }
        topCards_[index] = card;
    }
}

// Compares the fields makeTopCard() uses for that card, some of which go beyond the obvious one:
// the grave card also depends on its minutes, the chips on the id being logged and the review on
// the rsn. A field added to a card has to be added here, or the card goes stale.
bool TodayView::sameTopCard(TopCard card, const TopContent& a, const TopContent& b) {
    switch (card) {
    case TopCard::reentry:
        return a.reentry == b.reentry;
    case TopCard::grave:
        return a.grave == b.grave && a.graveMinutes == b.graveMinutes;
    case TopCard::attempts:
        return a.suggestions == b.suggestions && a.loggingDeathEventID == b.loggingDeathEventID;
    case TopCard::review:
        return a.review == b.review && a.rsn == b.rsn;
    case TopCard::ticker:
        return a.ticker == b.ticker;
    case TopCard::rule:
        return a.rule == b.rule;
    case TopCard::weakness:
        return a.weakness == b.weakness;
    }
    return false;
}

// Makes and connects one card but leaves placing it in the layout, and recording it in topCards_,
// to the caller.
QWidget* TodayView::makeTopCard(TopCard card, const TopContent& content, QWidget* parent,
                                const LocalizedFormatter& formatter) {
    const auto navigate = [this](RootDestination destination) { openDestination_(destination); };
    switch (card) {
    case TopCard::reentry: {
        if (!content.reentry) {
            return nullptr;
        }
        auto* made = new TodayReentryBriefCard(*content.reentry, parent);
        made->setObjectName(QStringLiteral("today-reentry-brief"));
        connect(made, &TodayReentryBriefCard::destinationRequested, this, navigate);
        return made;
    }
    case TopCard::grave: {
        // Cleared even when no new card follows. A replaced card exists until its deferred
        // deletion, and the QPointer would otherwise still lead rewriteTopCard() to it. The ticker
        // case does the same.
        graveCard_ = nullptr;
        if (!content.grave) {
            return nullptr;
        }
        auto* made = new TodayGraveAssistantCard(*content.grave, content.graveMinutes, parent);
        made->setObjectName(QStringLiteral("today-grave-assistant"));
        // The card may later show a newer death: the one it shows is dismissed.
        connect(made, &TodayGraveAssistantCard::dismissRequested, this,
                [this, made] { model_.dismissDeath(made->death().id); });
        graveCard_ = made;
        return made;
    }
    case TopCard::attempts: {
        if (content.suggestions.empty()) {
            return nullptr;
        }
        auto* chips = new QWidget(parent);
        chips->setObjectName(QStringLiteral("today-death-attempts"));
        auto* chipLayout = todayBlockLayout(chips, 8);
        // logDeath() schedules its rebuild instead of running it, so the clicked chip is not
        // replaced while its handler is still running.
        DeathAttemptSuggestionStack::addChips(
            *chipLayout, content.suggestions, loggingDeathEventID_,
            [this](const DeathAttemptSuggestion& suggestion) { logDeath(suggestion); }, formatter);
        return chips;
    }
    case TopCard::review: {
        if (!content.review) {
            return nullptr;
        }
        auto* made = new TodayWeekInReviewCard(*content.review, content.rsn, parent);
        made->setObjectName(QStringLiteral("today-week-in-review"));
        connect(made, &TodayWeekInReviewCard::openProfileRequested, this,
                [this] { openDestination_(RootDestination::profile); });
        connect(made, &TodayWeekInReviewCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        connect(made, &TodayWeekInReviewCard::dismissRequested, this,
                [this] { startDetached(model_.dismissWeekInReview()); });
        return made;
    }
    case TopCard::ticker: {
        tickerCard_ = nullptr;
        if (!content.ticker) {
            return nullptr;
        }
        auto* made = new TodaySessionTickerCard(*content.ticker, parent);
        made->setObjectName(QStringLiteral("today-session-ticker"));
        connect(made, &TodaySessionTickerCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        tickerCard_ = made;
        return made;
    }
    case TopCard::rule: {
        if (!content.rule) {
            return nullptr;
        }
        auto* made = TodaySuggestionCard::coach(*content.rule, parent);
        connect(made, &TodaySuggestionCard::destinationRequested, this, navigate);
        return made;
    }
    case TopCard::weakness: {
        if (!content.weakness) {
            return nullptr;
        }
        auto* made = TodaySuggestionCard::practice(*content.weakness, parent);
        connect(made, &TodaySuggestionCard::destinationRequested, this, navigate);
        return made;
    }
    }
    return nullptr;
}

// Tells updateTopInPlace() whether the change could be written into the shown card. A card that
// appears has a null pointer and one that goes away has empty content, so both give false and
// replaceTopCard() takes over. The five other kinds have no rewrite and give false as well.
bool TodayView::rewriteTopCard(TopCard card, const TopContent& content) {
    // The session ticker's figures, which every kill moves, and the grave
    // card, which every death moves, change in place; another session needs
    // a card of its own.
    if (card == TopCard::ticker && content.ticker && tickerCard_ != nullptr) {
        return tickerCard_->setStats(*content.ticker);
    }
    if (card == TopCard::grave && content.grave && graveCard_ != nullptr) {
        graveCard_->setDeath(*content.grave, content.graveMinutes);
        return true;
    }
    return false;
}

// Finds the card's layout place by counting the cards shown before it. With topCardsStart_ at 3, a
// brief on show and no grave card, the attempts card (slot 2) goes to 3 + 1 + 0 = 4. The old card
// is taken out before the new one is inserted; the place holds for both, since only earlier cards
// were counted. top_ has to be the block on show, with the QVBoxLayout that buildTop() gave it.
void TodayView::replaceTopCard(TopCard card, const TopContent& content) {
    auto* layout = static_cast<QVBoxLayout*>(top_->layout());
    const auto slot = static_cast<std::size_t>(card);
    int index = topCardsStart_;
    for (std::size_t before = 0; before < slot; ++before) {
        index += topCards_[before] != nullptr ? 1 : 0;
    }
    if (QWidget* old = topCards_[slot]) {
        layout->removeWidget(old);
        old->hide();
        old->deleteLater();
    }
    QWidget* made = makeTopCard(card, content, top_, formatter_);
    if (made != nullptr) {
        layout->insertWidget(index, made);
        // A child added to a parent that is already visible stays hidden until it is shown.
        made->show();
    }
    // Null is stored too, so that later counts leave this slot out.
    topCards_[slot] = made;
}

// Adds one card per celebrated goal below the session cards, where they don't affect
// topCardsStart_. They have no update of their own: a change in the list makes updateTopInPlace()
// return false and the block is remade.
void TodayView::addCelebrations(QVBoxLayout& layout, QWidget* parent, const TopContent& content) {
    for (const auto& goal : content.celebrated) {
        auto* card = new OrvaneParchmentCard(parent);
        card->setObjectName(QStringLiteral("today-goal-celebration"));
        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(new TodaySoftFacetedIcon(TodaySoftIconKind::navigationGoals, 38, card), 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        texts->addWidget(
            new PlainLabel(QStringLiteral("Goal completed"), TextStyle::caption, ColorToken::textParchment, card));
        auto* title = new PlainLabel(toQString(goal.title), TextStyle::bodyEmphasis, ColorToken::textParchment, card);
        title->setObjectName(QStringLiteral("today-goal-celebration-title"));
        title->setWordWrap(true);
        texts->addWidget(title);
        // The stretch of 1 gives the texts the spare width, so a long title wraps between the two
        // icons.
        row->addLayout(texts, 1);
        row->addWidget(new CelebrationSparkles(card), 0, Qt::AlignVCenter);
        card->contentLayout()->addLayout(row);
        layout.addWidget(card);
    }
}

}  // namespace orvane
