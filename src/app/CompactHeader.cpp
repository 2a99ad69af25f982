/*
 * Lays out one fixed-height row and turns its clicks into navigateRequested; it never changes the
 * destination itself. Whoever owns the header answers the signal and calls setSelection, which
 * does no more than replace the title text. The brand button opens a menu built afresh on each
 * click, while the crest goes straight to the profile destination. The search field is not created
 * here: showSearchField takes one from outside into the capsule, which stays hidden until then.
 */
#include "app/CompactHeader.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>

#include "app/ProfileCrestButton.h"
#include "app/SearchCapsule.h"
#include "features/shell/ShellLayout.h"
#include "ui/OrvaneBrandMark.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {
namespace {

// The brand mark as a borderless menu button, 38 points wide.
class BrandMenuButton : public QAbstractButton {
public:
    explicit BrandMenuButton(QWidget* parent) : QAbstractButton(parent) {
        setFixedWidth(38);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        setCursor(Qt::PointingHandCursor);
        setToolTip(tr("Destinations"));
        setAccessibleName(tr("Destinations"));
        auto* mark = new OrvaneBrandMark(34, this);
        // The mark fills the button as a child widget, so mouse events pass through it and the
        // button itself sees the press and release that make a click.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mark, 0, Qt::AlignCenter);
    }

protected:
    // QAbstractButton leaves paintEvent pure virtual, so an override is required. It stays empty
    // because the child mark does the drawing.
    void paintEvent(QPaintEvent*) override {}
};

// Draws at twice the logical size for sharp icons: 36 by 36 pixels at ratio 2 give the painter an
// 18 by 18 area. The ratio must be set before the painter is made, and the fill is needed because
// a new pixmap holds undefined pixels.
QIcon symbolIcon(std::string_view symbol, const QColor& color) {
    QPixmap pixmap(QSize(36, 36));
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    SymbolGlyphs::paint(painter, QRectF(0, 0, 18, 18), symbol, color, 16);
    return QIcon(pixmap);
}

}  // namespace

CompactHeader::CompactHeader(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("compact-header"));
    setFixedHeight(static_cast<int>(ShellLayout::headerHeight));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->setSpacing(12);
    auto* menuButton = new BrandMenuButton(this);
    menuButton->setObjectName(QStringLiteral("compact-menu"));
    menuButton_ = menuButton;
    row->addWidget(menuButton);
    title_ = new PlainLabel(QString(), TextStyle::sectionTitle, ColorToken::textPrimary, this);
    title_->setObjectName(QStringLiteral("compact-title"));
    row->addWidget(title_);
    row->addStretch(1);
    // Room for the search field; it gives way before the title and the crest do.
    searchCapsule_ = new SearchCapsule(120, 320, 360, this);
    searchCapsule_->setObjectName(QStringLiteral("compact-search"));
    searchRow_ = new QHBoxLayout(searchCapsule_);
    searchRow_->setContentsMargins(10, 0, 6, 0);
    searchRow_->setSpacing(8);
    searchRow_->addWidget(new PlainLabel(SymbolGlyphs::glyph("magnifyingglass"), SymbolGlyphs::font(15),
                                         ColorToken::textSecondary, searchCapsule_));
    searchCapsule_->hide();
    // Takes two shares of the spare width against one for the stretch before it, while it is
    // visible.
    row->addWidget(searchCapsule_, 2);
    crest_ = new ProfileCrestButton(30, this);
    crest_->setObjectName(QStringLiteral("compact-crest"));
    row->addWidget(crest_);

    connect(menuButton, &QAbstractButton::clicked, this, [this] { openMenu(); });
    connect(crest_, &QAbstractButton::clicked, this, [this] { Q_EMIT navigateRequested(RootDestination::profile); });
}

void CompactHeader::setSelection(RootDestination selection) {
    title_->setText(toQString(rootDestinationTitle(selection)));
}

void CompactHeader::setProfileDisplayName(const QString& displayName) { crest_->setProfileDisplayName(displayName); }

void CompactHeader::showSearchField(QLineEdit* field) {
    if (field == nullptr) {
        searchCapsule_->hide();
        return;
    }
    // Adding the field to the row reparents it, and reparenting hides a widget, hence the explicit
    // show. A field that is already in the capsule is left alone, so repeated calls do not add it
    // twice. Hiding the capsule does not give the field back: it stays a child until another
    // layout takes it.
    if (field->parentWidget() != searchCapsule_) {
        searchRow_->addWidget(field, 1);
        field->setClearButtonEnabled(true);
        field->show();
    }
    searchCapsule_->show();
}

QString CompactHeader::title() const { return title_->text(); }

void CompactHeader::populateMenu(QMenu& menu) {
    const QColor iconColor = OrvaneTheme::color(ColorToken::textSecondary, OrvaneTheme::isDark(this));
    for (const RootDestination destination : allRootDestinations()) {
        QAction* action = menu.addAction(symbolIcon(rootDestinationSystemImage(destination), iconColor),
                                         toQString(rootDestinationTitle(destination)));
        action->setObjectName(QStringLiteral("menu-") + toQString(toString(destination)));
        // The destination is captured by value, since the loop variable is gone by the time the
        // action fires.
        connect(action, &QAction::triggered, this, [this, destination] { Q_EMIT navigateRequested(destination); });
    }
}

void CompactHeader::openMenu() {
    QMenu menu(this);
    // The menu is a window of its own: it takes the header's window's scheme.
    OrvaneTheme::applyScheme(&menu, OrvaneTheme::isDark(this));
    menu.setFont(OrvaneTheme::font(TextStyle::body));
    populateMenu(menu);
    // exec blocks until the menu closes, which is why the menu can live on the stack. Its top left
    // corner is placed at the button's bottom left.
    menu.exec(menuButton_->mapToGlobal(QPoint(0, menuButton_->height())));
}

void CompactHeader::paintEvent(QPaintEvent*) {
    // A faint green wash, the same in both appearances.
    QPainter painter(this);
    // The alpha is truncated: 0.12 * 255 is 30.6, so 30 is used.
    painter.fillRect(rect(), QColor(16, 41, 23, static_cast<int>(0.12 * 255)));
}

}  // namespace orvane
