#include "screens/sessions/SessionDetailPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "features/sessions/SessionDateFormatters.h"
#include "features/sessions/SessionDetailContent.h"
#include "features/sessions/SessionTicker.h"
#include "features/sessions/SessionTimelineBuilder.h"
#include "features/sessions/SessionTimelineRowContent.h"
#include "features/sessions/SessionsPageModel.h"
#include "screens/sessions/ShareCardButton.h"
#include "screens/sessions/ShareCardSheet.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {

namespace {

const char* const kNoMethodTag = "No method tag";

TodaySoftIconKind timelineIconKind(const SessionTimelineKind& kind) {
    switch (kind.index()) {
        case 0:
            return TodaySoftIconKind::navigationActivities;
        case 1:
            return TodaySoftIconKind::sessionActive;
        case 2:
            return TodaySoftIconKind::sessionLoot;
        default:
            return TodaySoftIconKind::sessionDeath;
    }
}

QStringList kindOptions() {
    QStringList options;
    for (const auto kind : SessionDetailContent::kinds) {
        options << toQString(SessionDetailContent::kindLabel(kind));
    }
    return options;
}

}  // namespace

SessionDetailPanel::SessionDetailPanel(SessionsPageModel& model, PlayerSessionSummary summary, QWidget* parent)
    : QWidget(parent), model_(model), summary_(std::move(summary)) {
    setObjectName(QStringLiteral("session-detail"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* summaryPanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    summaryPanel->contentLayout()->setSpacing(12);
    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(1);
    date_ = new PlainLabel({}, TextStyle::sectionTitle, ColorToken::textPrimary, summaryPanel);
    date_->setObjectName(QStringLiteral("session-date"));
    duration_ = new PlainLabel({}, TextStyle::caption, ColorToken::textSecondary, summaryPanel);
    duration_->setObjectName(QStringLiteral("session-duration"));
    titles->addWidget(date_);
    titles->addWidget(duration_);
    top->addLayout(titles);
    top->addSpacing(12);
    top->addStretch(1);
    methodHolder_ = new QWidget(summaryPanel);
    auto* holderLayout = new QHBoxLayout(methodHolder_);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    method_ = new OrvaneDropdown({}, {}, QString::fromUtf8(kNoMethodTag), 170, 0, methodHolder_);
    holderLayout->addWidget(method_);
    method_->setObjectName(QStringLiteral("session-method"));
    method_->setAccessibleName(QStringLiteral("Method"));
    method_->setToolTip(
        QString::fromUtf8("Manual money-method tag \u2014 ranks above NPC loot matching for personal rates."));
    kind_ = new OrvaneDropdown({}, kindOptions(), {}, 150, 0, summaryPanel);
    kind_->setObjectName(QStringLiteral("session-kind"));
    kind_->setAccessibleName(QStringLiteral("Kind"));
    kind_->setToolTip(
        QStringLiteral("Learning sessions are excluded from every average and total elsewhere in Orvane RS."));
    top->addWidget(methodHolder_);
    top->addWidget(kind_);
    summaryPanel->contentLayout()->addLayout(top);
    summaryPanel->contentLayout()->addWidget(new TodayDivider(summaryPanel));

    auto* totalsRow = new QHBoxLayout;
    totalsRow->setSpacing(24);
    const auto labels = SessionDetailContent::totals({});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* metric = new QVBoxLayout;
        metric->setSpacing(1);
        metric->addWidget(
            new PlainLabel(toQString(labels[i].label), TextStyle::caption, ColorToken::textSecondary, summaryPanel));
        totals_[i] = new PlainLabel({}, OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis),
                                    ColorToken::textPrimary, summaryPanel);
        totals_[i]->setObjectName(QStringLiteral("session-total-%1").arg(i));
        metric->addWidget(totals_[i]);
        totalsRow->addLayout(metric);
    }
    totalsRow->addStretch(1);
    summaryPanel->contentLayout()->addLayout(totalsRow);
    column->addWidget(summaryPanel);

    auto* timelinePanel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    timeline_ = new QWidget(timelinePanel);
    timeline_->setObjectName(QStringLiteral("session-timeline"));
    timelineLayout_ = new QVBoxLayout(timeline_);
    timelineLayout_->setContentsMargins(0, 0, 0, 0);
    timelineLayout_->setSpacing(12);
    timelinePanel->contentLayout()->addWidget(timeline_);
    column->addWidget(timelinePanel);
    column->addStretch(1);

    connect(method_, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { chooseMethod(index); });
    connect(kind_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) { chooseKind(index); });

    refresh();
    loadMethodTag();
}

void SessionDetailPanel::setSummary(PlayerSessionSummary summary) {
    const bool otherSession = summary.session.id != summary_.session.id;
    summary_ = std::move(summary);
    refresh();
    if (otherSession) {
        methodSlug_.reset();
        loadMethodTag();
    }
}

void SessionDetailPanel::loadMethodTag() {
    showMethodTag();
    QPointer<SessionDetailPanel> self(this);
    const auto id = summary_.session.id;
    model_.loadSessionMethodLabel(id, [self, id](std::optional<std::string> slug) {
        if (self && self->summary_.session.id == id) {
            self->methodSlug_ = std::move(slug);
            self->showMethodTag();
        }
    });
}

void SessionDetailPanel::showMethodTag() {
    QStringList options{QString::fromUtf8(kNoMethodTag)};
    QString selection = QString::fromUtf8(kNoMethodTag);
    for (const auto& method : model_.moneyMethods()()) {
        options << toQString(method.name);
        if (methodSlug_ && method.slug == *methodSlug_) {
            selection = toQString(method.name);
        }
    }
    if (methodSlug_ && selection == QString::fromUtf8(kNoMethodTag)) {
        selection.clear();  // a tag the content pack no longer lists
    }
    if (method_->options() == options) {
        method_->setSelection(selection);
        return;
    }
    // The content pack's list changed: the picker is made anew with it.
    auto* replacement = new OrvaneDropdown({}, options, selection, 170, 0, methodHolder_);
    replacement->setObjectName(QStringLiteral("session-method"));
    replacement->setAccessibleName(QStringLiteral("Method"));
    replacement->setToolTip(method_->toolTip());
    methodHolder_->layout()->replaceWidget(method_, replacement);
    method_->setObjectName({});
    method_->hide();
    method_->deleteLater();
    method_ = replacement;
    connect(method_, &OrvaneDropdown::selectionChanged, this,
            [this](int index, const QString&) { chooseMethod(index); });
}

void SessionDetailPanel::chooseMethod(int index) {
    const auto& methods = model_.moneyMethods()();
    if (index <= 0 || static_cast<std::size_t>(index) > methods.size()) {
        methodSlug_.reset();
    } else {
        methodSlug_ = methods[static_cast<std::size_t>(index - 1)].slug;
    }
    model_.setSessionMethodLabel(summary_.session.id, methodSlug_);
}

void SessionDetailPanel::chooseKind(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= SessionDetailContent::kinds.size()) {
        return;
    }
    model_.setSessionKind(summary_.session.id, SessionDetailContent::kinds[static_cast<std::size_t>(index)]);
    // The picker shows the summary's kind until the page hands a reloaded one.
    kind_->setSelection(toQString(SessionDetailContent::kindLabel(summary_.session.kind)));
}

void SessionDetailPanel::refresh() {
    const SessionDateFormatters formatters;
    const auto& events = model_.recentEvents()();
    const auto& loot = model_.loot()();
    const auto& deaths = model_.deaths()();
    const auto stats = SessionTicker::compute(summary_.session, events, loot, deaths, model_.now());

    date_->setText(toQString(formatters.local.fullDate(summary_.session.startedAt)));
    duration_->setText(
        toQString(SessionDetailContent::durationLabel(stats.durationSeconds, summary_.session.isOpen())));
    kind_->setSelection(toQString(SessionDetailContent::kindLabel(summary_.session.kind)));
    const auto totals = SessionDetailContent::totals(stats);
    for (std::size_t i = 0; i < totals.size(); ++i) {
        totals_[i]->setText(toQString(totals[i].value));
    }
    rebuildTimeline();
}

void SessionDetailPanel::rebuildTimeline() {
    while (auto* item = timelineLayout_->takeAt(0)) {
        if (auto* widget = item->widget()) {
            widget->deleteLater();
            widget->hide();
        }
        delete item;
    }
    const SessionDateFormatters formatters;
    const auto entries =
        SessionTimelineBuilder::build(summary_.session, model_.recentEvents()(), model_.loot()(), model_.deaths()());
    timelineLayout_->addWidget(new OrvaneSectionHeader(
        QStringLiteral("Timeline"), toQString(SessionDetailContent::eventCountText(entries.size())), {}, timeline_));
    if (entries.empty()) {
        auto* empty =
            new PlainLabel(QStringLiteral("No kills, loot, deaths, or level-ups landed inside this session's window."),
                           TextStyle::secondary, ColorToken::textSecondary, timeline_);
        empty->setObjectName(QStringLiteral("session-timeline-empty"));
        empty->setWordWrap(true);
        timelineLayout_->addWidget(empty);
        return;
    }
    const auto rsn = model_.activeProfileRSN();
    auto* rows = new QWidget(timeline_);
    auto* rowsLayout = new QVBoxLayout(rows);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(6);
    for (const auto& entry : entries) {
        const auto content = SessionTimelineRowContent::make(entry);
        auto* row = new QWidget(rows);
        row->setObjectName(QStringLiteral("timeline-row"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(12);
        line->addWidget(new TodaySoftFacetedIcon(timelineIconKind(entry.kind), 32, row), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(1);
        auto* title = new PlainLabel(toQString(content.title), TextStyle::body, ColorToken::textPrimary, row);
        title->setObjectName(QStringLiteral("timeline-title"));
        auto* detail = new PlainLabel(toQString(content.detail), TextStyle::caption, ColorToken::textSecondary, row);
        detail->setObjectName(QStringLiteral("timeline-detail"));
        detail->setWordWrap(true);
        texts->addWidget(title);
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        line->addSpacing(8);
        if (content.shareKind) {
            auto* share = new ShareCardButton(QStringLiteral("Share"), *content.shareKind, rsn, row);
            share->setObjectName(QStringLiteral("timeline-share"));
            line->addWidget(share, 0, Qt::AlignTop);
        }
        line->addWidget(
            new PlainLabel(toQString(formatters.local.shortTime(entry.at)),
                           OrvaneTheme::tabularFiguresFont(TextStyle::caption), ColorToken::textSecondary, row),
            0, Qt::AlignTop);
        rowsLayout->addWidget(row);
        if (entry.id != entries.back().id) {
            rowsLayout->addWidget(new TodayDivider(rows));
        }
    }
    timelineLayout_->addWidget(rows);
}

}  // namespace orvane
