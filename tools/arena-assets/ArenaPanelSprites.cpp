/*
 * Draws the pictures of the game panel in code: the inventory backdrop, the tabs, the orbs, the
 * minimap frame, the compass and the prayer icons. Each is painted on a PanelCanvas, a transparent
 * RGBA picture, and then copied out as a sprite with a group and a name. Symbols are letter grids
 * that a palette turns into pixels, with an outline added around most of them. Alpha tells drawn
 * pixels from empty ones, so tab and orb symbols are outlined on a canvas of their own before they
 * are laid over their ground. Nothing depends on time or chance, so repeated calls give the same
 * pixels.
 */
#include "ArenaPanelSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string_view>

namespace orvane::arenaassets {

namespace {

using Colour = std::array<std::uint8_t, 4>;

constexpr Colour outlineBlack{14, 11, 8, 255};
constexpr Colour stoneDark{40, 33, 25, 255};
constexpr Colour stone{62, 53, 41, 255};
constexpr Colour stoneLight{88, 76, 60, 255};
constexpr Colour stoneEdge{106, 93, 73, 255};

// An RGBA picture drawn pixel by pixel.
struct PanelCanvas {
    int width;
    int height;
    // Four bytes per pixel, row after row from the top. It starts as zeros, so a pixel has alpha 0
    // until something is drawn there; outline and the overlay loops rely on that.
    std::vector<std::uint8_t> rgba;

    PanelCanvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w * h * 4), 0) {}

    // Does no bounds check, unlike set, so x and y must lie on the canvas. On a canvas 25 wide,
    // pixel (3, 2) starts at byte (2 * 25 + 3) * 4 = 212.
    Colour at(int x, int y) const {
        const auto i = static_cast<std::size_t>((y * width + x) * 4);
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    // Pixels off the canvas are dropped, so fills and stamps may run over an edge. A pixel on the
    // canvas is replaced, alpha included, not blended.
    void set(int x, int y, Colour colour) {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return;
        }
        const auto i = static_cast<std::size_t>((y * width + x) * 4);
        std::copy(colour.begin(), colour.end(), rgba.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Covers columns x0 to x0 + w - 1 and rows y0 to y0 + h - 1; a width or height of zero draws
    // nothing.
    void fill(int x0, int y0, int w, int h, Colour colour) {
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                set(x, y, colour);
            }
        }
    }
    // A letter grid centred on the canvas; '.' leaves what is there.
    void stamp(const std::vector<std::string_view>& grid, const std::map<char, Colour>& palette, int dx = 0,
               int dy = 0) {
        // The first row sets the width for the whole grid, so the grid must have at least one row.
        const int gw = static_cast<int>(grid.front().size());
        const int gh = static_cast<int>(grid.size());
        // The division rounds down, so an odd gap leaves the symbol half a pixel left of or above
        // the centre. An 11 × 11 symbol on a 25 × 27 tab starts at (7, 8) exactly centred, while a
        // 9 × 9 symbol on a 34 × 34 orb starts at 12 rather than 12.5.
        const int left = (width - gw) / 2 + dx;
        const int top = (height - gh) / 2 + dy;
        for (int y = 0; y < gh; ++y) {
            // Checked before the row is read, because indexing a string_view past its end is
            // undefined.
            if (static_cast<int>(grid[static_cast<std::size_t>(y)].size()) != gw) {
                throw std::logic_error("a panel symbol has rows of different widths");
            }
            for (int x = 0; x < gw; ++x) {
                const char cell = grid[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                if (cell == '.') {
                    continue;
                }
                // Apart from '.', each letter in a grid needs an entry in the palette; a mistyped
                // one stops the build of the sprites instead of leaving a hole.
                const auto colour = palette.find(cell);
                if (colour == palette.end()) {
                    throw std::logic_error(std::string("a panel symbol uses the unknown colour ") + cell);
                }
                set(left + x, top + y, colour->second);
            }
        }
    }
    // A one-pixel dark edge around every drawn pixel, so symbols read on any ground.
    void outline(Colour colour) {
        // The tests read this copy while the edge is written to the canvas itself. Reading the
        // canvas would make fresh edge pixels count as drawn, and the edge would spread to the
        // right and downwards across the picture.
        PanelCanvas before = *this;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (before.at(x, y)[3] != 0) {
                    continue;
                }
                bool touches = false;
                // Only the four direct neighbours count, so an empty pixel that touches the symbol
                // just at a corner stays empty and the edge remains thin.
                for (const auto& [ox, oy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                    const int nx = x + ox;
                    const int ny = y + oy;
                    // The bounds tests come before at() and short-circuit it, which keeps the
                    // lookup on the canvas for pixels along the border.
                    touches = touches || (nx >= 0 && ny >= 0 && nx < width && ny < height && before.at(nx, ny)[3] != 0);
                }
                if (touches) {
                    set(x, y, colour);
                }
            }
        }
    }
    // Copies the pixels, so the canvas can still be used afterwards.
    ArenaUiSprite sprite(std::string group, std::string name) const {
        return {std::move(group), std::move(name), width, height, rgba};
    }
};

// A fixed speckle, so stone has grain without any randomness between builds.
int grain(int x, int y) {
    // Unsigned arithmetic wraps around by definition, so the mixing gives the same result on every
    // platform; signed overflow would be undefined.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The remainder is 0 to 8, so the speckle runs from -4 to 4. Pixel (0, 0) hashes to 0 and gets
    // -4.
    return static_cast<int>((h >> 16) % 9) - 4;
}

// Adds the amount to red, green and blue and leaves alpha alone, so a shaded colour still counts
// as drawn. The sum is made in int and clamped before narrowing, otherwise dark colours would wrap
// to bright ones: {168, 24, 18} with -70 becomes {98, 0, 0}.
Colour shade(Colour colour, int amount) {
    for (int i = 0; i < 3; ++i) {
        colour[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::clamp(colour[static_cast<std::size_t>(i)] + amount, 0, 255));
    }
    return colour;
}

// Stone with grain and a bevel: light top and left edges, dark bottom and right.
void bevelledStone(PanelCanvas& canvas, int x0, int y0, int w, int h, Colour base) {
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            // The grain depends on the canvas position, not on the position within the rectangle,
            // so two pictures have the same speckle at the same coordinates.
            canvas.set(x, y, shade(base, grain(x, y)));
        }
    }
    // The order of these four lines decides the corners. The dark lines come last and take the top
    // right and bottom left corners, which leaves only the top left end of the bevel light.
    canvas.fill(x0, y0, w, 1, stoneEdge);
    canvas.fill(x0, y0, 1, h, stoneEdge);
    canvas.fill(x0, y0 + h - 1, w, 1, outlineBlack);
    canvas.fill(x0 + w - 1, y0, 1, h, outlineBlack);
}

PanelCanvas inventoryBackdrop() {
    PanelCanvas canvas(204, 275);
    bevelledStone(canvas, 0, 0, 204, 275, stone);
    // An inner well, a shade darker, framed by a thin groove.
    canvas.fill(6, 6, 192, 1, stoneDark);
    canvas.fill(6, 6, 1, 263, stoneDark);
    // Light below and to the right, dark above and to the left, is the reverse of the outer bevel
    // and makes the well look sunk. The groove runs through columns 6 to 197 and rows 6 to 268.
    canvas.fill(6, 268, 192, 1, stoneLight);
    canvas.fill(197, 6, 1, 263, stoneLight);
    // Starts and stops one pixel inside the groove so that it is not painted over.
    for (int y = 7; y < 268; ++y) {
        for (int x = 7; x < 197; ++x) {
            // Halving the grain gives -2 to 2, so the well is 4 to 8 darker than plain stone, with
            // a calmer speckle than the rim.
            canvas.set(x, y, shade(stone, grain(x, y) / 2 - 6));
        }
    }
    // Rivets in the corners.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{199, 2}, std::pair{2, 270}, std::pair{199, 270}}) {
        // Each rivet is 3 × 3. Starting at 199 it ends at column 201, which leaves two columns
        // free on the right, the same gap as on the left; the rows work the same way.
        canvas.fill(x, y, 3, 3, stoneDark);
        canvas.set(x, y, stoneEdge);
    }
    return canvas;
}

// 11 × 11 symbols of the interface tabs.
const std::map<std::string_view, std::vector<std::string_view>>& tabSymbols() {
    // Built on the first call and kept. The keys double as sprite names, and a std::map walks them
    // in alphabetical order, so the tab sprites come out sorted and not in the order written here.
    // The views point at string literals, which last for the whole run.
    static const std::map<std::string_view, std::vector<std::string_view>> symbols{
        {"combat",
         {"w.........w", ".w.......w.", "..w.....w..", "...w...w...", "....w.w....", ".....w.....", "....w.w....",
          "..bw...wb..", "..b.....b..", ".b.......b.", "b.........b"}},
        {"skills",
         {"...........", ".........g.", ".........g.", "......y..g.", "......y..g.", "...r..y..g.", "...r..y..g.",
          "r..r..y..g.", "r..r..y..g.", "r..r..y..g.", "wwwwwwwwwww"}},
        {"character-summary",
         {"....sss....", "...sssss...", "...sssss...", "....sss....", ".....s.....", "..bbbbbbb..", ".bbbbbbbbb.",
          ".b.bbbbb.b.", ".s.bbbbb.s.", "...bb.bb...", "...bb.bb..."}},
        {"quest-list",
         {".ppppppppp.", "p.ppppppp.p", ".pkkkkkkp..", ".ppppppppp.", ".pkkkkkp.p.", ".ppppppppp.", ".pkkkkkkp..",
          ".ppppppppp.", ".pkkkkp.pp.", "p.ppppppp.p", ".ppppppppp."}},
        {"achievement-diaries",
         {".rrrrrrrrr.", "rrrrrrrrrrw", "rryyyyyrrrw", "rrrrrrrrrrw", "rryyyyrrrrw", "rrrrrrrrrrw", "rrrrrrrrrrw",
          "rrrrryrrrrw", "rrrryyyrrrw", "rrrrrrrrrrw", ".wwwwwwwww."}},
        {"inventory",
         {"....ooo....", "...o...o...", "..ooooooo..", ".ooooooooo.", "ooooooooooo", "oooyyyyyooo", "oooyoooyooo",
          "oooyyyyyooo", "ooooooooooo", "ooooooooooo", ".ooooooooo."}},
        {"worn-equipment",
         {"...wwwww...", "..wwwwwww..", ".wwwwwwwww.", ".ww.....ww.", ".ww.w.w.ww.", ".wwwwwwwww.", ".wwwwwwwww.",
          "..wwwwwww..", "..ww...ww..", "..ww...ww..", "..ww...ww.."}},
        {"prayer",
         {".....y.....", ".....y.....", "....yyy....", "y..yyyyy..y", ".yyyyyyyyy.", "..yyywyyy..", ".yyyyyyyyy.",
          "y..yyyyy..y", "....yyy....", ".....y.....", ".....y....."}},
        {"spellbook",
         {".bbbbbbbbb.", "bbbbbbbbbbw", "bbbbbcbbbbw", "bbbbcccbbbw", "bbcccccccbw", "bbbbcccbbbw", "bbbbcbcbbbw",
          "bbbcbbbcbbw", "bbbbbbbbbbw", "bbbbbbbbbbw", ".wwwwwwwww."}},
        {"chat-channel",
         {"...........", ".wwwwwwwww.", "wwwwwwwwwww", "wwkwkwkwkww", "wwwwwwwwwww", "wwkwkwkwwww", "wwwwwwwwwww",
          ".wwwwwwwww.", "..ww.......", ".ww........", "ww........."}},
        {"friends",
         {"...yyyyy...", "..yyyyyyy..", ".yyyyyyyyy.", "yyykyyykyyy", "yyyyyyyyyyy", "yyyyyyyyyyy", "yykyyyyykyy",
          "yyykkkkkyyy", ".yyyyyyyyy.", "..yyyyyyy..", "...yyyyy..."}},
        {"account-management",
         {"...........", "...ggggg...", "..g.....g..", "..g.....g..", "..g.....g..", "yyyyyyyyyyy", "yyyyyyyyyyy",
          "yyyyykyyyyy", "yyyyykyyyyy", "yyyyyyyyyyy", "yyyyyyyyyyy"}},
        {"logout",
         {"ooooooo....", "o.....o....", "o..rr.o....", "o..rr.o..r.", "o.....o.rr.", "o..y..orrrr", "o.....o.rr.",
          "o.....o..r.", "o.....o....", "o.....o....", "ooooooo...."}},
        {"settings",
         {"....www....", ".w.wwwww.w.", "..wwwwwww..", ".www...www.", "wwww...wwww", "wwww...wwww", "wwww...wwww",
          ".www...www.", "..wwwwwww..", ".w.wwwww.w.", "....www...."}},
        {"music",
         {"......wwwww", "....wwwwwww", "....wwww..w", "....w.....w", "....w.....w", "....w.....w", "....w...www",
          "....w..wwww", "..www..www.", ".wwww......", ".www......."}},
    };
    return symbols;
}

// One palette serves all the tab symbols, so changing a letter's colour changes it in each tab
// that uses the letter.
const std::map<char, Colour> tabPalette{
    {'w', {214, 206, 190, 255}}, {'b', {96, 70, 40, 255}},    {'g', {64, 190, 72, 255}},   {'y', {236, 196, 60, 255}},
    {'r', {196, 52, 40, 255}},   {'s', {214, 170, 128, 255}}, {'p', {226, 210, 164, 255}}, {'k', {60, 48, 36, 255}},
    {'o', {150, 104, 52, 255}},  {'c', {120, 200, 255, 255}},
};

// The name must be a key of tabSymbols(); at() throws std::out_of_range for another one.
PanelCanvas tab(std::string_view name) {
    PanelCanvas canvas(25, 27);
    bevelledStone(canvas, 0, 0, 25, 27, shade(stone, -4));
    // The symbol gets an empty canvas because outline only fills pixels with alpha 0, and the
    // stone has already covered all of them.
    PanelCanvas symbol(25, 27);
    symbol.stamp(tabSymbols().at(name), tabPalette);
    symbol.outline(outlineBlack);
    for (int y = 0; y < 27; ++y) {
        for (int x = 0; x < 25; ++x) {
            // Copies symbol and edge together, and leaves the stone visible wherever the symbol
            // canvas is empty.
            if (symbol.at(x, y)[3] != 0) {
                canvas.set(x, y, symbol.at(x, y));
            }
        }
    }
    return canvas;
}

// 9 × 9 symbols on the orbs.
const std::vector<std::string_view> heartSymbol{".hh...hh.", "hhhh.hhhh", "hwhhhhhhh", "hhhhhhhhh", ".hhhhhhh.",
                                                "..hhhhh..", "...hhh...", "....h....", "........."};
// In the orb symbols h is the main colour and w a single whiter pixel that acts as a glint. Both
// colours are set in orb().
const std::vector<std::string_view> prayerStarSymbol{"....h....", "....h....", "...hhh...", "hhhhwhhhh", ".hhhhhhh.",
                                                     "..hhhhh..", ".hhh.hhh.", ".hh...hh.", "h.......h"};
const std::vector<std::string_view> bootSymbol{"...hhhh..", "...hwhh..", "...hhhh..", "...hhhh..", "...hhhh..",
                                               "..hhhhh..", "hhhhhhh..", "hhhhhhhh.", "hhhhhhhh."};
const std::vector<std::string_view> swordSymbol{"........h", ".......hw", "......hh.", ".....hh..", "h...hh...",
                                                ".h.hh....", "..hh.....", ".h.h.....", "h...h...."};

// Paints a round button in rings worked out from each pixel's distance to the centre, then lays
// the outlined symbol on top.
PanelCanvas orb(Colour fill, const std::vector<std::string_view>& symbol) {
    PanelCanvas canvas(34, 34);
    // With 34 pixels numbered 0 to 33, the centre falls between pixels 16 and 17, which makes the
    // circle symmetrical.
    const double centre = 16.5;
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 34; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r = std::sqrt(dx * dx + dy * dy);
            // Pixels outside the circle keep alpha 0, so the sprite has transparent corners.
            if (r > 17.0) {
                continue;
            }
            // The tests go from the outside in, so each one needs only an inner limit. The rim
            // gets lighter towards the upper left: pixel (6, 6) has dx and dy of -10.5 and a
            // distance of about 14.8, so it is raised by 33 to {161, 149, 129}.
            if (r > 15.5) {
                canvas.set(x, y, outlineBlack);
            } else if (r > 13.5) {
                // The metal rim, lit from the upper left.
                canvas.set(x, y, shade(Colour{128, 116, 96, 255}, static_cast<int>(-(dx + dy) * 1.6)));
            } else if (r > 12.5) {
                canvas.set(x, y, stoneDark);
            } else {
                // The liquid, brighter towards a highlight up and left.
                const double lx = dx + 4.0;
                const double ly = dy + 4.0;
                // The offset of 4 puts the brightest point at (12.5, 12.5). The liquid gains up to
                // 34 there and loses 3.2 per pixel of distance, so beyond about 10.6 pixels it is
                // darker than the fill colour itself.
                const int light = static_cast<int>(34.0 - std::sqrt(lx * lx + ly * ly) * 3.2);
                canvas.set(x, y, shade(fill, light));
            }
        }
    }
    PanelCanvas mark(34, 34);
    mark.stamp(symbol, {{'h', {240, 236, 224, 255}}, {'w', {255, 255, 255, 255}}});
    // The edge is a darker form of the fill rather than black, so it blends with the liquid. Alpha
    // stays 255, which the overlay loop below needs to copy it.
    mark.outline(shade(fill, -70));
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 34; ++x) {
            if (mark.at(x, y)[3] != 0) {
                canvas.set(x, y, mark.at(x, y));
            }
        }
    }
    return canvas;
}

// Draws a round stone ring with a black line on either side around a dark disc, and leaves the
// corners transparent.
PanelCanvas minimapFrame() {
    PanelCanvas canvas(152, 152);
    // 75.5 is the midpoint between pixels 75 and 76, which is why a dot of 2 × 2 pixels starting
    // at 75 sits exactly in the middle.
    const double centre = 75.5;
    for (int y = 0; y < 152; ++y) {
        for (int x = 0; x < 152; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 75.5) {
                continue;  // outside the round frame
            }
            if (r > 73.5) {
                canvas.set(x, y, outlineBlack);
            } else if (r > 66.5) {
                // Light from the upper left is added to the grain. At (26, 26) dx + dy is -99,
                // which adds 14, so the stone there is 10 to 18 lighter than its base colour.
                canvas.set(x, y, shade(stone, grain(x, y) + static_cast<int>(-(dx + dy) * 0.15)));
            } else if (r > 64.5) {
                canvas.set(x, y, outlineBlack);
            } else {
                // The map itself stays dark: the drill has no map to show.
                canvas.set(x, y, shade(Colour{22, 30, 20, 255}, grain(x, y) / 2));
            }
        }
    }
    // The player's dot in the middle.
    canvas.fill(75, 75, 2, 2, {255, 255, 255, 255});
    return canvas;
}

PanelCanvas compass() {
    PanelCanvas canvas(24, 24);
    const double centre = 11.5;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 24; ++x) {
            const double dx = x - centre;
            const double dy = y - centre;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r > 11.8) {
                continue;
            }
            // From the outside in: a black edge, a tan ring and a dark face. Only pixels within
            // 11.8 of the centre get this far, so the corners stay transparent.
            canvas.set(x, y, r > 10.5 ? outlineBlack : r > 9.0 ? Colour{150, 132, 96, 255} : Colour{58, 50, 38, 255});
        }
    }
    // The 7 × 7 needle would start at (8, 8); dy = -1 raises it to row 7, and its red tip lands on
    // pixel (11, 7).
    canvas.stamp({"...r...", "..rrr..", ".rrrrr.", "...r...", "...w...", "...w...", "...w..."},
                 {{'r', {210, 40, 30, 255}}, {'w', {230, 226, 214, 255}}}, 0, -1);
    return canvas;
}

// 14 × 14 symbols of the prayers, tinted per tier.
const std::vector<std::string_view> skinSymbol{"..............", "..aaaaaaaaaa..", ".abbbbbbbbbba.", ".abbbbbbbbbba.",
                                               ".abbbccbbbbba.", ".abbccccbbbba.", ".abbbccbbbbba.", ".abbbbbbbbbba.",
                                               "..abbbbbbbba..", "..abbbbbbbba..", "...abbbbbba...", "....abbbba....",
                                               ".....abba.....", "......aa......"};
// The prayer grids name roles instead of colours: a is the edge, b the body and c the mark.
// prayer() supplies the colours, so one grid can serve several prayers.
const std::vector<std::string_view> strengthSymbol{
    "..............", ".....aaaa.....", "....abbbba....", "...abbbbbba...", "...abcbcbcba..",
    "...abcbcbcba..", "...abbbbbbba..", "..aabbbbbbba..", ".abbbbbbbbba..", ".abbbbbbbba...",
    "..abbbbbbba...", "...abbbbba....", "....abbba.....", ".....aaa......"};
const std::vector<std::string_view> mindSymbol{"..............", ".....aaaa.....", "...aabbbbaa...", "..abbbbbbbba..",
                                               ".abbbccbbbbba.", ".abbccccbbbba.", ".abbbccbbbbba.", ".abbbbbbbbbba.",
                                               "..abbbbbbbba..", "...aabbbbaa...", ".....abba.....", ".....abba.....",
                                               "....abbbba....", "....aaaaaa...."};
// The empty rows above and below belong to the symbol. Without them stamp would still centre it,
// but the grid would no longer have the 14 × 14 size of the others.
const std::vector<std::string_view> eyeSymbol{"..............", "..............", "..............", "....aaaaaa....",
                                              "..aabbbbbbaa..", ".abbbbccbbbba.", "abbbbccccbbbba", "abbbbccccbbbba",
                                              ".abbbbccbbbba.", "..aabbbbbbaa..", "....aaaaaa....", "..............",
                                              "..............", ".............."};
const std::vector<std::string_view> mysticSymbol{"......a.......", "......ba......", ".....abba.....", ".....abba.....",
                                                 "....abbbba....", "....abccba....", "...abbccbba...", "...abbbbbba...",
                                                 "..abbbbbbbba..", "..abbbbbbbba..", ".abbbbbbbbbba.", "aaaaaaaaaaaaaa",
                                                 "abbbbbbbbbbbba", "aaaaaaaaaaaaaa"};
const std::vector<std::string_view> restoreSymbol{
    "......aa......", ".....abba.....", "....abbbba....", "...abbbbbba...", "..aaabbbbaaa..",
    "....abbbba....", "....abbbba....", "......aa......", ".....abba.....", "....abbbba....",
    "...abbbbbba...", "..aaabbbbaaa..", "....abbbba....", "....aaaaaa...."};
const std::vector<std::string_view> healSymbol{"..............", "..aaa....aaa..", ".abbba..abbba.", "abbcbbaabbbbba",
                                               "abcbbbbbbbbbba", "abbbbbbbbbbbba", ".abbbbbbbbbba.", "..abbbbbbbba..",
                                               "...abbbbbba...", "....abbbba....", ".....abba.....", "......aa......",
                                               "..............", ".............."};
const std::vector<std::string_view> itemSymbol{"..............", "..............", "...aaaaaaaa...", "..abbbbbbbba..",
                                               ".abbbbbbbbbba.", ".aaaaaaaaaaaa.", ".abbbbccbbbba.", ".abbbbccbbbba.",
                                               ".aaaaaaaaaaaa.", ".abbbbbbbbbba.", ".abbbbbbbbbba.", ".abbbbbbbbbba.",
                                               ".aaaaaaaaaaaa.", ".............."};
// This grid and the two after it have the same shield shape and edge and differ only in their c
// cells, so a change to the shield has to be made in all three.
const std::vector<std::string_view> protectMagicSymbol{
    "..............", ".aaaaaaaaaaaa.", ".abbbbbbbbbba.", ".abbbbccbbbba.", ".abbbbccbbbba.",
    ".abccccccccba.", ".abccccccccba.", ".abbbbccbbbba.", "..abbbccbbba..", "..abbbbbbbba..",
    "...abbbbbba...", "....abbbba....", ".....abba.....", "......aa......"};
const std::vector<std::string_view> protectMissilesSymbol{
    "..............", ".aaaaaaaaaaaa.", ".abbbbbbbbbba.", ".abbbbbbcccba.", ".abbbbbbbccba.",
    ".abbbbbbcbcba.", ".abbbbbcbbbba.", ".abbbbcbbbbba.", "..abccbbbbba..", "..acccbbbbba..",
    "...abbbbbba...", "....abbbba....", ".....abba.....", "......aa......"};
const std::vector<std::string_view> protectMeleeSymbol{
    "..............", ".aaaaaaaaaaaa.", ".abbbbbbbbbba.", ".abbbbbbbbcba.", ".abbbbbbbcbba.",
    ".abbbbbbcbbba.", ".abbbbbcbbbba.", ".abcbbcbbbbba.", "..abccbbbbba..", "..abccbbbbba..",
    "...acbcbbba...", "....abbbba....", ".....abba.....", "......aa......"};
const std::vector<std::string_view> skullSymbol{"..............", "....aaaaaa....", "..aabbbbbbaa..", ".abbbbbbbbbba.",
                                                ".abbbbbbbbbba.", ".abccbbbbccba.", ".abccbbbbccba.", ".abbbbccbbbba.",
                                                "..abbbbbbbba..", "...abababa....", "...abababa....", "....aaaaa.....",
                                                "..............", ".............."};
const std::vector<std::string_view> crossSymbol{".....aaaa.....", ".....abba.....", ".....abba.....", ".....abba.....",
                                                "aaaaaabbaaaaaa", "abbbbbbbbbbbba", "abbbbbccbbbbba", "aaaaaabbaaaaaa",
                                                ".....abba.....", ".....abba.....", ".....abba.....", ".....abba.....",
                                                ".....abba.....", ".....aaaa....."};
const std::vector<std::string_view> boltSymbol{"........aaaa..", ".......abba...", "......abba....", ".....abba.....",
                                               "....abbaaaa...", "...abbbbbba...", "...aaaabbba...", "......abba....",
                                               ".....abba.....", "....abba......", "...abba.......", "..abba........",
                                               "..aaa.........", ".............."};
const std::vector<std::string_view> hourglassSymbol{
    "aaaaaaaaaaaaaa", ".abbbbbbbbbba.", ".abccccccccba.", "..abccccccba..", "...abccccba...",
    "....abccba....", ".....abba.....", ".....abba.....", "....abbbba....", "...abbccbba...",
    "..abbccccbba..", ".abccccccccba.", ".abbbbbbbbbba.", "aaaaaaaaaaaaaa"};
// The dots inside the visor stay empty when stamped. Each touches a drawn pixel, so outline then
// turns them black and they read as openings.
const std::vector<std::string_view> helmSymbol{"....aaaaaa....", "...abbbbbba...", "..abbbbbbbba..", ".abbbbbbbbbba.",
                                               ".abbbbbbbbbba.", ".abaaaaaaaaba.", ".aba.a..a.aba.", ".abaaaaaaaaba.",
                                               ".abbbbccbbbba.", ".abbbbccbbbba.", ".abbbbbbbbbba.", "..abbbbbbbba..",
                                               "...aaaaaaaa...", ".............."};
const std::vector<std::string_view> bowSymbol{"...aaaa.......", "..abbba.......", ".abba..a......", ".aba....a.....",
                                              "aba......a....", "aba.......a...", "aba........ccc", "aba.......a.cc",
                                              "aba......a..c.", ".aba....a.....", ".abba..a......", "..abbba.......",
                                              "...aaaa.......", ".............."};
const std::vector<std::string_view> crystalSymbol{
    "..............", ".....aaaa.....", "...aabbbbaa...", "..abbbbbbbba..", ".abbccbbbbbba.",
    ".abccbbbbbbba.", ".abbbbbbbbbba.", ".abbbbbbbbbba.", "..abbbbbbbba..", "...aabbbbaa...",
    ".....aaaa.....", "...aaaaaaaa...", "..abbbbbbbbba.", "..aaaaaaaaaaa."};

// What one prayer icon needs: the sprite name, the grid and two colours. The edge colour is not
// stored, because prayer() derives it from the body.
struct PrayerArt {
    const char* id;
    // Points at one of the grids above without owning it. Those live for the whole run, and
    // several prayers may point at the same one.
    const std::vector<std::string_view>* symbol;
    Colour body;
    Colour mark;
};

// Three tiers of the same prayer brighten from bronze to silver to gold.
constexpr Colour tierOne{176, 122, 70, 255};
constexpr Colour tierTwo{178, 186, 196, 255};
constexpr Colour tierThree{236, 196, 72, 255};
constexpr Colour white{250, 248, 240, 255};

// The order of this list is the order of the prayer sprites. The skin, strength, mind and eye
// grids each appear three times, once per tier, while the mystic grid uses three purples of its
// own that also grow brighter.
const std::vector<PrayerArt>& prayerArt() {
    static const std::vector<PrayerArt> art{
        {"thick-skin", &skinSymbol, tierOne, white},
        {"burst-of-strength", &strengthSymbol, tierOne, white},
        {"clarity-of-thought", &mindSymbol, tierOne, white},
        {"sharp-eye", &eyeSymbol, tierOne, {40, 120, 40, 255}},
        {"mystic-will", &mysticSymbol, {120, 96, 200, 255}, white},
        {"rock-skin", &skinSymbol, tierTwo, white},
        {"superhuman-strength", &strengthSymbol, tierTwo, white},
        {"improved-reflexes", &mindSymbol, tierTwo, white},
        {"rapid-restore", &restoreSymbol, {200, 90, 170, 255}, white},
        {"rapid-heal", &healSymbol, {206, 48, 40, 255}, white},
        {"protect-item", &itemSymbol, {160, 110, 56, 255}, {236, 196, 72, 255}},
        {"hawk-eye", &eyeSymbol, tierTwo, {40, 120, 40, 255}},
        {"mystic-lore", &mysticSymbol, {140, 110, 220, 255}, white},
        {"steel-skin", &skinSymbol, tierThree, white},
        {"ultimate-strength", &strengthSymbol, tierThree, white},
        {"incredible-reflexes", &mindSymbol, tierThree, white},
        {"protect-from-magic", &protectMagicSymbol, {150, 144, 130, 255}, {96, 196, 255, 255}},
        {"protect-from-missiles", &protectMissilesSymbol, {150, 144, 130, 255}, {88, 190, 72, 255}},
        {"protect-from-melee", &protectMeleeSymbol, {150, 144, 130, 255}, {230, 70, 50, 255}},
        {"eagle-eye", &eyeSymbol, tierThree, {40, 120, 40, 255}},
        {"mystic-might", &mysticSymbol, {168, 128, 246, 255}, white},
        {"retribution", &skullSymbol, {220, 214, 196, 255}, {40, 30, 24, 255}},
        {"redemption", &crossSymbol, {236, 220, 150, 255}, {220, 60, 50, 255}},
        {"smite", &boltSymbol, {250, 220, 80, 255}, white},
        {"preserve", &hourglassSymbol, {170, 130, 70, 255}, {240, 220, 150, 255}},
        {"chivalry", &helmSymbol, tierTwo, {90, 140, 220, 255}},
        {"piety", &crossSymbol, tierThree, white},
        {"rigour", &bowSymbol, {150, 100, 54, 255}, {88, 190, 72, 255}},
        {"augury", &crystalSymbol, {110, 170, 240, 255}, white},
    };
    return art;
}

PanelCanvas prayer(const PrayerArt& art) {
    // A 14 × 14 grid on 26 × 26 pixels starts at 6 and ends at 19, which leaves ample room for the
    // outline on all sides. No ground is painted, so the rest stays transparent.
    PanelCanvas canvas(26, 26);
    // The edge is the body colour lowered by 90 and clamped: the bronze {176, 122, 70} gives {86,
    // 32, 0}.
    canvas.stamp(*art.symbol, {{'a', shade(art.body, -90)}, {'b', art.body}, {'c', art.mark}});
    canvas.outline(outlineBlack);
    return canvas;
}

}  // namespace

// Draws everything anew on each call and returns the sprites in a fixed order: backdrop, tabs,
// orbs, minimap frame, compass, prayers. A new tab or prayer needs only an entry in its table, but
// a new orb needs a line here.
std::vector<ArenaUiSprite> allArenaPanelSprites() {
    std::vector<ArenaUiSprite> sprites;
    sprites.push_back(inventoryBackdrop().sprite("inventory", "inventory-panel"));
    for (const auto& [name, symbol] : tabSymbols()) {
        // The key is a string_view, so it is turned into a string that the sprite can own.
        sprites.push_back(tab(name).sprite("tabs", std::string(name)));
    }
    sprites.push_back(orb({168, 24, 18, 255}, heartSymbol).sprite("orbs", "hitpoints"));
    sprites.push_back(orb({36, 128, 196, 255}, prayerStarSymbol).sprite("orbs", "prayer"));
    sprites.push_back(orb({196, 160, 36, 255}, bootSymbol).sprite("orbs", "run-energy"));
    sprites.push_back(orb({40, 150, 150, 255}, swordSymbol).sprite("orbs", "special-attack"));
    sprites.push_back(minimapFrame().sprite("minimapFrame", "minimap-frame"));
    sprites.push_back(compass().sprite("compass", "compass"));
    for (const PrayerArt& art : prayerArt()) {
        sprites.push_back(prayer(art).sprite("prayerBook", art.id));
    }
    return sprites;
}

}  // namespace orvane::arenaassets
