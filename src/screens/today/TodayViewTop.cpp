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
    if (!content.preview) {
        content.reentry = model_.reentryBrief();
        content.grave = model_.graveAssistantDeath();
        content.graveMinutes = model_.graveMinutes();
        content.suggestions = model_.deathAttemptSuggestions();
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
    tickerCard_ = nullptr;
    graveCard_ = nullptr;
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
        const std::string message = warning.message;
        connect(banner, &OrvaneWarningBanner::dismissRequested, this,
                [this, message] { model_.dismissStartupWarning(message); });
        layout.addWidget(banner);
    }
    if (const auto& issue = content.fetchIssue; issue && !content.snapshot) {
        // The attempt's time shows a retry happened; a wait counts down.
        const auto notice = content.fetchNotice;
        const auto message = [this, notice, text = *issue] {
            return toQString(notice ? notice->text(model_.now(), LocalizedFormatter()) : text);
        };
        auto* offline = new OrvaneOfflineView(QStringLiteral("Jagex snapshot could not refresh"), message(),
                                              std::nullopt, true, parent);
        if (notice && notice->isCountingDown(model_.now())) {
            auto* ticker = new QTimer(offline);
            ticker->setInterval(1000);
            connect(ticker, &QTimer::timeout, offline, [this, offline, ticker, notice, message] {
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
    if (auto brief = content.reentry) {
        auto* card = new TodayReentryBriefCard(std::move(*brief), parent);
        card->setObjectName(QStringLiteral("today-reentry-brief"));
        connect(card, &TodayReentryBriefCard::destinationRequested, this,
                [this](RootDestination destination) { openDestination_(destination); });
        layout.addWidget(card);
    }
    if (auto death = content.grave) {
        auto* card = new TodayGraveAssistantCard(std::move(*death), content.graveMinutes, parent);
        card->setObjectName(QStringLiteral("today-grave-assistant"));
        // The card may later show a newer death: the one it shows is dismissed.
        connect(card, &TodayGraveAssistantCard::dismissRequested, this,
                [this, card] { model_.dismissDeath(card->death().id); });
        layout.addWidget(card);
        graveCard_ = card;
    }
    if (const auto& suggestions = content.suggestions; !suggestions.empty()) {
        auto* chips = new QWidget(parent);
        chips->setObjectName(QStringLiteral("today-death-attempts"));
        auto* chipLayout = todayBlockLayout(chips, 8);
        DeathAttemptSuggestionStack::addChips(
            *chipLayout, suggestions, loggingDeathEventID_,
            [this](const DeathAttemptSuggestion& suggestion) { logDeath(suggestion); }, formatter);
        layout.addWidget(chips);
    }
    if (auto review = content.review) {
        auto* card = new TodayWeekInReviewCard(std::move(*review), content.rsn, parent);
        card->setObjectName(QStringLiteral("today-week-in-review"));
        connect(card, &TodayWeekInReviewCard::openProfileRequested, this,
                [this] { openDestination_(RootDestination::profile); });
        connect(card, &TodayWeekInReviewCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        connect(card, &TodayWeekInReviewCard::dismissRequested, this,
                [this] { startDetached(model_.dismissWeekInReview()); });
        layout.addWidget(card);
    }
    if (auto ticker = content.ticker) {
        auto* card = new TodaySessionTickerCard(std::move(*ticker), parent);
        card->setObjectName(QStringLiteral("today-session-ticker"));
        connect(card, &TodaySessionTickerCard::openSessionsRequested, this,
                [this] { openDestination_(RootDestination::sessions); });
        layout.addWidget(card);
        tickerCard_ = card;
    }
    const auto navigate = [this](RootDestination destination) { openDestination_(destination); };
    if (const auto& rule = content.rule) {
        auto* card = TodaySuggestionCard::coach(*rule, parent);
        connect(card, &TodaySuggestionCard::destinationRequested, this, navigate);
        layout.addWidget(card);
    }
    if (const auto& suggestion = content.weakness) {
        auto* card = TodaySuggestionCard::practice(*suggestion, parent);
        connect(card, &TodaySuggestionCard::destinationRequested, this, navigate);
        layout.addWidget(card);
    }
}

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
        row->addLayout(texts, 1);
        row->addWidget(new CelebrationSparkles(card), 0, Qt::AlignVCenter);
        card->contentLayout()->addLayout(row);
        layout.addWidget(card);
    }
}

}  // namespace orvane
