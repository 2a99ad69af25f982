/*
 * Lays a search palette over its parent window, runs the chosen row and hides again. Typing
 * filters the content hits already held, starts a new asynchronous search and rebuilds the rows
 * from the index, the hits and the query; the answer later rebuilds them once more. A generation
 * counter decides whether an answer still belongs to the current text. Keys reach the view through
 * an event filter on the field and clicks through the row list, and both end in PaletteExecution
 * acting on the CommandTarget. Closing goes through dismiss, which also clears the model's
 * presented flag.
 */
#include "screens/palette/CommandPaletteView.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QPointer>

#include <chrono>

#include "features/palette/PaletteCandidates.h"
#include "features/palette/PaletteCommandTarget.h"
#include "features/palette/PaletteExecution.h"
#include "features/tools/ToolsSectionChoice.h"
#include "foundation/UnicodeWhitespace.h"
#include "foundation/UserDefaults.h"
#include "screens/palette/PaletteResultList.h"
#include "screens/palette/PlayerDataExportFlow.h"
#include "ui/OrvaneRowDivider.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

namespace {

constexpr int panelWidth = 560;
constexpr int panelHeight = 420;
constexpr double panelRadius = 14;
// The shadow's outlines reach this far beyond the panel (the lowest one 10 px further down).
constexpr int panelShadowReach = 26;
// Must match the extra height in panelPicture: the widest outline grows 24 px and drops 10, so it
// ends 34 px below the panel, inside the 26 + 10 px left there.
constexpr int panelShadowDrop = 10;

// Paints the magnifier beside the field. The theme is looked up on each paint, so a repaint after
// a theme change picks up the new colour.
class SearchGlyph : public QWidget {
public:
    explicit SearchGlyph(QWidget* parent) : QWidget(parent) {
        setFixedSize(18, 18);
        // Clicks on the glyph go to the panel behind it as if the glyph were not there.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        SymbolGlyphs::paint(painter, rect(), "magnifyingglass",
                            OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(this)), 17);
    }
};

}  // namespace

// Carries out a chosen row over the model, the window and the defaults.
class CommandPaletteView::CommandTarget : public PaletteCommandTarget {
public:
    CommandTarget(CommandPaletteView& view, PaletteModel& model, UserDefaults& defaults, ExportDialogs& dialogs)
        : view_(view), model_(model), defaults_(defaults), dialogs_(dialogs) {}

    // Going through dismiss rather than hide keeps the model's presented flag in step with the
    // widget.
    void closePalette() override { view_.dismiss(); }
    void navigate(RootDestination destination) override { Q_EMIT view_.navigateRequested(destination); }
    void chooseTool(ToolsSection section) override { ToolsSectionChoice::choose(defaults_, section); }
    void setFocusedRoutineID(const std::string& id) override { model_.setFocusedRoutineID(id); }
    void setRequestedCodexEntity(const GameSearchResult& entity) override { model_.setRequestedCodexEntity(entity); }
    void startGrowthTimer(const std::string& kind) override { model_.startGrowthTimer(kind); }
    void toggleRoutineStep(const std::string& routineID, const std::string& stepID) override {
        model_.toggleRoutineStep(routineID, stepID);
    }
    void runAccountAudit() override { model_.runAccountAudit(); }
    void createStandaloneNote(const std::string& body) override { model_.createStandaloneNote(body); }
    void toggleMiniPanel() override { Q_EMIT view_.miniPanelToggleRequested(); }
    void exportPlayerData() override {
        // The clock is read once, so the exported data and the proposed file name carry the same
        // instant.
        const Instant now = view_.clock_();
        PlayerDataExportFlow::start(
            model_.exportEncoder(), now, dialogs_,
            [this](std::function<void()> work, std::function<void()> done) {
                model_.runInBackground(std::move(work), std::move(done));
            },
            &view_, [](PlayerDataExportFlow::Outcome, std::size_t) {});
    }

private:
    CommandPaletteView& view_;
    PaletteModel& model_;
    UserDefaults& defaults_;
    ExportDialogs& dialogs_;
};

CommandPaletteView::CommandPaletteView(PaletteModel& model, UserDefaults& defaults, ExportDialogs& dialogs,
                                       QWidget* parent)
    : QWidget(parent),
      model_(model),
      target_(std::make_unique<CommandTarget>(*this, model, defaults, dialogs)),
      clock_([] { return std::chrono::system_clock::now(); }) {
    setObjectName(QStringLiteral("command-palette-overlay"));
    // A child widget would otherwise appear along with its parent; this one waits for present().
    hide();

    // The panel has no layout around it, so resizeEvent places it by hand from panelRect().
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("command-palette"));
    panel_->setFixedSize(panelWidth, panelHeight);
    auto* column = new QVBoxLayout(panel_);
    // The bottom margin keeps the last row clear of the rounded corners.
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(14, 14, 14, 14);
    searchRow->setSpacing(8);
    searchRow->addWidget(new SearchGlyph(panel_));
    field_ = new QLineEdit(panel_);
    field_->setObjectName(QStringLiteral("command-palette-query"));
    field_->setAccessibleName(QStringLiteral("command-palette-query"));
    field_->setFrame(false);
    field_->setPlaceholderText(QStringLiteral("Search routines, goals, codex, actions\u2026"));
    QPalette fieldColors = field_->palette();
    fieldColors.setColor(QPalette::Base, Qt::transparent);
    field_->setPalette(fieldColors);
    // The filter sees the arrow, Return and Escape keys before the line edit does, so the caret
    // can stay in the field while the selection moves.
    field_->installEventFilter(this);
    searchRow->addWidget(field_, 1);
    column->addLayout(searchRow);
    column->addWidget(new OrvaneRowDivider(ColorToken::borderDim, panel_));

    scroll_ = new QScrollArea(panel_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    list_ = new PaletteResultList;
    list_->setAutoFillBackground(false);
    scroll_->setWidget(list_);
    // The scroll area fills its content by default; the panel paints its own.
    list_->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    connect(list_, &PaletteResultList::rowClicked, this, &CommandPaletteView::runRow);
    column->addWidget(scroll_, 1);
    empty_ = new PlainLabel(QString(), TextStyle::body, ColorToken::textSecondary, panel_);
    empty_->setObjectName(QStringLiteral("command-palette-empty"));
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setContentsMargins(24, 0, 24, 0);
    empty_->hide();
    // The list area and this line have the same stretch and refreshResults shows one of them at a
    // time, so the visible one fills the space under the divider.
    column->addWidget(empty_, 1);

    connect(field_, &QLineEdit::textChanged, this, [this] {
        // Hits the new text still finds stay while its own search runs, so
        // rows do not blink out between keys.
        hits_ = PaletteCandidates::hitsStillMatching(hits_, field_->text().toStdString());
        // Starting the search before the refresh sets searchPending_, so a query with no rows yet
        // reads "Searching…" instead of "No matches".
        startContentSearch();
        refreshResults();
        // New text gives a new ranking, so the old position means nothing and the selection
        // returns to the top.
        select(0);
    });
    // While hidden, a change just marks the index stale, and the next present() pays for one
    // rebuild however many changes came in. While visible, the rows are rebuilt at once and the
    // selected index is left as it was.
    sourcesChanged_ = model_.paletteSourcesChanged().connect([this] {
        indexStale_ = true;
        if (isVisible()) {
            refreshResults();
        }
    });

    // A child outside a layout does not follow its parent's size, so the parent's resize events
    // are watched to keep the scrim covering it.
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

CommandPaletteView::~CommandPaletteView() = default;

void CommandPaletteView::setClock(Clock clock) { clock_ = std::move(clock); }

void CommandPaletteView::present() {
    // With signals blocked, clearing the field does not run the textChanged handler, which would
    // start its own refresh; the state that handler keeps is reset by hand below.
    field_->blockSignals(true);
    field_->clear();
    field_->blockSignals(false);
    hits_.clear();
    // Raising the generation makes the answer of a search still running from the last showing
    // count as outdated, so its hits cannot land in the fresh palette.
    ++searchGeneration_;
    searchPending_ = false;
    refreshResults();
    list_->setSelectedIndex(0);
    scroll_->verticalScrollBar()->setValue(0);
    if (parentWidget()) {
        setGeometry(parentWidget()->rect());
    }
    show();
    raise();
    // Focus comes after show() because a hidden widget cannot take it at once.
    field_->setFocus(Qt::OtherFocusReason);
}

void CommandPaletteView::dismiss() {
    // Only a palette that was showing reports back, so a window that calls
    // dismiss() when the flag turns false does not loop.
    const bool wasShown = !isHidden();
    hide();
    if (wasShown) {
        model_.setCommandPalettePresented(false);
    }
}

std::ptrdiff_t CommandPaletteView::selectedIndex() const { return list_->selectedIndex(); }

QRect CommandPaletteView::panelRect() const {
    // Centres the fixed-size panel. A 1000 by 700 view gives x = (1000 - 560) / 2 = 220 and y =
    // (700 - 420) / 2 = 140. In a view smaller than the panel the offsets turn negative and the
    // panel is cut at both sides.
    return {(width() - panelWidth) / 2, (height() - panelHeight) / 2, panelWidth, panelHeight};
}

// Rebuilds the rows from the index, the hits and the field's text, then picks between list and
// message. It leaves the selected index alone, so callers that need another one set it afterwards.
void CommandPaletteView::refreshResults() {
    if (indexStale_) {
        index_ = PaletteCandidates::index(model_.paletteSnapshot());
        indexStale_ = false;
    }
    const std::string query = field_->text().toStdString();
    list_->setRows(PaletteCandidates::results(index_, hits_, query));
    // An empty list under a blank query shows no message, because nothing was searched for.
    // Whitespace alone counts as blank.
    const bool nothing = list_->rows().empty() && !whitespace::isBlank(query);
    if (nothing) {
        empty_->setText(searchPending_
                            ? QStringLiteral("Searching\u2026")
                            : QStringLiteral("No matches for \u201C%1\u201D.").arg(field_->text().trimmed()));
    }
    scroll_->setVisible(!nothing);
    empty_->setVisible(nothing);
}

// Starts a search for the field's text and returns without waiting; the answer arrives in
// contentSearchFinished with the generation it was started under.
void CommandPaletteView::startContentSearch() {
    // The counter goes up even for blank text, so clearing the field also cancels the answer of
    // the search before it.
    const std::uint64_t generation = ++searchGeneration_;
    const std::string text = field_->text().toStdString();
    if (whitespace::isBlank(text)) {
        searchPending_ = false;
        return;
    }
    searchPending_ = true;
    // The view may be destroyed while the search runs. The guard then turns null and the answer is
    // dropped.
    QPointer<CommandPaletteView> guard(this);
    // The lambda captures nothing and takes the query by value: a coroutine keeps its parameters
    // in its frame, but captures would live in the lambda object, which is gone once this function
    // returns. The model is held by reference and has to outlive the search.
    auto search = [](PaletteModel& model, std::string query,
                     std::function<void(std::vector<GameSearchResult>)> finished) -> Task<void> {
        auto hits = co_await model.searchContent(std::move(query), PaletteCandidates::contentSearchLimit);
        finished(std::move(hits));
    };
    startDetached(search(model_, text, [guard, generation](std::vector<GameSearchResult> hits) {
        if (guard) {
            guard->contentSearchFinished(generation, std::move(hits));
        }
    }));
}

void CommandPaletteView::contentSearchFinished(std::uint64_t generation, std::vector<GameSearchResult> hits) {
    // If "a" starts search 5 and "ab" starts search 6, the answer to 5 is dropped here.
    // searchPending_ stays true, because it now speaks for search 6.
    if (generation != searchGeneration_) {
        return;
    }
    // Cleared before the refresh, which reads it to choose between "Searching…" and "No matches".
    searchPending_ = false;
    hits_ = std::move(hits);
    // The player may have moved the selection while waiting, so it is kept. It is kept by
    // position: the new hits can put a different row there.
    const auto selected = list_->selectedIndex();
    refreshResults();
    list_->setSelectedIndex(selected);
}

void CommandPaletteView::select(std::ptrdiff_t index) {
    list_->setSelectedIndex(index);
    // The selected row is scrolled to the middle of the list.
    if (index >= 0) {
        const QRect row = list_->rowRect(static_cast<std::size_t>(index));
        if (!row.isNull()) {
            auto* bar = scroll_->verticalScrollBar();
            // A row centred at y = 400 in a 300 px viewport scrolls to 250. Near the top the
            // result is negative, such as 50 - 150 = -100, and the scroll bar clamps it to its
            // minimum; the bottom is clamped likewise.
            bar->setValue(row.center().y() - scroll_->viewport()->height() / 2);
        }
    }
}

void CommandPaletteView::runSelected() {
    PaletteExecution::executeSelected(list_->rows(), list_->selectedIndex(), *target_);
}

void CommandPaletteView::runRow(std::size_t index) {
    // The row list is copied: closing may rebuild it before the action runs.
    const auto rows = list_->rows();
    PaletteExecution::executeSelected(rows, static_cast<std::ptrdiff_t>(index), *target_);
}

// Watches two objects: the parent, to follow its size, and the field, to take over the palette's
// keys. Returning true swallows the key, while other keys go on to the line edit as typing.
bool CommandPaletteView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        // The parent's event is not consumed, so it still handles its own resize.
        setGeometry(parentWidget()->rect());
    }
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up:
                select(PaletteExecution::movedUp(list_->selectedIndex()));
                return true;
            case Qt::Key_Down:
                select(PaletteExecution::movedDown(list_->selectedIndex(), list_->rows().size()));
                return true;
            case Qt::Key_Escape:
                dismiss();
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                runSelected();
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns the cached picture or redraws it when the theme or the pixel ratio changed, for example
// after a move to another screen. The reference points at the member, so the next redraw changes
// what it shows.
const QPixmap& CommandPaletteView::panelPicture(bool dark) {
    const qreal ratio = devicePixelRatioF();
    if (!panelPicture_.isNull() && panelPictureDark_ == dark && panelPicture_.devicePixelRatio() == ratio) {
        return panelPicture_;
    }
    // The picture is larger than the panel by the shadow: 560 + 52 = 612 wide and 420 + 52 + 10 =
    // 482 high, in logical pixels.
    const QSize logical(panelWidth + 2 * panelShadowReach, panelHeight + 2 * panelShadowReach + panelShadowDrop);
    QPixmap picture(logical * ratio);
    // With the ratio set on the pixmap, the drawing below works in logical units and still fills
    // the denser pixels.
    picture.setDevicePixelRatio(ratio);
    // A new pixmap's content is undefined, and the area around the shadow has to let the scrim
    // through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(panelShadowReach, panelShadowReach, panelWidth, panelHeight);
    QPainterPath shape;
    shape.addRoundedRect(plate, panelRadius, panelRadius);
    // A soft shadow below the panel, drawn as widening translucent outlines.
    for (int i = 1; i <= 12; ++i) {
        QPainterPath ring;
        const double grow = i * 2.0;
        ring.addRoundedRect(plate.adjusted(-grow, -grow + panelShadowDrop, grow, grow + panelShadowDrop),
                            panelRadius + grow, panelRadius + grow);
        // The outlines are filled one over another, so their faint tints add up near the panel and
        // fade outwards, where fewer overlap. The opaque look of the middle comes from the plate
        // drawn next.
        painter.fillPath(ring, OrvaneTheme::color(ColorToken::shadow, dark, 0.45 / 14.0));
    }
    painter.fillPath(shape, OrvaneTheme::color(ColorToken::bgPanelRaised, dark));
    painter.setPen(QPen(OrvaneTheme::color(ColorToken::borderInner, dark), 1));
    painter.drawPath(shape);
    // The painter has to let go of the pixmap before it is moved into the cache.
    painter.end();
    panelPicture_ = std::move(picture);
    panelPictureDark_ = dark;
    return panelPicture_;
}

void CommandPaletteView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool dark = OrvaneTheme::isDark(this);
    painter.fillRect(rect(), OrvaneTheme::color(ColorToken::shadow, dark, 0.35));
    // Drawn once and laid on the scrim: a key press repaints the rows over
    // the panel, and twelve large antialiased outlines each time cost a frame.
    painter.drawPixmap(panelRect().topLeft() - QPoint(panelShadowReach, panelShadowReach), panelPicture(dark));
}

void CommandPaletteView::resizeEvent(QResizeEvent* event) {
    // This also covers the first placement, since setGeometry in the constructor and in present()
    // leads here when the size changes.
    panel_->setGeometry(panelRect());
    QWidget::resizeEvent(event);
}

void CommandPaletteView::mousePressEvent(QMouseEvent* event) {
    // The scrim takes clicks so nothing underneath reacts while the palette is open.
    event->accept();
}

}  // namespace orvane
