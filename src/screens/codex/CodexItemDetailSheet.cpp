/*
 * Lays out one item's details in the constructor and keeps its own copy of the item, so the sheet
 * stays valid if the catalogue is replaced while it is open. It does not listen to the model, so
 * an open sheet keeps showing the values it was made with. The model is used only to obtain the
 * page request for the wiki button.
 */
#include "screens/codex/CodexItemDetailSheet.h"

#include <QBoxLayout>

#include "features/codex/CodexDetailSheetText.h"
#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibraryModel.h"
#include "kit/LocalizedFormatter.h"
#include "screens/codex/CodexSheetParts.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/QtText.h"
#include "ui/TodayDivider.h"

namespace orvane {

CodexItemDetailSheet::CodexItemDetailSheet(CodexLibraryModel& model, GameItem item, QWidget* parent)
    : QDialog(parent), item_(std::move(item)) {
    setObjectName(QStringLiteral("codex-item-sheet"));
    // Blocks input to the parent window only; other top-level windows stay usable.
    setWindowModality(Qt::WindowModal);
    // Takes the parent's light or dark scheme, and dark when there is no parent to ask.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(toQString(item_.name));
    // Only the width is fixed; the height follows from the layout's content.
    setFixedWidth(500);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(CodexSheetParts::header(item_.icon, toQString(item_.name), toQString(item_.wikiURL),
                                              toQString(CodexLibraryContent::membersLine(item_.members)), this));
    // A local is enough, as the rows receive finished strings.
    const LocalizedFormatter formatter;
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, this);
    panel->contentLayout()->setSpacing(8);
    panel->contentLayout()->addWidget(CodexSheetParts::detailRow(
        QStringLiteral("High alch"), toQString(CodexDetailSheetText::highAlch(item_.highAlch, formatter)), panel));
    panel->contentLayout()->addWidget(new TodayDivider(panel));
    panel->contentLayout()->addWidget(CodexSheetParts::detailRow(
        QStringLiteral("Buy limit"), toQString(CodexDetailSheetText::grouped(item_.buyLimit, formatter)), panel));
    column->addWidget(panel);
    column->addWidget(new WikiOpenButton(model.wikiPageRequest(), item_.name, item_.wikiURL,
                                         QStringLiteral("Open wiki page"), OrvaneButtonRole::primary, false, this),
                      0, Qt::AlignLeft);
    column->addWidget(CodexSheetParts::doneRow(this));
}

void CodexItemDetailSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
