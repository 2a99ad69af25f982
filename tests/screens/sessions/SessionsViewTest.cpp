#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QListView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "features/sessions/PreviewSessionsPageModel.h"
#include "features/sessions/SessionTestRecords.h"
#include "screens/sessions/SessionDetailPanel.h"
#include "screens/sessions/SessionListDelegate.h"
#include "screens/sessions/SessionListModel.h"
#include "screens/sessions/SessionTimelineDelegate.h"
#include "screens/sessions/SessionTimelineListModel.h"
#include "screens/sessions/SessionsView.h"
#include "screens/sessions/ShareCardPresenter.h"
#include "screens/sessions/ShareCardSheet.h"
#include "support/ImageDifference.h"
#include "ui/ExportDialogs.h"
#include "ui/OrvaneDropdown.h"

namespace orvane {
namespace {

using testing::makeDeathRecord;
using testing::makeKillEvent;
using testing::makeLootRecord;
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

// A session row as painted: its texts and whether it is selected.
struct ShownSessionRow {
    SessionRowContent content;
    bool selected = false;
};

std::optional<ShownSessionRow> sessionRowFor(SessionsView& view, const std::string& id) {
    auto* list = view.findChild<QListView*>(QStringLiteral("sessions-list"));
    auto* model = qobject_cast<SessionListModel*>(list->model());
    for (int i = 0; i < model->rowCount(); ++i) {
        if (const auto* row = std::get_if<SessionListModel::SessionRow>(&model->row(i)); row && row->sessionID == id) {
            return ShownSessionRow{model->content(*row), row->selected};
        }
    }
    return std::nullopt;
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

// A narrow window never cuts the detail panel: the pickers drop below the
// date and every widget of the panel stays inside the page.
TEST(SessionsPageViewTest, DetailPanelFitsANarrowWindow) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    SessionsView view(model);
    for (const int width : {1280, 480}) {
        view.resize(width, 900);
        view.show();
        QApplication::processEvents();
        auto* detail = view.findChild<SessionDetailPanel*>(QStringLiteral("session-detail"));
        ASSERT_NE(detail, nullptr);
        auto* date = detail->findChild<QWidget*>(QStringLiteral("session-date"));
        auto* pickers = detail->findChild<QWidget*>(QStringLiteral("session-pickers"));
        const QRect dateRect(date->mapTo(detail, QPoint()), date->size());
        const QRect pickersRect(pickers->mapTo(detail, QPoint()), pickers->size());
        if (width == 1280) {
            EXPECT_LT(pickersRect.top(), dateRect.bottom()) << "pickers beside the date";
        } else {
            EXPECT_GT(pickersRect.top(), dateRect.bottom()) << "pickers below the date";
        }
        const int right = detail->mapTo(&view, QPoint(detail->width(), 0)).x();
        EXPECT_LE(right, view.width()) << width;
        for (auto* child : detail->findChildren<QWidget*>()) {
            if (child->isVisibleTo(detail)) {
                EXPECT_LE(child->mapTo(detail, QPoint(child->width(), 0)).x(), detail->width())
                    << width << " " << child->objectName().toStdString();
            }
        }
    }
}

TEST(SessionsPageViewTest, RowsShowLiveNowAndTheThirdChipForDeaths) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    SessionsView view(model);
    const auto open = sessionRowFor(view, "open");
    ASSERT_TRUE(open.has_value());
    EXPECT_TRUE(open->content.isLive);
    EXPECT_TRUE(QString::fromStdString(open->content.timeRange).endsWith(QString::fromUtf8(" \u2013 now")));
    EXPECT_TRUE(open->selected);
    EXPECT_FALSE(open->content.deaths);
    const auto closed = sessionRowFor(view, "closed");
    ASSERT_TRUE(closed.has_value());
    EXPECT_EQ(closed->content.deaths, std::optional<std::string>("3"));
    EXPECT_FALSE(closed->selected);

    view.selectSession("closed");
    EXPECT_TRUE(sessionRowFor(view, "closed")->selected);
    EXPECT_EQ(view.detailPanel()->summary().session.id, "closed");
}

// A post into the open session repaints that one row: the list neither
// removes nor inserts rows, and the rows before and after stay untouched.
TEST(SessionsPageViewTest, AnEventOfTheOpenSessionChangesOnlyItsRow) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    std::vector<PlayerSessionSummary> many{makeSummary("open", 8'000, std::nullopt, 4)};
    for (int i = 0; i < 200; ++i) {
        many.push_back(makeSummary("old" + std::to_string(i), 7'000 - 30.0 * i - 86'400.0 * (i / 20),
                                   7'010 - 30.0 * i - 86'400.0 * (i / 20), 2));
    }
    model.sessions().set(many);
    SessionsView view(model);
    auto* list = view.findChild<QListView*>(QStringLiteral("sessions-list"));
    auto* rows = qobject_cast<SessionListModel*>(list->model());
    const int count = rows->rowCount();
    std::vector<std::pair<int, int>> changed;
    int reshaped = 0;
    QObject::connect(rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
        changed.emplace_back(from.row(), to.row());
    });
    QObject::connect(rows, &QAbstractItemModel::rowsInserted, [&] { ++reshaped; });
    QObject::connect(rows, &QAbstractItemModel::rowsRemoved, [&] { ++reshaped; });

    many.front().eventCount = 5;
    model.sessions().set(many);
    model.recentEvents().update([](auto& events) { events.push_back(makeKillEvent("k2", 8'200, "Zulrah", 9)); });
    view.refresh();

    EXPECT_EQ(reshaped, 0);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed.front(), std::make_pair(1, 1));
    EXPECT_EQ(rows->rowCount(), count);
    EXPECT_EQ(sessionRowFor(view, "open")->content.kills, "2");
}

// Collects what a widget is asked to paint.
class PaintedRegion : public QObject {
public:
    explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
    QRegion region;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

// The window with one open session as a player has it while playing: its
// timeline reaches below the list of the other sessions, so each post grows
// the page.
struct LivePage {
    static constexpr int kEvents = 40;
    PreviewSessionsPageModel model;
    std::vector<PlayerSessionSummary> sessions;
    QWidget window;
    SessionsView* view = nullptr;

    LivePage() {
        fillSessionsFixture(model);
        sessions.push_back(makeSummary("open", 8'000, std::nullopt, 4));
        for (int i = 0; i < 8; ++i) {
            sessions.push_back(makeSummary("old" + std::to_string(i), 7'000 - 30.0 * i - 86'400.0 * (i / 3),
                                           7'010 - 30.0 * i - 86'400.0 * (i / 3), 2));
        }
        model.sessions().set(sessions);
        std::vector<RawPlayerEvent> events;
        for (int i = 0; i < kEvents; ++i) {
            events.push_back(makeKillEvent("k" + std::to_string(i), 8'010 + 2.0 * i, "Zulrah", i + 1));
        }
        model.recentEvents().set(events);
        view = new SessionsView(model, &window);
        window.resize(1200, 800);
        view->resize(1200, 800);
        window.show();
        QApplication::processEvents();
    }

    // A post into the open session, and the page's refresh after it.
    void post(const std::string& id, double at, const std::string& boss, int count) {
        sessions.front().eventCount += 1;
        model.sessions().set(sessions);
        model.recentEvents().update([&](auto& events) { events.push_back(makeKillEvent(id, at, boss, count)); });
        view->refresh();
    }
    QListView* list() const { return view->findChild<QListView*>(QStringLiteral("sessions-list")); }
    QRect rowRect(const std::string& id) const {
        auto* rows = qobject_cast<SessionListModel*>(list()->model());
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (rows->index(i).data(SessionListModel::sessionIDRole).toString() == QString::fromStdString(id)) {
                return list()->visualRect(rows->index(i));
            }
        }
        return {};
    }
    QStringList sessionOrder() const {
        QStringList ids;
        auto* rows = list()->model();
        for (int i = 0; i < rows->rowCount(); ++i) {
            if (const auto id = rows->index(i, 0).data(SessionListModel::sessionIDRole); id.isValid()) {
                ids << id.toString();
            }
        }
        return ids;
    }
};

// A post repaints the open session's row where it sits and nothing else of
// the list, whichever session is shown; the order and the chosen session stay.
TEST(SessionsPageViewTest, APostRepaintsOnlyTheOpenSessionsRowOfTheList) {
    for (const std::string shown : {"open", "old2"}) {
        LivePage page;
        page.view->selectSession(shown);
        QApplication::processEvents();
        const QStringList order = page.sessionOrder();
        PaintedRegion painted(page.list()->viewport());

        page.post("k-new", 8'200, "Vorkath", 1);
        // Whatever the change left for later (a delayed layout) has run by then.
        QTest::qWait(150);

        EXPECT_GT(painted.paints, 0) << shown;
        EXPECT_TRUE(QRegion(page.rowRect("open")).contains(painted.region.boundingRect()))
            << shown << ": painted " << painted.region.boundingRect().height() << " px high, the row is "
            << page.rowRect("open").height();
        EXPECT_EQ(page.sessionOrder(), order) << shown;
        EXPECT_EQ(page.view->selectedSessionID(), std::optional<std::string>(shown));
        EXPECT_EQ(page.view->detailPanel()->summary().session.id, shown);
        EXPECT_EQ(sessionRowFor(*page.view, "open")->content.kills, std::to_string(LivePage::kEvents + 1)) << shown;
        EXPECT_EQ(sessionRowFor(*page.view, "old2")->selected, shown == "old2");
    }
}

// The open session's timeline takes a new event as one more row at its top,
// with its texts, and its count in the same header; the rows below keep
// their texts and the panel above it is not laid out anew.
TEST(SessionsPageViewTest, APostAddsOneTimelineRowAndCountsItInPlace) {
    LivePage page;
    auto* detail = page.view->detailPanel();
    ASSERT_NE(detail, nullptr);
    auto* timeline = detail->timelineList();
    ASSERT_EQ(timeline->model()->rowCount(), LivePage::kEvents);
    const QString newestBefore = timeline->model()->index(0, 0).data().toString();
    const auto header = detail->findChild<QWidget*>(QStringLiteral("session-timeline"))->findChildren<QLabel*>();
    const auto countLabel = std::find_if(header.begin(), header.end(), [](QLabel* label) {
        return label->text() == QStringLiteral("40 events");
    });
    ASSERT_NE(countLabel, header.end());
    QPointer<QLabel> count = *countLabel;
    auto* date = detail->findChild<QWidget*>(QStringLiteral("session-date"));
    const QRect dateBefore = date->geometry();
    PaintedRegion datePainted(date);
    int inserted = 0;
    int reset = 0;
    QObject::connect(timeline->model(), &QAbstractItemModel::rowsInserted,
                     [&](const QModelIndex&, int first, int last) { inserted += last - first + 1; });
    QObject::connect(timeline->model(), &QAbstractItemModel::modelReset, [&] { ++reset; });

    const int pageHeight = page.view->findChild<QWidget*>(QStringLiteral("sessions-detail-column"))->height();
    page.post("k-new", 8'200, "Chambers of Xeric: Challenge Mode, scaled for a party of three", 7);
    QApplication::processEvents();

    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(reset, 0);
    ASSERT_EQ(timeline->model()->rowCount(), LivePage::kEvents + 1);
    EXPECT_EQ(timeline->model()->index(0, 0).data().toString(), QStringLiteral("Chambers of Xeric: Challenge Mode, scaled for a party of three KC 7"));
    EXPECT_EQ(timeline->model()->index(1, 0).data().toString(), newestBefore);
    ASSERT_FALSE(count.isNull()) << "the count changes in its label, not in a new header";
    EXPECT_EQ(count->text(), QStringLiteral("41 events"));
    EXPECT_EQ(date->geometry(), dateBefore);
    EXPECT_EQ(datePainted.paints, 0) << "the date did not change";
    EXPECT_GT(page.view->findChild<QWidget*>(QStringLiteral("sessions-detail-column"))->height(), pageHeight);
    const auto rowsHeight = [timeline] {
        int height = 0;
        for (int row = 0; row < timeline->model()->rowCount(); ++row) {
            height += timeline->visualRect(timeline->model()->index(row, 0)).height();
        }
        return height;
    };
    EXPECT_EQ(timeline->height(), rowsHeight()) << "the list is as tall as its rows, laid out for this frame";

    // Narrow, the long title wraps: the rows are laid out again at the new width and the list follows them.
    const int wide = timeline->height();
    const int wideWidth = timeline->width();
    page.view->resize(360, 800);
    QTest::qWait(50);
    ASSERT_LT(timeline->width(), wideWidth);
    EXPECT_GT(timeline->height(), wide);
    EXPECT_EQ(timeline->height(), rowsHeight());
}

// A row keeps its measured height while its texts and the width stay: after
// an insertion above it, a width change and a text changed in place, every
// row is as tall as the same row measured afresh.
// An evening of posts with the page open: each post draws the open session's
// row and a new timeline row, and the pictures of the rows they replace are
// let go. Both lists are laid as tall as their rows, so a budget taken from
// their full height kept every picture for as long as the page lived.
TEST(SessionsPageViewTest, KeptRowPicturesStayWithinWhatTheWindowShows) {
    LivePage page;
    page.view->selectSession("open");
    QApplication::processEvents();
    auto* timeline = page.view->detailPanel()->timelineList();
    const auto* timelineRows = qobject_cast<const SessionTimelineDelegate*>(timeline->itemDelegate());
    const auto* listRows = qobject_cast<const SessionListDelegate*>(page.list()->itemDelegate());
    ASSERT_NE(timelineRows, nullptr);
    ASSERT_NE(listRows, nullptr);

    for (int i = 0; i < 80; ++i) {
        page.post("k-evening-" + std::to_string(i), 8'200 + 2.0 * i, "Vorkath", i + 1);
        QApplication::processEvents();
    }

    ASSERT_GT(timeline->height(), 2 * page.window.height());
    for (const auto& [what, pictures, view] :
         {std::tuple{"timeline", &timelineRows->pictures(), static_cast<QListView*>(timeline)},
          std::tuple{"list", &listRows->pictures(), page.list()}}) {
        const qreal ratio = view->devicePixelRatioF();
        const double windowShows = view->viewport()->width() * page.window.height() * ratio * ratio;
        EXPECT_GT(pictures->keptPictures(), 0u) << what;
        EXPECT_LE(static_cast<double>(pictures->keptPixels()), 1.5 * windowShows) << what;
    }
    // The rows still show what they hold.
    EXPECT_EQ(timeline->model()->rowCount(), LivePage::kEvents + 80);
    EXPECT_EQ(sessionRowFor(*page.view, "open")->content.kills, std::to_string(LivePage::kEvents + 80));
}

TEST(SessionTimelineDelegateTest, KeptRowHeightsEqualHeightsMeasuredAfresh) {
    using Row = SessionTimelineListModel::Row;
    const auto row = [](std::string id, std::string title, std::string detail) {
        return Row{std::move(id), {std::move(title), std::move(detail), std::nullopt},
                   TodaySoftIconKind::navigationActivities, "21:04", {}};
    };
    const std::string longTitle = "Chambers of Xeric: Challenge Mode, scaled for a party of three, with a purple";
    std::vector<Row> rows = {row("a", "Vorkath KC 12", "Kill"), row("b", longTitle, "Kill"),
                             row("c", "Level up", "Slayer 85")};
    QListView view;
    SessionTimelineListModel kept;
    view.setModel(&kept);
    SessionTimelineDelegate delegate(&view);
    view.setItemDelegate(&delegate);
    view.resize(700, 400);
    view.show();
    kept.setRows(rows);
    const auto expectSameAsAfresh = [&](const char* step) {
        SCOPED_TRACE(step);
        SessionTimelineListModel afresh;
        std::vector<Row> copies;
        for (int i = 0; i < kept.rowCount(); ++i) {
            copies.push_back(kept.row(i));
            copies.back().measured = {};
        }
        afresh.setRows(copies);
        const int width = view.viewport()->width();
        for (int i = 0; i < kept.rowCount(); ++i) {
            EXPECT_EQ(delegate.rowHeight(kept.index(i), width), delegate.rowHeight(afresh.index(i), width)) << i;
        }
    };
    expectSameAsAfresh("first layout");
    rows.insert(rows.begin(), row("new", longTitle, "Kill"));
    kept.setRows(rows);
    expectSameAsAfresh("a row inserted above the rest");
    view.resize(240, 400);
    expectSameAsAfresh("narrower, the long titles wrap");
    rows[2].content.detail = longTitle + " " + longTitle;
    kept.setRows(rows);
    expectSameAsAfresh("a detail changed in place");
}

// The list and the timeline keep their rows' texts between paints: after a
// post they paint what delegates that never painted them paint.
// The row a new event pushes off the top gains a divider above it; its
// picture holds the row below the divider, so it is laid again, not drawn.
TEST(SessionsPageViewTest, APostIntoTheOpenSessionDrawsOnlyItsOwnTimelineRow) {
    LivePage page;
    page.view->selectSession("open");
    QApplication::processEvents();
    auto* timeline = page.view->detailPanel()->timelineList();
    const auto* rows = qobject_cast<const SessionTimelineDelegate*>(timeline->itemDelegate());
    ASSERT_NE(rows, nullptr);
    timeline->viewport()->repaint();
    const std::size_t before = rows->pictures().keptPictures();
    ASSERT_GT(before, 1u);

    page.post("k-new", 8'200, "Vorkath", 1);
    QApplication::processEvents();
    timeline->viewport()->repaint();

    EXPECT_EQ(rows->pictures().keptPictures(), before + 1);
}

TEST(SessionsPageViewTest, RowsPaintedAgainAfterAPostShowTheirNewTexts) {
    LivePage page;
    auto* list = page.list();
    auto* timeline = page.view->detailPanel()->timelineList();
    const QImage listBefore = list->viewport()->grab().toImage();
    const QImage timelineBefore = timeline->viewport()->grab().toImage();

    page.post("k-new", 8'200, "Vorkath", 1);
    QApplication::processEvents();
    const QImage listAfter = list->viewport()->grab().toImage();
    const QImage timelineAfter = timeline->viewport()->grab().toImage();
    EXPECT_NE(listAfter, listBefore) << "the open session's kills changed";
    EXPECT_NE(timelineAfter.copy(0, 0, timelineAfter.width(), 40), timelineBefore.copy(0, 0, timelineBefore.width(), 40))
        << "a new row came on top";

    // New delegates draw their rows in place; kept pictures are laid over the
    // ground, which rounds differently by at most two steps.
    list->setItemDelegate(new SessionListDelegate(list));
    timeline->setItemDelegate(new SessionTimelineDelegate(timeline));
    EXPECT_LE(testing::largestChannelDifference(list->viewport()->grab().toImage(), listAfter), 2);
    EXPECT_LE(testing::largestChannelDifference(timeline->viewport()->grab().toImage(), timelineAfter), 2);
}

// An open session's length and GP/hr run to now while it is on screen, as
// Today's strip and the sidebar's card do, not to the last change the page
// was told of; a closed one's stand still.
TEST(SessionsPageViewTest, AnOpenSessionsLengthAndRateMoveOnWithTheClock) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    model.loot().set({makeLootRecord("l", "open", 8'100, 600'000)});
    model.clockNow = sessionTestInstant(8'000 + 120);
    SessionsView view(model);
    view.resize(1000, 800);
    view.show();
    auto* clock = view.findChild<QTimer*>(QStringLiteral("session-length-clock"));
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(showsLabel(view, QStringLiteral("2m so far")));
    EXPECT_TRUE(showsLabel(view, QString::fromUtf8("\u2014"))) << "no rate before ten minutes of play";
    EXPECT_TRUE(clock->isActive());

    // Another page was shown for an hour, less a tenth of a second.
    view.hide();
    EXPECT_FALSE(clock->isActive());
    model.clockNow = sessionTestInstant(8'000 + 3'600 + 59.9);
    view.show();
    EXPECT_TRUE(showsLabel(view, QStringLiteral("1h 0m so far")));
    EXPECT_TRUE(showsLabel(view, QStringLiteral("590K gp")));

    // The page stays on screen while the clock runs on.
    model.clockNow = sessionTestInstant(8'000 + 9'000);
    QTRY_VERIFY_WITH_TIMEOUT(showsLabel(view, QStringLiteral("2h 30m so far")), 2'000);
    EXPECT_TRUE(showsLabel(view, QStringLiteral("240K gp")));

    view.selectSession("closed");
    EXPECT_TRUE(showsLabel(view, QStringLiteral("16m active")));
    EXPECT_FALSE(clock->isActive());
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

    // The timeline's rows are painted as plain text by its delegate.
    auto* timeline = detail->timelineList();
    ASSERT_NE(timeline, nullptr);
    ASSERT_EQ(timeline->model()->rowCount(), 1);
    EXPECT_EQ(timeline->model()->index(0, 0).data().toString(), QStringLiteral("<b>x</b> KC 1"));
}

// A Save dialog that, while it is open, lets the page take a new event, as
// the listener does while the player picks a file.
class SaveDuringPostDialogs : public ExportDialogs {
public:
    std::function<void()> whileOpen;
    std::optional<QString> answer;
    std::optional<QString> chooseSavePath(const QString&, const QString&) override {
        whileOpen();
        return answer;
    }
    void showError(const QString&, const QString&) override {}
};

RawPlayerEvent sessionsLevelUp(std::string id, double at, int level) {
    return testing::makeEventAt(std::move(id), sessionTestInstant(at), "LEVEL",
                                R"({"type":"LEVEL","extra":{"levelledSkills":{"Attack":)" + std::to_string(level) +
                                    "}}}");
}

// The sheet belongs to the window: a new event rebuilding the timeline while
// the sheet and its Save dialog are open leaves both in place, and confirming
// writes the card (it used to write it and then crash on the deleted row).
TEST(SessionsPageViewTest, AShareSheetAndItsSaveDialogLiveThroughNewEvents) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    model.recentEvents().set({sessionsLevelUp("lv", 8'100, 70)});
    QWidget window;
    auto* view = new SessionsView(model, &window);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    auto* detail = view->detailPanel();
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->timelineList()->model()->rowCount(), 1);

    QTemporaryDir folder;
    SaveDuringPostDialogs dialogs;
    dialogs.answer = folder.filePath(QStringLiteral("level.png"));
    auto& presenter = ShareCardPresenter::of(&window);
    presenter.setDialogs(&dialogs);
    const QRect pill = detail->timelineShareRect(0);
    ASSERT_FALSE(pill.isEmpty());
    QTest::mouseClick(detail->timelineList()->viewport(), Qt::LeftButton, {}, pill.center());
    QPointer<ShareCardSheet> sheet = presenter.sheet();
    ASSERT_NE(sheet, nullptr);

    int posted = 0;
    dialogs.whileOpen = [&] {
        // Ten events arrive; the page follows each and deleted widgets go.
        for (int i = 0; i < 10; ++i) {
            auto events = model.recentEvents()();
            events.insert(events.begin(), sessionsLevelUp("lv" + std::to_string(i), 8'200 + i, 71 + i));
            model.recentEvents().set(std::move(events));
            view->refresh();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QApplication::processEvents();
            ++posted;
        }
    };
    sheet->saveImage();
    EXPECT_EQ(posted, 10);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->exportMessage(), QStringLiteral("Saved level.png."));
    EXPECT_EQ(QImage(*dialogs.answer).size(), QSize(2400, 1350));
    EXPECT_EQ(detail->timelineList()->model()->rowCount(), 11);
    EXPECT_EQ(presenter.sheet(), sheet.data());
    sheet->reject();
}


// The timeline's Share is painted, so the keys reach it through the list:
// Tab lands on the newest row, the arrows move, Enter or Space shares the
// row that offers a card; a screen reader names each row by its texts.
TEST(SessionsPageViewTest, TimelineRowsAreReachedByKeysAndNamedForScreenReaders) {
    PreviewSessionsPageModel model;
    fillSessionsFixture(model);
    model.recentEvents().set({sessionsLevelUp("lv", 8'100, 70), makeKillEvent("k", 8'050, "Zulrah", 3)});
    QWidget window;
    auto* view = new SessionsView(model, &window);
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    auto* list = view->detailPanel()->timelineList();
    ASSERT_EQ(list->model()->rowCount(), 2);
    EXPECT_TRUE(list->focusPolicy() & Qt::TabFocus);

    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(list, &tabbedIn);
    EXPECT_EQ(list->currentIndex().row(), 0);
    auto& presenter = ShareCardPresenter::of(&window);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentIndex().row(), 1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(presenter.sheet(), nullptr) << "a kill without a best time offers no card";
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    QPointer<ShareCardSheet> sheet = presenter.sheet();
    ASSERT_NE(sheet, nullptr);
    sheet->reject();

    QAccessibleInterface* timeline = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(timeline, nullptr);
    QStringList names;
    for (int i = 0; i < timeline->childCount(); ++i) {
        names << timeline->child(i)->text(QAccessible::Name);
    }
    const QString levelName = list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
    EXPECT_TRUE(levelName.startsWith(list->model()->index(0, 0).data(Qt::DisplayRole).toString() + ", "))
        << levelName.toStdString();
    EXPECT_TRUE(levelName.endsWith(list->model()->index(0, 0).data(SessionTimelineListModel::timeRole).toString()));
    EXPECT_TRUE(names.contains(levelName)) << names.join(" | ").toStdString();
    EXPECT_EQ(list->model()->index(0, 0).data(Qt::AccessibleDescriptionRole).toString(), "Press Enter to share");
    EXPECT_FALSE(list->model()->index(1, 0).data(Qt::AccessibleDescriptionRole).isValid());
}

}  // namespace
}  // namespace orvane
