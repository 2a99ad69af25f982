/*
 * Lists the available routine templates in a scrolling dialog and adds the chosen one to the
 * model. The constructor builds one panel per listing row, and each Add button carries its own
 * copy of the template. The listing is read once, so the rows and their enabled state are those at
 * the time of opening. A click closes the sheet first and then passes the template to the model.
 */
#include "screens/plans/RoutineTemplateSheet.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "features/plans/PlansPageModel.h"
#include "features/plans/RoutineTemplateListing.h"
#include "screens/plans/RoutineIconFont.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

RoutineTemplateSheet::RoutineTemplateSheet(PlansPageModel& model, QWidget* parent) : QDialog(parent), model_(model) {
    setObjectName(QStringLiteral("routine-template-sheet"));
    setWindowModality(Qt::WindowModal);
    // Takes the parent's scheme, or the dark one when there is no parent.
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(QStringLiteral("Routine Templates"));
    setFixedSize(620, 650);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    // The content follows the width of the viewport, so long texts wrap inside it and no
    // horizontal bar is needed.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keeping the bar in place means the width left for the texts does not depend on how many
    // templates there are.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outer->addWidget(scroll);
    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(
        new PlainLabel(QStringLiteral("Routine Templates"), TextStyle::screenTitle, ColorToken::textPrimary, content));
    auto* intro =
        new PlainLabel(QStringLiteral("Templates are copied into your profile, so every step remains yours to edit."),
                       TextStyle::secondary, ColorToken::textSecondary, content);
    intro->setWordWrap(true);
    column->addWidget(intro);

    const QFont iconFont = routineIconFont(28);
    // The listing combines the templates with the player's present routines, which lets it mark
    // those already added. An empty listing leaves just the heading and the introduction.
    for (const auto& row : RoutineTemplateListing::rows(model_.routineTemplates(), model_.routines())) {
        // The listing must supply a template for each row, as it is dereferenced without a check.
        // This is only a reference, but the by-value capture in the click handler copies the whole
        // object behind it.
        const GameRoutineTemplate& routineTemplate = *row.routineTemplate;
        auto* panel = new OrvanePanel(OrvaneSurfaceRole::standard, false, false, content);
        panel->setObjectName(QStringLiteral("routine-template-row"));
        auto* line = new QHBoxLayout;
        line->setSpacing(12);
        line->addWidget(new PlainLabel(toQString(row.icon), iconFont, ColorToken::textPrimary, panel), 0, Qt::AlignTop);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        auto* title =
            new PlainLabel(toQString(routineTemplate.title), TextStyle::sectionTitle, ColorToken::textPrimary, panel);
        title->setWordWrap(true);
        texts->addWidget(title);
        auto* description = new PlainLabel(toQString(routineTemplate.description), TextStyle::secondary,
                                           ColorToken::textSecondary, panel);
        description->setWordWrap(true);
        texts->addWidget(description);
        auto* detail = new PlainLabel(toQString(row.detail), TextStyle::caption, ColorToken::accentMoss, panel);
        detail->setObjectName(QStringLiteral("routine-template-detail"));
        texts->addWidget(detail);
        line->addLayout(texts, 1);
        auto* add = new OrvaneButton(QStringLiteral("Add"), OrvaneButtonRole::primary, true, panel);
        add->setObjectName(toQString(routineTemplate.slug));
        // A template that is already among the routines stays in the list with its button
        // disabled, so addButtons_ still has one entry per row.
        add->setEnabled(!row.isAdded);
        line->addWidget(add, 0, Qt::AlignTop);
        panel->contentLayout()->addLayout(line);
        column->addWidget(panel);
        addButtons_.push_back(add);
        // Copied: the template list may be republished while the sheet is open.
        connect(add, &QAbstractButton::clicked, this, [this, routineTemplate] {
            // accept() does not leave the handler. It hides the sheet and reports acceptance, and
            // then the model is changed, so anything reacting to the new routine finds the sheet
            // already closed.
            accept();
            model_.addRoutine(routineTemplate);
        });
    }
    // Takes up the height left over by a short list, so the panels stay together at the top
    // instead of spreading out.
    column->addStretch(1);
    // The scroll area takes ownership of content here. The content's layout must already be set by
    // this point.
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
}

void RoutineTemplateSheet::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

}  // namespace orvane
