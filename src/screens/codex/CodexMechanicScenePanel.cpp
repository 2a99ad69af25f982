/*
 * Builds a lesson card in one pass, in the constructor: each part goes into the content column of
 * a raised panel from top to bottom, and nothing is refreshed later, so another lesson needs
 * another panel. The player and the source link are rows that may be absent.
 */
#include "screens/codex/CodexMechanicScenePanel.h"

#include <QBoxLayout>

#include "ui/OrvanePanel.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

CodexMechanicScenePanel::CodexMechanicScenePanel(const CodexBossLesson& lesson, const TeachingLinkOpener& opener,
                                                 QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("codex-scene-panel"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, this);
    auto* column = panel->contentLayout();
    column->setSpacing(12);
    auto* title = new PlainLabel(toQString(lesson.title), TextStyle::sectionTitle, ColorToken::textPrimary);
    title->setWordWrap(true);
    column->addWidget(title);
    auto* summary = new PlainLabel(toQString(lesson.summary), TextStyle::secondary, ColorToken::textSecondary);
    summary->setWordWrap(true);
    column->addWidget(summary);
    // A lesson may hold no maker, and a maker may return null; either way the row is left out and
    // the caution follows the summary.
    if (lesson.makePlayer) {
        if (QWidget* player = lesson.makePlayer(panel)) {
            column->addWidget(player);
        }
    }
    // The caution line shows even when its text is empty.
    auto* caution = new QHBoxLayout;
    caution->setSpacing(6);
    caution->addWidget(
        new PlainLabel(SymbolGlyphs::glyph("exclamationmark.triangle"), SymbolGlyphs::font(13), ColorToken::accentClay),
        0, Qt::AlignTop);
    auto* verification = new PlainLabel(toQString(lesson.verification), TextStyle::caption, ColorToken::accentClay);
    verification->setObjectName(QStringLiteral("codex-scene-verification"));
    verification->setWordWrap(true);
    // The stretch of 1 gives the text the width the symbol leaves, so a long caution wraps beside
    // it.
    caution->addWidget(verification, 1);
    column->addLayout(caution);
    sourceLink_ = makeTeachingSourceLink(QStringLiteral("Open concept source"), lesson.sourceURL, opener, panel);
    if (sourceLink_ != nullptr) {
        column->addWidget(sourceLink_, 0, Qt::AlignLeft);
    }
    outer->addWidget(panel);
}

}  // namespace orvane
