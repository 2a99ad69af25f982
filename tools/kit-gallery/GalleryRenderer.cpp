/*
 * Draws sample pages of the interface components and saves each one as a PNG in a dark and a light
 * scheme. A table in renderAll pairs a file name with a build function; each build function fills
 * a page with captioned rows, and renderFamily lays that page out, grabs it and writes the file.
 * Components are mostly created without a parent and pass to the page when their layout joins it,
 * so deleting the page frees them. Hover and press states are set by hand or by a sent event, as
 * no real pointer takes part. A QApplication must exist before anything here runs.
 */
#include "GalleryRenderer.h"

#include <QApplication>
#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "ui/ContentObjectIcon.h"
#include "ui/FirstFittingContainer.h"
#include "ui/FreshnessBadge.h"
#include "ui/GameEntityIcon.h"
#include "ui/MetricView.h"
#include "ui/MissingContentIcon.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneBrandMark.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneCard.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneLoadingView.h"
#include "ui/OrvaneMarkChart.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvaneOfflineView.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneProgressBar.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneSidebarFooter.h"
#include "ui/OrvaneSidebarRow.h"
#include "ui/OrvaneSparkline.h"
#include "ui/OrvaneTheme.h"
#include "ui/OrvaneTimeSeriesChart.h"
#include "ui/OrvaneWarningBanner.h"
#include "ui/PlainLabel.h"
#include "ui/ProgressConfidenceBadge.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"
#include "ui/StateBadge.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

using namespace std::chrono_literals;

// A page on the window backdrop with captioned rows of components.
class GalleryPage : public QWidget {
public:
    // The grid is created without a parent and belongs to the page once addLayout puts it in the
    // column. Until then nothing would free it.
    GalleryPage(const QString& title, bool dark) : grid_(new QGridLayout) {
        OrvaneTheme::applyScheme(this, dark);
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(24, 20, 24, 24);
        column->setSpacing(16);
        column->addWidget(new PlainLabel(title, TextStyle::screenTitle, ColorToken::textPrimary, this));
        grid_->setHorizontalSpacing(20);
        grid_->setVerticalSpacing(14);
        column->addLayout(grid_);
        // Takes up spare height at the bottom, so the rows stay together under the title when the
        // page is taller than its content.
        column->addStretch(1);
    }

    // Wraps the component in a row with a stretch behind it, so that it isn't pulled out to the
    // full width of the column, then hands that row to the overload for layouts.
    void addRow(const QString& caption, QWidget* component) {
        QHBoxLayout* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(component);
        row->addStretch(1);
        addRow(caption, row);
    }

    void addRow(const QString& caption, QLayout* components) {
        const int line = grid_->rowCount();
        auto* label = new PlainLabel(caption, TextStyle::caption, ColorToken::textSecondary, this);
        // One width for the captions lets the components start at the same x on each row. Longer
        // captions wrap and make the row taller.
        label->setFixedWidth(150);
        label->setWordWrap(true);
        grid_->addWidget(label, line, 0, Qt::AlignTop);
        grid_->addLayout(components, line, 1);
    }

protected:
    // Covers the whole widget before the children draw over it. The scheme is asked of the theme
    // for this widget, so it follows what applyScheme set in the constructor.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        OrvaneMaterialBackground::paint(painter, rect(), ColorToken::bgVoid, 0.12, OrvaneTheme::isDark(this));
    }

private:
    // Owned by the page's layout, so it needs no delete here.
    QGridLayout* grid_;
};

// Sets widgets side by side at their natural size. The top alignment keeps a short widget from
// being stretched to the height of its tallest neighbour. The returned layout has no owner yet, so
// pass it on to addRow at once, which also gives the widgets their parent.
QHBoxLayout* rowOf(std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    for (QWidget* widget : widgets) {
        row->addWidget(widget, 0, Qt::AlignTop);
    }
    row->addStretch(1);
    return row;
}

// Pins the width, and the height too unless it is negative. With the default of -1 the height
// stays free, so wrapped text can still decide it. Returns the same widget so that the call can be
// nested inside a row.
QWidget* sized(QWidget* widget, int width, int height = -1) {
    if (height < 0) {
        widget->setFixedWidth(width);
    } else {
        widget->setFixedSize(width, height);
    }
    return widget;
}

// Makes one row for each role at each size, 2 x 4 = 8 rows, with the normal size first, and then a
// row of buttons with a symbol. The four states stand side by side so that they can be compared
// directly.
QWidget* buildButtons(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Buttons"), dark);
    const std::pair<OrvaneButtonRole, const char*> roles[] = {{OrvaneButtonRole::primary, "Primary"},
                                                              {OrvaneButtonRole::secondary, "Secondary"},
                                                              {OrvaneButtonRole::quiet, "Quiet"},
                                                              {OrvaneButtonRole::destructive, "Destructive"}};
    for (bool compact : {false, true}) {
        for (const auto& [role, name] : roles) {
            auto* idle = new OrvaneButton(QString::fromLatin1(name), role, compact);
            auto* hover = new OrvaneButton(QStringLiteral("Hovered"), role, compact);
            // Forces the hovered look, since no pointer rests on the button while the page is
            // grabbed.
            hover->setHoverShown(true);
            auto* pressed = new OrvaneButton(QStringLiteral("Pressed"), role, compact);
            // Hover is set along with press because a button pressed with the mouse also has the
            // pointer over it.
            pressed->setHoverShown(true);
            pressed->setPressShown(true);
            auto* disabled = new OrvaneButton(QStringLiteral("Disabled"), role, compact);
            disabled->setEnabled(false);
            // The first compact row, for example, reads "Primary, compact: idle, hover, pressed,
            // disabled". The order in the caption has to match the order of the widgets in rowOf.
            page->addRow(QString::fromLatin1(name) + (compact ? QStringLiteral(", compact") : QString()) +
                             QStringLiteral(": idle, hover, pressed, disabled"),
                         rowOf({idle, hover, pressed, disabled}));
        }
    }
    auto* icon = new OrvaneButton(QStringLiteral("Dismiss warning"), OrvaneButtonRole::quiet, true);
    icon->setSymbol(QStringLiteral("xmark"));
    auto* iconHover = new OrvaneButton(QStringLiteral("Dismiss warning"), OrvaneButtonRole::quiet, true);
    iconHover->setSymbol(QStringLiteral("xmark"));
    iconHover->setHoverShown(true);
    page->addRow(QStringLiteral("Icon only, quiet: idle, hover"), rowOf({icon, iconHover}));
    return page;
}

// Shows the dropdown and the header at the edges of their input: with and without a title, a
// selection that isn't an option, and text too long for its width.
QWidget* buildDropdownsAndHeaders(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Dropdown and section header"), dark);
    const QStringList styles{QStringLiteral("Accurate"), QStringLiteral("Aggressive"), QStringLiteral("Defensive")};
    page->addRow(QStringLiteral("Titled, stretching"),
                 sized(new OrvaneDropdown(QStringLiteral("Attack style"), styles, styles[1]), 420));
    page->addRow(QStringLiteral("Untitled, control width 160"), new OrvaneDropdown({}, styles, styles[0], 160));
    // "None" isn't one of the three styles, so this dropdown has a current value that matches no
    // entry in its list.
    page->addRow(QStringLiteral("Selection outside the options"),
                 new OrvaneDropdown(QStringLiteral("Spell"), styles, QStringLiteral("None"), 200, 60));
    page->addRow(QStringLiteral("Long label cut to one line"),
                 new OrvaneDropdown(QStringLiteral("Target"), styles,
                                    QStringLiteral("Tztok-Jad of the Inferno, second phase with healers"), 240));
    page->addRow(QStringLiteral("Header, title only"),
                 sized(new OrvaneSectionHeader(QStringLiteral("Recent loot")), 420));
    page->addRow(QStringLiteral("Header with symbol and detail"),
                 sized(new OrvaneSectionHeader(QStringLiteral("Price history"), QStringLiteral("Last 30 days"),
                                               QStringLiteral("chart.line.uptrend.xyaxis")),
                       420));
    // The detail is longer than fits on one line at a width of 420, which makes the header show
    // its wrapped form.
    page->addRow(QStringLiteral("Header with long, wrapping detail"),
                 sized(new OrvaneSectionHeader(QStringLiteral("Goals"),
                                               QStringLiteral("Three goals are drifting and one has not moved "
                                                              "since the last hiscores update"),
                                               QStringLiteral("sparkles")),
                       420));
    return page;
}

// Fills a panel with a title and a wrapping text and returns it for use in a row. It also serves
// OrvaneCard, which converts to an OrvanePanel pointer. The equal width of 220 makes panels in a
// row comparable and gives the body text a width to wrap at.
QWidget* panelWithText(OrvanePanel* panel, const QString& title, const QString& text) {
    panel->contentLayout()->addWidget(new PlainLabel(title, TextStyle::bodyEmphasis, ColorToken::textPrimary, panel));
    auto* body = new PlainLabel(text, TextStyle::secondary, ColorToken::textSecondary, panel);
    body->setWordWrap(true);
    panel->contentLayout()->addWidget(body);
    panel->setFixedWidth(220);
    return panel;
}

QWidget* buildSurfaces(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Surfaces"), dark);
    page->addRow(QStringLiteral("Panels: standard, raised, header"),
                 rowOf({panelWithText(new OrvanePanel(OrvaneSurfaceRole::standard), QStringLiteral("Standard"),
                                      QStringLiteral("Fill bgPanel, dim border.")),
                        panelWithText(new OrvanePanel(OrvaneSurfaceRole::raised), QStringLiteral("Raised"),
                                      QStringLiteral("Fill bgPanelRaised.")),
                        panelWithText(new OrvanePanel(OrvaneSurfaceRole::header), QStringLiteral("Header"),
                                      QStringLiteral("Fill bgHeader."))}));
    // The two flags after the role are selected and interactive, as the row below shows: the
    // selected panel passes true for the first, this one for the second.
    auto* hovered = new OrvanePanel(OrvaneSurfaceRole::standard, false, true);
    hovered->setHoverShown(true);
    auto* disabled = new OrvanePanel(OrvaneSurfaceRole::standard);
    // Qt passes the disabled state on to children added later, so the labels that panelWithText
    // puts in afterwards are disabled as well.
    disabled->setEnabled(false);
    page->addRow(QStringLiteral("Selected, interactive hovered, disabled"),
                 rowOf({panelWithText(new OrvanePanel(OrvaneSurfaceRole::header, true), QStringLiteral("Selected"),
                                      QStringLiteral("Amber border, selection fill.")),
                        panelWithText(hovered, QStringLiteral("Hovered"), QStringLiteral("Lifted one point.")),
                        panelWithText(disabled, QStringLiteral("Disabled"), QStringLiteral("Under the overlay."))}));
    auto* parchment = new OrvaneParchmentCard;
    // These labels are made without a parent and get one when the content layout takes them.
    parchment->contentLayout()->addWidget(
        new PlainLabel(QStringLiteral("Tonight's plan"), TextStyle::sectionTitle, ColorToken::textParchment));
    auto* note = new PlainLabel(QStringLiteral("Two birdhouse runs, then the Barrows until the next herb run."),
                                TextStyle::body, ColorToken::textParchmentMuted);
    note->setWordWrap(true);
    parchment->contentLayout()->addWidget(note);
    parchment->setFixedWidth(320);
    page->addRow(QStringLiteral("Card and parchment card"),
                 rowOf({panelWithText(new OrvaneCard(OrvaneSurfaceRole::raised), QStringLiteral("Card"),
                                      QStringLiteral("Corner cut 8.")),
                        parchment}));
    return page;
}

// Shows the views for loading, empty, warning and offline, each in a full and in a reduced form,
// so that optional parts are seen both present and left out.
QWidget* buildFeedback(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Feedback states"), dark);
    // Gives both empty states the same width, so their text wraps alike and only their content
    // differs.
    const auto wide = [](QWidget* w) { return sized(w, 560); };
    page->addRow(QStringLiteral("Loading, with and without message"),
                 rowOf({sized(new OrvaneLoadingView(QStringLiteral("Prices"),
                                                    QStringLiteral("Fetching the latest Grand Exchange prices")),
                              300),
                        sized(new OrvaneLoadingView(QStringLiteral("Hiscores")), 240)}));
    page->addRow(
        QStringLiteral("Empty state with action"),
        wide(new OrvaneEmptyState({QStringLiteral("No goals yet"),
                                   QStringLiteral("Set a goal to see your progress towards it here."),
                                   QStringLiteral("tray"), std::nullopt, 72, QStringLiteral("New goal"), true})));
    // Ends in false where the state above ends in true: a title for the action is given, but there
    // is no action behind it. It also names artwork where the one above passes nullopt.
    page->addRow(QStringLiteral("Empty state with content artwork, action title but no action"),
                 wide(new OrvaneEmptyState({QStringLiteral("No sessions recorded"),
                                            QStringLiteral("Play with the plug-in connected and sessions appear."),
                                            QStringLiteral("tray"), QStringLiteral("SessionHourglass"), 72,
                                            QStringLiteral("Start"), false})));
    page->addRow(QStringLiteral("Warning banner, dismissable and not"),
                 rowOf({sized(new OrvaneWarningBanner(QStringLiteral("Companion data could not be loaded"),
                                                      QStringLiteral("The player database is busy; try again."), true),
                              360),
                        sized(new OrvaneWarningBanner(QStringLiteral("Live database updates stopped"),
                                                      QStringLiteral("Disk I/O error")),
                              300)}));
    // The update time is taken relative to now, so it is three hours old whenever the gallery is
    // drawn. A set date would look older with each run.
    page->addRow(
        QStringLiteral("Offline view, with last update and retry; bare"),
        rowOf({sized(new OrvaneOfflineView(QStringLiteral("Hiscores unavailable"),
                                           QStringLiteral("The hiscores service did not answer."),
                                           std::chrono::system_clock::now() - 3h, true),
                     380),
               sized(new OrvaneOfflineView(QStringLiteral("Prices offline"), QStringLiteral("No connection.")), 280)}));
    return page;
}

// Covers each progress tone listed below, then values outside the normal range, then a bare bar
// and the metric views.
QWidget* buildProgressAndMetrics(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Progress and metrics"), dark);
    const std::pair<OrvaneProgressTone, const char*> tones[] = {{OrvaneProgressTone::primary, "Primary"},
                                                                {OrvaneProgressTone::positive, "Positive"},
                                                                {OrvaneProgressTone::warning, "Warning"},
                                                                {OrvaneProgressTone::destructive, "Destructive"},
                                                                {OrvaneProgressTone::neutral, "Neutral"}};
    // Rises by 0.17 for each tone, giving 0.2, 0.37, 0.54, 0.71 and 0.88. The bars so differ in
    // length as well as colour, and all five stay below 1. Two more tones would take the value
    // past 1.
    double value = 0.2;
    for (const auto& [tone, name] : tones) {
        page->addRow(
            QString::fromLatin1(name) + QStringLiteral(" tone"),
            sized(new OrvaneProgressBar(value, QString::fromLatin1(name) + QStringLiteral(" goal"), tone, true), 360));
        value += 0.17;
    }
    // Not a number, above 1 and below 0 are the inputs a plain fraction should not have. They are
    // drawn here so that the bar's handling of them can be seen.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    page->addRow(QStringLiteral("NaN, 1.7, -0.2 (percentage only)"),
                 rowOf({sized(new OrvaneProgressBar(nan, std::nullopt, OrvaneProgressTone::primary, true), 160),
                        sized(new OrvaneProgressBar(1.7, std::nullopt, OrvaneProgressTone::positive, true), 160),
                        sized(new OrvaneProgressBar(-0.2, std::nullopt, OrvaneProgressTone::warning, true), 160)}));
    page->addRow(QStringLiteral("Bar only, 6 points high"),
                 sized(new OrvaneProgressBar(0.5, std::nullopt, OrvaneProgressTone::primary, false, 6), 360));
    // The middle view is left unsized and shows the natural width, while the outer two are held at
    // 200. The last one has a value too long for that width.
    page->addRow(QStringLiteral("Metric views"),
                 rowOf({sized(new MetricView(QStringLiteral("Bank value"), QStringLiteral("123.5M gp"),
                                             QStringLiteral("+2.1M since last week"), QStringLiteral("banknote")),
                              200),
                        new MetricView(QStringLiteral("Total level"), QStringLiteral("1,872")),
                        sized(new MetricView(QStringLiteral("Best method"), QStringLiteral("Blast furnace gold bars"),
                                             QStringLiteral("Wraps when too wide")),
                              200)}));
    return page;
}

// Draws a badge for each value listed in the enum tables, so a value added to a table shows up
// here without a change to this function. The loops use only the enum value and leave the text
// beside it unused.
QWidget* buildBadges(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Badges"), dark);
    auto* sources = new QHBoxLayout;
    sources->setSpacing(6);
    for (const auto& [source, raw] : EnumText<FactSource>::values) {
        sources->addWidget(new SourceBadge(source));
    }
    sources->addStretch(1);
    page->addRow(QStringLiteral("Source"), sources);
    auto* freshness = new QHBoxLayout;
    freshness->setSpacing(6);
    for (const auto& [state, raw] : EnumText<FreshnessState>::values) {
        // Each state gets the same age of 25 minutes, so the badges differ by state alone.
        freshness->addWidget(new FreshnessBadge(state, std::chrono::system_clock::now() - 25min));
    }
    freshness->addStretch(1);
    page->addRow(QStringLiteral("Freshness"), freshness);
    auto* states = new QGridLayout;
    states->setSpacing(6);
    int i = 0;
    for (const auto& [state, raw] : EnumText<OrvaneState>::values) {
        states->addWidget(new StateBadge(state), i / 5, i % 5, Qt::AlignLeft);
        ++i;
    }
    states->addWidget(new StateBadge(OrvaneState::due, QStringLiteral("Due in 2 hr")), 1, 4, Qt::AlignLeft);
    // Column 5 lies just past the five in use and holds nothing. Giving it the stretch lets it
    // take the spare width, so the badges stay close together on the left.
    states->setColumnStretch(5, 1);
    page->addRow(QStringLiteral("State, and one with its own label"), states);
    page->addRow(
        QStringLiteral("Progress confidence"),
        rowOf({sized(new ProgressConfidenceBadge({ProgressConfidenceState::improving, "Up 4 levels in the last week."}),
                     190),
               sized(new ProgressConfidenceBadge({ProgressConfidenceState::stuck, "No progress in 9 days."}), 190),
               sized(new ProgressConfidenceBadge(
                         {ProgressConfidenceState::drifting, "Further from the target than a week ago."}),
                     190)}));
    page->addRow(QStringLiteral("Badge look on a plain label"),
                 rowOf({new OrvaneBadge(QStringLiteral("+12%"), ColorToken::accentMoss),
                        new OrvaneBadge(QStringLiteral("Members"), ColorToken::accentAmber)}));
    return page;
}

// Draws a small picture in code and encodes it as PNG in memory, so the icon page has valid image
// bytes without reading a file. The buffer writes straight into the returned array.
QByteArray pixelArtPng() {
    QImage image(12, 12, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it has to be filled before the drawing. Pixels the
    // loop doesn't reach stay transparent.
    image.fill(Qt::transparent);
    for (int y = 2; y < 10; ++y) {
        for (int x = 3 + (y % 2); x < 9 - (y % 2); ++x) {
            image.setPixelColor(x, y, y < 5 ? QColor(0xE0, 0xC0, 0x40) : QColor(0xA0, 0x70, 0x20));
        }
    }
    image.setPixelColor(5, 3, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Puts icons that have their picture next to ones that can't get it, so that the substitutes can
// be compared with the real thing at the same size.
QWidget* buildIcons(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Icons and brand"), dark);
    // Bytes that don't decode and bytes that are absent are two separate cases: the second icon
    // gets data that is no image, the third gets no data at all.
    page->addRow(
        QStringLiteral("Game entity: good, bad and absent bytes"),
        rowOf({new GameEntityIcon(pixelArtPng(), QStringLiteral("Gold bar"), QStringLiteral("Wiki"),
                                  QStringLiteral("https://oldschool.runescape.wiki/w/Gold_bar"), 48),
               new GameEntityIcon(QByteArray("not an image"), QStringLiteral("Broken"), std::nullopt, std::nullopt, 48),
               new GameEntityIcon(std::nullopt, QStringLiteral("Absent"), std::nullopt, std::nullopt, 48)}));
    // The second name stands for artwork that doesn't exist and the third icon has no name, so
    // both ways of lacking an asset are shown. Each icon carries a symbol name as its last
    // argument.
    page->addRow(QStringLiteral("Content object: asset, missing asset, no name"),
                 rowOf({new ContentObjectIcon(QStringLiteral("SessionHourglass"), QStringLiteral("Hourglass"), 48,
                                              QStringLiteral("cube.transparent")),
                        new ContentObjectIcon(QStringLiteral("NoSuchArtwork"), QStringLiteral("Missing"), 48,
                                              QStringLiteral("cube.transparent")),
                        new ContentObjectIcon(std::nullopt, QStringLiteral("Unnamed"), 48,
                                              QStringLiteral("questionmark.circle"))}));
    page->addRow(QStringLiteral("Placeholder at 20 and 100"),
                 rowOf({new MissingContentIcon(QStringLiteral("Small"), 20, QStringLiteral("shippingbox")),
                        new MissingContentIcon(QStringLiteral("Large"), 100, QStringLiteral("cube.transparent"))}));
    page->addRow(
        QStringLiteral("Brand mark at 70, 34, 20 and 10"),
        rowOf({new OrvaneBrandMark(70), new OrvaneBrandMark(34), new OrvaneBrandMark(20), new OrvaneBrandMark(10)}));
    return page;
}

// Makes 31 daily points, from 30 days ago up to now. The values come from a formula without random
// parts, so each run draws the same curve and only the dates move.
std::vector<TimeSeriesPoint> priceHistory() {
    std::vector<TimeSeriesPoint> points;
    const Instant start = std::chrono::system_clock::now() - std::chrono::hours(24 * 30);
    for (int day = 0; day <= 30; ++day) {
        // Adds a slow wave, a steady rise of 6,000 a day and a step of 0, 25,000 or 50,000 that
        // repeats every three days. Day 0 gives 1,200,000; day 4 gives about 1,200,000 + 151,465 +
        // 24,000 + 25,000 = 1,400,465.
        const double value = 1'200'000 + 180'000 * std::sin(day / 4.0) + 6'000.0 * day + (day % 3) * 25'000.0;
        points.push_back({start + std::chrono::hours(24 * day), value});
    }
    return points;
}

// Shows both line charts with ordinary data and with the inputs that strain their scaling: no
// points, a single point, and equal values whose range is zero.
QWidget* buildCharts(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Charts"), dark);
    // Holds the sparklines at one size, so that those with few points can be compared with the
    // full one.
    const auto spark = [](std::vector<double> values) {
        return sized(new OrvaneSparkline(std::move(values)), 140, 36);
    };
    page->addRow(QStringLiteral("Sparklines with 0, 1, 2 and 10 points"),
                 rowOf({spark({}), spark({4}), spark({3, 5}), spark({5, 7, 6, 9, 8, 12, 10, 11, 15, 14})}));
    page->addRow(QStringLiteral("Flat sparkline"), spark({3, 3, 3, 3}));

    const std::vector<TimeSeriesPoint> points = priceHistory();
    std::vector<OrvaneTimeSeriesBandPoint> bands;
    for (const TimeSeriesPoint& p : points) {
        // The band runs from 5 percent below to 4 percent above the price, so the line isn't in
        // its middle. A price of 1,200,000 gets a band from 1,140,000 to 1,248,000.
        bands.push_back({p.date, p.value * 0.95, p.value * 1.04});
    }
    auto* banded = new OrvaneTimeSeriesChart(points, bands, QStringLiteral("Price"));
    // simulateHover looks the chart up by this name. If the two strings differ, the page is still
    // written, but without the hover.
    banded->setObjectName(QStringLiteral("hovered-chart"));
    page->addRow(QStringLiteral("Time series with band, hovered"), sized(banded, 620, 260));
    // The first chart has two equal values nine days apart, the second a single value together
    // with the full month of bands. Index 9 is within range because priceHistory returns 31
    // points.
    page->addRow(QStringLiteral("Equal values, no markers; one point"),
                 rowOf({sized(new OrvaneTimeSeriesChart({{points[0].date, 500}, {points[9].date, 500}}), 300, 140),
                        sized(new OrvaneTimeSeriesChart({{points[0].date, 500}}, bands), 300, 140)}));
    return page;
}

// Gives the charts on the page one size. It returns the chart type and not a plain QWidget,
// because callers go on to set rules, legends and axis titles.
OrvaneMarkChart* markChart(std::vector<OrvaneMarkChart::Series> series) {
    auto* chart = new OrvaneMarkChart;
    chart->setSeries(std::move(series));
    chart->setFixedSize(320, 190);
    return chart;
}

// Shows the mark chart in its forms: points, lines, a rule, bars, several series, and a set value
// range. Attempts count from 1, so the x values are the index plus one.
QWidget* buildMarkCharts(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Attempt charts"), dark);
    std::vector<QPointF> waves;
    std::vector<QPointF> median;
    const double depths[] = {12, 18, 15, 24, 22, 29, 27, 33, 31, 38};
    for (int i = 0; i < 10; ++i) {
        waves.emplace_back(i + 1, depths[i]);
        // Takes the mean of each depth and the one two places before it, which gives a calmer
        // curve than the points. The index is held at 0 at the start: i = 1 gives (12 + 18) / 2 =
        // 15, and i = 5 gives (24 + 29) / 2 = 26.5.
        median.emplace_back(i + 1, depths[std::max(0, i - 2)] * 0.5 + depths[i] * 0.5);
    }
    // The first series has points and no line, the second a smooth line and no points, so the two
    // can be told apart where they overlap.
    OrvaneMarkChart* ruled = markChart(
        {{QString(), waves, OrvaneMarkChart::Line::none, true, std::nullopt, ColorToken::accentAmber},
         {QStringLiteral("Rolling median"), median, OrvaneMarkChart::Line::smooth, false, ColorToken::accentMoss, {}}});
    // The rule at 40 lies above the largest depth, 38, so this chart also shows a rule outside the
    // range of its data.
    ruled->setRule(OrvaneMarkChart::Rule{40, QStringLiteral("PB 40")});
    ruled->setLegendShown(true);
    ruled->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Wave"));
    auto* plain = markChart(
        {{QString(), median, OrvaneMarkChart::Line::straight, true, ColorToken::accentMoss, ColorToken::accentAmber}});
    plain->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Uses / wave"));
    page->addRow(QStringLiteral("Points, smooth line and dashed rule; straight line"), rowOf({ruled, plain}));

    // Bars go in through setBars, so markChart can't be used here. The size set below repeats its
    // 320 by 190 to match the chart beside it.
    auto* bars = new OrvaneMarkChart;
    bars->setBars({{QStringLiteral("1–2"), 2},
                   {QStringLiteral("3–4"), 5},
                   {QStringLiteral("7–8"), 3},
                   {QStringLiteral("A long category label"), 1}});
    bars->setFixedSize(320, 190);
    std::vector<OrvaneMarkChart::Series> sections;
    const char* names[] = {"Waves 1–15", "Waves 16–30", "Waves 31–45", "Waves 46–60"};
    for (int s = 0; s < 4; ++s) {
        std::vector<QPointF> points;
        for (int i = 1; i <= 8; ++i) {
            // Each series starts 90 above the one before, falls by 6 per attempt and wobbles by 0,
            // 9 or 18. The first point of the first series is 200 - 6 + 9 = 203. The wobble can
            // narrow the gap between neighbours only to 72, so the lines never cross.
            points.emplace_back(i, 200 + s * 90 - i * 6 + ((i + s) % 3) * 9);
        }
        // The names contain an en dash, which is outside Latin-1, so they are read as UTF-8. Both
        // colours are left empty, which leaves the choice of a colour per series to the chart.
        sections.push_back({QString::fromUtf8(names[s]), points, OrvaneMarkChart::Line::straight, true, {}, {}});
    }
    auto* multi = markChart(std::move(sections));
    multi->setLegendShown(true);
    multi->setAxisTitles(QStringLiteral("Attempt"), QStringLiteral("Seconds"));
    page->addRow(QStringLiteral("Gradient bars over categories; a colour per series"), rowOf({bars, multi}));

    auto* percent = markChart({{QString(),
                                {{1, 0.55}, {2, 0.7}, {3, 0.62}, {4, 0.81}, {5, 0.9}},
                                OrvaneMarkChart::Line::straight,
                                true,
                                ColorToken::accentMoss,
                                ColorToken::accentAmber}});
    // Holds the axis at 0 to 1 although the data only runs from 0.55 to 0.9, so the height of a
    // point shows its share of the whole.
    percent->setFixedValueRange(0, 1);
    percent->setPercentValueLabels(true);
    percent->setAxisTitles(QStringLiteral("Attempt"), QString());
    // One point gives a smooth line nothing to connect, so this shows what the chart draws when
    // there is no segment.
    auto* single = markChart({{QString(), {{3, 12}}, OrvaneMarkChart::Line::smooth, true, {}, {}}});
    page->addRow(QStringLiteral("Fixed 0–1 scale as percentages; one point"), rowOf({percent, single}));
    return page;
}

// Stacks the rows in a column of their own with narrow gaps, as they belong together, and passes
// it to addRow as one component. The shared width of 240 makes the long title compete with its
// badge for space.
QWidget* buildSidebar(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Sidebar"), dark);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(sized(new OrvaneSidebarRow(QStringLiteral("Today"), std::nullopt, QStringLiteral("sparkles"),
                                                 true, QStringLiteral("3"), QStringLiteral("nav-today")),
                            240));
    column->addWidget(
        sized(new OrvaneSidebarRow(QStringLiteral("Sessions"), QStringLiteral("SessionHourglass"),
                                   QStringLiteral("clock"), false, std::nullopt, QStringLiteral("nav-sessions")),
              240));
    column->addWidget(sized(new OrvaneSidebarRow(QStringLiteral("A destination with a very long name"), std::nullopt,
                                                 QStringLiteral("square.grid.2x2"), false, QStringLiteral("12"),
                                                 QStringLiteral("nav-long")),
                            240));
    column->addStretch(1);
    page->addRow(QStringLiteral("Rows: selected with badge, asset icon, long title"), column);
    page->addRow(QStringLiteral("Footer"), sized(new OrvaneSidebarFooter, 260));
    return page;
}

// A captioned tile of one faceted icon, so each kind can be told apart.
QWidget* iconTile(TodaySoftIconKind kind) {
    auto* tile = new QWidget;
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(new TodaySoftFacetedIcon(kind, 46), 0, Qt::AlignHCenter);
    // The caption comes from the kind's accessibility label, so a new kind is named here without
    // another table.
    auto* caption =
        new PlainLabel(toQString(todaySoftIconAccessibilityLabel(kind)), TextStyle::caption, ColorToken::textSecondary);
    caption->setAlignment(Qt::AlignHCenter);
    column->addWidget(caption);
    // Tiles of equal width line up in columns from one row to the next, whatever the length of
    // their captions.
    tile->setFixedWidth(92);
    return tile;
}

// Makes a panel that needs at least the given width. The minimum width and the fixed policy give
// the container a definite demand to compare with its own width.
QWidget* fittingArrangement(const QString& text, int width) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false);
    panel->setMinimumWidth(width);
    panel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    panel->contentLayout()->addWidget(new PlainLabel(text, TextStyle::secondary, ColorToken::textPrimary));
    return panel;
}

// Offers two arrangements to a container of a set width. The wide one must come first: both widths
// in use have room for 200, so the narrow one would win each time if it led. At 480 the wide one
// fits with its 420; at 260 it doesn't, and the narrow one is taken.
QWidget* fittingContainer(int width) {
    auto* container = new FirstFittingContainer;
    container->addArrangement(fittingArrangement(QStringLiteral("Wide arrangement: three columns side by side"), 420));
    container->addArrangement(fittingArrangement(QStringLiteral("Narrow arrangement: stacked"), 200));
    container->setFixedSize(width, 60);
    return container;
}

// Lists the icon kinds from the shared table, then shows sizes, fallbacks, dividers and the
// container that chooses between arrangements.
QWidget* buildFacetedIcons(bool dark) {
    auto* page = new GalleryPage(QStringLiteral("Faceted icons and dividers"), dark);
    const auto& kinds = allTodaySoftIconKinds();
    for (std::size_t start = 0; start < kinds.size(); start += 6) {
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        // The upper bound is cut to the number of kinds, so a last row that isn't full doesn't
        // read past the end. With 14 kinds the rows would hold 6, 6 and 2.
        for (std::size_t index = start; index < std::min(kinds.size(), start + 6); ++index) {
            row->addWidget(iconTile(kinds[index]));
        }
        row->addStretch(1);
        // Only the first row gets the caption. The others get an empty one, so they read as its
        // continuation and still line up.
        page->addRow(start == 0 ? QStringLiteral("Every kind at 46") : QString(), row);
    }
    page->addRow(QStringLiteral("At 10, 26, 34 and 82"),
                 rowOf({new TodaySoftFacetedIcon(TodaySoftIconKind::sessionLoot, 10),
                        new TodaySoftFacetedIcon(TodaySoftIconKind::sessionLoot, 26),
                        new TodaySoftFacetedIcon(TodaySoftIconKind::sessionLoot, 34),
                        new TodaySoftFacetedIcon(TodaySoftIconKind::sessionLoot, 82)}));
    page->addRow(QStringLiteral("Missing artwork: the kind's fallback"),
                 rowOf({new ContentObjectIcon(QStringLiteral("NoSuchArtwork"), QStringLiteral("Death"), 46,
                                              QStringLiteral("xmark.octagon.fill")),
                        new ContentObjectIcon(QStringLiteral("NoSuchArtwork"), QStringLiteral("While you were away"),
                                              46, QStringLiteral("moon.zzz.fill"))}));
    auto* rows = new QVBoxLayout;
    rows->setSpacing(6);
    for (const QString& text :
         {QStringLiteral("Herb run"), QStringLiteral("Bird house run"), QStringLiteral("Farming contract")}) {
        rows->addWidget(new PlainLabel(text, TextStyle::body, ColorToken::textPrimary));
        // Dividers go between rows and not after the last, which is recognised by its text. If the
        // last entry in the list changes, this comparison has to change with it.
        if (text != QStringLiteral("Farming contract")) {
            rows->addWidget(new TodayDivider);
        }
    }
    // The rows are wrapped in a widget because a layout has no width of its own to set, and the
    // dividers need a limit to their length.
    auto* list = new QWidget;
    list->setLayout(rows);
    list->setFixedWidth(320);
    page->addRow(QStringLiteral("Divider between rows"), list);
    page->addRow(QStringLiteral("First that fits at 480 and 260"),
                 rowOf({fittingContainer(480), fittingContainer(260)}));
    return page;
}

// Sends a mouse move to the chart named hovered-chart, if the page has one; on other pages it does
// nothing. The position is computed from the chart's size, so call it after the layout is done. At
// 620 by 260 the pointer lands at x = 384.4, y = 130.
void simulateHover(QWidget* page) {
    if (auto* chart = page->findChild<OrvaneTimeSeriesChart*>(QStringLiteral("hovered-chart"))) {
        const QPointF at(chart->width() * 0.62, chart->height() / 2.0);
        QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so the chart has handled the move before the page
        // is grabbed. It also leaves the event with the caller, which is why a local object will
        // do.
        QApplication::sendEvent(chart, &move);
    }
}

}  // namespace

// Only stores the directory. It has to exist by the time of rendering, since saving a picture
// doesn't create folders and a failed save throws.
GalleryRenderer::GalleryRenderer(QDir outputDirectory) : output_(std::move(outputDirectory)) {}

// Builds one page in one scheme, lays it out unseen and saves it. The steps depend on their order:
// show, resize and event processing settle the layout, the hover needs the settled sizes, and the
// grab has to come last.
void GalleryRenderer::renderFamily(const QString& name, bool dark, QWidget* (*build)(bool dark)) {
    // The page has no parent, so it is owned here and freed with its children on return and also
    // when the save throws.
    std::unique_ptr<QWidget> page(build(dark));
    // Has to be set before show. The page then goes through the normal showing steps, such as
    // layout and styling, without a window appearing on the screen.
    page->setAttribute(Qt::WA_DontShowOnScreen);
    page->show();
    // The height follows the content, while the width is at least 720: a page that asks for 600
    // gets 720, and one that asks for 900 keeps it.
    page->resize(page->sizeHint().expandedTo(QSize(720, 0)));
    // Lets waiting layout and resize events run now, as there is no event loop running between
    // these steps.
    QApplication::processEvents();
    simulateHover(page.get());
    const QString file = output_.filePath(name + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png")));
    // A failed save ends the whole run with an exception. Files written before it stay on disk.
    if (!page->grab().save(file, "PNG")) {
        throw std::runtime_error("cannot write " + file.toStdString());
    }
    // Reached only after a successful save, so the list never names a file that failed.
    written_ << file;
}

// Renders the 11 families in both schemes, dark first, which makes 22 files. The returned list is
// in the order of writing. It is kept in the object and grows with each call, so a second call
// also returns the names from the first.
QStringList GalleryRenderer::renderAll() {
    // The names become the start of the file names, as in buttons-dark.png, so they have to be
    // unique or a later family overwrites an earlier one. A new build function is drawn only once
    // it is listed here.
    const std::pair<const char*, QWidget* (*)(bool)> families[] = {
        {"buttons", buildButtons},
        {"dropdown-and-header", buildDropdownsAndHeaders},
        {"surfaces", buildSurfaces},
        {"feedback", buildFeedback},
        {"progress-and-metrics", buildProgressAndMetrics},
        {"badges", buildBadges},
        {"icons-and-brand", buildIcons},
        {"charts", buildCharts},
        {"attempt-charts", buildMarkCharts},
        {"sidebar", buildSidebar},
        {"faceted-icons", buildFacetedIcons},
    };
    for (const auto& [name, build] : families) {
        for (bool dark : {true, false}) {
            renderFamily(QString::fromLatin1(name), dark, build);
        }
    }
    return written_;
}

}  // namespace orvane
