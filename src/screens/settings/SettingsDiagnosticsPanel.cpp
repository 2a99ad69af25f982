/*
 * Shows the program's health on one panel: services, content pack, databases, listener, unmatched
 * names, a debug report and recent events. The constructor builds the fixed frame, subscribes to
 * three values of the model and then runs each refresh once. Parts that change rarely are thrown
 * away and built again, guarded by a copy of what was last shown. Parts that change often keep
 * their widgets and get new texts. The rebuild and copy buttons start their own short flows, which
 * change the button's label and set it back when done.
 */
#include "screens/settings/SettingsDiagnosticsPanel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

#include <algorithm>

#include "features/settings/DiagnosticsPanelContent.h"
#include "features/settings/SettingsPageModel.h"
#include "kit/ByteCountFormat.h"
#include "screens/settings/SettingsPanelParts.h"
#include "ui/FoldingRow.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodayDivider.h"

namespace orvane {

using namespace settings_parts;

namespace {

// Each label is set from more than one place, so the texts are shared here to stay the same
// throughout.
const QString copyReportText = QStringLiteral("Copy debug report");
const QString reportCopiedText = QStringLiteral("Copied");
const QString rebuildText = QStringLiteral("Rebuild");
const QString rebuildingText = QStringLiteral("Rebuilding\u2026");

// A symbol glyph centred in a frame of the given width.
PlainLabel* diagnosticsSymbol(std::string_view name, ColorToken color, int frameWidth, QWidget* parent) {
    const QFont font = OrvaneTheme::font(TextStyle::bodyEmphasis);
    // The glyph is two pixels larger than the text beside it: a 14 pixel font gives a 16 pixel
    // symbol.
    auto* made = new PlainLabel(SymbolGlyphs::glyph(name), SymbolGlyphs::font(font.pixelSize() + 2), color, parent);
    made->setFixedWidth(frameWidth);
    made->setAlignment(Qt::AlignCenter);
    // The name is kept on the label because the glyph alone does not tell which symbol it is;
    // refreshEvents reads it back to see whether a change is needed.
    made->setProperty("symbolName", toQString(std::string(name)));
    return made;
}

PlainLabel* diagnosticsCaption(const QString& text, QWidget* parent) {
    return label(text, TextStyle::caption, ColorToken::textSecondary, parent);
}

// Title on the left, a caption value on the right; the value label is kept
// for later updates.
QWidget* diagnosticsValueRow(const QString& title, bool tabular, PlainLabel*& value, QWidget* parent) {
    auto* line = row(12, parent);
    boxOf(line)->addWidget(label(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, line));
    boxOf(line)->addStretch(1);
    // Written through the caller's pointer reference: the caller gets the whole row as the result
    // and the label to update through this parameter.
    value = diagnosticsCaption({}, line);
    // Figures of equal width keep a growing size from jittering as its digits change.
    if (tabular) {
        value->setFont(OrvaneTheme::tabularFiguresFont(TextStyle::caption));
    }
    boxOf(line)->addWidget(value);
    return line;
}

// A new text only when it differs: each change lays the page out again.
void showText(QLabel* shown, const QString& text) {
    if (shown->text() != text) {
        shown->setText(text);
    }
}

}  // namespace

SettingsDiagnosticsPanel::SettingsDiagnosticsPanel(SettingsPageModel& model, QWidget* parent)
    : OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent), model_(model) {
    setObjectName(QStringLiteral("settings-diagnostics"));
    contentLayout()->setSpacing(0);
    // All sections sit in this column, with 12 between them; the panel's own layout adds no
    // spacing of its own.
    auto* body = column(12, this);
    contentLayout()->addWidget(body);
    auto* box = boxOf(body);

    header_ = new OrvaneSectionHeader(QStringLiteral("Diagnostics"), {}, {}, body);
    header_->setObjectName(QStringLiteral("diagnostics-header"));
    box->addWidget(header_);
    services_ = column(8, body);
    box->addWidget(services_);
    box->addWidget(new TodayDivider(body));
    contentPack_ = column(0, body);
    box->addWidget(contentPack_);
    box->addWidget(new TodayDivider(body));
    auto* databaseColumn = column(4, body);
    databases_ = column(4, databaseColumn);
    // Both the row and its value label are kept: the label takes a new size, while the row is
    // hidden as a whole, title included, when the size is unknown.
    gameDatabaseRow_ = diagnosticsValueRow(QStringLiteral("game.db"), true, gameDatabaseBytes_, databases_);
    boxOf(databases_)->addWidget(gameDatabaseRow_);
    playerDatabaseRow_ = diagnosticsValueRow(QStringLiteral("player.db"), true, playerDatabaseBytes_, databases_);
    boxOf(databases_)->addWidget(playerDatabaseRow_);
    // Just the value label is kept here, as this row stays visible and says so when there is no
    // backup.
    boxOf(databases_)->addWidget(diagnosticsValueRow(QStringLiteral("Last backup"), false, lastBackup_, databases_));
    boxOf(databaseColumn)->addWidget(databases_);
    boxOf(databaseColumn)->addWidget(mistakeRow(databaseColumn));
    box->addWidget(databaseColumn);
    box->addWidget(new TodayDivider(body));
    listener_ = column(4, body);
    boxOf(listener_)->addWidget(diagnosticsValueRow(QStringLiteral("Dink listener"), false, listenerState_, listener_));
    auto* portLine = row(12, listener_);
    listenerPort_ = diagnosticsCaption({}, portLine);
    boxOf(portLine)->addWidget(listenerPort_);
    boxOf(portLine)->addStretch(1);
    listenerLastEvent_ = diagnosticsCaption({}, portLine);
    listenerLastEvent_->setObjectName(QStringLiteral("diagnostics-dink-last-event"));
    boxOf(portLine)->addWidget(listenerLastEvent_);
    boxOf(listener_)->addWidget(portLine);
    box->addWidget(listener_);
    // This section brings its own divider, made with its rows, so that hiding the column hides the
    // line too.
    unmatched_ = column(12, body);
    unmatched_->setObjectName(QStringLiteral("diagnostics-unmatched"));
    box->addWidget(unmatched_);
    box->addWidget(new TodayDivider(body));
    box->addWidget(debugReport(body));
    events_ = column(12, body);
    events_->setObjectName(QStringLiteral("diagnostics-events"));
    box->addWidget(events_);
    // Must come before the first refreshEvents, which fills the rows made here and creates none.
    buildEventRows();

    // The snapshot holds the count of unmatched events while the names come from another value, so
    // both observers lead to refreshUnmatched.
    connections_.push_back(model_.diagnosticsSnapshot().observe([this](const auto&) {
        refreshSnapshot();
        refreshUnmatched();
    }));
    connections_.push_back(model_.recentUnknownRSNs().observe([this](const auto&) { refreshUnmatched(); }));
    connections_.push_back(model_.recentEvents().observe([this](const auto&) { refreshEvents(); }));
    // First drawing, after all the widgets exist.
    refreshSnapshot();
    refreshUnmatched();
    refreshEvents();
}

void SettingsDiagnosticsPanel::refreshSnapshot() {
    const DiagnosticsSnapshot& snapshot = model_.diagnosticsSnapshot().get();
    // What rarely changes is built again only when it did; what changes
    // while events stream in (sizes, times) is set in place.
    header_->setDetail(toQString(DiagnosticsPanelContent::headerDetail(snapshot.recentEventCount)));
    // An empty shownServices_ means nothing has been built yet, so the first call builds the rows.
    // Later calls compare both services with the copy and skip the work if they are equal.
    if (!shownServices_ || shownServices_->first != snapshot.hiscores || shownServices_->second != snapshot.prices) {
        // The copy is stored with the rebuild; left out, each snapshot would build the rows again.
        shownServices_ = std::pair(snapshot.hiscores, snapshot.prices);
        refreshServices(snapshot);
    }
    // These two values are all that refreshContentPack reads from the snapshot. Whatever else it
    // comes to show must join this comparison, or a change to it would not be drawn.
    if (!shownPack_ || shownPack_->first != snapshot.contentSchemaVersion ||
        shownPack_->second != snapshot.contentPackGeneratedAt) {
        shownPack_ = std::pair(snapshot.contentSchemaVersion, snapshot.contentPackGeneratedAt);
        refreshContentPack(snapshot);
    }

    // A missing size hides the row and leaves its old text, which is replaced before the row shows
    // a new size.
    gameDatabaseRow_->setVisible(snapshot.gameDatabaseBytes.has_value());
    if (snapshot.gameDatabaseBytes) {
        showText(gameDatabaseBytes_, toQString(formatByteCount(*snapshot.gameDatabaseBytes)));
    }
    playerDatabaseRow_->setVisible(snapshot.playerDatabaseBytes.has_value());
    if (snapshot.playerDatabaseBytes) {
        showText(playerDatabaseBytes_, toQString(formatByteCount(*snapshot.playerDatabaseBytes)));
    }
    // dates_ turns the time into text; a missing date is a normal state with its own words.
    showText(lastBackup_, snapshot.lastBackupDate ? toQString(dates_.abbreviatedDateShortTime(*snapshot.lastBackupDate))
                                                  : QStringLiteral("None yet"));

    showText(listenerState_, snapshot.dinkListenerEnabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"));
    showText(listenerPort_, QStringLiteral("Port ") + QString::number(snapshot.dinkPort));
    // The text is built only when there is a time to format; the visibility below is set in both
    // cases.
    if (snapshot.dinkLastEventAt) {
        showText(listenerLastEvent_,
                 QStringLiteral("Last event ") + toQString(dates_.shortTime(*snapshot.dinkLastEventAt)));
    }
    listenerLastEvent_->setVisible(snapshot.dinkLastEventAt.has_value());
}

// Replaces both rows at once. refreshSnapshot decides whether this is needed, so nothing is
// compared here.
void SettingsDiagnosticsPanel::refreshServices(const DiagnosticsSnapshot& snapshot) {
    clear(services_);
    boxOf(services_)->addWidget(reachabilityRow(QStringLiteral("Jagex Hiscores"), snapshot.hiscores, services_));
    boxOf(services_)->addWidget(reachabilityRow(QStringLiteral("OSRS Wiki prices"), snapshot.prices, services_));
}

// Builds the section from nothing, since the number of its parts depends on which values the
// snapshot has: schema, time and badge can each be absent.
void SettingsDiagnosticsPanel::refreshContentPack(const DiagnosticsSnapshot& snapshot) {
    clear(contentPack_);
    auto* pack = foldingRow(12, contentPack_);
    auto* packText = column(1, pack);
    boxOf(packText)->addWidget(
        label(QStringLiteral("Content pack"), TextStyle::bodyEmphasis, ColorToken::textPrimary, packText));
    auto* packLine = row(4, packText);
    if (snapshot.contentSchemaVersion) {
        boxOf(packLine)->addWidget(
            diagnosticsCaption(QStringLiteral("Schema ") + toQString(*snapshot.contentSchemaVersion), packLine));
    }
    // The same time is used twice, here as text and further down for the badge, so both appear or
    // neither does.
    if (snapshot.contentPackGeneratedAt) {
        boxOf(packLine)->addWidget(
            diagnosticsCaption(QStringLiteral("\u00b7 generated ") +
                                   toQString(dates_.abbreviatedDateShortTime(*snapshot.contentPackGeneratedAt)),
                               packLine));
    }
    // The stretch holds the captions to the left, whether there are two, one or none.
    boxOf(packLine)->addStretch(1);
    boxOf(packText)->addWidget(packLine);
    pack->addWidget(packText);
    pack->addStretch(1);
    if (snapshot.contentPackGeneratedAt) {
        pack->addWidget(new FreshnessBadge(FreshnessState::bundled, *snapshot.contentPackGeneratedAt, pack));
    }
    boxOf(contentPack_)->addWidget(pack);
}

QWidget* SettingsDiagnosticsPanel::reachabilityRow(const QString& title, const ServiceReachability& reachability,
                                                   QWidget* parent) {
    auto* line = row(12, parent);
    line->setObjectName(QStringLiteral("diagnostics-service-row"));
    // The starting values serve each status that is neither reachable nor unreachable: a grey
    // question mark instead of a verdict.
    std::string_view symbol = "questionmark.circle";
    ColorToken color = ColorToken::textSecondary;
    if (reachability.status == ServiceReachabilityStatus::reachable) {
        symbol = "checkmark.circle.fill";
        color = ColorToken::accentMoss;
    } else if (reachability.status == ServiceReachabilityStatus::unreachable) {
        symbol = "xmark.octagon.fill";
        color = ColorToken::accentWine;
    }
    // A fixed width of 20 lets the titles of the rows start at the same place whichever symbol is
    // shown.
    auto* mark = diagnosticsSymbol(symbol, color, 20, line);
    mark->setObjectName(QStringLiteral("diagnostics-service-symbol"));
    boxOf(line)->addWidget(mark);
    auto* texts = column(1, line);
    boxOf(texts)->addWidget(label(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, texts));
    // A detail may quote a server's or the system's error text.
    auto* detail = diagnosticsCaption(toQString(DiagnosticsPanelContent::reachabilityLine(reachability)), texts);
    detail->setObjectName(QStringLiteral("diagnostics-service-line"));
    // Wrapping keeps a long error text from forcing the page wider; the stretch given to the texts
    // below lets them use the free width first.
    detail->setWordWrap(true);
    boxOf(texts)->addWidget(detail);
    boxOf(line)->addWidget(texts, 1);
    // A service that was not checked yet has no time, and its row simply ends after the texts.
    if (reachability.checkedAt) {
        auto* time = diagnosticsCaption(toQString(dates_.shortTime(*reachability.checkedAt)), line);
        time->setObjectName(QStringLiteral("diagnostics-service-time"));
        boxOf(line)->addWidget(time);
    }
    return line;
}

// Builds the row and stores its status line and button for rebuildMistakeEvents, which changes
// both.
QWidget* SettingsDiagnosticsPanel::mistakeRow(QWidget* parent) {
    auto* line = row(12, parent);
    auto* texts = column(1, line);
    boxOf(texts)->addWidget(
        label(QStringLiteral("Mistake events"), TextStyle::bodyEmphasis, ColorToken::textPrimary, texts));
    rebuildStatus_ = diagnosticsCaption({}, texts);
    rebuildStatus_->setObjectName(QStringLiteral("diagnostics-rebuild-status"));
    rebuildStatus_->setWordWrap(true);
    // Hidden until a rebuild has returned an outcome to report.
    rebuildStatus_->hide();
    boxOf(texts)->addWidget(rebuildStatus_);
    boxOf(line)->addWidget(texts, 1);
    // Made with the longer text just to measure it. That width becomes the minimum before the
    // normal text goes in, so the row does not shift when the label changes.
    rebuild_ = new OrvaneButton(rebuildingText, OrvaneButtonRole::secondary, true, line);
    rebuild_->setMinimumWidth(rebuild_->sizeHint().width());
    rebuild_->setText(rebuildText);
    rebuild_->setObjectName(QStringLiteral("diagnostics-rebuild"));
    connect(rebuild_, &QAbstractButton::clicked, this, &SettingsDiagnosticsPanel::rebuildMistakeEvents);
    boxOf(line)->addWidget(rebuild_);
    return line;
}

// Runs one rebuild at a time: lock the button, ask the model, then show the outcome and unlock in
// the callback.
void SettingsDiagnosticsPanel::rebuildMistakeEvents() {
    // A call while a rebuild is under way finds the button disabled and does nothing; the button's
    // state is the only flag for this.
    if (!rebuild_->isEnabled()) {
        return;
    }
    // Locked before the model is asked. If the callback ran within that call, its unlocking would
    // still come last and the button would not stay locked.
    rebuild_->setEnabled(false);
    rebuild_->setText(rebuildingText);
    // The callback may come after the panel is gone. A QPointer turns null when its object is
    // destroyed, which a captured this would not do.
    QPointer<SettingsDiagnosticsPanel> alive(this);
    model_.rebuildMistakeEvents([alive](MistakeRebuildOutcome outcome) {
        if (!alive) {
            return;
        }
        alive->rebuildStatus_->setText(toQString(DiagnosticsPanelContent::rebuildLine(outcome)));
        alive->rebuildStatus_->show();
        // Label and state are restored for each outcome, whatever it was, so the user can try
        // again.
        alive->rebuild_->setText(rebuildText);
        alive->rebuild_->setEnabled(true);
    });
}

void SettingsDiagnosticsPanel::refreshUnmatched() {
    // The two values come from separate signals, so for a moment the count can be newer than the
    // names; the second signal then draws the section again.
    const auto count = model_.diagnosticsSnapshot().get().unmatchedRSNEventCount;
    const auto& names = model_.recentUnknownRSNs().get();
    // Every new snapshot asks; the rows (with their buttons) are made again
    // only when the names or their count changed.
    if (shownUnmatched_ && shownUnmatched_->first == count && shownUnmatched_->second == names) {
        return;
    }
    // Remembered before the early exit below, so that an empty result also counts as shown and is
    // not handled again on each snapshot.
    shownUnmatched_ = std::pair(count, names);
    clear(unmatched_);
    // Both must be empty to hide the section. With a count of 4 and no names the heading still
    // shows alone, and with a count of 0 and one name its row still shows.
    if (count <= 0 && names.empty()) {
        unmatched_->hide();
        return;
    }
    auto* box = boxOf(unmatched_);
    auto* divider = new TodayDivider(unmatched_);
    divider->setObjectName(QStringLiteral("diagnostics-unmatched-divider"));
    box->addWidget(divider);
    auto* heading = label(toQString(DiagnosticsPanelContent::unmatchedHeading(count)), TextStyle::bodyEmphasis,
                          ColorToken::accentAmber, unmatched_);
    heading->setObjectName(QStringLiteral("diagnostics-unmatched-heading"));
    box->addWidget(heading);
    // Each name gets a block with its details and actions; the order is the model's.
    for (const UnmatchedRSNSummary& summary : names) {
        auto* block = column(4, unmatched_);
        block->setObjectName(QStringLiteral("diagnostics-unmatched-row"));
        auto* first = foldingRow(12, block);
        auto* texts = column(1, first);
        auto* name = label(toQString(summary.rsn), TextStyle::bodyEmphasis, ColorToken::textPrimary, texts);
        name->setObjectName(QStringLiteral("diagnostics-unmatched-rsn"));
        boxOf(texts)->addWidget(name);
        boxOf(texts)->addWidget(
            diagnosticsCaption(toQString(DiagnosticsPanelContent::unmatchedDetail(
                                   summary.eventCount, dates_.abbreviatedDateShortTime(summary.lastReceivedAt))),
                               texts));
        // The texts take the spare width of the row and the buttons keep their natural size.
        first->addWidget(texts, 1);
        auto* buttons = row(12, first);
        auto* create = new OrvaneButton(QStringLiteral("Create profile"), OrvaneButtonRole::secondary, true, buttons);
        create->setObjectName(QStringLiteral("diagnostics-create-profile"));
        // The name is copied into the lambda. summary refers to an element of the model's list,
        // which may be replaced while the button still exists.
        connect(create, &QAbstractButton::clicked, this,
                [this, rsn = summary.rsn] { model_.createProfileForUnknownRSN(rsn); });
        boxOf(buttons)->addWidget(create);
        auto* ignore = new OrvaneButton(QStringLiteral("Ignore"), OrvaneButtonRole::quiet, true, buttons);
        ignore->setObjectName(QStringLiteral("diagnostics-ignore"));
        // Nothing is removed here; the row goes when the model publishes names without it. The
        // name is held as a copy for the same reason as above.
        connect(ignore, &QAbstractButton::clicked, this, [this, rsn = summary.rsn] { model_.ignoreUnknownRSN(rsn); });
        boxOf(buttons)->addWidget(ignore);
        first->addWidget(buttons);
        boxOf(block)->addWidget(first);

        auto* assignLine = row(0, block);
        auto* assign =
            new OrvaneButton(QStringLiteral("Assign to profile\u2026"), OrvaneButtonRole::quiet, true, assignLine);
        assign->setObjectName(QStringLiteral("diagnostics-assign"));
        assign->setEnabled(false);
        assign->setToolTip(QStringLiteral("Assigning unmatched events to an existing profile is coming soon."));
        boxOf(assignLine)->addWidget(assign);
        boxOf(assignLine)->addStretch(1);
        boxOf(block)->addWidget(assignLine);
        box->addWidget(block);
    }
    // Needed after an earlier empty state, which had hidden the whole column.
    unmatched_->show();
}

// Builds the report row; the check box and the copy button are stored because copyDebugReport
// reads the one and relabels the other.
QWidget* SettingsDiagnosticsPanel::debugReport(QWidget* parent) {
    auto* made = column(4, parent);
    auto* line = foldingRow(12, made);
    line->addWidget(label(QStringLiteral("Debug report"), TextStyle::bodyEmphasis, ColorToken::textPrimary, line));
    line->addStretch(1);
    includeRSN_ = toggle(QStringLiteral("Include RSN"), TextStyle::caption, line);
    includeRSN_->setObjectName(QStringLiteral("diagnostics-include-rsn"));
    line->addWidget(includeRSN_);
    copy_ = new OrvaneButton(copyReportText, OrvaneButtonRole::secondary, true, line);
    // As wide as its longer label, so the row does not shift on a copy.
    copy_->setMinimumWidth(copy_->sizeHint().width());
    copy_->setObjectName(QStringLiteral("diagnostics-copy-report"));
    connect(copy_, &QAbstractButton::clicked, this, &SettingsDiagnosticsPanel::copyDebugReport);
    line->addWidget(copy_);
    boxOf(made)->addWidget(line);
    boxOf(made)->addWidget(
        note(QStringLiteral("Plain-text snapshot for support. RSN is redacted unless you opt in above."), made));
    return made;
}

void SettingsDiagnosticsPanel::copyDebugReport() {
    // The report is made at the click, from the model's present state, and the check box is read
    // at the same moment.
    const QString text = toQString(model_.makeDebugReport(includeRSN_->isChecked()));
    // The mode names the ordinary clipboard, as opposed to the selection buffer that some desktops
    // keep beside it.
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
    // The timer below restores the label. With this as its context object it is dropped if the
    // panel is destroyed first, so the lambda cannot reach a dead button.
    copy_->setText(reportCopiedText);
    // Each copy has its own timer: a later copy neither cancels nor extends an earlier one.
    QTimer::singleShot(kCopiedMilliseconds, Qt::PreciseTimer, this, [this] { copy_->setText(copyReportText); });
}

void SettingsDiagnosticsPanel::buildEventRows() {
    auto* box = boxOf(events_);
    eventsEmpty_ = label(QStringLiteral("No RuneLite events have been received yet."), TextStyle::secondary,
                         ColorToken::textSecondary, events_);
    eventsEmpty_->setObjectName(QStringLiteral("diagnostics-events-empty"));
    box->addWidget(eventsEmpty_);
    // As many rows as are ever shown, made once: a new event changes their
    // texts, never the widgets (new widgets each lay the whole page out).
    for (std::size_t i = 0; i < DiagnosticsPanelContent::kShownEventCount; ++i) {
        EventRow shown;
        shown.line = row(12, events_);
        shown.line->setObjectName(QStringLiteral("diagnostics-event-row"));
        // The starting symbol and colour are those of an event without a parse error, which lets
        // refreshEvents leave both alone in that case.
        shown.symbol = diagnosticsSymbol("bolt.fill", ColorToken::accentMoss, 22, shown.line);
        boxOf(shown.line)->addWidget(shown.symbol);
        auto* texts = column(1, shown.line);
        // A long event title ("Barbarian Assault Gamble") wraps rather than
        // holding the page wider than a narrow window.
        shown.title = label({}, TextStyle::bodyEmphasis, ColorToken::textPrimary, texts);
        shown.title->setObjectName(QStringLiteral("diagnostics-event-title"));
        shown.title->setWordWrap(true);
        boxOf(texts)->addWidget(shown.title);
        shown.who = diagnosticsCaption({}, texts);
        shown.who->setObjectName(QStringLiteral("diagnostics-event-rsn"));
        boxOf(texts)->addWidget(shown.who);
        boxOf(shown.line)->addWidget(texts, 1);
        shown.time = diagnosticsCaption({}, shown.line);
        boxOf(shown.line)->addWidget(shown.time);
        box->addWidget(shown.line);
        // Dividers stand between rows, so the last row gets none: 5 rows would have 4. This is why
        // refreshEvents tests the pointer before using it.
        if (i + 1 < DiagnosticsPanelContent::kShownEventCount) {
            shown.divider = new TodayDivider(events_);
            shown.divider->setObjectName(QStringLiteral("diagnostics-event-divider"));
            box->addWidget(shown.divider);
        }
        // Copies a handful of pointers; the widgets themselves belong to their Qt parents under
        // events_.
        eventRows_.push_back(shown);
    }
}

// Fills the fixed rows from the start of the model's list and hides the rest. It adds and removes
// no widget, and showText skips labels that already read right.
void SettingsDiagnosticsPanel::refreshEvents() {
    const auto& events = model_.recentEvents().get();
    // The smaller of the two bounds the index into the list, so a short list is not read past its
    // end and a long one does not ask for more rows than exist.
    const std::size_t shown = std::min(events.size(), DiagnosticsPanelContent::kShownEventCount);
    eventsEmpty_->setVisible(events.empty());
    for (std::size_t i = 0; i < eventRows_.size(); ++i) {
        const EventRow& line = eventRows_[i];
        // A row past the end keeps its old texts; it is hidden below and gets new ones before it
        // is shown again.
        if (i < shown) {
            const RawPlayerEvent& event = events[i];
            const std::string_view symbol = event.hasParseError ? "exclamationmark.triangle.fill" : "bolt.fill";
            // Symbol and colour both follow from hasParseError, so comparing the symbol's name is
            // enough to know that neither has changed.
            if (line.symbol->property("symbolName").toString() != toQString(std::string(symbol))) {
                line.symbol->setText(SymbolGlyphs::glyph(symbol));
                line.symbol->setColorToken(event.hasParseError ? ColorToken::accentAmber : ColorToken::accentMoss);
                line.symbol->setProperty("symbolName", toQString(std::string(symbol)));
            }
            showText(line.title, toQString(DiagnosticsPanelContent::eventTitle(event.type)));
            // An event can arrive without a character name, and the row says so instead of leaving
            // the caption blank.
            showText(line.who, event.rsn ? toQString(*event.rsn) : QStringLiteral("No character name in payload"));
            showText(line.time, toQString(dates_.shortTime(event.receivedAt)));
        }
        line.line->setVisible(i < shown);
        if (line.divider) {
            // The divider below a row shows if another row follows it. With 3 events, those after
            // rows 0 and 1 show and the one after row 2 does not.
            line.divider->setVisible(i + 1 < shown);
        }
    }
}

}  // namespace orvane
