/*
 * Builds the widgets of the practice screen and stores the ones that other methods need in its
 * members. The constructor calls either buildClientVariant or buildArenaVariant, and both begin
 * with buildHeader. The arena variant nests the side panels and the transport row in the arena
 * panel, puts notes, loadout row and reviews below it, and ends by filling everything in through
 * the refresh methods. Clicks go to the screen's own methods or straight to the session, so the
 * widgets keep no drill state of their own here.
 */
#include "practice/DrillPracticeScreen.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "features/practice/DrillLoadoutChoice.h"
#include "features/practice/DrillScreenTexts.h"
#include "practice/DrillArenaPanel.h"
#include "practice/DrillHUDView.h"
#include "practice/InventoryPanel.h"
#include "practice/OrbsPanel.h"
#include "practice/PrayerBookPanel.h"
#include "ui/CutCornerPath.h"
#include "ui/OrvaneBadge.h"
#include "ui/OrvaneButton.h"
#include "ui/OrvaneDropdown.h"
#include "ui/OrvaneSpinner.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"

namespace orvane {

namespace {

// The black, cut-corner, outlined frame of the embedded client page.
class DrillClientRuntimeFrame final : public QWidget {
public:
    explicit DrillClientRuntimeFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("tools.practice.jadClientRuntimeArea"));
        setMinimumHeight(760);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto* layout = new QVBoxLayout(this);
        // One pixel on each side is left free for the outline that paintEvent strokes, since a
        // child widget paints over its parent.
        layout->setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The cut of 12 appears in the fill, in the outline and in the mask of resizeEvent; the
        // three must change together or the corners no longer line up.
        painter.fillPath(cutCornerPath(QRectF(rect()), 12), Qt::black);
        strokeCutCorner(painter, QRectF(rect()), 12, 0.5,
                        OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this)), 1);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // Painting alone cannot cut the corners of the hosted page, which lies on top of the
        // frame; the mask clips the children as well. It is a fixed region, so it has to be
        // rebuilt for each new size.
        setMask(QRegion(cutCornerPath(QRectF(rect()), 12).toFillPolygon().toPolygon()));
    }
};

QString drillSpeedLabel(DrillPracticeSpeed speed) { return toQString(speed.rawValue()); }

}  // namespace

// Serves both variants, which differ only in the status label at the right. It reads
// clientRuntime_, so that member must be set before any building starts.
QWidget* DrillPracticeScreen::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* back =
        new OrvaneButton(QString::fromUtf8(DrillScreenTexts::backLabel), OrvaneButtonRole::secondary, true, header);
    back->setObjectName(QStringLiteral("tools.practice.back"));
    back->setLeadingSymbol(QStringLiteral("chevron.left"));
    // The click is passed on as the screen's own signal; leaving the screen is up to whoever
    // listens.
    connect(back, &QAbstractButton::clicked, this, &DrillPracticeScreen::backRequested);
    row->addWidget(back, 0, Qt::AlignTop);

    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    const DrillScenarioDefinition& scenario = session_.scenario();
    titles->addWidget(
        new PlainLabel(toQString(scenario.title), TextStyle::screenTitle, ColorToken::textPrimary, header));
    auto* badge = new OrvaneBadge(toQString(scenario.verification),
                                  DrillScreenTexts::verificationTint(scenario.verification), {}, header);
    badge->setObjectName(QStringLiteral("tools.practice.verification"));
    badge_ = badge;
    titles->addWidget(badge, 0, Qt::AlignLeft);
    row->addLayout(titles);
    row->addStretch(1);

    // The client variant shows a fixed text here, while the arena variant starts with an empty
    // label and has buildArenaVariant call refreshDuration at its end.
    if (clientRuntime_) {
        headerStatus_ = new PlainLabel(QString::fromUtf8(DrillScreenTexts::clientRuntimeStatus), TextStyle::caption,
                                       ColorToken::textSecondary, header);
        headerStatus_->setObjectName(QStringLiteral("tools.practice.jadClientRuntimeStatus"));
    } else {
        headerStatus_ =
            new PlainLabel({}, OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary, header);
        headerStatus_->setObjectName(QStringLiteral("tools.practice.duration"));
    }
    row->addWidget(headerStatus_, 0, Qt::AlignTop);
    return header;
}

// The arena, transport and panel pointers stay null in this variant, so code that runs for both
// has to check them or test clientRuntime_ first.
void DrillPracticeScreen::buildClientVariant(QVBoxLayout* column) {
    column->setSpacing(12);
    column->addWidget(buildHeader());
    auto* frame = new DrillClientRuntimeFrame(this);
    clientArea_ = frame;
    // The page is created with the session's seed and placed in the layout that the frame's
    // constructor has already installed.
    frame->layout()->addWidget(jadHost_.makeRuntimeView(session_.seed(), frame));
    column->addWidget(frame, 1);
}

void DrillPracticeScreen::buildArenaVariant(QVBoxLayout* column) {
    column->setSpacing(16);
    column->addWidget(buildHeader());

    auto* arenaColumn = new QVBoxLayout;
    arenaColumn->setSpacing(12);
    arenaPanel_ = new DrillArenaPanel(this);
    auto* viewportHolder = new QWidget;
    // The first widget added to a stacked layout becomes its current page, so the loading view
    // shows until showArenaView adds the arena view and switches to it.
    viewportStack_ = new QStackedLayout(viewportHolder);
    loadingView_ = new QWidget(viewportHolder);
    loadingView_->setObjectName(QStringLiteral("tools.practice.arenaLoading"));
    auto* loading = new QVBoxLayout(loadingView_);
    loading->setSpacing(8);
    loading->addStretch(1);
    loading->addWidget(new OrvaneSpinner(loadingView_), 0, Qt::AlignHCenter);
    loading->addWidget(new PlainLabel(QString::fromUtf8(DrillScreenTexts::loadingArena), TextStyle::caption,
                                      ColorToken::textSecondary, loadingView_),
                       0, Qt::AlignHCenter);
    loading->addStretch(1);
    viewportStack_->addWidget(loadingView_);
    arenaPanel_->setViewport(viewportHolder);
    arenaPanel_->setSidePanels(buildSidePanels());

    auto* band = new QWidget;
    band->setObjectName(QStringLiteral("tools.practice.lowerBand"));
    // The arena is black in either appearance, so what lies over it reads as dark.
    band->setPalette(OrvaneTheme::palette(true));
    auto* bandColumn = new QVBoxLayout(band);
    bandColumn->setContentsMargins(0, 0, 0, 0);
    bandColumn->setSpacing(8);
    hud_ = new DrillHUDView(session_, band);
    bandColumn->addWidget(hud_);
    // The transport row is made without a parent; the band's layout adopts it, and with it the
    // band's dark palette.
    bandColumn->addWidget(buildTransport());
    arenaPanel_->setLowerBand(band);
    arenaColumn->addWidget(arenaPanel_, 1);

    noteHolder_ = new QWidget(this);
    noteHolder_->setObjectName(QStringLiteral("tools.practice.arenaUnavailableNote"));
    noteLayout_ = new QHBoxLayout(noteHolder_);
    noteLayout_->setContentsMargins(0, 0, 0, 0);
    // An explicit hide() also keeps the holder hidden when the screen itself is shown; it takes no
    // space until there is a note.
    noteHolder_->hide();
    arenaColumn->addWidget(noteHolder_);

    loadoutRow_ = new QWidget(this);
    loadoutRow_->setObjectName(QStringLiteral("tools.practice.loadoutRow"));
    auto* loadout = new QHBoxLayout(loadoutRow_);
    loadout->setContentsMargins(0, 0, 0, 0);
    loadout->setSpacing(8);
    loadout->addWidget(
        new PlainLabel(QStringLiteral("Loadout"), TextStyle::caption, ColorToken::textSecondary, loadoutRow_));
    // The dropdown starts without options; the refreshLoadoutRow call at the end of this method
    // comes after presets_ was filled in the constructor.
    loadoutDropdown_ = new OrvaneDropdown(QString(), {}, {}, 200, 0, loadoutRow_);
    // The row's own "Loadout" text labels it; the menu shows no second title.
    loadoutDropdown_->setObjectName(QStringLiteral("tools.practice.loadout"));
    loadoutDropdown_->setAccessibleName(QStringLiteral("Loadout"));
    connect(loadoutDropdown_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
        // The ids are worked out at the moment of choice because presets_ is replaced whenever the
        // model changes. The index counts in the order of optionIDs, so the menu has to list its
        // entries in that same order. With three ids, 0 to 2 are accepted, while -1 or 3 changes
        // nothing.
        const auto ids = DrillLoadoutChoice::optionIDs(presets_);
        if (index >= 0 && static_cast<std::size_t>(index) < ids.size()) {
            session_.selectLoadoutPreset(ids[static_cast<std::size_t>(index)]);
        }
    });
    loadout->addWidget(loadoutDropdown_);
    loadoutBonus_ =
        new PlainLabel({}, OrvaneTheme::digitsFont(TextStyle::caption), ColorToken::textSecondary, loadoutRow_);
    loadout->addWidget(loadoutBonus_);
    loadout->addStretch(1);
    arenaColumn->addWidget(loadoutRow_);

    drainNote_ = new PlainLabel({}, TextStyle::caption, ColorToken::textSecondary, this);
    drainNote_->setObjectName(QStringLiteral("tools.practice.nonOverheadDrainNote"));
    drainNote_->setWordWrap(true);
    arenaColumn->addWidget(drainNote_);
    column->addLayout(arenaColumn, 1);

    reviewHolder_ = new QWidget(this);
    reviewLayout_ = new QVBoxLayout(reviewHolder_);
    reviewLayout_->setContentsMargins(0, 0, 0, 0);
    reviewLayout_->setSpacing(16);
    column->addWidget(reviewHolder_);

    // The constructor connects to the session and the model only after this method returns, so no
    // signal would fill in the first state. The calls stand last because the widgets they work on
    // must exist by then.
    refreshDuration();
    refreshOrbs();
    refreshTransport();
    refreshLoadoutRow();
    refreshDrainNote();
    refreshReviewPanels();
}

// Returns a widget without a parent, which the arena panel takes over through setSidePanels.
QWidget* DrillPracticeScreen::buildSidePanels() {
    auto* panels = new QWidget;
    panels->setObjectName(QStringLiteral("tools.practice.sidePanels"));
    auto* column = new QVBoxLayout(panels);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    orbs_ = new OrbsPanel(arena_.sprites, 1, 8, 0.5, panels);
    orbs_->setRunToggle([this] { session_.toggleRun(); });
    column->addWidget(orbs_, 0, Qt::AlignRight | Qt::AlignTop);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addStretch(1);
    // The book is handed the screen's own two prayer sets, the same ones that restart() empties.
    // It falls back to the shared sprite library when the arena has none, whereas the orbs and the
    // inventory are given the null pointer as it is.
    prayerBook_ =
        new PrayerBookPanel(session_, activePrayers_, nonOverheadDrainSet_, 1,
                            arena_.sprites != nullptr ? arena_.sprites : &ArenaSpriteLibrary::shared(), 1, panels);
    // Changes made in the book refresh the note through this connection; restart() empties the
    // sets itself and calls refreshDrainNote directly.
    prayerSetsConnection_ = prayerBook_->setsChanged.connect([this] { refreshDrainNote(); });
    row->addWidget(prayerBook_, 0, Qt::AlignTop);
    // The item list may still be empty at this point; loadInventoryItems then supplies it on a
    // later model change or appearance.
    inventory_ = new InventoryPanel(session_, DrillLoadoutChoice::itemsByID(model_.items()), arena_.sprites, 1, panels);
    row->addWidget(inventory_, 0, Qt::AlignTop);
    column->addLayout(row);
    column->addStretch(1);
    return panels;
}

// Play, Step, Restart and Save come first, then the speed buttons at the right. A disabled button
// sends no clicks, and the space and right-arrow shortcuts check isEnabled() to follow the same
// rule.
QWidget* DrillPracticeScreen::buildTransport() {
    auto* transport = new QWidget;
    transport->setObjectName(QStringLiteral("tools.practice.transport"));
    auto* row = new QHBoxLayout(transport);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    play_ = new OrvaneButton(QStringLiteral("Play"), OrvaneButtonRole::primary, true, transport);
    play_->setObjectName(QStringLiteral("tools.practice.playPause"));
    play_->setLeadingSymbol(QStringLiteral("play.fill"));
    connect(play_, &QAbstractButton::clicked, this, [this] { togglePlay(); });
    step_ = new OrvaneButton(QStringLiteral("Step"), OrvaneButtonRole::secondary, true, transport);
    step_->setLeadingSymbol(QStringLiteral("forward.frame.fill"));
    connect(step_, &QAbstractButton::clicked, this, [this] { stepOnce(); });
    restart_ = new OrvaneButton(QStringLiteral("Restart"), OrvaneButtonRole::secondary, true, transport);
    restart_->setLeadingSymbol(QStringLiteral("arrow.counterclockwise"));
    connect(restart_, &QAbstractButton::clicked, this, [this] { restart(); });
    save_ = new OrvaneButton(QStringLiteral("Save"), OrvaneButtonRole::secondary, true, transport);
    connect(save_, &QAbstractButton::clicked, this, [this] { saveResult(); });
    for (auto* button : {play_, step_, restart_, save_}) {
        // Space and the arrows belong to the drill, never to a focused button.
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    row->addStretch(1);
    row->addWidget(new PlainLabel(QStringLiteral("Speed"), TextStyle::caption, ColorToken::textSecondary, transport));
    const auto& speeds = DrillPracticeSpeed::allCases();
    // Buttons are stored in the order of allCases, so one index serves the button, speedButton and
    // chooseSpeed: the third button has i = 2, calls chooseSpeed(2) and sets speeds[2]. The lambda
    // captures i by value because the loop variable is gone by the time of a click.
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        auto* button = new OrvaneButton(drillSpeedLabel(speeds[i]), OrvaneButtonRole::secondary, true, transport);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, i] { chooseSpeed(static_cast<int>(i)); });
        speeds_.push_back(button);
        row->addWidget(button);
    }
    return transport;
}

}  // namespace orvane
