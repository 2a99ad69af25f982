/*
 * Edits one item's price alert through a dropdown and a text field and reports changes as signals.
 * It keeps its own copy of the direction and threshold: setCurrent() writes that copy from outside
 * and user input writes it from inside. The input handlers compare against the copy first, so a
 * signal goes out only when the value differs. Typed text is read on every edit, while finishing
 * the edit only tidies what the field shows.
 */
#include "screens/watchlist/WatchlistAlertControls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "features/watchlist/WatchlistPageContent.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

namespace {

// The selectionChanged handler reads position 1 as above and 2 as below, so the order here must
// match it, and the words must match those of alertDirectionText().
const QStringList& alertDirectionOptions() {
    static const QStringList options{QStringLiteral("Off"), QStringLiteral("Above"), QStringLiteral("Below")};
    return options;
}

QString alertDirectionText(std::optional<WatchlistAlertDirection> direction) {
    return !direction                                     ? QStringLiteral("Off")
           : *direction == WatchlistAlertDirection::above ? QStringLiteral("Above")
                                                          : QStringLiteral("Below");
}

// No threshold gives empty text, which lets the placeholder show; 1500 gives plain "1500" without
// group separators.
QString alertThresholdText(std::optional<std::int64_t> threshold) {
    return threshold ? QString::number(*threshold) : QString();
}

QString alertFieldStyle(bool dark) {
    const auto hex = [dark](ColorToken token) { return OrvaneTheme::color(token, dark).name(); };
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; border: 1px solid %3; border-radius: 4px; padding: 4px 6px; }"
               "QLineEdit:focus { border-color: %4; }")
        .arg(hex(ColorToken::bgInset), hex(ColorToken::textPrimary), hex(ColorToken::borderDim),
             hex(ColorToken::accentAmber));
}

}  // namespace

WatchlistAlertControls::WatchlistAlertControls(int fieldWidth, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    dropdown_ =
        new OrvaneDropdown(QStringLiteral("Alert"), alertDirectionOptions(), QStringLiteral("Off"), 140, 0, this);
    dropdown_->setObjectName(QStringLiteral("watchlist-alert-direction"));
    row->addWidget(dropdown_);
    field_ = new QLineEdit(this);
    field_->setObjectName(QStringLiteral("watchlist-alert-threshold"));
    field_->setPlaceholderText(QStringLiteral("GP threshold"));
    field_->setAccessibleName(QStringLiteral("GP threshold"));
    field_->setMaximumWidth(fieldWidth);
    field_->setFont(OrvaneTheme::tabularFiguresFont(TextStyle::body));
    field_->setStyleSheet(alertFieldStyle(OrvaneTheme::isDark(this)));
    row->addWidget(field_);
    row->addStretch(1);
    refusal_ = new PlainLabel(QString::fromUtf8(WatchlistPageContent::thresholdRefusedText), TextStyle::caption,
                              ColorToken::accentClay, this);
    refusal_->setObjectName(QStringLiteral("watchlist-alert-threshold-refused"));
    refusal_->setWordWrap(true);
    refusal_->setVisible(false);
    column->addWidget(refusal_);

    connect(dropdown_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        // Stays empty for index 0, which is how Off is reported.
        std::optional<WatchlistAlertDirection> picked;
        if (index == 1) {
            picked = WatchlistAlertDirection::above;
        } else if (index == 2) {
            picked = WatchlistAlertDirection::below;
        }
        // direction_ is updated before the signal, so a listener that calls setCurrent() straight
        // back finds it already in step.
        if (picked != direction_) {
            direction_ = picked;
            Q_EMIT directionPicked(picked);
        }
    });
    // textEdited fires for the user's typing but not for setText(), so setCurrent() and
    // finishThreshold() can write the field without it being read back as an edit.
    connect(field_, &QLineEdit::textEdited, this, [this] { thresholdEdited(); });
    connect(field_, &QLineEdit::editingFinished, this, [this] { finishThreshold(); });
}

void WatchlistAlertControls::setCurrent(std::optional<WatchlistAlertDirection> direction,
                                        std::optional<std::int64_t> threshold) {
    // Both copies are set before the dropdown moves; if the move raises selectionChanged, the
    // handler sees no difference and reports nothing.
    direction_ = direction;
    threshold_ = threshold;
    dropdown_->setSelection(alertDirectionText(direction));
    // Focus alone does not protect the text: a focused field the user has not changed still takes
    // the new digits.
    if (!(field_->hasFocus() && field_->isModified())) {
        field_->setText(alertThresholdText(threshold));
    }
}

void WatchlistAlertControls::thresholdEdited() {
    const auto read = WatchlistPageContent::readThreshold(field_->text().toStdString());
    using Kind = WatchlistPageContent::ThresholdEntry::Kind;
    refusal_->setVisible(read.kind == Kind::refused);
    // threshold_ keeps the last value that could be read.
    if (read.kind == Kind::refused) {
        return;
    }
    // With 1500 stored, text that reads as 1500 again stops at the comparison below, while 1600 is
    // stored and sent.
    const std::optional<std::int64_t> typed =
        read.kind == Kind::amount ? std::optional<std::int64_t>(read.amount) : std::nullopt;
    if (typed == threshold_) {
        return;
    }
    threshold_ = typed;
    Q_EMIT thresholdCommitted(typed);
}

void WatchlistAlertControls::finishThreshold() {
    // Refused text stays, with its message, for the player to mend; text that
    // reads was stored as it was typed and now shows as the stored digits.
    if (refusal_->isVisible()) {
        return;
    }
    field_->setModified(false);
    field_->setText(alertThresholdText(threshold_));
}

}  // namespace orvane
