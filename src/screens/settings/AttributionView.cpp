/*
 * Builds a window-modal dialog of credits as one scrolling column of parchment cards. The
 * constructor does all the work: it sets up the scroll area and a column of limited width, then
 * adds two statements, four outside sources and, when the caller passes data sets, one card that
 * lists them. The helpers above it each build one piece under the parent they are given, so Qt's
 * parent ownership frees everything with the dialog. The pack's sources are read only during
 * construction; a later change to them does not reach an open dialog.
 */
#include "screens/settings/AttributionView.h"

#include <QBoxLayout>
#include <QScrollArea>

#include "screens/settings/SettingsPanelParts.h"
#include "ui/OrvaneParchmentCard.h"
#include "ui/OrvaneTheme.h"
#include "ui/PlainLabel.h"
#include "ui/QtText.h"
#include "ui/SymbolGlyphs.h"

namespace orvane {

using namespace settings_parts;

namespace {

// Wrapping lets a long text grow downwards instead of forcing its card wider than the column.
PlainLabel* wrapped(const QString& text, TextStyle style, ColorToken color, QWidget* parent) {
    auto* made = label(text, style, color, parent);
    made->setWordWrap(true);
    return made;
}

// A card without an icon: the heading and its text go straight into the card's own layout.
OrvaneParchmentCard* statement(const QString& heading, const QString& text, QWidget* parent) {
    auto* card = new OrvaneParchmentCard(parent);
    card->contentLayout()->setSpacing(8);
    card->contentLayout()->addWidget(wrapped(heading, TextStyle::sectionTitle, ColorToken::textParchment, card));
    card->contentLayout()->addWidget(wrapped(text, TextStyle::body, ColorToken::textParchment, card));
    return card;
}

OrvaneParchmentCard* source(const QString& title, const QString& detail, const QString& address, QWidget* parent) {
    auto* card = new OrvaneParchmentCard(parent);
    card->setObjectName(QStringLiteral("attribution-source"));
    auto* line = row(12, card);
    // Only the size of the title font is used, to make the link glyph 4 pixels larger: a 16 pixel
    // title would get a 20 pixel glyph. This needs a font sized in pixels, since
    // QFont::pixelSize() returns -1 for one sized in points.
    const QFont titleFont = OrvaneTheme::font(TextStyle::sectionTitle);
    boxOf(line)->addWidget(new PlainLabel(SymbolGlyphs::glyph("link"), SymbolGlyphs::font(titleFont.pixelSize() + 4),
                                          ColorToken::borderBronze, line));
    auto* texts = column(4, line);
    boxOf(texts)->addWidget(wrapped(title, TextStyle::sectionTitle, ColorToken::textParchment, texts));
    boxOf(texts)->addWidget(wrapped(detail, TextStyle::secondary, ColorToken::textParchmentMuted, texts));
    boxOf(texts)->addWidget(wrapped(address, TextStyle::caption, ColorToken::textParchmentMuted, texts));
    // The stretch of 1 gives the texts all the width the glyph leaves over, and that is the width
    // they wrap to.
    boxOf(line)->addWidget(texts, 1);
    card->contentLayout()->addWidget(line);
    return card;
}

// Each data set the pack carries, with its source and licence, as the pack states them.
OrvaneParchmentCard* packSourcesCard(const std::vector<SourceAttribution>& sources, QWidget* parent) {
    auto* card = new OrvaneParchmentCard(parent);
    card->setObjectName(QStringLiteral("attribution-pack-sources"));
    card->contentLayout()->setSpacing(8);
    card->contentLayout()->addWidget(
        wrapped(QStringLiteral("Content pack sources"), TextStyle::sectionTitle, ColorToken::textParchment, card));
    for (const auto& entry : sources) {
        // Each data set gets its own column with a spacing of 2, against 8 between the card's
        // items, so its lines read as one group.
        auto* texts = column(2, card);
        texts->setObjectName(QStringLiteral("attribution-pack-dataset"));
        boxOf(texts)->addWidget(
            wrapped(toQString(entry.dataset), TextStyle::bodyEmphasis, ColorToken::textParchment, texts));
        // Source and licence are joined by a middle dot, and a date adds a third part: "A · B"
        // becomes "A · B · C". Without a date no trailing dot is left.
        QString detail = toQString(entry.source) + QStringLiteral(" \u00b7 ") + toQString(entry.licence);
        if (entry.dataDate) {
            detail += QStringLiteral(" \u00b7 ") + toQString(*entry.dataDate);
        }
        boxOf(texts)->addWidget(wrapped(detail, TextStyle::caption, ColorToken::textParchmentMuted, texts));
        // The note is optional and takes a line of its own, so a data set without one leaves no
        // blank label.
        if (entry.note) {
            boxOf(texts)->addWidget(
                wrapped(toQString(*entry.note), TextStyle::caption, ColorToken::textParchmentMuted, texts));
        }
        card->contentLayout()->addWidget(texts);
    }
    return card;
}

}  // namespace

AttributionView::AttributionView(const std::vector<SourceAttribution>& packSources, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("attribution-view"));
    setWindowTitle(QStringLiteral("Attribution"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(520, 500);
    resize(640, 640);

    auto* scroll = new QScrollArea(this);
    // Lets the page follow the viewport's width, without which the labels would not wrap again
    // when the dialog is resized.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // An always present bar keeps the viewport's width, and with it the wrapping, independent of
    // how long the content is.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page = new QWidget(scroll);
    auto* pageLayout = new QHBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    auto* columnWidget = column(12, page);
    columnWidget->setObjectName(QStringLiteral("attribution-column"));
    columnWidget->setMaximumWidth(kColumnWidth);
    boxOf(columnWidget)->setContentsMargins(16, 16, 16, 16);
    // The column takes the width first, up to its maximum, and the stretch after it takes the
    // rest. In a viewport 1000 wide the column gets 760 and 240 stay empty beside it; below 760 it
    // fills the width.
    pageLayout->addWidget(columnWidget, 1, Qt::AlignTop);
    pageLayout->addStretch(0);

    auto* box = boxOf(columnWidget);
    box->addWidget(label(QStringLiteral("Attribution"), TextStyle::screenTitle, ColorToken::textPrimary, columnWidget));
    box->addWidget(statement(QStringLiteral("Local by default"),
                             QStringLiteral("Orvane RS stores player data on this computer and contains no analytics "
                                            "or advertising SDKs."),
                             columnWidget));
    box->addWidget(statement(QStringLiteral("Fan content"),
                             QStringLiteral("Created using intellectual property belonging to Jagex Limited under the "
                                            "terms of Jagex's Fan Content Policy. This content is not endorsed by or "
                                            "affiliated with Jagex."),
                             columnWidget));
    box->addWidget(source(QStringLiteral("Old School RuneScape Wiki"),
                          QStringLiteral("Data and images \u00b7 CC BY-NC-SA 3.0"),
                          QStringLiteral("https://oldschool.runescape.wiki"), columnWidget));
    box->addWidget(source(QStringLiteral("Jagex Hiscores"), QStringLiteral("Public skill and activity snapshots"),
                          QStringLiteral("https://secure.runescape.com"), columnWidget));
    box->addWidget(source(QStringLiteral("RuneLite"), QStringLiteral("Optional desktop-client integration"),
                          QStringLiteral("https://runelite.net"), columnWidget));
    box->addWidget(source(QStringLiteral("Dink"), QStringLiteral("Optional local webhook integration"),
                          QStringLiteral("https://github.com/pajlads/DinkPlugin"), columnWidget));
    // An empty list adds no card, so the heading never stands alone.
    if (!packSources.empty()) {
        box->addWidget(packSourcesCard(packSources, columnWidget));
    }
    box->addStretch(1);
    // QScrollArea needs the page's layout in place before setWidget(); with a layout added later
    // the page would not show.
    scroll->setWidget(page);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

}  // namespace orvane
