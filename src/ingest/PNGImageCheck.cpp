/*
 * Decides whether a byte buffer is a complete PNG by having libpng decode it and throwing the
 * pixels away. isDecodable() checks the signature and owns the libpng structs, the read cursor and
 * the row buffer, while decodeRows() does the work that can fail. Errors inside libpng jump back
 * to the setjmp there and come out as false.
 */
#include "ingest/PNGImageCheck.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "ingest/EventMediaStoreError.h"

namespace orvane {

namespace {

struct MemorySource {
    const unsigned char* bytes;
    std::size_t size;
    std::size_t offset;
};

// The offset never passes the size, so the subtraction cannot wrap. png_error() does not return,
// which keeps the copy below within the buffer.
void readFromMemory(png_structp png, png_bytep target, png_size_t count) {
    auto* source = static_cast<MemorySource*>(png_get_io_ptr(png));
    if (count > source->size - source->offset) {
        png_error(png, "truncated");
    }
    std::memcpy(target, source->bytes + source->offset, count);
    source->offset += count;
}

// libpng reports problems through these; the check only needs the verdict.
void failQuietly(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// Everything libpng may jump over is plain data set up before setjmp, so the
// jump skips no destructor.
bool decodeRows(png_structp png, png_infop info, MemorySource& source, std::vector<unsigned char>& row) {
    // Reached a second time, with a non-zero result, when failQuietly() jumps here; it has to be
    // set before the first libpng call that can fail.
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, &source, readFromMemory);
    png_set_user_limits(png, PNGImageCheck::kMaxSide, PNGImageCheck::kMaxSide);
    png_read_info(png, info);
    const auto height = png_get_image_height(png, info);
    if (png_get_image_width(png, info) == 0 || height == 0) {
        return false;
    }
    // Must come before png_read_update_info(). It gives 7 passes for an interlaced image and 1
    // otherwise, and every pass goes over all rows.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, row.data(), nullptr);
        }
    }
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

bool PNGImageCheck::isDecodable(std::string_view data) {
    // The length is tested first because png_sig_cmp() reads 8 bytes. The cursor still starts at
    // 0, as libpng reads the signature again itself.
    if (data.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(data.data()), 0, 8) != 0) {
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemorySource source{reinterpret_cast<const unsigned char*>(data.data()), data.size(), 0};
    std::vector<unsigned char> row;
    const bool decoded = decodeRows(png, info, source, row);
    // Runs after success and failure alike, since decodeRows() returns normally in both cases.
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded;
}

void PNGImageCheck::require(std::string_view data) {
    if (!isDecodable(data)) {
        throw EventMediaStoreError(EventMediaStoreError::Kind::notPNG);
    }
}

}  // namespace orvane
