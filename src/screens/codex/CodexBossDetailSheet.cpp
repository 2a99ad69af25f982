/*
 * Builds the dialog for one boss: a header, a two-way tab picker, a scroll area and a closing row,
 * with the content of one tab at a time. The constructor and the picker's signal both go through
 * showTab, which makes a fresh column, has buildOverview or buildLearn fill it and hands it to the
 * scroll area. Switching tabs therefore reads the model again instead of showing kept widgets
 * again. Both builders parent their panels to content_, so that has to be set before they run.
 */
#include "screens/codex/CodexBossDetailSheet.h"

#include <QBoxLayout>
#include <QScrollArea>

#include "features/codex/CodexBossKillCount.h"
#include "features/codex/CodexLibraryContent.h"
#include "features/codex/CodexLibraryModel.h"
#include "kit/LocalizedFormatter.h"
#include "screens/codex/CodexDryStreakPanel.h"
#include "screens/codex/CodexMechanicScenePanel.h"
#include "screens/codex/CodexReadinessCoachCard.h"
#include "screens/codex/CodexSegmentedPicker.h"
#include "screens/codex/CodexSheetParts.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "screens/teaching/BossGuideLearnPanel.h"
#include "screens/teaching/GuideDetailView.h"
#include "screens/wiki/WikiOpenButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SourceBadge.h"

namespace orvane {

// The model is held by reference and must outlive the sheet. An empty opener is replaced by the
// system one here, whereas empty lessons stay empty and are tested in buildLearn. The boss is
// moved into boss_, so the body reads the member and not the parameter.
CodexBossDetailSheet::CodexBossDetailSheet(CodexLibraryModel& model, GameBoss boss, CodexBossLessons lessons,
                                           TeachingLinkOpener opener, QWidget* parent)
    : QDialog(parent),
      model_(model),
      boss_(std::move(boss)),
      lessons_(std::move(lessons)),
      opener_(opener ? std::move(opener) : systemTeachingLinkOpener()) {
    setObjectName(QStringLiteral("codex-boss-sheet"));
    setWindowModality(Qt::WindowModal);
    // Without a parent to take the scheme from, the sheet is dark.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(toQString(boss_.name));
    setFixedSize(560, 720);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        CodexSheetParts::header(boss_.icon, toQString(boss_.name), toQString(boss_.wikiURL),
                                toQString(CodexLibraryContent::combatLine(boss_.combatLevel, boss_.hitpoints)), this));
    // The order of the titles is the index contract: 0 is Overview and 1 is Learn, both in the
    // handler below and in showTab. A third tab would need all three places changed.
    picker_ =
        new CodexSegmentedPicker(QStringLiteral("Boss detail"),
                                 {toQString(std::string(CodexDetailSheetText::tabTitle(CodexBossDetailTab::overview))),
                                  toQString(std::string(CodexDetailSheetText::tabTitle(CodexBossDetailTab::learn)))},
                                 0, this);
    picker_->setObjectName(QStringLiteral("codex-boss-tabs"));
    connect(picker_, &CodexSegmentedPicker::chosen, this,
            [this](int index) { showTab(index == 0 ? CodexBossDetailTab::overview : CodexBossDetailTab::learn); });
    column->addWidget(picker_);
    auto* scroll = new QScrollArea(this);
    // The column follows the width of the viewport; with the horizontal bar off, a panel that
    // cannot shrink to that width is cut at the edge.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An unfilled viewport lets the sheet background from paintEvent show between the panels.
    scroll->viewport()->setAutoFillBackground(false);
    // This has to be set before the first showTab, which casts it back to a scroll area without a
    // check.
    scroll_ = scroll;
    column->addWidget(scroll, 1);
    column->addWidget(CodexSheetParts::doneRow(this));
    // tab_ already says Overview, but no column exists until this call builds one.
    showTab(CodexBossDetailTab::overview);
}

// Asking for the tab already shown is not a no-op: its column is built again from the model's
// current data.
void CodexBossDetailSheet::showTab(CodexBossDetailTab tab) {
    tab_ = tab;
    picker_->setCurrent(tab == CodexBossDetailTab::overview ? 0 : 1);
    auto* scroll = static_cast<QScrollArea*>(scroll_);
    // Made without a parent because setWidget takes ownership below. That call also deletes the
    // previous column, so a pointer got earlier from tabContent() must not be kept across a tab
    // change.
    content_ = new QWidget;
    content_->setObjectName(tab == CodexBossDetailTab::overview ? QStringLiteral("codex-boss-overview")
                                                                : QStringLiteral("codex-boss-learn"));
    content_->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    if (tab == CodexBossDetailTab::overview) {
        buildOverview(column);
    } else {
        buildLearn(column);
    }
    // Takes up the spare height, so a short tab keeps its panels at the top instead of spreading
    // them.
    column->addStretch(1);
    // The old column goes with setWidget.
    scroll->setWidget(content_);
}

void CodexBossDetailSheet::buildOverview(QVBoxLayout* column) {
    // An empty result means that no count is known, which differs from a count of 0. With 0 the
    // row gets the number 0 and the dry streak panel is told true; with no result they get nullopt
    // and false.
    const auto kills =
        CodexBossKillCount::resolve(boss_, model_.bosses(), model_.currentSnapshot(), model_.bossKillCounts());
    const LocalizedFormatter formatter;
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, content_);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(new PlainLabel(QStringLiteral("Your kill count"), TextStyle::body, ColorToken::textPrimary));
    row->addStretch(1);
    auto* count = new PlainLabel(toQString(CodexDetailSheetText::grouped(
                                     kills ? std::optional<std::int64_t>(kills->count) : std::nullopt, formatter)),
                                 OrvaneTheme::tabularFiguresFont(TextStyle::bodyEmphasis), ColorToken::textPrimary);
    count->setObjectName(QStringLiteral("codex-boss-kill-count"));
    row->addWidget(count);
    // With no count there is no source to name, and the badge falls back to public data.
    auto* badge = new SourceBadge(kills ? kills->source : FactSource::publicData, panel);
    badge->setObjectName(QStringLiteral("codex-boss-kill-source"));
    row->addWidget(badge);
    // The labels above were made without a parent; joining the panel's layout gives them one.
    panel->contentLayout()->addLayout(row);
    column->addWidget(panel);
    column->addWidget(new CodexDryStreakPanel(model_.dryStreakInsights(boss_), kills.has_value(), content_));
    column->addWidget(new CodexReadinessCoachCard(model_.readiness(boss_), content_));
    column->addWidget(new WikiOpenButton(model_.wikiPageRequest(), boss_.name, boss_.wikiURL,
                                         QStringLiteral("Open wiki page"), OrvaneButtonRole::primary, false, content_),
                      0, Qt::AlignLeft);
    // Without a notes model the tab ends at the wiki button. Notes are tied to the boss by the
    // kind "boss" and its slug.
    if (auto* notes = model_.notesModel()) {
        column->addWidget(
            new NotesSection(*notes, std::string("boss"), boss_.slug, QStringLiteral("Boss notes"), content_));
    }
}

void CodexBossDetailSheet::buildLearn(QVBoxLayout* column) {
    // The lessons function is optional, and calling an empty std::function throws, hence the test.
    const auto lessons = lessons_ ? lessons_(boss_.slug) : std::vector<CodexBossLesson>{};
    auto* teaching = model_.teachingLibraryModel();
    const GameGuide* guide = nullptr;
    // The first guide with this boss's slug wins; later ones are ignored.
    for (const auto& candidate : model_.guides()) {
        if (candidate.bossSlug == boss_.slug) {
            guide = &candidate;
            break;
        }
    }
    // Both are dereferenced for the guide panel, so a guide without a teaching model counts as no
    // guide.
    const bool showsGuide = guide != nullptr && teaching != nullptr;
    // A boss with a guide but no scene still has something to learn from: the guide in brief.
    if (lessons.empty() && !showsGuide) {
        // The empty state stands alone: the return also skips the readiness card.
        EmptyStateContent empty;
        empty.title = QString::fromUtf8(CodexDetailSheetText::lessonEmptyTitle);
        empty.message = QString::fromUtf8(CodexDetailSheetText::lessonEmptyMessage);
        empty.systemImage = QStringLiteral("graduationcap");
        empty.contentIconSize = 72;
        column->addWidget(new OrvaneEmptyState(empty, content_));
        return;
    }
    for (const auto& lesson : lessons) {
        column->addWidget(new CodexMechanicScenePanel(lesson, opener_, content_));
    }
    if (showsGuide) {
        column->addWidget(new BossGuideLearnPanel(*teaching, *guide, opener_, content_));
    }
    // Two lessons and no guide, for example, give two scene panels and then this card.
    column->addWidget(new CodexReadinessCoachCard(model_.readiness(boss_), content_));
}

void CodexBossDetailSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
