/*
 * Ranks training methods for a skill by what the user still needs to reach a target. Inputs are
 * stored in form_, and refreshResults derives the header, the remaining text and one panel per
 * ranked method from the form and the model's current data. A change of skill or of hiscore
 * snapshot goes through prefill, which updates the form, copies it to the fields and then
 * refreshes the results. Changed training methods also rebuild the skill picker, and that can move
 * the selection to another skill. Wiki links leave through a replaceable opener.
 */
#include "screens/hiscores/XPToTargetView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

#include "features/hiscores/SkillToolsModel.h"
#include "features/hiscores/TrainingMethodPanelText.h"
#include "kit/LocalizedFormatter.h"
#include "screens/hiscores/SkillToolParts.h"
#include "ui/FoldingRow.h"
#include "ui/FreshnessBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneEmptyState.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

using namespace skill_tool_parts;

namespace {

// Empties a layout whose widgets may still be handling a signal, so they are deleted later and not
// on the spot. Until then they remain children of the host; hiding them and clearing all their
// names keeps them out of sight and out of lookups by name.
void clearXPLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        }
        delete item;
    }
}

QVBoxLayout* xpColumnOf(QWidget* widget, int spacing) {
    auto* box = new QVBoxLayout(widget);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(spacing);
    return box;
}

// Having no snapshot becomes an empty optional, so a snapshot appearing or disappearing compares
// as a change just like a new id does.
std::optional<std::string> snapshotIDOf(const std::optional<HiscoreSnapshot>& snapshot) {
    return snapshot ? std::optional<std::string>(snapshot->id) : std::nullopt;
}

}  // namespace

// Opens links with the desktop's default handler; the other constructor accepts any opener in its
// place.
XPToTargetView::XPToTargetView(SkillToolsModel& model, QWidget* parent)
    : XPToTargetView(
          model, [](const QUrl& address) { QDesktopServices::openUrl(address); }, parent) {}

// The inputs panel and results_ are built before the observers and the first refreshes, because
// those use the hosts and fields without null checks.
XPToTargetView::XPToTargetView(SkillToolsModel& model, AddressOpener opener, QWidget* parent)
    : QWidget(parent), model_(model), opener_(std::move(opener)) {
    setObjectName(QStringLiteral("tools.xpToTarget"));
    QWidget* page = scrollingColumn(this, 16);
    // The cast relies on scrollingColumn giving the page a QVBoxLayout.
    auto* column = static_cast<QVBoxLayout*>(page->layout());
    column->addWidget(makeHeader(page));
    column->addWidget(makeInputsPanel(page));
    results_ = new QWidget(page);
    xpColumnOf(results_, 12);
    column->addWidget(results_);
    column->addStretch(1);

    // Records the snapshot already present, so that a later notification carrying the same one is
    // not mistaken for new data.
    shownSnapshotID_ = snapshotIDOf(model_.currentSnapshot().get());
    QPointer<XPToTargetView> guard(this);
    connections_.push_back(model_.currentSnapshot().observe([guard](const std::optional<HiscoreSnapshot>& snapshot) {
        if (!guard) {
            return;
        }
        auto id = snapshotIDOf(snapshot);
        // Only a different snapshot may refill the inputs. A notification for the one already
        // shown just recalculates the results, which keeps whatever the user has typed.
        if (id != guard->shownSnapshotID_) {
            guard->shownSnapshotID_ = std::move(id);
            guard->prefill();
        } else {
            guard->refreshResults();
        }
    }));
    connections_.push_back(model_.trainingMethods().observe([guard](const auto&) {
        if (guard) {
            // The skills go first because rebuilding them can change the selected skill, and the
            // results are ranked for that skill.
            guard->refreshSkills();
            guard->refreshResults();
        }
    }));
    connections_.push_back(model_.xpTable().observe([guard](const auto&) {
        if (guard) {
            guard->refreshResults();
        }
    }));
    refreshSkills();
    refreshTargetField();
    refreshResults();
}

QWidget* XPToTargetView::makeHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* box = xpColumnOf(header, 6);
    box->addWidget(
        new PlainLabel(QStringLiteral("XP to target"), TextStyle::screenTitle, ColorToken::textPrimary, header));
    box->addWidget(wrappedText(QStringLiteral("Compare curated XP/hr methods for a skill. Rates are a curated subset "
                                              "\u2014 not a full training wiki."),
                               TextStyle::secondary, ColorToken::textSecondary, header));
    auto* row = new QWidget(header);
    auto* rowBox = new QHBoxLayout(row);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->setSpacing(12);
    // Without a generation time for the content, the badge is given the model's current time.
    rowBox->addWidget(
        new FreshnessBadge(FreshnessState::bundled, model_.contentGeneratedAt().value_or(model_.now()), row), 0,
        Qt::AlignVCenter);
    auto* subset = new PlainLabel(QStringLiteral("Curated subset"), TextStyle::caption, ColorToken::textSecondary, row);
    subset->setObjectName(QStringLiteral("tools.xpToTarget.curatedSubset"));
    rowBox->addWidget(subset, 0, Qt::AlignVCenter);
    rowBox->addStretch(1);
    box->addWidget(row);
    return header;
}

// Creates the inputs once and connects them. The section header and the skill picker sit in hosts
// of their own because they are rebuilt later, while the text fields stay in place and keep their
// focus and cursor.
QWidget* XPToTargetView::makeInputsPanel(QWidget* parent) {
    auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, parent);
    inputs_ = panel;
    QVBoxLayout* box = panel->contentLayout();
    box->setSpacing(12);
    targetHeaderHost_ = new QWidget(panel);
    xpColumnOf(targetHeaderHost_, 0);
    box->addWidget(targetHeaderHost_);
    skillHost_ = new QWidget(panel);
    xpColumnOf(skillHost_, 0);
    box->addWidget(skillHost_);

    // Side by side while they fit, stacked at the left in a narrow window.
    auto* fields = new FoldingRow(16, 8, panel);
    fields->setObjectName(QStringLiteral("tools.xpToTarget.fields"));
    fields->addWidget(
        labelledField(QStringLiteral("Current XP"), toQString(form_.currentXPText), 120, &currentField_, fields), 0,
        Qt::AlignVCenter);
    currentField_->setObjectName(QStringLiteral("tools.xpToTarget.currentXP"));
    useLevel_ = new QCheckBox(QStringLiteral("Target level"), fields);
    useLevel_->setObjectName(QStringLiteral("tools.xpToTarget.useTargetLevel"));
    useLevel_->setFont(OrvaneTheme::font(TextStyle::secondary));
    // Set before toggled is connected below. results_ does not exist yet at this point, so a
    // toggle that reached refreshResults would dereference null.
    useLevel_->setChecked(form_.useTargetLevel);
    fields->addWidget(useLevel_, 0, Qt::AlignVCenter);
    // The labelled box is kept as well as the edit inside it, so that refreshTargetField can hide
    // the caption together with the field.
    levelBox_ = labelledField(QStringLiteral("Level"), toQString(form_.targetLevelText), 120, &levelField_, fields);
    levelField_->setObjectName(QStringLiteral("tools.xpToTarget.targetLevel"));
    fields->addWidget(levelBox_, 0, Qt::AlignVCenter);
    targetXPBox_ =
        labelledField(QStringLiteral("Target XP"), toQString(form_.targetXPText), 120, &targetXPField_, fields);
    targetXPField_->setObjectName(QStringLiteral("tools.xpToTarget.targetXP"));
    fields->addWidget(targetXPBox_, 0, Qt::AlignVCenter);
    fields->addStretch(1);
    box->addWidget(fields);

    remaining_ = new PlainLabel(QString(), TextStyle::caption, ColorToken::textSecondary, panel);
    remaining_->setObjectName(QStringLiteral("tools.xpToTarget.remaining"));
    box->addWidget(remaining_);

    // textEdited fires for typing and not for setText, so prefill can write the fields without
    // setting off these handlers.
    connect(currentField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.currentXPText = text.toStdString();
        refreshResults();
    });
    connect(levelField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.targetLevelText = text.toStdString();
        refreshResults();
    });
    connect(targetXPField_, &QLineEdit::textEdited, this, [this](const QString& text) {
        form_.targetXPText = text.toStdString();
        refreshResults();
    });
    // The visible target field is switched before the results are recalculated for the new kind of
    // target.
    connect(useLevel_, &QCheckBox::toggled, this, [this](bool on) {
        form_.useTargetLevel = on;
        refreshTargetField();
        refreshResults();
    });
    return panel;
}

// Rebuilds the picker from the methods on offer and moves the form to an offered skill if it has
// to.
void XPToTargetView::refreshSkills() {
    clearXPLayout(skillHost_->layout());
    const auto& methods = model_.trainingMethods().get();
    // Done before the picker is created, since the picker takes its initial selection from the
    // form. The result is kept for the end, when the new row is in place.
    const bool skillChanged = form_.settleOnOfferedSkill(methods);
    QStringList skills;
    for (const auto& skill : XPToTargetForm::skillsOffered(methods)) {
        skills.append(toQString(skill));
    }
    auto* picker =
        new OrvaneDropdown(QStringLiteral("Skill"), skills, toQString(form_.selectedSkill), 220, 72, skillHost_);
    picker->setObjectName(QStringLiteral("tools.xpToTarget.skill"));
    connect(picker, &OrvaneDropdown::selectionChanged, this, [this](int, const QString& skill) {
        const std::string chosen = skill.toStdString();
        // Choosing the same skill again leaves the inputs alone, so typed values are not replaced
        // by a prefill.
        if (chosen == form_.selectedSkill) {
            return;
        }
        form_.selectedSkill = chosen;
        // Prefilling rebuilds the header and the results but not skillHost_, so the picker that is
        // sending this signal stays in place.
        prefill();
    });
    auto* row = new QWidget(skillHost_);
    auto* rowBox = new QHBoxLayout(row);
    rowBox->setContentsMargins(0, 0, 0, 0);
    rowBox->addWidget(picker);
    rowBox->addStretch(1);
    skillHost_->layout()->addWidget(row);
    // The inputs were filled for the previous skill, so they are filled again for the new one.
    if (skillChanged) {
        prefill();
    }
}

// Shows exactly one of the two target boxes. The hidden one keeps its text, which is there again
// when the user switches back.
void XPToTargetView::refreshTargetField() {
    levelBox_->setVisible(form_.useTargetLevel);
    targetXPBox_->setVisible(!form_.useTargetLevel);
}

// Brings the form in line with the current snapshot and ends with refreshResults, so callers need
// no refresh of their own. It does not rebuild the skill picker.
void XPToTargetView::prefill() {
    form_.prefillFromHiscores(model_.currentSnapshot().get());
    currentField_->setText(toQString(form_.currentXPText));
    levelField_->setText(toQString(form_.targetLevelText));
    refreshResults();
}

void XPToTargetView::refreshResults() {
    // The header is replaced each time because it shows the selected skill, which may have changed
    // since the last refresh.
    clearXPLayout(targetHeaderHost_->layout());
    targetHeaderHost_->layout()->addWidget(
        new OrvaneSectionHeader(QStringLiteral("Target"), toQString(form_.selectedSkill), {}, targetHeaderHost_));

    const LocalizedFormatter formatter;
    const auto& methods = model_.trainingMethods().get();
    const auto& table = model_.xpTable().get();
    remaining_->setText(toQString(form_.remainingText(table, formatter)));

    QLayout* results = results_->layout();
    clearXPLayout(results);
    // Quest progress is read from the model on each call, so the ranking reflects it as of this
    // refresh, not as it was when the page was built.
    const auto ranked = form_.ranked(methods, table, model_.currentSnapshot().get(), model_.completedQuestSlugs(),
                                     model_.trackedQuestSlugs());
    // An empty state stands in for the whole list. The old panels are already cleared, so
    // returning here leaves this block alone in the results.
    if (auto empty = form_.emptyState(methods, ranked)) {
        auto* block = new OrvaneEmptyState(
            EmptyStateContent{toQString(empty->title), toQString(empty->message), QStringLiteral("chart.bar")},
            results_);
        block->setObjectName(QStringLiteral("tools.xpToTarget.empty"));
        results->addWidget(block);
        // Shown explicitly for the same reason as the method panels below.
        block->show();
        return;
    }
    // Panels are added in the order the form ranked them; nothing is sorted here.
    for (const auto& method : ranked) {
        const auto text = TrainingMethodPanelText::make(method, formatter);
        auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, results_);
        // The method id makes each panel's name distinct. The names inside, such as hours and
        // wikiGuide, repeat from panel to panel, so a lookup has to start at the panel it is
        // about.
        panel->setObjectName(QStringLiteral("tools.xpToTarget.method.") + toQString(method.method.id));
        QVBoxLayout* box = panel->contentLayout();
        box->setSpacing(8);
        auto* titleRow = new QWidget(panel);
        auto* titleBox = new QHBoxLayout(titleRow);
        titleBox->setContentsMargins(0, 0, 0, 0);
        titleBox->addWidget(
            new PlainLabel(toQString(text.name), TextStyle::bodyEmphasis, ColorToken::textPrimary, titleRow));
        titleBox->addStretch(1);
        if (text.showsUnverified) {
            titleBox->addWidget(new PlainLabel(QStringLiteral("Unverified rate"), TextStyle::caption,
                                               ColorToken::textSecondary, titleRow));
        }
        box->addWidget(titleRow);
        box->addWidget(new PlainLabel(toQString(text.rate), TextStyle::secondary, ColorToken::textSecondary, panel));
        // Hours are optional, and without them the panel has no such label at all, not an empty
        // one.
        if (text.hours) {
            auto* hours = new PlainLabel(toQString(*text.hours), TextStyle::caption, ColorToken::textSecondary, panel);
            hours->setObjectName(QStringLiteral("hours"));
            box->addWidget(hours);
        }
        box->addWidget(new PlainLabel(toQString(text.gpCost), TextStyle::caption, ColorToken::textSecondary, panel));
        auto* eligibility = wrappedText(toQString(text.eligibility), TextStyle::caption,
                                        text.isEligible ? ColorToken::accentMoss : ColorToken::textSecondary, panel);
        eligibility->setObjectName(QStringLiteral("eligibility"));
        box->addWidget(eligibility);
        auto* guide = new OrvaneButton(QStringLiteral("Wiki guide"), OrvaneButtonRole::quiet, true, panel);
        guide->setObjectName(QStringLiteral("wikiGuide"));
        // The address is copied into the handler because text lasts only for this pass of the
        // loop, while the button can be clicked much later.
        connect(guide, &QAbstractButton::clicked, this, [this, address = text.wikiURL] { openGuide(address); });
        auto* guideRow = new QWidget(panel);
        auto* guideBox = new QHBoxLayout(guideRow);
        guideBox->setContentsMargins(0, 0, 0, 0);
        guide->setParent(guideRow);
        guideBox->addWidget(guide);
        guideBox->addStretch(1);
        box->addWidget(guideRow);
        results->addWidget(panel);
        // Shown now rather than on the next turn of the loop, so the page's
        // height counts it at once.
        panel->show();
    }
}

// An address has to pass the panel text's own check and then parse as a URL before the opener sees
// it; one that fails either test is dropped without a message.
void XPToTargetView::openGuide(const std::string& address) {
    if (!TrainingMethodPanelText::opensExternally(address)) {
        return;
    }
    // Strict mode refuses a malformed address, where the default tolerant mode would try to
    // correct it.
    const QUrl url(toQString(address), QUrl::StrictMode);
    // The opener is supplied by the caller and may be empty, and calling an empty std::function
    // throws.
    if (url.isValid() && opener_) {
        opener_(url);
    }
}

// Prefills on every show event, so values typed earlier can be replaced when the user returns to
// the page.
void XPToTargetView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    prefill();
}

}  // namespace orvane
