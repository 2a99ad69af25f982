/*
 * Lets the player pick a master, a goal and a priority, and lists the slayer tasks recommended for
 * them. The constructor builds the lasting frame: two host widgets, the priority segments and the
 * rows layout. The three choose methods each write one field of choices_ and call refresh(), as
 * does the model's change signal. refresh() recomputes recommendations_ from the model and
 * choices_, then replaces the header, dropdowns and rows, while the segments stay and are only
 * relabelled and restyled.
 */
#include "screens/teaching/SlayerAdvisorSectionView.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QPointer>

#include "features/teaching/TeachingLibraryModel.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneSectionHeader.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// Empties the layout but keeps the layout object, so it can be filled again. Stretches have no
// widget and are simply deleted. Widgets are deleted later because a dropdown in the layout can be
// the sender whose handler is still running when refresh() clears it.
void clearSlayerLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            // Rows wait for deletion; their names must not answer lookups meanwhile.
            widget->setObjectName(QString());
            for (QObject* child : widget->findChildren<QObject*>()) {
                child->setObjectName(QString());
            }
            widget->deleteLater();
        }
        delete item;
    }
}

// Keeps the order of the options, so an index reported by a dropdown is also an index into the
// same list.
QStringList slayerLabels(const std::vector<SlayerAdvisorOption>& options) {
    QStringList labels;
    for (const auto& option : options) {
        labels << toQString(option.label);
    }
    return labels;
}

// Gives the label of the first option with this value, or an empty string when none matches, for
// example after the chosen master has left the list.
QString slayerSelection(const std::vector<SlayerAdvisorOption>& options, const std::string& value) {
    for (const auto& option : options) {
        if (option.value == value) {
            return toQString(option.label);
        }
    }
    return {};
}

}  // namespace

// An empty opener, which is the default argument, is replaced by the system one, so the source
// links in the rows have a target to call.
SlayerAdvisorSectionView::SlayerAdvisorSectionView(TeachingLibraryModel& model, TeachingLinkOpener opener,
                                                   QWidget* parent)
    : QWidget(parent), model_(model), opener_(opener ? std::move(opener) : systemTeachingLinkOpener()) {
    setObjectName(QStringLiteral("codex.slayer"));
    // Once per appearance: a later change of the master list keeps the choice.
    choices_.masterSlug = SlayerAdvisorContent::masterOnAppearance(model_.slayerMasters().get(), choices_.masterSlug);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* controls = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, this);
    auto* box = controls->contentLayout();
    box->setSpacing(12);
    headerHost_ = new QWidget(controls);
    new QVBoxLayout(headerHost_);
    headerHost_->layout()->setContentsMargins(0, 0, 0, 0);
    box->addWidget(headerHost_);
    pickers_ = new QWidget(controls);
    auto* pickerRow = new QHBoxLayout(pickers_);
    pickerRow->setContentsMargins(0, 0, 0, 0);
    pickerRow->setSpacing(16);
    box->addWidget(pickers_);

    auto* priority = new QWidget(controls);
    auto* priorityRow = new QHBoxLayout(priority);
    priorityRow->setContentsMargins(0, 0, 0, 0);
    priorityRow->setSpacing(4);
    priorityRow->addWidget(new PlainLabel(QStringLiteral("Priority"), TextStyle::caption, ColorToken::textSecondary));
    auto* group = new QButtonGroup(priority);
    group->setExclusive(true);
    // The empty value comes first and stands for following the goal. The dimensions come after it,
    // so segment i belongs to dimension i - 1, which refresh() relies on.
    std::vector<std::optional<SlayerGoalDimension>> values{std::nullopt};
    for (const auto dimension : SlayerAdvisorContent::dimensions()) {
        values.emplace_back(dimension);
    }
    for (const auto& value : values) {
        // The first segment has no text yet; refresh() sets it, since its label depends on the
        // selected goal.
        const QString label = value ? toQString(rawValue(*value)) : QString();
        auto* segment = new OrvaneButton(label, OrvaneButtonRole::secondary, true, priority);
        segment->setCheckable(true);
        segment->setObjectName(QStringLiteral("slayer-priority"));
        group->addButton(segment);
        // Uses clicked, which setChecked() does not emit, so the restyling in refresh() cannot
        // lead back into choosePriority().
        connect(segment, &QAbstractButton::clicked, this, [this, value] { choosePriority(value); });
        priorityRow->addWidget(segment);
        segments_.push_back(segment);
    }
    priorityRow->addStretch(1);
    box->addWidget(priority);
    auto* note = new PlainLabel(toQString(SlayerAdvisorContent::note), TextStyle::caption, ColorToken::textSecondary);
    note->setWordWrap(true);
    box->addWidget(note);
    column->addWidget(controls);

    auto* rows = new QWidget(this);
    rows_ = new QVBoxLayout(rows);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(16);
    column->addWidget(rows);
    column->addStretch(1);

    QPointer<SlayerAdvisorSectionView> guard(this);
    connections_.push_back(model_.changed().connect([guard] {
        if (guard) {
            guard->refresh();
        }
    }));
    // Must come last: refresh() uses both hosts, rows_ and segments_.front(), which needs at least
    // one segment.
    refresh();
}

SlayerAdvisorSectionView::~SlayerAdvisorSectionView() { connections_.clear(); }

void SlayerAdvisorSectionView::chooseMaster(const std::string& slug) {
    choices_.masterSlug = slug;
    refresh();
}

void SlayerAdvisorSectionView::chooseGoal(const std::string& goalID) {
    choices_.selectedGoalID = goalID;
    refresh();
}

// An empty dimension drops the manual choice and returns the priority to the selected goal.
void SlayerAdvisorSectionView::choosePriority(std::optional<SlayerGoalDimension> dimension) {
    choices_.manualDimension = dimension;
    refresh();
}

void SlayerAdvisorSectionView::refresh() {
    const auto& goals = model_.goals().get();
    const auto& snapshot = model_.currentSnapshot().get();
    const auto goal = SlayerAdvisorContent::selectedGoal(goals, choices_.selectedGoalID);
    // Stored as a member so that recommendations() returns the same list, in the same order, as
    // the rows built below.
    recommendations_ = SlayerAdvisorContent::recommendations(model_.slayerTasks().get(), goals, snapshot, choices_);

    clearSlayerLayout(headerHost_->layout());
    auto* header = new OrvaneSectionHeader(
        QStringLiteral("Slayer advisor"),
        toQString(SlayerAdvisorContent::headerDetail(SlayerAdvisorContent::slayerLevel(snapshot))));
    header->setObjectName(QStringLiteral("slayer-header"));
    headerHost_->layout()->addWidget(header);

    clearSlayerLayout(pickers_->layout());
    const auto masters = SlayerAdvisorContent::masterOptions(model_.slayerMasters().get());
    auto* master = new OrvaneDropdown(QStringLiteral("Master"), slayerLabels(masters),
                                      slayerSelection(masters, choices_.masterSlug), 0, 0, pickers_);
    master->setObjectName(QStringLiteral("slayer-master"));
    // The list is captured by value, so the index is read against the options this dropdown was
    // built with, even if the model has since changed. With three masters, 0 to 2 are accepted and
    // -1 or 3 does nothing. The slug is passed by reference into this captured list, which lives
    // on through refresh() because the old dropdown is deleted later.
    connect(master, &OrvaneDropdown::selectionChanged, this, [this, masters](int index, const QString&) {
        if (index >= 0 && index < static_cast<int>(masters.size())) {
            chooseMaster(masters[static_cast<std::size_t>(index)].value);
        }
    });
    const auto goalChoices = SlayerAdvisorContent::goalOptions(goals);
    auto* goalPicker = new OrvaneDropdown(QStringLiteral("Goal"), slayerLabels(goalChoices),
                                          slayerSelection(goalChoices, choices_.selectedGoalID), 0, 0, pickers_);
    goalPicker->setObjectName(QStringLiteral("slayer-goal"));
    // Same arrangement as for the masters: a captured copy of the options and a range check before
    // the lookup.
    connect(goalPicker, &OrvaneDropdown::selectionChanged, this, [this, goalChoices](int index, const QString&) {
        if (index >= 0 && index < static_cast<int>(goalChoices.size())) {
            chooseGoal(goalChoices[static_cast<std::size_t>(index)].value);
        }
    });
    // The cast holds because the constructor gave pickers_ a QHBoxLayout and clearing it never
    // replaces the layout.
    auto* pickerRow = static_cast<QHBoxLayout*>(pickers_->layout());
    pickerRow->addWidget(master);
    pickerRow->addWidget(goalPicker);
    // The stretch was cleared along with the old dropdowns, so it has to be added each time.
    pickerRow->addStretch(1);

    // The first segment always names what the goal alone would give.
    segments_.front()->setText(toQString(SlayerAdvisorContent::fromGoalLabel(goal)));
    const auto dimensions = SlayerAdvisorContent::dimensions();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        // Segment 0 is chosen when there is no manual dimension. Otherwise segment 2, for example,
        // is chosen when the manual dimension equals dimensions[1].
        const bool chosen =
            i == 0 ? !choices_.manualDimension : choices_.manualDimension == std::optional(dimensions[i - 1]);
        // The exclusive group ignores unchecking its checked button, but checking the chosen one
        // releases the previous one, so the order of the loop does not matter.
        segments_[i]->setChecked(chosen);
        // The constructor puts only OrvaneButton objects into segments_, which makes this cast
        // valid.
        static_cast<OrvaneButton*>(segments_[i])
            ->setRole(chosen ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary);
    }

    clearSlayerLayout(rows_);
    auto* parent = rows_->parentWidget();
    for (const auto& recommendation : recommendations_) {
        auto* row = new QWidget(parent);
        row->setObjectName(QStringLiteral("slayer-row"));
        // The rows share one object name; the task ID tells them apart.
        row->setProperty("taskID", toQString(recommendation.task.id));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(12);
        auto* score =
            new PlainLabel(QString::number(recommendation.score), TextStyle::metric, ColorToken::accentAmber, row);
        // A fixed width lines up the text columns of the rows, whatever the number of digits.
        score->setFixedWidth(48);
        score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        line->addWidget(score, 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addWidget(
            new PlainLabel(toQString(recommendation.task.name), TextStyle::sectionTitle, ColorToken::textPrimary));
        auto* because =
            new PlainLabel(toQString(recommendation.because), TextStyle::secondary, ColorToken::textSecondary);
        because->setWordWrap(true);
        texts->addWidget(because);
        auto* requirement = new PlainLabel(toQString(SlayerAdvisorContent::requirementLine(recommendation)),
                                           TextStyle::caption, ColorToken::textSecondary);
        requirement->setObjectName(QStringLiteral("slayer-requirement"));
        texts->addWidget(requirement);
        line->addLayout(texts, 1);
        // A task whose source is not a usable web address gets no link. The label is empty, so the
        // accessible name set here names the task instead of the general "Open source".
        if (auto* link = makeTeachingSourceLink(QString(), recommendation.task.sourceURL, opener_, row)) {
            link->setObjectName(QStringLiteral("slayer-source"));
            link->setAccessibleName(QStringLiteral("Open ") + toQString(recommendation.task.name));
            line->addWidget(link, 0, Qt::AlignTop);
        }
        rows_->addWidget(row);
    }
}

}  // namespace orvane
