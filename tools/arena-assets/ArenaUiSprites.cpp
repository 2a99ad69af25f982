/*
 * Draws small interface sprites from letter grids and hands them over as RGBA pixels or PNG bytes.
 * Each grid is a list of equally long rows, and a palette maps each letter to a colour; with()
 * derives the palettes from a shared base, and sprite() looks up every cell to fill the pixels row
 * by row from the top. Mistakes in a grid or palette surface as a std::logic_error while the list
 * is being built, not as a wrong picture.
 */
#include "ArenaUiSprites.h"

#include <map>
#include <stdexcept>

#include "ArenaGlbWriter.h"

namespace orvane::arenaassets {

namespace {

using SpritePalette = std::map<char, std::array<std::uint8_t, 4>>;

// Hard-edged splats: a dark outline, the fill and a highlight to the upper left.
const std::vector<std::string_view> damageSplatGrid{
    "........................", ".........k..............", "........krk.............", "........krrkkkk.kk......",
    ".......krrrrrrrkrrk.....", "......krrrrrrrrrrrk.....", ".....krhhhhrrrrrrrk.....", "...kkrhhhhhhrrrrrrrk....",
    "..krrrhhhhhhrrrrrrrk....", "..krrrhhhhhhrrrrrrrrk...", "...krrhhhhhhrrrrrrrrrk..", "...krrrhhhhrrrrrrrrrrrk.",
    "...krrrrrrrrrrrrrrrrrk..", "...krrrrrrrrrrrrrrrrk...", "...krrrrrrrrrrrrrrrrk...", "..krrrrrrrrrrrrrrrrk....",
    "..krrrrrrrrrrrrrrrrk....", "...kkkrrrrrrrrrrrrk.....", "......krrrrrrrrrrrrk....", ".......kkrrrrrrkkrrk....",
    "........krrrkkk..kk.....", ".........krk............", "..........k.............", "........................"};
// b is the fill and l the highlight; k is the outline, which this sprite recolours to a dark blue.
// The rows view string literals, so the views stay valid for the whole run.
const std::vector<std::string_view> zeroSplatGrid{
    "........................", "...............k........", "..............kbk.......", ".....kkk.kkkkkbbk.......",
    "....kbbbkbbbbbbbk.......", "....kbbbbbbbbbbbbk......", ".....kbllllbbbbbbbk.....", "....kbllllllbbbbbbbk....",
    "....kbllllllbbbbbbbkk...", "...kbbllllllbbbbbbbbbk..", "...kbbllllllbbbbbbbbbbk.", "...kbbbllllbbbbbbbbbbk..",
    "..kbbbbbbbbbbbbbbbbbk...", ".kbbbbbbbbbbbbbbbbbbk...", "..kbbbbbbbbbbbbbbbbbk...", "...kkbbbbbbbbbbbbbbk....",
    "....kbbbbbbbbbbbbbbk....", ".....kbbbbbbbbbbbbk.....", "......kbbbbbbbbbbbbk....", ".......kbbbbbbbkbbbk....",
    ".......kbbkkkkk.kkk.....", ".......kbk..............", "........k...............", "........................"};
// o is the fill and y the highlight, while k keeps the shared outline colour.
const std::vector<std::string_view> maxSplatGrid{
    ".............k..........", "......k.....kok.........", ".....kok...kkok.........", ".....kookkkooook........",
    "......koooooooookkkkk...", ".....koooooooooooooook..", "....kooyyyyoooooooook...", ".kkkkoyyyyyyoooooook....",
    "koooooyyyyyyooooooook...", ".kkoooyyyyyyooooooook...", "...kooyyyyyyooooooookkk.", "..kooooyyyyooooooooooook",
    "..kooooooooooooooooooook", "...kooooooooooooooookkk.", ".kkoooooooooooooooook...", "koooooooooooooooooook...",
    ".kkkkooooooooooooook....", "....koooooooooooooook...", ".....koooooooooooooook..", "......koooooooookkkkk...",
    ".....kookkkooook........", ".....kok...kkok.........", "......k.....kok.........", ".............k.........."};
// Stone shields: a star of light for magic, a fletched arrow for missiles.
const std::vector<std::string_view> protectMagicGrid{
    "........................", "...kkkkkkkkkkkkkkkkkk...", "..kssssssssssssssssssk..", "..kssssssssssssssssssk..",
    "..kssssssssmmssssssssk..", "..kssssssssmmssssssssk..", "..kssssssssmmssssssssk..", "..kssssssssmmssssssssk..",
    "..ksssssssmmmmsssssssk..", "..kssssssmmmmmmssssssk..", "..kssmmmmmmmmmmmmmmssk..", "..kssmmmmmmmmmmmmmmssk..",
    "..kssssssmmmmmmssssssk..", "...kssssssmmmmssssssk...", "....kssssssmmssssssk....", ".....ksssssmmsssssk.....",
    "......kssssmmssssk......", ".......ksssmmsssk.......", "........kssssssk........", ".........kssssk.........",
    "..........kssk..........", "...........kk...........", "........................", "........................"};
// The arrow points to the upper right: a is the shaft and head, f the fletching at the lower left,
// s the stone behind them.
const std::vector<std::string_view> protectMissilesGrid{
    "........................", "...kkkkkkkkkkkkkkkkkk...", "..kssssssssssssssssssk..", "..kssssssssssssssssssk..",
    "..kssssssssssssssssssk..", "..kssssssssssssssssssk..", "..kssssssssssssssssssk..", "..kssssssssaaaaasssssk..",
    "..ksssssssssaaaasssssk..", "..ksssssssssaaaasssssk..", "..kssssssssaaaaasssssk..", "..ksssssssaaassasssssk..",
    "..ksssssfaaasssssssssk..", "...ksssffaasssssssssk...", "....kssfaffssssssssk....", ".....kssffssssssssk.....",
    "......kssssssssssk......", ".......kssssssssk.......", "........kssssssk........", ".........kssssk.........",
    "..........kssk..........", "...........kk...........", "........................", "........................"};

// The base of each palette below. The dot must stay in it with alpha 0, because sprite() looks up
// background cells like any others and refuses a letter without an entry.
const SpritePalette splatOutline{{'.', {0, 0, 0, 0}}, {'k', {24, 8, 8, 255}}};

// Takes the palette by value, so the base is left unchanged. A letter already present is
// overwritten, which is how the zero splat and the shields replace the k they inherit.
SpritePalette with(SpritePalette palette,
                   std::initializer_list<std::pair<const char, std::array<std::uint8_t, 4>>> more) {
    for (const auto& [key, colour] : more) {
        palette[key] = colour;
    }
    return palette;
}

// The first row sets the width and the number of rows the height, so a grid must have at least one
// row. A grid of 24 rows of 24 letters gives 24 × 24 × 4 = 2304 bytes.
ArenaUiSprite sprite(std::string group, std::string name, const std::vector<std::string_view>& grid,
                     const SpritePalette& palette) {
    ArenaUiSprite made{
        std::move(group), std::move(name), static_cast<int>(grid.front().size()), static_cast<int>(grid.size()), {}};
    for (const std::string_view row : grid) {
        // A shorter or longer row would shift the pixels after it, because rgba has no row breaks.
        if (static_cast<int>(row.size()) != made.width) {
            throw std::logic_error("sprite " + made.name + " has rows of different widths");
        }
        for (const char cell : row) {
            const auto colour = palette.find(cell);
            // Catches a mistyped letter, or a grid paired with another sprite's palette. The
            // message reads made.name because name has already been moved from.
            if (colour == palette.end()) {
                throw std::logic_error("sprite " + made.name + " uses a colour it has no palette entry for");
            }
            made.rgba.insert(made.rgba.end(), colour->second.begin(), colour->second.end());
        }
    }
    return made;
}

}  // namespace

std::vector<ArenaUiSprite> allArenaUiSprites() {
    // The ground both prayer icons share. Each adds only its own symbol letters on top, so a
    // change of stone colour here reaches both.
    const SpritePalette shield = with(splatOutline, {{'k', {30, 26, 22, 255}}, {'s', {112, 104, 92, 255}}});
    return {
        sprite("hitsplats", "damage", damageSplatGrid,
               with(splatOutline, {{'r', {178, 18, 18, 255}}, {'h', {222, 60, 48, 255}}})),
        sprite("hitsplats", "zero-damage", zeroSplatGrid,
               with(splatOutline, {{'k', {8, 12, 30, 255}}, {'b', {28, 60, 168, 255}}, {'l', {72, 110, 214, 255}}})),
        sprite("hitsplats", "max-hit", maxSplatGrid,
               with(splatOutline, {{'o', {214, 92, 12, 255}}, {'y', {246, 168, 40, 255}}})),
        sprite("overheadIcons", "protect-from-magic", protectMagicGrid, with(shield, {{'m', {96, 196, 255, 255}}})),
        sprite("overheadIcons", "protect-from-missiles", protectMissilesGrid,
               with(shield, {{'a', {88, 190, 72, 255}}, {'f', {228, 228, 210, 255}}})),
    };
}

// Relies on rgba holding width × height × 4 bytes, as sprite() leaves it; code that fills the
// struct by hand must keep the three in step.
std::vector<std::uint8_t> ArenaUiSprite::png() const { return ArenaGlbWriter::png(width, height, rgba); }

}  // namespace orvane::arenaassets
