/*
 * Renders the Sessions page to PNG files at two widths in each scheme, from a preview model
 * holding one live and two finished sessions. Every time is a minute offset from one fixed
 * instant, so sessions, events, loot and deaths line up with each other and with the frozen clock.
 * fillGallerySessions links the records by session id or by falling inside a session's time span.
 * The model is filled once and then shared by a new window for each picture.
 */
#include "SessionsPageGallery.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>

#include "features/sessions/PreviewSessionsPageModel.h"
#include "screens/sessions/SessionsView.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneTheme.h"

namespace orvane {

namespace {

GameMoneyMethod sessionsMoneyMethod(std::string slug, std::string name) {
    GameMoneyMethod method;
    method.slug = std::move(slug);
    method.name = std::move(name);
    return method;
}

Instant galleryInstant(int minutes) {
    // 2026-12-15 19:00 UTC plus the minutes.
    return Instant{std::chrono::seconds(1'797'292'800 + 19 * 3600)} + std::chrono::minutes(minutes);
}

// Joins the payload as text with no escaping, so extra must already be a valid JSON value and type
// must contain no quotes or backslashes. Type LEVEL with extra {"a":1} gives
// {"type":"LEVEL","extra":{"a":1}}. The type is copied rather than moved because the payload still
// needs it.
RawPlayerEvent galleryEvent(std::string id, int minute, std::string type, std::string extra) {
    RawPlayerEvent event;
    event.id = std::move(id);
    event.profileID = "sample";
    event.receivedAt = galleryInstant(minute);
    event.type = type;
    event.payloadJSON = R"({"type":")" + type + R"(","extra":)" + extra + "}";
    return event;
}

// Without an end, endedAt stays unset, which is what makes a session live. The event count is
// taken as given and not worked out from the events in the model.
PlayerSessionSummary gallerySession(std::string id, int start, std::optional<int> end, std::int64_t events,
                                    SessionKind kind) {
    PlayerSession session;
    session.id = std::move(id);
    session.profileID = "sample";
    session.startedAt = galleryInstant(start);
    if (end) {
        session.endedAt = galleryInstant(*end);
    }
    session.kind = kind;
    return {session, events};
}

void fillGallerySessions(PreviewSessionsPageModel& model) {
    // Minute 1535 is 20:35 on the second day. The live session starts at minute 1445, so it has
    // been running for 90 minutes.
    model.clockNow = galleryInstant(24 * 60 + 95);
    model.rsn = "Iron Orvane";
    // The key is the live session's id and the value a method slug, so both must match entries set
    // below.
    model.methodTags["live"] = "vorkath";
    model.moneyMethods().set({sessionsMoneyMethod("vorkath", "Vorkath"), sessionsMoneyMethod("zulrah", "Zulrah")});
    // Newest first. The finished sessions last 95 and 62 minutes, both on the first day.
    model.sessions().set({gallerySession("live", 24 * 60 + 5, std::nullopt, 9, SessionKind::normal),
                          gallerySession("slayer", 120, 215, 6, SessionKind::slayerTask),
                          gallerySession("learning", 0, 62, 4, SessionKind::learning)});
    // The first four events fall inside the live session, e5 at minute 130 inside the slayer task
    // and e6 at minute 20 inside the learning session. Moving a session's times means moving its
    // events too.
    model.recentEvents().set({
        galleryEvent("e1", 24 * 60 + 10, "KILL_COUNT", R"({"boss":"Vorkath","count":411})"),
        galleryEvent("e2", 24 * 60 + 14, "KILL_COUNT",
                     R"({"boss":"Vorkath","count":412,"time":"PT1M23.4S","isPersonalBest":true})"),
        galleryEvent("e3", 24 * 60 + 40, "LEVEL", R"({"levelledSkills":{"Ranged":95}})"),
        galleryEvent("e4", 24 * 60 + 70, "KILL_COUNT", R"({"boss":"Vorkath","count":413})"),
        galleryEvent("e5", 130, "KILL_COUNT", R"({"boss":"Abyssal Sire","count":88})"),
        galleryEvent("e6", 20, "KILL_COUNT", R"({"boss":"Zulrah","count":12})"),
    });
    LootRecord skull;
    skull.id = "l1";
    skull.sessionID = "live";
    skull.npcName = "Vorkath";
    skull.items = {{std::nullopt, "Vorkath's head", 1, std::nullopt},
                   {std::nullopt, "Dragonbone necklace", 1, std::nullopt}};
    skull.valueGP = 2'345'678;
    skull.at = galleryInstant(24 * 60 + 14);
    // Keeps the session and boss of the first record, so only the id, items, value and time
    // change.
    LootRecord bones = skull;
    bones.id = "l2";
    bones.items = {{std::nullopt, "Superior dragon bones", 2, std::nullopt},
                   {std::nullopt, "Blue dragonhide", 2, std::nullopt}};
    bones.valueGP = 48'200;
    bones.at = galleryInstant(24 * 60 + 70);
    // Also a copy, but from another session, so sessionID and npcName have to be replaced as well.
    // Its time is one minute after the Abyssal Sire kill.
    LootRecord sire = skull;
    sire.id = "l3";
    sire.sessionID = "slayer";
    sire.npcName = "Abyssal Sire";
    sire.items = {{std::nullopt, "Unsired", 1, std::nullopt}};
    sire.valueGP = 1'150'000;
    sire.at = galleryInstant(131);
    // Newest first again: minutes 1510, 1454 and 131.
    model.loot().set({bones, skull, sire});
    DeathRecord death;
    death.id = "d1";
    death.sessionID = "learning";
    death.killer = "Zulrah";
    death.location = "Zul-Andra";
    death.valueLostGP = 120'000;
    // Minute 30 lies within the learning session, which runs from 0 to 62.
    death.at = galleryInstant(30);
    model.deaths().set({death});
}

class SessionsGalleryBackdrop : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.18, OrvaneTheme::isDark(this));
    }
};

}  // namespace

void renderSessionsPage(const QDir& out) {
    PreviewSessionsPageModel model;
    fillGallerySessions(model);
    for (const bool dark : {true, false}) {
        for (const int width : {1280, 480}) {
            SessionsGalleryBackdrop window;
            OrvaneTheme::applyScheme(&window, dark);
            auto* layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new SessionsView(model, &window));
            // The grab covers only the window, so the narrow page gets 1400 pixels of height to
            // fit more of its column; the wide one gets 900.
            window.resize(width, width > 800 ? 900 : 1400);
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
            // Lets layout and paint work still queued after the window is exposed finish before
            // the grab.
            QApplication::processEvents();
            const QString file =
                out.filePath(QStringLiteral("sessions-%1-%2.png").arg(width).arg(dark ? "dark" : "light"));
            window.grab().save(file);
            std::printf("%s\n", qPrintable(file));
        }
    }
}

}  // namespace orvane
