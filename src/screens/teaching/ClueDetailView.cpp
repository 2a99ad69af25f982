/*
 * Builds a fixed-width sheet for one clue step and keeps its height fitted to what it shows. The
 * constructor lays out the scrolled content with a Done button below the scroll area, then calls
 * fitHeight once everything is in place. A change in the notes model schedules another fitHeight
 * through the event loop. content_ is what gets measured, while scroll_ absorbs the shortfall when
 * the screen caps the height. The clue is held by value, so the sheet does not rely on the
 * caller's copy staying alive.
 */
#include "screens/teaching/ClueDetailView.h"

#include <QBoxLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "features/sessions/NotesModel.h"
#include "features/teaching/ClueLibraryContent.h"
#include "features/teaching/TeachingLibraryModel.h"
#include "screens/sessions/NoteEditorSheet.h"
#include "screens/sessions/NotesSection.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneMaterialBackground.h"
#include "ui/OrvanePanel.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

// The window's fixed width and the measuring in fitHeight both use this, so texts are measured at
// the width they wrap to.
constexpr int kCluePageWidth = 560;
constexpr int kCluePagePadding = 16;

}  // namespace

// Both arguments are moved into members, so the body reads clue_ and opener_, not the parameters.
// An empty opener is replaced by the system one, and a sheet without a parent takes the dark
// scheme.
ClueDetailView::ClueDetailView(TeachingLibraryModel& model, GameClueStep clue, TeachingLinkOpener opener,
                               QWidget* parent)
    : QDialog(parent), clue_(std::move(clue)), opener_(opener ? std::move(opener) : systemTeachingLinkOpener()) {
    setObjectName(QStringLiteral("clue-detail-sheet"));
    setWindowModality(Qt::WindowModal);
    OrvaneTheme::applyScheme(this, parent != nullptr ? OrvaneTheme::isDark(parent) : true);
    setWindowTitle(toQString(clue_.clueText));
    setFixedWidth(kCluePageWidth);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kCluePagePadding, kCluePagePadding, kCluePagePadding, kCluePagePadding);
    outer->setSpacing(16);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport and the content stay unfilled so that the background painted by paintEvent
    // shows through behind the panels.
    scroll_->viewport()->setAutoFillBackground(false);
    content_ = new QWidget(scroll_);
    content_->setAutoFillBackground(false);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);

    auto* title = new PlainLabel(toQString(clue_.clueText), TextStyle::screenTitle, ColorToken::textPrimary);
    title->setWordWrap(true);
    column->addWidget(title);

    auto* panel = new OrvanePanel(OrvaneSurfaceRole::raised, false, false, content_);
    auto* box = panel->contentLayout();
    box->setSpacing(12);
    auto* solution = new PlainLabel(toQString(clue_.solution), TextStyle::sectionTitle, ColorToken::textPrimary);
    solution->setWordWrap(true);
    box->addWidget(solution);
    auto* location = new QHBoxLayout;
    location->setSpacing(6);
    location->addWidget(
        new PlainLabel(SymbolGlyphs::glyph("mappin.and.ellipse"), SymbolGlyphs::font(16), ColorToken::textSecondary));
    auto* place = new PlainLabel(toQString(clue_.location), TextStyle::body, ColorToken::textPrimary);
    place->setWordWrap(true);
    location->addWidget(place, 1);
    box->addLayout(location);
    const auto requirements = ClueLibraryContent::requirementLines(clue_);
    // A clue without requirements gets no block at all, so the heading does not stand over an
    // empty list.
    if (!requirements.empty()) {
        auto* block = new QWidget(panel);
        block->setObjectName(QStringLiteral("clue-requirements"));
        auto* blockBox = new QVBoxLayout(block);
        blockBox->setContentsMargins(0, 0, 0, 0);
        blockBox->setSpacing(4);
        blockBox->addWidget(
            new PlainLabel(QStringLiteral("Requirements"), TextStyle::bodyEmphasis, ColorToken::textPrimary));
        for (const auto& line : requirements) {
            auto* label = new PlainLabel(toQString(line), TextStyle::secondary, ColorToken::textPrimary);
            label->setWordWrap(true);
            blockBox->addWidget(label);
        }
        box->addWidget(block);
    }
    // The link can come back null, in which case the panel simply ends after the requirements.
    if (auto* source = makeTeachingSourceLink(QStringLiteral("Open source"), clue_.sourceURL, opener_, panel)) {
        source->setObjectName(QStringLiteral("clue-source"));
        box->addWidget(source, 0, Qt::AlignLeft);
    }
    column->addWidget(panel);

    // The record kind and the clue's id together pick out the notes shown here, so both must stay
    // stable for existing notes to be found.
    notes_ = new NotesSection(model.notesModel(), std::string("clue_step"), clue_.id, QStringLiteral("Your clue note"),
                              content_);
    column->addWidget(notes_);
    // With Minimum as the vertical policy a part may grow but not go below its size hint, so a
    // tight sheet scrolls instead of squashing texts. This runs after the parts are added; a
    // widget added later would keep its own policy.
    for (int i = 0; i < column->count(); ++i) {
        if (QWidget* part = column->itemAt(i)->widget()) {
            part->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        }
    }
    scroll_->setWidget(content_);
    outer->addWidget(scroll_, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch(1);
    auto* done = new OrvaneButton(QStringLiteral("Done"), OrvaneButtonRole::primary, false, this);
    done->setObjectName(QStringLiteral("clue-done"));
    connect(done, &QAbstractButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    outer->addLayout(footer);

    fitHeight();
    // The notes list rebuilds itself on a change; measure after it did.
    QPointer<ClueDetailView> guard(this);
    connections_.push_back(model.notesModel().notesChanged().connect([guard] {
        // A zero timer runs once control is back in the event loop, after the other handlers of
        // this signal. The sheet may be deleted in between, hence the second check of guard.
        QTimer::singleShot(0, guard, [guard] {
            if (guard) {
                guard->fitHeight();
            }
        });
    }));
}

// Drops the connections before the other members and the QDialog base are torn down.
ClueDetailView::~ClueDetailView() { connections_.clear(); }

void ClueDetailView::paintEvent(QPaintEvent*) { OrvaneMaterialBackground::paintSheet(*this); }

// Measures the content at its real inner width, adds the fixed parts and caps the sum at the
// screen. Content 400 px high gives 400 + 48 + 32 + 16 = 496; on a screen with 1040 px available,
// content of 1000 px would want 1096 and gets 1040, and the scroll area covers the rest.
void ClueDetailView::fitHeight() {
    const int inner = kCluePageWidth - 2 * kCluePagePadding;
    // Makes pending layout changes count now, so the height is not taken from stale geometry.
    content_->layout()->activate();
    // Wrapped labels make the height depend on the width, and a plain size hint would assume some
    // other width than the 528 px available here.
    const int contentHeight = content_->layout()->hasHeightForWidth() ? content_->layout()->heightForWidth(inner)
                                                                      : content_->sizeHint().height();
    // A set allowance for the button row, not measured from it; the 16 added below matches the
    // spacing of the outer layout.
    const int footer = 48;
    int wanted = contentHeight + footer + 2 * kCluePagePadding + 16;
    const QScreen* screen = this->screen();
    if (screen != nullptr) {
        wanted = std::min(wanted, screen->availableGeometry().height());
    }
    setFixedHeight(wanted);
}

}  // namespace orvane
