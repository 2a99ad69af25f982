/*
 * Builds the header, the label and value rows and the footer that detail sheets put together. Each
 * function returns a new widget owned by the parent passed in, and placing it in a layout is left
 * to the caller. Nothing is kept between calls.
 */
#include "screens/codex/CodexSheetParts.h"

#include <QBoxLayout>
#include <QDialog>

#include "features/codex/CodexLibraryContent.h"
#include "ui/GameEntityIcon.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"

namespace orvane {

QWidget* CodexSheetParts::header(const std::optional<std::vector<std::uint8_t>>& icon, const QString& name,
                                 const QString& wikiURL, const QString& line, QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    // An absent icon stays nullopt, while a present one is passed on even if it has no bytes. This
    // QByteArray constructor copies, so the result doesn't depend on the caller's vector.
    std::optional<QByteArray> bytes;
    if (icon) {
        bytes = QByteArray(reinterpret_cast<const char*>(icon->data()), static_cast<qsizetype>(icon->size()));
    }
    row->addWidget(
        new GameEntityIcon(bytes, name, QString::fromUtf8(CodexLibraryContent::attribution), wikiURL, 72, header), 0,
        Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    auto* title = new PlainLabel(name, TextStyle::screenTitle, ColorToken::textPrimary);
    title->setObjectName(QStringLiteral("codex-sheet-title"));
    // A long name wraps within the width left beside the icon. The line below it isn't set to
    // wrap.
    title->setWordWrap(true);
    titles->addWidget(title);
    auto* second = new PlainLabel(line, OrvaneTheme::tabularFiguresFont(TextStyle::body), ColorToken::textSecondary);
    second->setObjectName(QStringLiteral("codex-sheet-subtitle"));
    titles->addWidget(second);
    row->addLayout(titles, 1);
    return header;
}

QWidget* CodexSheetParts::detailRow(const QString& label, const QString& value, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(new PlainLabel(label, TextStyle::body, ColorToken::textPrimary));
    // The stretch takes the spare width, which keeps the label at the left edge and the value at
    // the right.
    box->addStretch(1);
    auto* shown = new PlainLabel(value, OrvaneTheme::tabularFiguresFont(TextStyle::body), ColorToken::textPrimary);
    shown->setObjectName(QStringLiteral("codex-detail-value"));
    box->addWidget(shown);
    return row;
}

QWidget* CodexSheetParts::doneRow(QWidget* sheet) {
    auto* footer = new QWidget(sheet);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* done = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::primary, false, footer);
    done->setObjectName(QStringLiteral("codex-sheet-done"));
    // Only a QDialog has accept(), so the click is connected just for a sheet that is one. The
    // sheet is also the parent of the footer.
    if (auto* dialog = qobject_cast<QDialog*>(sheet)) {
        QObject::connect(done, &QAbstractButton::clicked, dialog, &QDialog::accept);
    }
    row->addWidget(done);
    return footer;
}

}  // namespace orvane
