/*
 * Lays out the split table as a plain vertical stack: a caption row, then one row widget per split
 * in the order the caller gives. Header and data rows are separate widgets with separate layouts,
 * so their columns line up only because one helper sizes the cells of both. The content helper
 * supplies the cell texts, the captions, the sign colour and the banding. The constructor does all
 * the building and the table has no update path, so new data means a new table.
 */
#include "screens/attempts/AttemptSplitCompareTable.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "features/attempts/AttemptSplitCompareContent.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {
namespace {

using SplitContent = AttemptSplitCompareContent;

// Section first, taking the spare width; then three right-aligned number columns.
QHBoxLayout* splitTableColumns(QWidget* row, PlainLabel* section, std::initializer_list<PlainLabel*> numbers) {
    // Building the layout on the row installs it there; it is returned so that each caller can set
    // its own margins.
    auto* columns = new QHBoxLayout(row);
    columns->setSpacing(12);
    // Ignored keeps the text's own width out of the layout's sums, so a long section name cannot
    // push the number columns out of line with other rows.
    section->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    section->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    columns->addWidget(section, 1);
    for (PlainLabel* number : numbers) {
        number->setFixedWidth(AttemptSplitCompareTable::numberColumnWidth);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        columns->addWidget(number);
    }
    return columns;
}

}  // namespace

AttemptSplitCompareTable::Row::Row(const AttemptSplitCompareRow& row, bool banded, QWidget* parent)
    : QWidget(parent), banded_(banded) {
    // Tabular figures give each digit the same width, so times in stacked rows line up digit under
    // digit.
    const QFont digits = OrvaneTheme::tabularFiguresFont(TextStyle::secondary);
    label_ = new PlainLabel(toQString(row.label), TextStyle::secondary, ColorToken::textPrimary);
    best_ = new PlainLabel(toQString(SplitContent::bestText(row)), digits, ColorToken::textPrimary);
    latest_ = new PlainLabel(toQString(SplitContent::latestText(row)), digits, ColorToken::textPrimary);
    delta_ = new PlainLabel(toQString(SplitContent::deltaText(row)), digits,
                            SplitContent::deltaColor(SplitContent::delta(row)));
    // The section column can be narrower than its text, so the tooltip repeats the full name.
    label_->setToolTip(label_->text());
    splitTableColumns(this, label_, {best_, latest_, delta_})->setContentsMargins(0, 4, 0, 4);
}

void AttemptSplitCompareTable::Row::paintEvent(QPaintEvent*) {
    if (banded_) {
        QPainter painter(this);
        painter.fillRect(rect(), OrvaneTheme::color(ColorToken::bgInset, OrvaneTheme::isDark(this), 0.55));
    }
}

AttemptSplitCompareTable::AttemptSplitCompareTable(const std::vector<AttemptSplitCompareRow>& rows, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("attempt-split-compare-table"));
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(headerRow());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The band index counts data rows from 0, so the header does not shift the pattern.
        auto* row = new Row(rows[i], SplitContent::isBanded(i), this);
        row->setObjectName(toQString(rows[i].id()));
        rows_.push_back(row);
        stack->addWidget(row);
    }
}

QWidget* AttemptSplitCompareTable::headerRow() {
    auto* header = new QWidget(this);
    const auto caption = [](std::string_view text) {
        return new PlainLabel(toQString(text), TextStyle::caption, ColorToken::textSecondary);
    };
    splitTableColumns(
        header, caption(SplitContent::sectionColumn),
        {caption(SplitContent::bestColumn), caption(SplitContent::latestColumn), caption(SplitContent::deltaColumn)})
        ->setContentsMargins(0, 0, 0, 4);
    return header;
}

}  // namespace orvane
