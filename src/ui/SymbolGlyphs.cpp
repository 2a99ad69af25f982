#include "ui/SymbolGlyphs.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

namespace orvane {
namespace {

// Symbol name, Material Icons code point.
// Sized by its entries, so merging additions never needs a count edited.
constexpr auto glyphTable = std::to_array<std::pair<std::string_view, char16_t>>({
    {"globe", 0xe80b},                          // public
    {"arrow.triangle.2.circlepath", 0xe627},    // sync
    {"circle.dotted", 0xe3a2},                  // blur_circular
    {"pencil", 0xe3c9},                         // edit
    {"questionmark.circle", 0xe8fd},            // help_outline
    {"shippingbox", 0xe1a1},                    // inventory_2
    {"internaldrive", 0xe1db},                  // storage
    {"clock.badge.exclamationmark", 0xf1bb},    // pending_actions
    {"arrow.clockwise", 0xe5d5},                // refresh
    {"exclamationmark.triangle", 0xf083},       // warning_amber
    {"exclamationmark.triangle.fill", 0xe002},  // warning
    {"checkmark.circle.fill", 0xe86c},          // check_circle
    {"checkmark.shield", 0xe8e8},               // verified_user
    {"tray", 0xe156},                           // inbox
    {"checkmark.seal.fill", 0xef76},            // verified
    {"pause.circle", 0xe036},                   // pause_circle_outline
    {"pause.fill", 0xe034},                     // pause
    {"forward.frame.fill", 0xe044},             // skip_next
    {"arrow.counterclockwise", 0xe042},         // replay
    {"xmark.octagon", 0xe99a},                  // dangerous
    {"lock", 0xe897},                           // lock
    {"arrow.up.right", 0xf1e1},                 // north_east
    {"wind", 0xefd8},                           // air
    {"wifi.slash", 0xe648},                     // wifi_off
    {"xmark", 0xe5cd},                          // close
    {"checkmark", 0xe5ca},                      // check
    {"chevron.up.chevron.down", 0xe5d7},        // unfold_more
    {"cube.transparent", 0xe9fe},               // view_in_ar
    {"gearshape.fill", 0xe8b8},                 // settings
    {"book.closed.fill", 0xea19},               // menu_book
    {"arrow.up.right.square.fill", 0xe89e},     // open_in_new
    {"hourglass", 0xe88b},                      // hourglass_empty
    {"chart.line.uptrend.xyaxis", 0xe6e1},      // show_chart
    {"magnifyingglass", 0xe8b6},                // search
    {"clock", 0xe8b5},                          // schedule
    {"timer", 0xe425},                          // timer
    {"sparkles", 0xf092},                       // insights
    {"person.crop.square", 0xe851},             // account_box
    {"dollarsign.circle", 0xf041},              // paid
    {"banknote", 0xe2eb},                       // savings
    {"square.grid.2x2", 0xe574},                // category
    {"clock.arrow.circlepath", 0xe889},         // history
    {"target", 0xe1b3},                         // gps_fixed
    {"list.bullet.rectangle", 0xe0ee},          // list_alt
    {"icloud.slash", 0xe2c1},                   // cloud_off
    {"house", 0xe88a},                          // home
    {"wrench.and.screwdriver", 0xf10b},         // handyman
    {"checklist", 0xe6b1},                      // checklist
    {"scope", 0xe55c},                          // gps_fixed
    {"books.vertical", 0xe02f},                 // library_books
    {"person.crop.circle", 0xe853},             // account_circle
    {"gearshape", 0xe8b8},                      // settings
    {"command", 0xe312},                        // keyboard: the command-key glyph is no key on Linux
    {"macwindow.on.rectangle", 0xe911},         // picture_in_picture_alt
    {"bell", 0xe7f5},                           // notifications_none
    {"bell.fill", 0xe7f4},                      // notifications
    {"chart.bar", 0xe26b},                      // bar_chart
    {"chart.bar.doc.horizontal", 0xe85c},       // assessment
    {"shield.lefthalf.filled", 0xe9e0},         // shield
    {"sparkle.magnifyingglass", 0xf02f},        // manage_search
    // The DPS calculator's equipment slots.
    {"brain.head.profile", 0xe87c},  // face
    {"seal.fill", 0xea3f},           // military_tech
    {"hammer.fill", 0xe90e},         // gavel
    {"tshirt", 0xf19e},              // checkroom
    {"figure.walk", 0xe536},         // directions_walk
    {"hand.raised.fill", 0xe925},    // pan_tool
    {"shoeprints.fill", 0xe50a},     // hiking
    {"circle.circle", 0xe837},       // radio_button_checked
    // The command palette, mini panel and tray.
    {"list.clipboard", 0xe85d},         // assignment
    {"square.and.arrow.up", 0xe6b8},    // ios_share
    {"note.text", 0xf1fc},              // sticky_note_2
    {"number.square", 0xf045},          // pin
    {"bolt.fill", 0xea0b},              // bolt
    {"building.columns.fill", 0xe84f},  // account_balance
    {"waveform.path.ecg", 0xe922},      // timeline
    {"chart.bar.fill", 0xe26b},         // bar_chart
    {"figure.fencing", 0xeae9},         // sports_martial_arts
    {"checkmark.circle", 0xe92d},       // check_circle_outline
    {"scroll", 0xea3e},                 // history_edu
    {"map", 0xe55b},                    // map
    {"book.pages", 0xe666},             // auto_stories
    {"chevron.left", 0xe5cb},           // chevron_left
    {"pin", 0xf10d},       // push_pin (the font has no outlined pin; the button's role tells the states apart)
    {"pin.fill", 0xf10d},  // push_pin
    {"safari", 0xe87a},    // explore (a compass)
    {"circle", 0xe836},    // radio_button_unchecked
    {"checkmark.square.fill", 0xe834},  // check_box
    {"square", 0xe835},                 // check_box_outline_blank
    {"leaf.circle", 0xea35},            // eco
    // The Settings page and its credits.
    {"chevron.right", 0xe5cc},      // chevron_right
    {"chevron.down", 0xe5cf},       // expand_more
    {"pause.circle.fill", 0xe035},  // pause_circle_filled
    {"party.popper.fill", 0xea65},  // celebration
    {"link", 0xe157},               // link
    {"lock.shield", 0xe8e8},        // verified_user
    // Today panels and the fallbacks of the faceted icons.
    {"shield.fill", 0xe9e0},         // shield
    {"bolt.slash", 0xe3e6},          // flash_off
    {"bag.fill", 0xf1cc},            // shopping_bag
    {"xmark.octagon.fill", 0xe99a},  // dangerous
    {"mountain.2.fill", 0xe564},     // terrain
    {"moon.zzz.fill", 0xef44},       // bedtime
    // The library's offline pictures, one per item category and boss type.
    {"flask", 0xea4b},            // science
    {"fork.knife", 0xe56c},       // restaurant
    {"leaf", 0xf205},             // grass
    {"diamond", 0xead3},          // diamond
    {"mountain.2", 0xe3f7},       // landscape
    {"tree", 0xea99},             // forest
    {"wand.and.stars", 0xe663},   // auto_fix_high
    {"pawprint", 0xe91d},         // pets
    {"flame", 0xef55},            // local_fire_department
    {"building.castle", 0xeaad},  // castle
    {"drop", 0xe798},             // water_drop
    // The notes section ("pin" and "pin.fill" above serve it too).
    {"square.and.pencil", 0xe745},  // edit_note
    {"trash", 0xe872},              // delete
    // Mistake panels: death suggestions, practice buttons and trend arrows.
    {"flag.pattern.checkered", 0xf06e},  // sports_score
    {"play.fill", 0xe037},               // play_arrow
    {"arrow.down.forward", 0xf1e4},      // south_east
    {"arrow.right", 0xf1df},             // east
    {"arrow.up.forward", 0xf1e1},        // north_east
    // Tonight's plan and the pinned notes' drag handle.
    {"moon.stars", 0xea46},         // nights_stay
    {"line.3.horizontal", 0xe25d},  // drag_handle
    // Guides, clue steps, slayer advice and the planner.
    {"xmark.circle.fill", 0xe5c9},        // cancel
    {"xmark.circle", 0xe888},             // highlight_off
    {"exclamationmark.diamond", 0xe160},  // report
    {"arrow.up.right.square", 0xe89e},    // open_in_new
    {"textformat.abc", 0xe262},           // text_fields
    {"quote.bubble", 0xe244},             // format_quote
    {"figure.wave", 0xea1d},              // emoji_people
    {"mappin.and.ellipse", 0xe55f},       // place
    {"book.closed", 0xe865},              // book
    {"graduationcap", 0xe80c},            // school
    // The codex library: boss cards and the coach card's expander.
    {"shield", 0xe9e0},      // shield
    {"chevron.up", 0xe5ce},  // expand_less
    // The classic trainers: Jad's cues, the prayer-off button and healers.
    {"hands.sparkles.fill", 0xe769},                  // front_hand
    {"figure.strengthtraining.traditional", 0xeb43},  // fitness_center
    {"figure.boxing", 0xea2c},                        // sports_mma
    {"circle.slash", 0xe14b},                         // block
    {"cross.case.fill", 0xf109},                      // medical_services
});

constexpr char16_t fallbackGlyph = 0xe061;  // fiber_manual_record

const char16_t* find(std::string_view symbolName) {
    for (const auto& entry : glyphTable) {
        if (entry.first == symbolName) {
            return &entry.second;
        }
    }
    return nullptr;
}

}  // namespace

QString SymbolGlyphs::glyph(std::string_view symbolName) {
    const char16_t* code = find(symbolName);
    return QString(QChar(code != nullptr ? *code : fallbackGlyph));
}

bool SymbolGlyphs::isKnown(std::string_view symbolName) { return find(symbolName) != nullptr; }

QFont SymbolGlyphs::font(double pixelSize) {
    QFont font(QStringLiteral("Material Icons"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

void SymbolGlyphs::paint(QPainter& painter, const QRectF& rect, std::string_view symbolName, const QColor& color,
                         double pixelSize, QFont::StyleStrategy strategy) {
    painter.save();
    QFont glyphFont = font(pixelSize);
    glyphFont.setStyleStrategy(static_cast<QFont::StyleStrategy>(glyphFont.styleStrategy() | strategy));
    painter.setFont(glyphFont);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, glyph(symbolName));
    painter.restore();
}

}  // namespace orvane
