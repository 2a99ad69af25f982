/*
 * Builds one row per signal, in list order, then lets fresher data be written into those same
 * rows. Each signalRow() call appends the row's three labels to rows_, so rows_[i] shows
 * shown_[i]. setSignals() depends on that pairing: it compares the new list with shown_, rewrites
 * texts and then replaces shown_. The header, empty message and footer are decided once in the
 * constructor from the number of signals.
 */
#include "screens/today/TodaySignalsPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "features/today/TodayRowDividers.h"
#include "features/today/TodaySignalsPanelContent.h"
#include "screens/today/TodayDisclosureAction.h"
#include "screens/today/TodayPanelEmptyMessage.h"
#include "screens/today/TodaySymbolLabel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"
#include "ui/TodaySoftFacetedIcon.h"

namespace orvane {
namespace {

// A free function because its result goes to the base class constructor, before the panel's own
// members exist.
TodayPanelHeader signalsHeader(std::size_t count) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Live Signals");
    header.softIcon = TodaySoftIconKind::routineHerbRun;
    header.detail = toQString(TodaySignalsPanelContent::make(count).detail);
    return header;
}

// The amber dot at the end of every signal row.
class SignalDot : public QWidget {
public:
    explicit SignalDot(QWidget* parent) : QWidget(parent) { setFixedSize(6, 6); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Looked up at each paint, so a changed theme shows at the next repaint.
        painter.setBrush(OrvaneTheme::color(ColorToken::accentAmber, OrvaneTheme::isDark(this)));
        painter.drawEllipse(QRectF(rect()));
    }
};

}  // namespace

// A parameter called signals compiles only with Qt's lower-case keyword macros off; otherwise the
// name expands to an access specifier.
TodaySignalsPanel::TodaySignalsPanel(const std::vector<TodaySignalPreview>& signals, QWidget* parent)
    : TodayDashboardPanel(signalsHeader(signals.size()), parent), shown_(signals) {
    setObjectName(QStringLiteral("today-signals-panel"));
    const TodaySignalsPanelContent content = TodaySignalsPanelContent::make(signals.size());
    if (content.empty) {
        body()->addSpacing(8);
        body()->addWidget(new TodayPanelEmptyMessage(*content.empty, this));
        body()->addSpacing(8);
    }
    for (std::size_t index = 0; index < signals.size(); ++index) {
        body()->addWidget(signalRow(signals[index]));
        // Dividers are not recorded in rows_, so row indexes stay equal to signal indexes.
        if (todayRowHasDivider(signals, index)) {
            body()->addWidget(new TodayDivider(this));
        }
    }
    // The stretch takes the spare height and holds the footer at the bottom. The fixed spacing
    // after it remains when no height is spare: 4 + 7 = 11 pixels above the waiting label.
    body()->addStretch(1);
    body()->addSpacing(4);
    if (content.waitingLabel) {
        body()->addSpacing(7);
        auto* waiting = new TodaySymbolLabel(toQString(*content.waitingLabel), toQString(content.waitingSymbol),
                                             TextStyle::caption, this);
        waiting->setObjectName(QStringLiteral("today-signals-waiting"));
        waiting->setCentred(true);
        body()->addWidget(waiting);
    }
    if (content.showsViewAll) {
        body()->addSpacing(5);
        auto* viewAll = new TodayDisclosureAction(QStringLiteral("View all signals"), std::nullopt, true, false, this);
        viewAll->setObjectName(QStringLiteral("today-signals-view-all"));
        connect(viewAll, &QAbstractButton::clicked, this, &TodaySignalsPanel::viewAllRequested);
        viewAll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        body()->addWidget(viewAll);
    }
}

QWidget* TodaySignalsPanel::signalRow(const TodaySignalPreview& signal) {
    auto* rowWidget = new QWidget(this);
    rowWidget->setObjectName(QStringLiteral("today-signal-row"));
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 4, 0, 4);
    row->setSpacing(10);
    row->addWidget(new TodaySoftFacetedIcon(signal.iconKind, 34, rowWidget));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    auto* title = new PlainLabel(toQString(signal.title), TextStyle::body, ColorToken::textPrimary, rowWidget);
    title->setWordWrap(true);
    auto* detail = new PlainLabel(toQString(signal.detail), TextStyle::secondary, ColorToken::textSecondary, rowWidget);
    detail->setWordWrap(true);
    texts->addWidget(title);
    texts->addWidget(detail);
    // Only the text column stretches, which keeps the age and the dot at the right edge.
    row->addLayout(texts, 1);
    row->addSpacing(6);
    // Tabular figures share one width, so an age going from 11 to 12 does not shift the row.
    auto* age = new PlainLabel(toQString(signal.age), OrvaneTheme::tabularFiguresFont(TextStyle::caption),
                               ColorToken::textSecondary, rowWidget);
    row->addWidget(age);
    row->addWidget(new SignalDot(rowWidget));
    // These pointers do not own the labels, which belong to rowWidget. Call this once per signal,
    // in order, or setSignals() writes into the wrong row.
    rows_.push_back({title, detail, age});
    return rowWidget;
}

bool TodaySignalsPanel::setSignals(const std::vector<TodaySignalPreview>& signals) {
    // Checked before the first write, so a refused list leaves no row half updated.
    if (!TodaySignalsPanelContent::rewritesInPlace(shown_, signals)) {
        return false;
    }
    // A label given the text it shows would still re-measure and repaint.
    const auto write = [](PlainLabel* label, const std::string& text) {
        const QString value = toQString(text);
        if (label->text() != value) {
            label->setText(value);
        }
    };
    // Indexing rows_ relies on the check above accepting no list longer than the one shown. The
    // icon is not written here and stays as built.
    for (std::size_t index = 0; index < signals.size(); ++index) {
        write(rows_[index].title, signals[index].title);
        write(rows_[index].detail, signals[index].detail);
        write(rows_[index].age, signals[index].age);
    }
    // Stored last, as the baseline the next call is compared with.
    shown_ = signals;
    return true;
}

}  // namespace orvane
