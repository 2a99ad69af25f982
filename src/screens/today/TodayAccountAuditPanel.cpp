/*
 * Builds the panel's widgets once from a content value and turns its button clicks into signals.
 * The first constructor makes that content from the raw profile, snapshot and report, then
 * delegates to the second, which adds the rows, the audit buttons and the account link. No method
 * here refreshes those widgets, so changed data, such as an audit that has started, shows only in
 * a newly made panel.
 */
#include "screens/today/TodayAccountAuditPanel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "kit/LocalizedFormatter.h"
#include "kit/ProgressTone.h"
#include "screens/today/TodayDisclosureAction.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

// Reads the clock here, so any text that depends on the current time is fixed when the panel is
// made. The constructor that takes finished content skips this step, which lets a caller supply
// content made for another moment.
TodayAccountAuditPanelContent accountPanelContent(const std::string& profileName,
                                                  const std::optional<HiscoreSnapshot>& snapshot,
                                                  const std::optional<StoredAuditReport>& report, bool isRunningAudit) {
    const LocalizedFormatter formatter;
    return TodayAccountAuditPanelContent::make(profileName, snapshot, report, isRunningAudit, Instant::clock::now(),
                                               formatter);
}

TodayPanelHeader accountPanelHeader(const TodayAccountAuditPanelContent& content) {
    TodayPanelHeader header;
    header.title = QStringLiteral("Account Snapshot");
    header.softIcon = TodaySoftIconKind::navigationProfile;
    header.detail = toQString(content.detail);
    return header;
}

// The 11-px symbol leading a row, in an 18-px column.
class AccountRowSymbol : public QWidget {
public:
    AccountRowSymbol(std::string symbol, QWidget* parent) : QWidget(parent), symbol_(std::move(symbol)) {
        // The fixed width makes every label start at the same x, however wide its glyph is.
        setFixedSize(18, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The theme is looked up at each paint, so the symbol takes the new colour on the first
        // repaint after a scheme change.
        SymbolGlyphs::paint(painter, QRectF(rect()), symbol_,
                            OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(this)), 11);
    }

private:
    std::string symbol_;
};

// The value on a cut-corner bgHeader plate, in its tone's colour.
class AccountValueBadge : public PlainLabel {
public:
    AccountValueBadge(const QString& text, OrvaneProgressTone tone, QWidget* parent)
        : PlainLabel(text, OrvaneTheme::tabularFiguresFont(TextStyle::caption),
                     TodayAccountAuditPanelContent::valueColor(tone), parent) {
        setContentsMargins(7, 2, 7, 2);
        // With a fixed policy the layout keeps the badge at its size hint, so the plate hugs the
        // value and the row's stretch takes the spare width.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        {
            // The inner block ends this painter before the base class paints, since Qt allows only
            // one active painter on a widget at a time. The plate goes first so that the text
            // lands on top of it.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.fillPath(cutCornerPath(QRectF(rect()), 3),
                             OrvaneTheme::color(ColorToken::bgHeader, OrvaneTheme::isDark(this), 0.7));
        }
        PlainLabel::paintEvent(event);
    }
};

}  // namespace

TodayAccountAuditPanel::TodayAccountAuditPanel(const std::string& profileName,
                                               const std::optional<HiscoreSnapshot>& snapshot,
                                               const std::optional<StoredAuditReport>& report, bool isRunningAudit,
                                               QWidget* parent)
    : TodayAccountAuditPanel(accountPanelContent(profileName, snapshot, report, isRunningAudit), parent) {}

// The base class is initialised before content_, so the header is read from the parameter while it
// is still whole. From the body on, only content_ may be used, as the parameter has been moved
// from.
TodayAccountAuditPanel::TodayAccountAuditPanel(TodayAccountAuditPanelContent content, QWidget* parent)
    : TodayDashboardPanel(accountPanelHeader(content), parent), content_(std::move(content)) {
    setObjectName(QStringLiteral("today-account-panel"));
    body()->setSpacing(0);
    for (std::size_t index = 0; index < content_.rows.size(); ++index) {
        body()->addWidget(valueRow(content_.rows[index]));
        // Puts dividers between rows but not after the last: three rows get two. Adding to the
        // index, rather than subtracting from the unsigned size, also avoids a wrap to a huge
        // number when there are no rows.
        if (index + 1 < content_.rows.size()) {
            body()->addWidget(new TodayDivider(this));
        }
    }
    // Takes up spare height, so the buttons stay at the bottom when the panel is taller than its
    // rows.
    body()->addStretch(1);
    body()->addSpacing(4);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 5, 0, 0);
    buttons->setSpacing(12);
    // Matched by an equal stretch after the buttons, which centres the pair.
    buttons->addStretch(1);
    rerun_ = new OrvaneButton(QStringLiteral("Re-run audit"), OrvaneButtonRole::secondary, true, this);
    rerun_->setObjectName(QStringLiteral("today-account-rerun"));
    rerun_->setEnabled(content_.canRerunAudit);
    openAudit_ = new OrvaneButton(QStringLiteral("Open audit"), OrvaneButtonRole::primary, true, this);
    openAudit_->setObjectName(QStringLiteral("today-account-open-audit"));
    buttons->addWidget(rerun_);
    buttons->addWidget(openAudit_);
    buttons->addStretch(1);
    body()->addLayout(buttons);
    body()->addSpacing(3);
    openAccount_ = new TodayDisclosureAction(QStringLiteral("Open account"), std::nullopt, true, false, this);
    openAccount_->setObjectName(QStringLiteral("today-account-open-account"));
    body()->addWidget(openAccount_, 0, Qt::AlignHCenter);

    // Each click is passed straight on as a signal of the panel. Nothing is run or opened here, so
    // the owner must connect these signals for the buttons to have an effect.
    connect(rerun_, &QAbstractButton::clicked, this, &TodayAccountAuditPanel::rerunAuditRequested);
    connect(openAudit_, &QAbstractButton::clicked, this, &TodayAccountAuditPanel::openAuditRequested);
    connect(openAccount_, &QAbstractButton::clicked, this, &TodayAccountAuditPanel::openProfileRequested);
}

// The row widget is a child of the panel and its parts are children of the row, so Qt deletes them
// together. Adding the row to the body is left to the caller.
QWidget* TodayAccountAuditPanel::valueRow(const TodayAccountAuditPanelContent::Row& row) {
    auto* rowWidget = new QWidget(this);
    rowWidget->setObjectName(QStringLiteral("today-account-row"));
    rowWidget->setAccessibleName(toQString(row.label));
    auto* layout = new QHBoxLayout(rowWidget);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(8);
    layout->addWidget(new AccountRowSymbol(row.symbol, rowWidget));
    layout->addWidget(new PlainLabel(toQString(row.label), TextStyle::secondary, ColorToken::textPrimary, rowWidget));
    // Pushes the badge to the trailing edge, so the values align on the right whatever the label
    // lengths.
    layout->addStretch(1);
    auto* badge = new AccountValueBadge(toQString(row.value), row.tone, rowWidget);
    badge->setObjectName(QStringLiteral("today-account-value"));
    layout->addWidget(badge);
    return rowWidget;
}

}  // namespace orvane
