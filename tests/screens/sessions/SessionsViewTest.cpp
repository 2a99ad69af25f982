#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>

#include "features/sessions/PreviewSessionsPageModel.h"
#include "features/sessions/SessionTestRecords.h"
#include "screens/sessions/SessionDetailPanel.h"
#include "screens/sessions/SessionListModel.h"
#include "screens/sessions/SessionsView.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using testing::makeDeathRecord;
using testing::makeKillEvent;
using testing::makeSummary;
using testing::sessionTestInstant;

GameMoneyMethod sessionsMoneyMethod(std::string slug, std::string name) {
    GameMoneyMethod method;
    method.slug = std::move(slug);
    method.name = std::move(name);
    return method;
}

void fillSessionsFixture(PreviewSessionsPageModel& model) {
    model.clockNow = sessionTestInstant(10'000);
    model.rsn = "Bronze Oak";
    model.moneyMethods().set({sessionsMoneyMethod("vorkath", "Vorkath")});
    model.sessions().set({makeSummary("open", 8'000, std::nullopt, 4), makeSummary("closed", 1'000, 2'000, 3)});
    model.recentEvents().set({makeKillEvent("k", 8'100, "<b>x</b>", 1)});
    model.deaths().set({makeDeathRecord("d1", "closed", 1'100), makeDeathRecord("d2", "closed", 1'200),
                        makeDeathRecord("d3", "closed", 1'300)});
}

const SessionListModel::SessionRow* sessionRowFor(SessionsView& view, const std::string& id) {
    auto* list = view.findChild<QListView*>(QStringLiteral("sessions-list"));
    auto* model = qobject_cast<SessionListModel*>(list->model());
    for (int i = 0; i < model->rowCount(); ++i) {
        if (const auto* row = std::get_if<SessionListModel::SessionRow>(&model->row(i)); row && row->sessionID == id) {
            return row;
        }
    }
    return nullptr;
}

bool showsLabel(QWidget& root, const QString& text) {
    for (auto* label : root.findChildren<QLabel*>()) {
        if (label->text() == text && label->isVisibleTo(&root)) {
            return true;
        }
    }
    return false;
}

TEST(SessionsPageViewTest, ListAndDetailSitSideBySideFrom820Pixels) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    SessionsView view(model);
    view.resize(820, 700);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(view.isSideBySide());
    auto* list = view.findChild<QWidget*>(QStringLiteral("sessions-list-column"));
    auto* detail = view.findChild<QWidget*>(QStringLiteral("sessions-detail-column"));
    EXPECT_EQ(list->width(), SessionsView::listColumnWidth);
    EXPECT_LT(list->geometry().right(), detail->geometry().left());

    view.resize(819, 700);
    QApplication::processEvents();
    EXPECT_FALSE(view.isSideBySide());
    EXPECT_LT(list->geometry().bottom(), detail->geometry().top());
}

TEST(SessionsPageViewTest, RowsShowLiveNowAndTheThirdChipForDeaths) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    SessionsView view(model);
    const auto* open = sessionRowFor(view, "open");
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->content.isLive);
    EXPECT_TRUE(QString::fromStdString(open->content.timeRange).endsWith(QString::fromUtf8(" \u2013 now")));
    EXPECT_TRUE(open->selected);
    EXPECT_FALSE(open->content.deaths);
    const auto* closed = sessionRowFor(view, "closed");
    ASSERT_NE(closed, nullptr);
    EXPECT_EQ(closed->content.deaths, std::optional<std::string>("3"));
    EXPECT_FALSE(closed->selected);

    view.selectSession("closed");
    EXPECT_TRUE(sessionRowFor(view, "closed")->selected);
    EXPECT_EQ(view.detailPanel()->summary().session.id, "closed");
}

TEST(SessionsPageViewTest, NoSessionsShowsBothEmptyStates) {
    PreviewSessionsPageModel model;
    SessionsView view(model);
    view.resize(1000, 700);
    view.show();
    QApplication::processEvents();
    EXPECT_TRUE(showsLabel(view, QStringLiteral("No sessions yet")));
    EXPECT_TRUE(showsLabel(view, QStringLiteral("Select a session")));
    EXPECT_TRUE(showsLabel(view, QStringLiteral("Sessions")));
    EXPECT_EQ(view.detailPanel(), nullptr);

    model.companionIssue().set(std::string("disk I/O error"));
    QApplication::processEvents();
    EXPECT_TRUE(showsLabel(view, QStringLiteral("disk I/O error")) ||
                view.findChild<QWidget*>(QStringLiteral("sessions-banner")) != nullptr);
}

TEST(SessionDetailPanelTest, PickersCallTheModelAndOutsideTextStaysPlain) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    model.methodTags["open"] = "vorkath";
    SessionsView view(model);
    auto* detail = view.detailPanel();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->methodSlug(), std::optional<std::string>("vorkath"));

    auto* method = detail->findChild<OrvaneDropdown*>(QStringLiteral("session-method"));
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->selection(), QStringLiteral("Vorkath"));
    EXPECT_EQ(method->options().front(), QStringLiteral("No method tag"));
    Q_EMIT method->selectionChanged(0, QStringLiteral("No method tag"));
    ASSERT_EQ(model.methodCalls.size(), 1u);
    EXPECT_EQ(model.methodCalls[0], (std::pair<std::string, std::optional<std::string>>{"open", std::nullopt}));

    auto* kind = detail->findChild<OrvaneDropdown*>(QStringLiteral("session-kind"));
    ASSERT_NE(kind, nullptr);
    Q_EMIT kind->selectionChanged(1, QStringLiteral("Learning"));
    ASSERT_EQ(model.kindCalls.size(), 1u);
    EXPECT_EQ(model.kindCalls[0], (std::pair<std::string, SessionKind>{"open", SessionKind::learning}));

    QLabel* title = nullptr;
    for (auto* label : detail->findChildren<QLabel*>(QStringLiteral("timeline-title"))) {
        title = label;
    }
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("<b>x</b> KC 1"));
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace orvane
