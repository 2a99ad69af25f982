/*
 * Copies glTF accessor data out of a loaded tinygltf model into plain vectors. Each read finds the
 * backing buffer, has accessorSpanOf() prove that the elements fit, then walks the span by its
 * stride and assembles values byte by byte. Mistyped, missing or out-of-range data throws an error
 * carrying the caller's name, while an accessor that passes the type and buffer checks but has no
 * elements gives an empty vector. Nothing is kept between calls.
 */
#include "arena/models/ArenaAccessorReader.h"

#include <bit>
#include <optional>

#include <tiny_gltf.h>

#include "arena/models/ArenaModelError.h"

namespace orvane {

namespace {

// Where an accessor's elements lie in its buffer, once proven to fit.
struct ArenaAccessorSpan {
    // Borrowed from the model, which must stay alive and unchanged while the span is in use.
    const std::vector<unsigned char>* bytes = nullptr;
    std::uint64_t start = 0;
    // Bytes from the start of one element to the start of the next; larger than the element when
    // the data is interleaved.
    std::uint64_t stride = 0;
};

// Follows accessor to view to buffer, checking each index before using it; a negative index means
// there is no link. Returns null when a link is missing or the buffer holds no bytes. `view` may
// already be set in that case, so use it only with a non-null result.
const tinygltf::Buffer* accessorBufferOf(const tinygltf::Model& asset, const tinygltf::Accessor& accessor,
                                         const tinygltf::BufferView** view) {
    if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= asset.bufferViews.size()) {
        return nullptr;
    }
    *view = &asset.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    const int buffer = (*view)->buffer;
    if (buffer < 0 || static_cast<std::size_t>(buffer) >= asset.buffers.size() ||
        asset.buffers[static_cast<std::size_t>(buffer)].data.empty()) {
        return nullptr;
    }
    return &asset.buffers[static_cast<std::size_t>(buffer)];
}

// The checked span of `count` elements of `elementSize` bytes, or nothing when
// any part lies outside the view or the buffer (or the arithmetic overflows).
std::optional<ArenaAccessorSpan> accessorSpanOf(const tinygltf::BufferView& view, const tinygltf::Buffer& buffer,
                                                const tinygltf::Accessor& accessor, std::uint64_t elementSize) {
    // A byteStride of 0 means tightly packed elements, so each one starts where the last ended.
    const std::uint64_t stride = view.byteStride != 0 ? static_cast<std::uint64_t>(view.byteStride) : elementSize;
    const auto count = static_cast<std::uint64_t>(accessor.count);
    std::uint64_t reach = 0;  // bytes from the accessor's start to its last element's end
    std::uint64_t inView = 0;
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t viewEnd = 0;
    // The last element needs only its own size, not a full stride: three 12-byte elements at
    // stride 16 reach 16 * 2 + 12 = 44 bytes. The count must be at least 1, because count - 1
    // would wrap around at 0; both callers return before this for an empty accessor.
    if (__builtin_mul_overflow(stride, count - 1, &reach) || __builtin_add_overflow(reach, elementSize, &reach) ||
        __builtin_add_overflow(static_cast<std::uint64_t>(accessor.byteOffset), reach, &inView) ||
        __builtin_add_overflow(static_cast<std::uint64_t>(view.byteOffset),
                               static_cast<std::uint64_t>(accessor.byteOffset), &start) ||
        __builtin_add_overflow(start, reach, &end) ||
        __builtin_add_overflow(static_cast<std::uint64_t>(view.byteOffset), static_cast<std::uint64_t>(view.byteLength),
                               &viewEnd)) {
        return std::nullopt;
    }
    // inView is measured from the start of the view, the two ends from the start of the buffer.
    // With a byteOffset of 4 and a reach of 44, the view must hold at least 48 bytes.
    if (inView > view.byteLength || viewEnd > buffer.data.size() || end > buffer.data.size()) {
        return std::nullopt;
    }
    return ArenaAccessorSpan{&buffer.data, start, stride};
}

// Builds the value from single bytes, lowest first, so neither the host's byte order nor the
// alignment of the offset matters: the bytes 0x34 0x12 give 0x1234. T must be unsigned, and the
// caller must have proven that all its bytes lie inside the vector.
template <typename T>
T littleEndianAt(const std::vector<unsigned char>& bytes, std::uint64_t offset) {
    T value = 0;
    for (std::size_t b = 0; b < sizeof(T); ++b) {
        // Widened to T before the shift: a bare byte would promote to a signed int, where a shift
        // by 24 can reach the sign bit.
        value = static_cast<T>(value | (static_cast<T>(bytes[offset + b]) << (8 * b)));
    }
    return value;
}

}  // namespace

std::vector<float> ArenaAccessorReader::floatComponents(const tinygltf::Model& asset,
                                                        const tinygltf::Accessor& accessor, int componentsPerElement,
                                                        const std::string& name) {
    if (accessor.sparse.isSparse) {
        throw ArenaModelError::unsupported(name, "sparse accessors are not supported");
    }
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) {
        throw ArenaModelError::invalidModel(name, "expected a FLOAT component type");
    }
    const tinygltf::BufferView* view = nullptr;
    const tinygltf::Buffer* buffer = accessorBufferOf(asset, accessor, &view);
    if (buffer == nullptr) {
        throw ArenaModelError::invalidModel(name, "accessor has no backing buffer");
    }
    // Has to come before the span check, which relies on at least one element.
    if (accessor.count < 1) {
        return {};
    }
    // The element size follows from the caller's component count, not from accessor.type, so a
    // caller must know that the two agree; float3Array() checks for VEC3 first.
    const auto n = static_cast<std::uint64_t>(componentsPerElement);
    const std::optional<ArenaAccessorSpan> span = accessorSpanOf(*view, *buffer, accessor, 4 * n);
    if (!span) {
        throw ArenaModelError::invalidModel(name, "accessor reads out of buffer bounds");
    }
    std::vector<float> result;
    result.reserve(accessor.count * n);
    for (std::uint64_t i = 0; i < accessor.count; ++i) {
        for (std::uint64_t c = 0; c < n; ++c) {
            // With stride 16, the three components of element 2 lie at start + 32, + 36 and + 40.
            const auto bits = littleEndianAt<std::uint32_t>(*span->bytes, span->start + span->stride * i + 4 * c);
            // Keeps the bit pattern: 0x3F800000 becomes 1.0, where a numeric conversion would give
            // 1065353216.
            result.push_back(std::bit_cast<float>(bits));
        }
    }
    return result;
}

std::vector<glm::vec3> ArenaAccessorReader::float3Array(const tinygltf::Model& asset,
                                                        const tinygltf::Accessor& accessor, const std::string& name) {
    if (accessor.type != TINYGLTF_TYPE_VEC3) {
        throw ArenaModelError::invalidModel(name, "expected a VEC3 accessor");
    }
    const std::vector<float> flat = floatComponents(asset, accessor, 3, name);
    std::vector<glm::vec3> result;
    result.reserve(flat.size() / 3);
    for (std::size_t i = 0; i + 2 < flat.size(); i += 3) {
        result.emplace_back(flat[i], flat[i + 1], flat[i + 2]);
    }
    return result;
}

std::vector<std::uint32_t> ArenaAccessorReader::indexArray(const tinygltf::Model& asset,
                                                           const tinygltf::Accessor& accessor,
                                                           const std::string& name) {
    if (accessor.sparse.isSparse) {
        throw ArenaModelError::unsupported(name, "sparse index accessors are not supported");
    }
    const tinygltf::BufferView* view = nullptr;
    // An accessor that is not SCALAR is treated as having no buffer and ends in the same error.
    const tinygltf::Buffer* buffer =
        accessor.type == TINYGLTF_TYPE_SCALAR ? accessorBufferOf(asset, accessor, &view) : nullptr;
    if (buffer == nullptr) {
        throw ArenaModelError::invalidModel(name, "index accessor has no backing buffer");
    }
    if (accessor.count < 1) {
        return {};
    }
    // Bytes per index, used for the bounds check and again to choose the read width; signed and
    // float types are refused.
    std::uint64_t size = 0;
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            size = 1;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            size = 2;
            break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
            size = 4;
            break;
        default:
            throw ArenaModelError::invalidModel(name, "unsupported index component type");
    }
    const std::optional<ArenaAccessorSpan> span = accessorSpanOf(*view, *buffer, accessor, size);
    if (!span) {
        throw ArenaModelError::invalidModel(name, "index accessor reads out of buffer bounds");
    }
    std::vector<std::uint32_t> result;
    result.reserve(accessor.count);
    for (std::uint64_t i = 0; i < accessor.count; ++i) {
        const std::uint64_t at = span->start + span->stride * i;
        // Only 1, 2 or 4 can get here, so the default case is the 4-byte one.
        switch (size) {
            case 1:
                result.push_back((*span->bytes)[at]);
                break;
            case 2:
                result.push_back(littleEndianAt<std::uint16_t>(*span->bytes, at));
                break;
            default:
                result.push_back(littleEndianAt<std::uint32_t>(*span->bytes, at));
                break;
        }
    }
    return result;
}

}  // namespace orvane
