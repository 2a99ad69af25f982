/*
 * Turns authored pixel-art JSON into checked RGBA icons and encodes them as PNG bytes.
 * SupplyIcons::read hands the list entries one by one to readIcon, which throws at the first
 * malformed field, and then compares the ids with the set the drill inventory can show, so a
 * returned list covers that set exactly. SupplyIcon::png is a later, separate step that relies on
 * width, height and rgba agreeing, as readIcon leaves them. The functions share no state; a bad
 * document ends the read with an exception and no partial list.
 */
#include "SupplyIcons.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include <png.h>

#include "features/practice/InventoryLayout.h"
#include "sim/DrillSupply.h"

namespace orvane::contentbuild {

namespace {

constexpr int largestIconSide = 64;

// Every item id the drill's inventory can show.
std::set<std::int64_t> drillSupplyItemIDs() {
    // A set, so a kind whose item id is the same for several dose counts asks for one icon and not
    // four.
    std::set<std::int64_t> ids;
    for (const DrillSupply::Kind kind : DrillSupply::allKinds) {
        for (std::int64_t doses = 1; doses <= 4; ++doses) {
            ids.insert(InventoryLayout::SupplyCatalog::itemID(DrillInventoryItem{kind, doses}));
        }
    }
    return ids;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // A negative result lies outside 0-15, so parseColour can tell a bad character from the digit
    // 0.
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<std::array<std::uint8_t, 4>> parseColour(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // Alpha starts opaque because the six-digit form fills three bytes and leaves the fourth as it
    // is.
    std::array<std::uint8_t, 4> colour{0, 0, 0, 255};
    // Reads one byte per digit pair: seven characters give i = 0 to 2, nine give i = 0 to 3.
    // "#ff8000" becomes {255, 128, 0, 255}.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int high = hexDigit(text[1 + i * 2]);
        const int low = hexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        colour[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return colour;
}

// Fields are checked in the order the messages need them: the id first, since later messages name
// it, then the name. Before the id is known, the entry is named by its position, counted from one.
SupplyIcon readIcon(const Json& entry, std::size_t position) {
    SupplyIcon icon;
    if (!entry.is_object() || !entry.contains("id") || !entry.at("id").is_number_integer()) {
        throw std::runtime_error("supply icon " + std::to_string(position + 1) + " has no whole-number item id");
    }
    icon.itemID = entry.at("id").get<std::int64_t>();
    // A missing or non-text name becomes empty here so that the message prefix can be built before
    // the name is refused.
    icon.name = entry.contains("name") && entry.at("name").is_string() ? entry.at("name").get<std::string>() : "";
    const std::string which = "supply icon of item " + std::to_string(icon.itemID) +
                              (icon.name.empty() ? std::string() : " (" + icon.name + ")");
    // Throws on each call, so the code after a failed check may dereference the colour or iterator
    // that was just tested.
    const auto fail = [&](const std::string& why) { throw std::runtime_error(which + ": " + why); };
    if (icon.name.empty()) {
        fail("needs a name");
    }
    // The dot is preset to fully transparent, and the key check below keeps a palette from
    // redefining it.
    std::map<char, std::array<std::uint8_t, 4>> palette{{'.', {0, 0, 0, 0}}};
    if (!entry.contains("palette") || !entry.at("palette").is_object()) {
        fail("needs a palette object");
    }
    for (const auto& [letter, value] : entry.at("palette").items()) {
        // The size is in bytes, so a character that takes several bytes in UTF-8 is refused too;
        // grid cells are looked up byte by byte.
        if (letter.size() != 1 || letter == ".") {
            fail("palette key \"" + letter + "\" is not a single letter other than \".\"");
        }
        const auto colour = value.is_string() ? parseColour(value.get<std::string>()) : std::nullopt;
        if (!colour) {
            fail("palette entry \"" + letter + "\" is not a #rrggbb or #rrggbbaa colour");
        }
        palette[letter[0]] = *colour;
    }
    if (!entry.contains("grid") || !entry.at("grid").is_array() || entry.at("grid").empty()) {
        fail("needs a grid of pixel rows");
    }
    const Json& grid = entry.at("grid");
    icon.height = static_cast<int>(grid.size());
    for (std::size_t row = 0; row < grid.size(); ++row) {
        if (!grid[row].is_string()) {
            fail("row " + std::to_string(row + 1) + " is not text");
        }
        const std::string cells = grid[row].get<std::string>();
        // The first row fixes the width the others must match. An empty first row sets it to 0 and
        // is caught by the cells.empty() test.
        if (row == 0) {
            icon.width = static_cast<int>(cells.size());
        }
        if (static_cast<int>(cells.size()) != icon.width || cells.empty()) {
            fail("row " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) + " pixels, the first has " +
                 std::to_string(icon.width));
        }
        for (const char cell : cells) {
            const auto colour = palette.find(cell);
            if (colour == palette.end()) {
                fail("row " + std::to_string(row + 1) + " uses \"" + std::string(1, cell) +
                     "\", which the palette lacks");
            }
            // Appends four bytes per cell, left to right and top to bottom, so rgba ends with
            // width * height * 4 bytes, the layout png() indexes.
            icon.rgba.insert(icon.rgba.end(), colour->second.begin(), colour->second.end());
        }
    }
    if (icon.width > largestIconSide || icon.height > largestIconSide) {
        fail("is larger than " + std::to_string(largestIconSide) + " pixels a side");
    }
    return icon;
}

// Write callback for libpng: the io pointer is the output vector that png() registered, and chunks
// are appended in the order they arrive.
void appendIconBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

}  // namespace

// Encodes the pixels in memory as 8-bit RGBA without interlacing. The rgba vector must hold at
// least width * height * 4 bytes, since the rows are read from it without a further check.
std::vector<std::uint8_t> SupplyIcon::png() const {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, because it is not created when the write struct is
    // missing.
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("cannot encode the supply icon of item " + std::to_string(itemID));
    }
    // libpng reports failures by jumping back here; nothing with a destructor lives between.
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot encode the supply icon of item " + std::to_string(itemID));
    }
    png_set_write_fn(png, &out, &appendIconBytes, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < height; ++row) {
        // The offset is counted in bytes: in an icon 16 pixels wide, row 2 starts at 2 * 16 * 4 =
        // 128.
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(row) * width * 4));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<SupplyIcon> SupplyIcons::read(const Json& document) {
    if (!document.is_object() || !document.contains("icons") || !document.at("icons").is_array()) {
        throw std::runtime_error("supply-icons.json needs an \"icons\" list");
    }
    const std::set<std::int64_t> wanted = drillSupplyItemIDs();
    std::vector<SupplyIcon> icons;
    std::set<std::int64_t> seen;
    const Json& entries = document.at("icons");
    for (std::size_t position = 0; position < entries.size(); ++position) {
        SupplyIcon icon = readIcon(entries[position], position);
        if (!wanted.contains(icon.itemID)) {
            throw std::runtime_error("supply icon of item " + std::to_string(icon.itemID) + " (" + icon.name +
                                     "): not an item the drill's inventory shows");
        }
        // The second member is false when the id was already in the set, which means an earlier
        // entry drew the same item.
        if (!seen.insert(icon.itemID).second) {
            throw std::runtime_error("supply icon of item " + std::to_string(icon.itemID) + " (" + icon.name +
                                     "): drawn twice");
        }
        icons.push_back(std::move(icon));
    }
    // Foreign and repeated ids were refused above, so a missing icon is the remaining way to
    // differ from the wanted set. The lowest missing id is the one reported.
    for (const std::int64_t id : wanted) {
        if (!seen.contains(id)) {
            throw std::runtime_error("supply-icons.json lacks the icon of item " + std::to_string(id));
        }
    }
    return icons;
}

}  // namespace orvane::contentbuild
