#include "practice/DrillPracticeScreen.h"

#include <QHBoxLayout>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "arena/models/ArenaActorLayer.h"
#include "arena/models/ArenaProjectileStyle.h"
#include "features/practice/DrillArenaPreparation.h"
#include "features/practice/DrillLoadoutChoice.h"
#include "features/practice/DrillScreenTexts.h"
#include "features/practice/DrillTrainerSettings.h"
#include "practice/DrillArenaPanel.h"
#include "practice/DrillDeathReviewPanel.h"
#include "practice/DrillHUDView.h"
#include "practice/InventoryPanel.h"
#include "practice/OrbsPanel.h"
#include "practice/PrayerBookPanel.h"
#include "screens/mistakes/PostDrillWeaknessPanel.h"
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
        layout->setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(cutCornerPath(QRectF(rect()), 12), Qt::black);
        strokeCutCorner(painter, QRectF(rect()), 12, 0.5,
                        OrvaneTheme::color(ColorToken::borderDim, OrvaneTheme::isDark(this)), 1);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        setMask(QRegion(cutCornerPath(QRectF(rect()), 12).toFillPolygon().toPolygon()));
    }
};

Task<void> runDrillArenaPreparation(std::weak_ptr<bool> alive, DrillArenaResources::Prewarm prewarm,
                                    std::vector<std::string> names,
                                    std::function<void(std::vector<std::string>)> done) {
    auto load = prewarm(std::move(names));
    const auto errors = co_await load;
    if (!alive.lock()) {
        co_return;
    }
    std::vector<std::string> failed;
    for (const auto& [name, error] : errors) {
        failed.push_back(name);
    }
    done(std::move(failed));
}

Task<void> runDrillSave(std::weak_ptr<bool> alive, DrillScreenModel& model, SimResult result,
                        std::function<void(std::optional<std::string>)> done) {
    std::optional<std::string> failure;
    try {
        auto save = model.saveDrillAndReview(std::move(result));
        failure = co_await save;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (alive.lock()) {
        done(std::move(failure));
    }
}

Task<void> runDrillPresetReload(std::weak_ptr<bool> alive, DrillScreenModel& model,
                                std::optional<std::string> profileID, std::function<void()> done) {
    auto reload = model.reloadPresets(std::move(profileID));
    co_await reload;
    if (alive.lock()) {
        done();
    }
}

QString drillSpeedLabel(DrillPracticeSpeed speed) { return toQString(speed.rawValue()); }

}  // namespace

DrillPracticeScreen::DrillPracticeScreen(DrillScreenModel& model, DrillSessionModel& session, UserDefaults& defaults,
                                         DrillArenaResources arena, DrillArenaViewFactory& arenaViews,
                                         JadClientRuntimeHost& jadHost, QWidget* parent)
    : QWidget(parent),
      model_(model),
      session_(session),
      defaults_(defaults),
      arena_(std::move(arena)),
      arenaViews_(arenaViews),
      jadHost_(jadHost),
      clientRuntime_(DrillScreenTexts::isClientRuntime(session.scenario().slug)),
      stage_(std::make_unique<DrillArenaStage>(arena_.models, arena_.factory)) {
    setObjectName(QStringLiteral("tools.practice.drillScreen"));
    setFocusPolicy(Qt::StrongFocus);
    overlay_.library = arena_.sprites;
    itemStatsByID_ = DrillLoadoutChoice::itemStatsByID(model_.itemStats());
    presets_ = model_.presets();

    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    if (clientRuntime_) {
        buildClientVariant(column_);
        return;
    }
    buildArenaVariant(column_);

    sessionConnection_ = session_.changed.connect([this](DrillSessionModel::Field field) { sessionChanged(field); });
    modelConnection_ = model_.changed().connect([this] {
        loadInventoryItems();
        presets_ = model_.presets();
        itemStatsByID_ = DrillLoadoutChoice::itemStatsByID(model_.itemStats());
        refreshLoadoutRow();
        refreshTransport();
    });
    defaultsConnection_ = defaults_.changed().connect([this](const std::string& key) {
        if (key == DrillTrainerSettings::audioCuesKey && shown_) {
            session_.setAudioCuesEnabled(DrillTrainerSettings::audioCues(defaults_));
        }
    });

    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WidgetWithChildrenShortcut);
    space->setAutoRepeat(false);
    connect(space, &QShortcut::activated, this, [this] {
        if (play_->isEnabled()) {
            togglePlay();
        }
    });
    auto* right = new QShortcut(QKeySequence(Qt::Key_Right), this);
    right->setContext(Qt::WidgetWithChildrenShortcut);
    connect(right, &QShortcut::activated, this, [this] {
        if (step_->isEnabled()) {
            stepOnce();
        }
    });
}

DrillPracticeScreen::~DrillPracticeScreen() {
    // Tasks still under way find the screen gone. The stage goes before the
    // arena view, whose scene controller it refers to.
    *alive_ = false;
}

QWidget* DrillPracticeScreen::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* back =
        new OrvaneButton(QString::fromUtf8(DrillScreenTexts::backLabel), OrvaneButtonRole::secondary, true, header);
    back->setObjectName(QStringLiteral("tools.practice.back"));
    back->setLeadingSymbol(QStringLiteral("chevron.left"));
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

void DrillPracticeScreen::buildClientVariant(QVBoxLayout* column) {
    column->setSpacing(12);
    column->addWidget(buildHeader());
    auto* frame = new DrillClientRuntimeFrame(this);
    clientArea_ = frame;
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
    bandColumn->addWidget(buildTransport());
    arenaPanel_->setLowerBand(band);
    arenaColumn->addWidget(arenaPanel_, 1);

    noteHolder_ = new QWidget(this);
    noteHolder_->setObjectName(QStringLiteral("tools.practice.arenaUnavailableNote"));
    noteLayout_ = new QHBoxLayout(noteHolder_);
    noteLayout_->setContentsMargins(0, 0, 0, 0);
    noteHolder_->hide();
    arenaColumn->addWidget(noteHolder_);

    loadoutRow_ = new QWidget(this);
    loadoutRow_->setObjectName(QStringLiteral("tools.practice.loadoutRow"));
    auto* loadout = new QHBoxLayout(loadoutRow_);
    loadout->setContentsMargins(0, 0, 0, 0);
    loadout->setSpacing(8);
    loadout->addWidget(
        new PlainLabel(QStringLiteral("Loadout"), TextStyle::caption, ColorToken::textSecondary, loadoutRow_));
    loadoutDropdown_ = new OrvaneDropdown(QString(), {}, {}, 200, 0, loadoutRow_);
    // The row's own "Loadout" text labels it; the menu shows no second title.
    loadoutDropdown_->setObjectName(QStringLiteral("tools.practice.loadout"));
    loadoutDropdown_->setAccessibleName(QStringLiteral("Loadout"));
    connect(loadoutDropdown_, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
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

    refreshDuration();
    refreshOrbs();
    refreshTransport();
    refreshLoadoutRow();
    refreshDrainNote();
    refreshReviewPanels();
}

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
    prayerBook_ =
        new PrayerBookPanel(session_, activePrayers_, nonOverheadDrainSet_, 1,
                            arena_.sprites != nullptr ? arena_.sprites : &ArenaSpriteLibrary::shared(), 1, panels);
    prayerSetsConnection_ = prayerBook_->setsChanged.connect([this] { refreshDrainNote(); });
    row->addWidget(prayerBook_, 0, Qt::AlignTop);
    inventory_ = new InventoryPanel(session_, DrillLoadoutChoice::itemsByID(model_.items()), arena_.sprites, 1, panels);
    row->addWidget(inventory_, 0, Qt::AlignTop);
    column->addLayout(row);
    column->addStretch(1);
    return panels;
}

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
    for (std::size_t i = 0; i < speeds.size(); ++i) {
        auto* button = new OrvaneButton(drillSpeedLabel(speeds[i]), OrvaneButtonRole::secondary, true, transport);
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QAbstractButton::clicked, this, [this, i] { chooseSpeed(static_cast<int>(i)); });
        speeds_.push_back(button);
        row->addWidget(button);
    }
    return transport;
}

OrvaneButton* DrillPracticeScreen::speedButton(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < speeds_.size() ? speeds_[static_cast<std::size_t>(index)]
                                                                          : nullptr;
}

void DrillPracticeScreen::setPostDrillReview(std::optional<PostDrillReviewSummary> review) {
    if (review == postDrillReview_) {
        return;
    }
    postDrillReview_ = std::move(review);
    if (!clientRuntime_) {
        delete postDrill_;
        postDrill_ = nullptr;
        refreshReviewPanels();
    }
}

std::vector<std::string> DrillPracticeScreen::gearModelNames() const {
    return DrillLoadoutChoice::gearModelNames(
        DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID()), itemStatsByID_);
}

void DrillPracticeScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous() && !shown_) {
        shown_ = true;
        appear();
    }
}

void DrillPracticeScreen::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!event->spontaneous() && shown_) {
        shown_ = false;
        disappear();
    }
}

// A drill opened while the pack was still loading gets its supply icons once the items are read.
void DrillPracticeScreen::loadInventoryItems() {
    if (inventory_ == nullptr || inventory_->hasItems()) {
        return;
    }
    if (auto items = model_.items(); !items.empty()) {
        inventory_->setItems(DrillLoadoutChoice::itemsByID(items));
    }
}

void DrillPracticeScreen::appear() {
    loadInventoryItems();
    session_.setAudioCuesEnabled(DrillTrainerSettings::audioCues(defaults_));
    if (clientRuntime_) {
        session_.pause();
        session_.setArenaOwnsAudioCues(false);
        return;
    }
    session_.setArenaOwnsAudioCues(true);
    stage_->attachAudio(std::make_unique<ArenaAudioCues>(defaults_, arena_.soundRoot, arena_.playSound));
    startDetached(runDrillPresetReload(alive_, model_, model_.activeProfileID(), [this] {
        presets_ = model_.presets();
        refreshLoadoutRow();
    }));
    prepareArena();
}

void DrillPracticeScreen::disappear() {
    session_.pause();
    session_.setArenaOwnsAudioCues(false);
    // A preparation still loading is moot now; the next appearance starts another.
    ++preparation_;
}

void DrillPracticeScreen::prepareArena() {
    const std::uint64_t generation = ++preparation_;
    arenaReady_ = false;
    // A view made before stays (the stage's layers live in its scene) and
    // shows again once the models are in.
    viewportStack_->setCurrentWidget(loadingView_);
    refreshTransport();

    const auto& byKind = ArenaActorLayer::modelNameByKind();
    const std::vector<std::string> projectiles{std::string(projectileModelName(ArenaProjectileStyle::magic)),
                                               std::string(projectileModelName(ArenaProjectileStyle::ranged))};
    const std::vector<std::string> gear = gearModelNames();
    const std::vector<std::string> required = DrillArenaPreparation::modelNames(
        session_.scenario().actors, byKind, ArenaActorLayer::playerModelName, {}, projectiles);
    std::vector<std::string> names = DrillArenaPreparation::modelNames(
        session_.scenario().actors, byKind, ArenaActorLayer::playerModelName, gear, projectiles);
    if (!arena_.prewarm) {
        arenaPrepared(generation, {}, gear, required);
        return;
    }
    startDetached(runDrillArenaPreparation(alive_, arena_.prewarm, std::move(names),
                                           [this, generation, gear, required](std::vector<std::string> failed) {
                                               arenaPrepared(generation, failed, gear, required);
                                           }));
}

void DrillPracticeScreen::arenaPrepared(std::uint64_t generation, const std::vector<std::string>& failed,
                                        const std::vector<std::string>& gear,
                                        const std::vector<std::string>& required) {
    if (generation != preparation_) {
        return;
    }
    unavailableNote_ =
        ArenaActorLayer::unavailableNote(ArenaActorLayer::unmappedKinds(session_.scenario().actors),
                                         DrillArenaPreparation::reportedFailures(failed, gear, required));
    refreshNote();
    arenaReady_ = true;
    showArenaView();
    refreshTransport();
}

void DrillPracticeScreen::showArenaView() {
    if (arenaView_ != nullptr) {
        viewportStack_->setCurrentWidget(arenaView_);
        return;
    }
    DrillArenaViewHooks hooks;
    hooks.controllerReady = [this](ArenaSceneController& controller) { stage_->attach(controller, gearModelNames()); };
    hooks.frame = [this](ArenaSceneController& controller, MonotonicInstant now) {
        lastFrame_ = now;
        stage_->drive(session_, controller, now);
    };
    hooks.paintOverlay = [this](QPainter& painter, QSizeF size, const ArenaSceneController& controller) {
        if (lastFrame_) {
            overlay_.paint(painter, size, stage_->feedback().overlay(), *lastFrame_, controller.reduceMotion());
        }
    };
    arenaView_ = arenaViews_.makeArenaView(session_, std::move(hooks), nullptr);
    viewportStack_->addWidget(arenaView_);
    viewportStack_->setCurrentWidget(arenaView_);
}

void DrillPracticeScreen::keyPressEvent(QKeyEvent* event) {
    if (clientRuntime_) {
        event->ignore();
        return;
    }
    const JadTrainerKeyBindings keys = DrillTrainerSettings::keys(defaults_);
    const std::string text = event->text().toStdString();
    if (!text.empty() && session_.handleKey(text, keys.magic, keys.ranged, keys.off)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DrillPracticeScreen::applyLoadout() {
    const auto preset = DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID());
    if (ArenaActorLayer* actors = stage_->actors()) {
        actors->setGearModelNames(DrillLoadoutChoice::gearModelNames(preset, itemStatsByID_));
    }
    session_.setPrayerBonus(DrillLoadoutChoice::prayerBonus(preset, itemStatsByID_));
}

void DrillPracticeScreen::sessionChanged(DrillSessionModel::Field field) {
    using Field = DrillSessionModel::Field;
    switch (field) {
        case Field::state:
            loadInventoryItems();
            refreshDuration();
            refreshOrbs();
            refreshTransport();
            refreshReviewPanels();
            break;
        case Field::isPlaying:
        case Field::elapsedClock:
            refreshDuration();
            refreshTransport();
            break;
        case Field::practiceSpeed:
            refreshTransport();
            break;
        case Field::rules:
            refreshLoadoutRow();
            break;
        case Field::selectedLoadoutPresetID:
            applyLoadout();
            refreshLoadoutRow();
            break;
        case Field::lastOverheadUsed:
            refreshOrbs();
            break;
        default:
            break;
    }
}

void DrillPracticeScreen::refreshDuration() {
    const QString text = toQString(DrillScreenTexts::durationText(session_.elapsedMilliseconds()));
    if (headerStatus_->text() != text) {
        headerStatus_->setText(text);
    }
}

void DrillPracticeScreen::refreshOrbs() {
    const DrillPlayer& player = session_.state().player;
    OrbsPanelValues values;
    values.hp = player.hp;
    values.maxHP = player.maxHP;
    values.prayerPoints = player.prayerPoints;
    values.maxPrayerPoints = player.maxPrayerPoints;
    values.runEnergy = DrillScreenTexts::runEnergyPercent(player.runEnergy);
    values.specialAttack = 100;
    values.quickPrayersOn = player.activeOverhead != JadPrayer::none;
    values.running = player.isRunning;
    orbs_->setValues(values);
    const bool canToggle = session_.lastOverheadUsed().has_value();
    if (canToggle != (orbs_->toggle(OrbsPanel::Orb::prayer) != nullptr)) {
        orbs_->setQuickPrayerToggle(canToggle ? std::function<void()>([this] { session_.toggleQuickPrayer(); })
                                              : std::function<void()>());
    }
}

void DrillPracticeScreen::refreshTransport() {
    const bool playing = session_.isPlaying();
    const QString label = playing ? QStringLiteral("Pause") : QStringLiteral("Play");
    if (play_->text() != label) {
        play_->setText(label);
        play_->setLeadingSymbol(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    }
    play_->setEnabled(arenaReady_);
    // An ended attempt stays as it ended until restarted.
    step_->setEnabled(!session_.state().review.ended);
    save_->setEnabled(saveGate_.canSave(model_.activeProfileID().has_value(), session_.state().review));
    const auto& speeds = DrillPracticeSpeed::allCases();
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        const auto role =
            speeds[i] == session_.practiceSpeed() ? OrvaneButtonRole::primary : OrvaneButtonRole::secondary;
        if (speeds_[i]->role() != role) {
            speeds_[i]->setRole(role);
        }
    }
}

void DrillPracticeScreen::refreshLoadoutRow() {
    loadoutRow_->setVisible(!presets_.empty());
    if (presets_.empty()) {
        return;
    }
    QStringList labels;
    for (const std::string& id : DrillLoadoutChoice::optionIDs(presets_)) {
        labels.push_back(toQString(DrillLoadoutChoice::optionLabel(id, presets_)));
    }
    const QString selection = toQString(DrillLoadoutChoice::optionLabel(session_.selectedLoadoutPresetID(), presets_));
    if (loadoutDropdown_->options() != labels) {
        auto* replacement = new OrvaneDropdown(QString(), labels, selection, 200, 0, loadoutRow_);
        replacement->setObjectName(loadoutDropdown_->objectName());
        replacement->setAccessibleName(QStringLiteral("Loadout"));
        connect(replacement, &OrvaneDropdown::selectionChanged, this, [this](int index, const QString&) {
            const auto ids = DrillLoadoutChoice::optionIDs(presets_);
            if (index >= 0 && static_cast<std::size_t>(index) < ids.size()) {
                session_.selectLoadoutPreset(ids[static_cast<std::size_t>(index)]);
            }
        });
        loadoutRow_->layout()->replaceWidget(loadoutDropdown_, replacement);
        delete loadoutDropdown_;
        loadoutDropdown_ = replacement;
        loadoutDropdown_->show();
    } else if (loadoutDropdown_->selection() != selection) {
        loadoutDropdown_->setSelection(selection);
    }
    const QString bonus = toQString(DrillLoadoutChoice::bonusText(
        session_.rules().prayerBonus,
        DrillLoadoutChoice::undrawnSlots(DrillLoadoutChoice::selectedPreset(presets_, session_.selectedLoadoutPresetID()),
                                         itemStatsByID_)));
    if (loadoutBonus_->text() != bonus) {
        loadoutBonus_->setText(bonus);
    }
}

void DrillPracticeScreen::refreshDrainNote() {
    const auto note = DrillScreenTexts::drainNote(nonOverheadDrainSet_.size());
    drainNote_->setVisible(note.has_value());
    drainNote_->setText(note ? toQString(*note) : QString());
}

void DrillPracticeScreen::refreshNote() {
    while (QLayoutItem* item = noteLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    noteHolder_->setVisible(unavailableNote_.has_value());
    if (unavailableNote_) {
        auto* badge = new OrvaneBadge(toQString(*unavailableNote_), ColorToken::accentAmber, {}, noteHolder_);
        noteLayout_->addWidget(badge);
        badge->show();
        noteLayout_->addStretch(1);
    }
}

void DrillPracticeScreen::refreshReviewPanels() {
    const DrillReview& review = session_.state().review;
    if (review.ended) {
        if (deathReview_ == nullptr) {
            deathReview_ = new DrillDeathReviewPanel(review, reviewHolder_);
            reviewLayout_->insertWidget(0, deathReview_);
            deathReview_->show();
        } else {
            deathReview_->setReview(review);
        }
    } else if (deathReview_ != nullptr) {
        delete deathReview_;
        deathReview_ = nullptr;
    }
    if (postDrillReview_ && postDrill_ == nullptr) {
        postDrill_ = new PostDrillWeaknessPanel(
            *postDrillReview_, [this] { Q_EMIT backRequested(); }, reviewHolder_);
        postDrill_->setObjectName(QStringLiteral("tools.practice.postDrill"));
        reviewLayout_->addWidget(postDrill_);
        postDrill_->show();
    }
    reviewHolder_->setVisible(deathReview_ != nullptr || postDrill_ != nullptr);
}

void DrillPracticeScreen::togglePlay() {
    if (session_.isPlaying()) {
        session_.pause();
    } else {
        session_.play();
    }
}

void DrillPracticeScreen::stepOnce() { session_.stepOnce(); }

void DrillPracticeScreen::chooseSpeed(int index) {
    const auto& speeds = DrillPracticeSpeed::allCases();
    if (index < 0 || static_cast<std::size_t>(index) >= speeds.size()) {
        return;
    }
    // The same speed notifies nobody, but a running loop restarts either way.
    session_.setPracticeSpeed(speeds[static_cast<std::size_t>(index)]);
}

void DrillPracticeScreen::restart() {
    session_.restart();
    stage_->restartDrill();
    saveGate_.restarted();
    activePrayers_.clear();
    nonOverheadDrainSet_.clear();
    if (prayerBook_ != nullptr) {
        prayerBook_->setsReplaced();
    }
    refreshDrainNote();
    refreshTransport();
}

void DrillPracticeScreen::saveResult() {
    const auto profileID = model_.activeProfileID();
    if (!profileID || !saveGate_.canSave(true, session_.state().review)) {
        return;
    }
    const DrillReview pressed = session_.state().review;
    SimResult result = session_.makePersistedResult(*profileID);
    saveGate_.began();
    session_.setStatusMessage(DrillScreenTexts::saving);
    refreshTransport();
    startDetached(runDrillSave(alive_, model_, std::move(result), [this, pressed](std::optional<std::string> failure) {
        saveFinished(pressed, failure);
    }));
}

void DrillPracticeScreen::saveFinished(const DrillReview& pressed, const std::optional<std::string>& failure) {
    if (failure) {
        saveGate_.failed();
        session_.setStatusMessage(DrillScreenTexts::notSavedText(*failure));
    } else {
        saveGate_.stored(pressed);
        session_.setStatusMessage(DrillScreenTexts::saved);
    }
    refreshTransport();
}

}  // namespace orvane
