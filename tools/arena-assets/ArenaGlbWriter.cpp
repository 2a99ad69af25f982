/*
 * Turns an authored model description into a glTF structure and then into GLB bytes. All binary
 * data goes into one buffer: a helper appends bytes as a buffer view, describes them with an
 * accessor and hands back the accessor's index for the mesh or animation to refer to. assemble
 * fills the structure in the order geometry, morph targets, palette, scene, animations, and glb
 * serialises the result. There is at most one each of mesh, node, image and material, which is why
 * the references between them are plain zeros.
 */
#include "ArenaGlbWriter.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

#include <stb_image_write.h>
#include <glm/common.hpp>

namespace orvane::arenaassets {

namespace {

constexpr double kSecondsPerTick = 0.6;

// Appends bytes as a new buffer view (4-byte aligned) and returns its index.
int appendView(tinygltf::Model& model, const void* bytes, std::size_t size, int target) {
    // Buffer 0 must already exist, so assemble creates it before its first append.
    std::vector<unsigned char>& data = model.buffers[0].data;
    // glTF wants accessor data aligned to its component size, and 4 bytes covers floats and 32-bit
    // indices. A buffer of 10 bytes is padded to 12 before the offset is taken, so the padding
    // belongs to no view.
    while (data.size() % 4 != 0) {
        data.push_back(0);
    }
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = size;
    view.target = target;
    const auto* first = static_cast<const unsigned char*>(bytes);
    data.insert(data.end(), first, first + size);
    model.bufferViews.push_back(view);
    return static_cast<int>(model.bufferViews.size() - 1);
}

// count is in elements, not numbers or bytes: four VEC3 points are 12 floats but have a count of
// 4.
int appendAccessor(tinygltf::Model& model, int view, int componentType, int type, std::size_t count) {
    tinygltf::Accessor accessor;
    accessor.bufferView = view;
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = count;
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

int appendFloats(tinygltf::Model& model, const std::vector<float>& values, int type, std::size_t count,
                 int target = 0) {
    const int view = appendView(model, values.data(), values.size() * sizeof(float), target);
    return appendAccessor(model, view, TINYGLTF_COMPONENT_TYPE_FLOAT, type, count);
}

int appendVec3s(tinygltf::Model& model, const std::vector<glm::vec3>& points) {
    std::vector<float> flat;
    flat.reserve(points.size() * 3);
    glm::vec3 low(0.0f);
    glm::vec3 high(0.0f);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The bounds start from the first point rather than from zero, otherwise a mesh lying
        // wholly above zero would report a minimum of 0. Points (1, 2, 3) and (4, 0, 5) give (1,
        // 0, 3) and (4, 2, 5). glTF requires these bounds on position accessors.
        flat.insert(flat.end(), {points[i].x, points[i].y, points[i].z});
        low = i == 0 ? points[i] : glm::min(low, points[i]);
        high = i == 0 ? points[i] : glm::max(high, points[i]);
    }
    const int accessor = appendFloats(model, flat, TINYGLTF_TYPE_VEC3, points.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    if (!points.empty()) {
        model.accessors[static_cast<std::size_t>(accessor)].minValues = {low.x, low.y, low.z};
        model.accessors[static_cast<std::size_t>(accessor)].maxValues = {high.x, high.y, high.z};
    }
    return accessor;
}

// Writes each index low byte first, as glTF requires, whatever the byte order of the machine. As
// an unsigned short, 300 becomes 44 then 1. Each index must fit the chosen component type; a type
// other than byte or short is written with four bytes.
int appendIndices(tinygltf::Model& model, const std::vector<std::uint32_t>& indices, int componentType) {
    std::vector<unsigned char> bytes;
    for (const std::uint32_t index : indices) {
        switch (componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
                bytes.push_back(static_cast<unsigned char>(index));
                break;
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
                bytes.push_back(static_cast<unsigned char>(index & 0xff));
                bytes.push_back(static_cast<unsigned char>((index >> 8) & 0xff));
                break;
            default:
                for (int b = 0; b < 4; ++b) {
                    bytes.push_back(static_cast<unsigned char>((index >> (8 * b)) & 0xff));
                }
                break;
        }
    }
    const int view = appendView(model, bytes.data(), bytes.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    return appendAccessor(model, view, componentType, TINYGLTF_TYPE_SCALAR, indices.size());
}

// stb may deliver the image in several pieces, so each call adds to the vector passed as context.
void appendPngBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* first = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), first, first + size);
}

}  // namespace

std::vector<float> ArenaGlbWriter::keyframeTimes(const std::vector<AuthoredFrame>& frames) {
    std::vector<float> times;
    // The sum is kept in double and narrowed per keyframe, so float rounding does not build up.
    // Durations of 1 and 2 ticks give 0.6 and 1.8 seconds.
    double ticks = 0;
    for (const AuthoredFrame& frame : frames) {
        ticks += frame.durationTicks;
        times.push_back(static_cast<float>(ticks * kSecondsPerTick));
    }
    return times;
}

std::vector<std::uint8_t> ArenaGlbWriter::png(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // The size signs are tested first, so a negative value is not cast to a huge unsigned one. A 2
    // × 2 image needs exactly 16 bytes.
    if (width < 1 || height < 1 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("palette pixels do not match its size");
    }
    std::vector<std::uint8_t> out;
    if (stbi_write_png_to_func(&appendPngBytes, &out, width, height, 4, rgba.data(), width * 4) == 0) {
        throw std::runtime_error("could not encode the palette as PNG");
    }
    return out;
}

tinygltf::Model ArenaGlbWriter::assemble(const ArenaModelDescription& description) {
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "orvane-arena-assets";
    model.buffers.emplace_back();

    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.attributes["POSITION"] = appendVec3s(model, description.positions);
    if (!description.textureCoordinates.empty()) {
        std::vector<float> flat;
        for (const glm::vec2& uv : description.textureCoordinates) {
            flat.insert(flat.end(), {uv.x, uv.y});
        }
        primitive.attributes["TEXCOORD_0"] = appendFloats(
            model, flat, TINYGLTF_TYPE_VEC2, description.textureCoordinates.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
    }
    if (!description.indices.empty()) {
        primitive.indices = appendIndices(model, description.indices, description.indexComponentType);
    }
    for (const std::vector<glm::vec3>& target : description.targets) {
        std::vector<glm::vec3> displacements(target.size());
        for (std::size_t i = 0; i < target.size(); ++i) {
            // The description holds absolute positions, while glTF morph targets hold offsets from
            // the base mesh: a base y of 1.0 and a target y of 1.25 store 0.25. A point without a
            // base counterpart is measured from zero.
            displacements[i] = target[i] - (i < description.positions.size() ? description.positions[i] : glm::vec3(0));
        }
        primitive.targets.push_back({{"POSITION", appendVec3s(model, displacements)}});
    }

    if (!description.paletteRGBA.empty()) {
        const std::vector<std::uint8_t> encoded =
            png(description.paletteWidth, description.paletteHeight, description.paletteRGBA);
        tinygltf::Image image;
        image.bufferView = appendView(model, encoded.data(), encoded.size(), 0);
        image.mimeType = "image/png";
        model.images.push_back(image);
        tinygltf::Sampler sampler;
        // Nearest filtering keeps neighbouring palette colours from blending into each other.
        sampler.magFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
        sampler.minFilter = TINYGLTF_TEXTURE_FILTER_NEAREST;
        sampler.wrapS = description.wrapS;
        sampler.wrapT = description.wrapT;
        model.samplers.push_back(sampler);
        tinygltf::Texture texture;
        texture.sampler = 0;
        texture.source = 0;
        model.textures.push_back(texture);
        tinygltf::Material material;
        material.name = description.name + "-palette";
        material.pbrMetallicRoughness.baseColorTexture.index = 0;
        // glTF's default metallic factor is 1, which would make the palette colours look like
        // metal.
        material.pbrMetallicRoughness.metallicFactor = 0;
        model.materials.push_back(material);
        primitive.material = 0;
    }

    tinygltf::Mesh mesh;
    mesh.name = description.name;
    mesh.primitives.push_back(primitive);
    // Zero weights show the base positions while no animation plays.
    mesh.weights.assign(description.targets.size(), 0.0);
    model.meshes.push_back(mesh);
    tinygltf::Node node;
    node.name = description.name;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes.push_back(0);
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    for (const AuthoredAnimation& authored : description.animations) {
        const std::vector<float> times = keyframeTimes(authored.frames);
        // One-hot weights: each keyframe shows exactly its frame's target.
        std::vector<float> weights(authored.frames.size() * description.targets.size(), 0.0f);
        for (std::size_t k = 0; k < authored.frames.size(); ++k) {
            // A negative target turns into a very large unsigned number, so the one check below
            // rejects it as well. Such a keyframe keeps a row of zeros and shows the base mesh.
            // With 3 targets, keyframe 1 showing target 2 sets weight 1 * 3 + 2 = 5.
            const auto target = static_cast<std::size_t>(authored.frames[k].target);
            if (target < description.targets.size()) {
                weights[k * description.targets.size() + target] = 1.0f;
            }
        }
        tinygltf::Animation animation;
        animation.name = authored.name;
        tinygltf::AnimationSampler sampler;
        sampler.input = appendFloats(model, times, TINYGLTF_TYPE_SCALAR, times.size());
        if (!times.empty()) {
            const auto [low, high] = std::minmax_element(times.begin(), times.end());
            model.accessors[static_cast<std::size_t>(sampler.input)].minValues = {*low};
            model.accessors[static_cast<std::size_t>(sampler.input)].maxValues = {*high};
        }
        // glTF stores weights as scalars, one per target for each keyframe, so 4 keyframes over 3
        // targets give a count of 12.
        sampler.output = appendFloats(model, weights, TINYGLTF_TYPE_SCALAR, weights.size());
        // STEP holds a row until the next keyframe, so two poses are not blended.
        sampler.interpolation = "STEP";
        animation.samplers.push_back(sampler);
        tinygltf::AnimationChannel channel;
        channel.sampler = 0;
        channel.target_node = 0;
        channel.target_path = "weights";
        animation.channels.push_back(channel);
        model.animations.push_back(animation);
    }
    return model;
}

std::vector<std::uint8_t> ArenaGlbWriter::glb(const tinygltf::Model& model) {
    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The two flags turn pretty printing off and binary GLB output on.
    if (!writer.WriteGltfSceneToStream(&model, stream, false, true)) {
        throw std::runtime_error("tinygltf could not write the model");
    }
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

}  // namespace orvane::arenaassets
