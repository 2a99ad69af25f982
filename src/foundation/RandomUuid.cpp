#include "foundation/RandomUuid.h"

#include <openssl/rand.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace orvane {

namespace {

// Each call of the generator takes its locks and state checks whatever it
// returns, and a stored event asks for several identifiers: each thread takes
// the generator's output a few kilobytes at a time.
class RandomBytePool {
public:
    void take(unsigned char* into, std::size_t count) {
        if (used_ + count > bytes_.size()) {
            if (RAND_bytes(bytes_.data(), static_cast<int>(bytes_.size())) != 1) {
                throw std::runtime_error("The system random generator failed.");
            }
            used_ = 0;
        }
        std::memcpy(into, bytes_.data() + used_, count);
        // Bytes handed out are not kept.
        std::memset(bytes_.data() + used_, 0, count);
        used_ += count;
    }

private:
    std::array<unsigned char, 4096> bytes_{};
    std::size_t used_ = bytes_.size();
};

}  // namespace

std::string randomUuidText() {
    thread_local RandomBytePool pool;
    std::array<unsigned char, 16> bytes{};
    pool.take(bytes.data(), bytes.size());
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);

    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

}  // namespace orvane
