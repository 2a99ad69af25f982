/*
 * Builds the codex sheets, the dry-streak panel and the readiness card and checks the widgets they
 * produce. The sheet tests fill a preview model's public fields before constructing a sheet, then
 * read back labels, object names, sizes and the current tab. The card and panel tests hand their
 * data straight to the constructor. Nothing here is put on screen, so the checks rest on the state
 * that the constructors, showTab() and one button click leave behind. Many lookups go by object
 * name, so renaming a widget breaks them even when the sheet looks the same.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include "features/codex/PreviewCodexLibraryModel.h"
#include "screens/codex/CodexBossDetailSheet.h"
#include "screens/codex/CodexDryStreakPanel.h"
#include "screens/codex/CodexItemDetailSheet.h"
#include "screens/codex/CodexMechanicScenePanel.h"
#include "screens/codex/CodexReadinessCoachCard.h"
#include "screens/codex/CodexSegmentedPicker.h"
#include "screens/teaching/BossGuideLearnPanel.h"
#include "screens/teaching/FakeTeachingLibraryModel.h"
#include "screens/teaching/GuideDetailView.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/TodayDivider.h"

namespace orvane {
namespace {

// isHidden() reports the label's own flag, not whether a window is on screen, so this works on
// sheets that were never shown. The reverse also holds: a label inside a hidden container is still
// listed, because only its parent carries the flag. To check that a section is collapsed, ask the
// container itself.
QStringList codexSheetTexts(const QWidget* root) {
    QStringList texts;
    for (auto* label : root->findChildren<QLabel*>()) {
        if (!label->isHidden()) {
            texts << label->text();
        }
    }
    return texts;
}

// The sheets group digits by the process locale; a C environment reads as English.
class CodexSheetsTest : public ::testing::Test {};

// Only the name and the alchemy value are set, so the dash and the free-to-play line come from
// fields left at their defaults. The value 12345 has five digits so that the thousands separator
// has to appear.
TEST_F(CodexSheetsTest, TheItemSheetGroupsHighAlchAndDashesAnUnknownLimit) {
    PreviewCodexLibraryModel model;
    GameItem item;
    item.name = "Rune platebody";
    item.highAlch = 12345;
    CodexItemDetailSheet sheet(model, item);
    const auto texts = codexSheetTexts(&sheet);
    EXPECT_TRUE(texts.contains(QStringLiteral("12,345 gp")));
    EXPECT_TRUE(texts.contains(QStringLiteral("—")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Free-to-play item")));
    EXPECT_EQ(sheet.width(), 500);
}

// Sets the identifying fields only. The combat level and hitpoints stay unset, which is what makes
// the sheet print "Combat — · HP —". The slug is the key under which the tests file kill counts,
// guides and assessments.
GameBoss sheetBoss() {
    GameBoss boss;
    boss.slug = "zulrah";
    boss.name = "Zulrah";
    boss.hiscoreActivityName = "Zulrah";
    return boss;
}

TEST_F(CodexSheetsTest, TheBossSheetDashesMissingNumbersAndOpensOnOverview) {
    PreviewCodexLibraryModel model;
    model.bossList = {sheetBoss()};
    {
        // The first sheet lives in its own scope and is destroyed while on the learn tab. The
        // second one uses the same model, so it would show a tab choice that had been kept there.
        CodexBossDetailSheet sheet(model, sheetBoss());
        EXPECT_TRUE(codexSheetTexts(&sheet).contains(QStringLiteral("Combat — · HP —")));
        EXPECT_EQ(sheet.size(), QSize(560, 720));
        sheet.showTab(CodexBossDetailTab::learn);
        EXPECT_EQ(sheet.tab(), CodexBossDetailTab::learn);
    }
    CodexBossDetailSheet again(model, sheetBoss());
    EXPECT_EQ(again.tab(), CodexBossDetailTab::overview);
    // The picker's index and the content widget are checked beside tab(), because the three could
    // disagree if a new sheet set only one of them.
    EXPECT_EQ(again.tabPicker()->current(), 0);
    EXPECT_EQ(again.tabContent()->objectName(), QStringLiteral("codex-boss-overview"));
}

TEST_F(CodexSheetsTest, ASyncedKillCountShowsWithItsSource) {
    PreviewCodexLibraryModel model;
    model.bossList = {sheetBoss()};
    // The count is keyed by the boss's slug, not by its name. It makes the sheet show "1,234" with
    // the "Synced" badge, and it also selects which of the two empty dry-streak texts appears.
    model.killCounts = {{"zulrah", 1234}};
    CodexBossDetailSheet sheet(model, sheetBoss());
    auto* count = sheet.findChild<QLabel*>(QStringLiteral("codex-boss-kill-count"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), QStringLiteral("1,234"));
    auto* source = sheet.findChild<OrvaneBadge*>(QStringLiteral("codex-boss-kill-source"));
    EXPECT_EQ(source->text(), QStringLiteral("Synced"));
    // With a count known, the empty dry-streak text is the curated one.
    EXPECT_TRUE(
        codexSheetTexts(&sheet).contains(QStringLiteral("No curated drop rates for this boss in the content pack.")));
}

TEST_F(CodexSheetsTest, LearnWithoutScenesShowsTheCondensedGuideElseTheEmptyState) {
    PreviewCodexLibraryModel model;
    testing::FakeTeachingLibraryModel teaching;
    model.teaching = &teaching;
    GameGuide guide;
    guide.id = "g";
    guide.bossSlug = "zulrah";
    guide.title = "Zulrah basics";
    model.guideList = {guide};
    // The assessment stays in the model for both halves of the test. The missing coach card in the
    // second half therefore follows from having no lesson content, not from having no score.
    model.assessments["zulrah"] = BossReadinessAssessment{"zulrah", 60, {}, std::nullopt};
    // The sheet's third argument supplies the scenes for a slug. Returning none leaves the guide
    // as the only possible lesson content.
    const auto noScenes = [](const std::string&) { return std::vector<CodexBossLesson>{}; };
    {
        CodexBossDetailSheet sheet(model, sheetBoss(), noScenes);
        sheet.showTab(CodexBossDetailTab::learn);
        auto* content = sheet.tabContent();
        EXPECT_EQ(content->findChild<OrvaneEmptyState*>(), nullptr);
        EXPECT_NE(content->findChild<BossGuideLearnPanel*>(), nullptr);
        EXPECT_NE(content->findChild<CodexReadinessCoachCard*>(), nullptr);
        EXPECT_FALSE(codexSheetTexts(content).contains(QStringLiteral("Lesson content coming next")));
    }
    // Neither scene nor guide: the empty state alone.
    model.guideList = {};
    CodexBossDetailSheet sheet(model, sheetBoss(), noScenes);
    sheet.showTab(CodexBossDetailTab::learn);
    auto* content = sheet.tabContent();
    EXPECT_NE(content->findChild<OrvaneEmptyState*>(), nullptr);
    EXPECT_EQ(content->findChild<BossGuideLearnPanel*>(), nullptr);
    EXPECT_EQ(content->findChild<CodexReadinessCoachCard*>(), nullptr);
    EXPECT_TRUE(codexSheetTexts(content).contains(QStringLiteral("Lesson content coming next")));
}

TEST_F(CodexSheetsTest, LearnListsScenesThenTheFirstGuideThenTheCoachCard) {
    PreviewCodexLibraryModel model;
    testing::FakeTeachingLibraryModel teaching;
    model.teaching = &teaching;
    GameGuide other;
    other.bossSlug = "vorkath";
    other.title = "Vorkath guide";
    GameGuide first;
    first.id = "first";
    first.bossSlug = "zulrah";
    first.title = "Zulrah first";
    GameGuide second = first;
    second.id = "second";
    second.title = "Zulrah second";
    // The list opens with another boss's guide, which must be passed over, and holds two for this
    // boss, of which the earlier must win. The second is a copy of the first, so it shares the
    // slug and differs only in id and title.
    model.guideList = {other, first, second};
    model.assessments["zulrah"] = BossReadinessAssessment{"zulrah", 60, {}, std::nullopt};
    std::vector<std::string> asked;
    // Records each slug it is asked for. The later comparison with a single "zulrah" proves that
    // building the sheet and opening the tab together cause one lookup, made with the slug.
    const auto lessons = [&asked](const std::string& slug) {
        asked.push_back(slug);
        return std::vector<CodexBossLesson>{
            {"s1", "Phases", "Rotations", "", "https://example.org/zulrah", {}},
            {"s2", "Venom", "Anti-venom", "Check the wiki", "javascript:alert(1)", [](QWidget* parent) {
                 // The parent passed in takes ownership through Qt's object tree, so the test
                 // never deletes this widget. It is named so that it can be found again inside the
                 // second panel.
                 auto* player = new QWidget(parent);
                 player->setObjectName(QStringLiteral("scene-player"));
                 return player;
             }}};
    };
    CodexBossDetailSheet sheet(model, sheetBoss(), lessons);
    sheet.showTab(CodexBossDetailTab::learn);
    EXPECT_EQ(asked, (std::vector<std::string>{"zulrah"}));
    auto* column = sheet.tabContent()->layout();
    std::vector<QString> order;
    for (int i = 0; i < column->count(); ++i) {
        // widget() is null for layout items that are spacers or nested layouts, so only real
        // widgets enter the order and spacing can change freely.
        if (QWidget* widget = column->itemAt(i)->widget()) {
            order.push_back(widget->objectName());
        }
    }
    EXPECT_EQ(order,
              (std::vector<QString>{"codex-scene-panel", "codex-scene-panel", "boss-guide-learn", "codex-coach-card"}));
    const auto guideTexts = codexSheetTexts(sheet.tabContent()->findChild<BossGuideLearnPanel*>());
    EXPECT_TRUE(guideTexts.contains(QStringLiteral("Zulrah first")));
    const auto panels = sheet.tabContent()->findChildren<CodexMechanicScenePanel*>();
    ASSERT_EQ(panels.size(), 2);
    // Only a web address gets a source link; the player sits in its panel.
    EXPECT_NE(panels[0]->sourceLink(), nullptr);
    EXPECT_EQ(panels[1]->sourceLink(), nullptr);
    EXPECT_NE(panels[1]->findChild<QWidget*>(QStringLiteral("scene-player")), nullptr);
    // The first lesson's fourth field is an empty string, yet its panel must still have the
    // verification label.
    EXPECT_NE(panels[0]->findChild<QLabel*>(QStringLiteral("codex-scene-verification")), nullptr);
}

TEST(CodexReadinessCoachCard, ScoreColourByBand) {
    struct Case {
        std::int64_t score;
        ColorToken color;
    };
    // 50 and 49 sit on either side of a band border, which shows that 50 belongs to the upper
    // band. 75 must already have the moss colour.
    for (const auto& c :
         std::vector<Case>{{75, ColorToken::accentMoss}, {50, ColorToken::accentAmber}, {49, ColorToken::accentClay}}) {
        SCOPED_TRACE(c.score);
        CodexReadinessCoachCard card(BossReadinessAssessment{"zulrah", c.score, {}, std::nullopt});
        // The expected colour is resolved for the label's own light or dark state, so the check
        // holds under either theme.
        EXPECT_EQ(card.scoreLabel()->palette().color(QPalette::WindowText),
                  OrvaneTheme::color(c.color, OrvaneTheme::isDark(card.scoreLabel())));
        EXPECT_EQ(card.scoreLabel()->text(), QString::number(c.score));
    }
    CodexReadinessCoachCard none(std::nullopt);
    EXPECT_TRUE(none.isHidden());
}

TEST(CodexReadinessCoachCard, CollapsedShowsOnlyHeaderAndButton) {
    BossReadinessAssessment assessment{"zulrah", 80, {}, std::nullopt};
    BossReadinessFactorResult met;
    met.factor.id = "ranged";
    met.factor.label = "Ranged 90";
    met.factor.weight = 20;
    met.isMet = true;
    // Copies the label and weight and changes the id, the met flag and the detail. The detail text
    // must appear among the card's labels at the end.
    BossReadinessFactorResult missed = met;
    missed.factor.id = "kc";
    missed.isMet = false;
    missed.detail = "You have 10 KC";
    assessment.factors = {met, missed};
    ReadinessTelemetryFactor telemetry;
    telemetry.earnedWeight = 7;
    telemetry.detail = "5 attempts";
    assessment.telemetryFactor = telemetry;
    CodexReadinessCoachCard card(assessment);
    EXPECT_FALSE(card.isExpanded());
    EXPECT_TRUE(card.factorRows()->isHidden());
    EXPECT_EQ(card.toggleButton()->text(), QStringLiteral("Show factors"));
    card.toggleButton()->click();
    EXPECT_FALSE(card.factorRows()->isHidden());
    EXPECT_EQ(card.toggleButton()->text(), QStringLiteral("Hide factors"));
    auto* row = card.findChild<QWidget*>(QStringLiteral("codex-coach-telemetry"));
    ASSERT_NE(row, nullptr);
    const auto texts = codexSheetTexts(row);
    // The earned weight of 7 is written as "+7/10", and the card adds "· inferred" to the detail,
    // setting this row apart from the ordinary factors.
    EXPECT_TRUE(texts.contains(QStringLiteral("+7/10: Recent attempt evidence")));
    EXPECT_TRUE(texts.contains(QStringLiteral("5 attempts · inferred")));
    EXPECT_TRUE(codexSheetTexts(&card).contains(QStringLiteral("You have 10 KC")));
}

TEST(CodexDryStreakPanel, DividersOnlyBetweenBlocksAndNoRateLineUnderTheThreshold) {
    DryStreakInsight close;
    close.itemName = "Tanzanite fang";
    close.killCount = 500;
    close.rarityDenominator = 512;
    close.expectedCount = 1.03;
    close.overRateMultiplier = 1.03;
    close.dryPlayerFraction = 0.38;
    // The second argument tells the panel whether a kill count is known. With false and no
    // insights, as in the last case below, it shows the text asking for more kills.
    CodexDryStreakPanel single({close}, true);
    EXPECT_EQ(single.findChildren<TodayDivider*>().size(), 0);
    auto* block = single.findChild<QWidget*>(QStringLiteral("codex-dry-streak-block"));
    // Three labels are the block without its rate line. At a multiplier of 1.03 that line is left
    // out; at 2.0 the same block has a fourth label. The threshold lies between those two values.
    EXPECT_EQ(block->findChildren<QLabel*>().size(), 3);

    DryStreakInsight over = close;
    over.expectedCount = 2.0;
    over.overRateMultiplier = 2.0;
    CodexDryStreakPanel two({close, over}, true);
    // Dividers number one less than the blocks: none for one block, one for two.
    EXPECT_EQ(two.findChildren<TodayDivider*>().size(), 1);
    const auto blocks = two.findChildren<QWidget*>(QStringLiteral("codex-dry-streak-block"));
    ASSERT_EQ(blocks.size(), 2);
    EXPECT_EQ(blocks[1]->findChildren<QLabel*>().size(), 4);

    CodexDryStreakPanel unknown({}, false);
    EXPECT_TRUE(codexSheetTexts(&unknown).contains(
        QStringLiteral("Not enough KC — refresh Hiscores or log kills via Dink to see dry-streak math.")));
}

}  // namespace
}  // namespace orvane
