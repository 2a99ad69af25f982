/*
 * Turns a glTF file into a renderable model in two stages. By default decodeGeometry runs on the
 * worker: it parses the bytes and copies the first primitive of the first mesh, its morph targets,
 * its palette image and the weight animations into a plain ArenaModelGeometry. buildDefinition
 * then makes the material, a mesh for the rest pose, a mesh per morph target and the tracks whose
 * frames point at those meshes. The faults checked for here are thrown as ArenaModelError, but a
 * palette that cannot be located is simply left out.
 */
#include "arena/models/ArenaModelLoader.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <utility>

#include <stb_image.h>
#include <tiny_gltf.h>

#include "arena/models/ArenaAccessorReader.h"
#include "arena/models/ArenaModelError.h"
#include "arena/scene/RenderResourceError.h"

namespace orvane {

namespace {

// The reader's own image decoding stays off: images are read from their buffer views later.
bool keepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int,
                        void*) {
    // The reader takes false from this callback as a failed image and gives up on the file, so
    // true is needed for parsing to go on.
    return true;
}

// No file outside the model's own bytes is ever opened: external buffer and
// image URIs (a path could point anywhere) read as missing.
bool refuseFileExists(const std::string&, void*) { return false; }
std::string keepFilePath(const std::string& path, void*) { return path; }
bool refuseReadWholeFile(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    // The reader may pass no message string, hence the null check. The newline at the end of the
    // text is taken off again by trimmedReaderMessage.
    if (err != nullptr) {
        *err += "external file '" + path + "' is not read; models keep their data inside the file\n";
    }
    return false;
}
bool refuseWriteWholeFile(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Strips line ends and spaces from the end only, so the message fits into the one-line sentence of
// loadFailed: "bad data \n" becomes "bad data", while breaks between several messages stay.
std::string trimmedReaderMessage(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

tinygltf::Model readAsset(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The reader takes the length as an unsigned int; a larger size would be cut short by the
    // casts below and only part of the file would be parsed.
    if (bytes.size() > UINT_MAX) {
        throw ArenaModelError::loadFailed(name, "the file is too large");
    }
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(&keepImageUndecoded, nullptr);
    reader.SetFsCallbacks({&refuseFileExists, &keepFilePath, &refuseReadWholeFile, &refuseWriteWholeFile, nullptr});
    tinygltf::Model asset;
    std::string error;
    std::string warning;
    bool loaded = false;
    try {
        // Binary glTF starts with these four letters; anything else is parsed as JSON text. The
        // size test comes first, so a shorter file is not read past its end.
        const bool binary =
            bytes.size() >= 4 && bytes[0] == 'g' && bytes[1] == 'l' && bytes[2] == 'T' && bytes[3] == 'F';
        if (binary) {
            loaded = reader.LoadBinaryFromMemory(&asset, &error, &warning, bytes.data(),
                                                 static_cast<unsigned int>(bytes.size()));
        } else {
            loaded = reader.LoadASCIIFromString(&asset, &error, &warning, reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<unsigned int>(bytes.size()), "");
        }
    } catch (const std::exception& readerFailure) {
        // An exception from the reader is turned into the same loadFailed as a plain false result,
        // so callers see one kind of failure for an unreadable file.
        error = readerFailure.what();
        loaded = false;
    }
    if (!loaded) {
        error = trimmedReaderMessage(error);
        throw ArenaModelError::loadFailed(name, error.empty() ? "the file is not a glTF 2.0 asset" : error);
    }
    return asset;
}

// A reference to an accessor that the file does not hold is a broken file, not a model we can judge.
const tinygltf::Accessor& accessorAt(const tinygltf::Model& asset, int index, const std::string& name) {
    // This also catches -1, which the reader stores where the file names no accessor.
    if (index < 0 || static_cast<std::size_t>(index) >= asset.accessors.size()) {
        throw ArenaModelError::loadFailed(name, "accessor " + std::to_string(index) + " does not exist");
    }
    return asset.accessors[static_cast<std::size_t>(index)];
}

// The base mesh on its way into ArenaModelGeometry. The texture coordinates can differ in number
// from the positions when the file's accessors disagree; that is not an error here, since makeMesh
// compares the counts later.
struct ArenaDecodedBase {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> textureCoordinates;
    std::vector<std::uint32_t> indices;
};

ArenaDecodedBase decodeBaseGeometry(const tinygltf::Model& asset, const tinygltf::Primitive& primitive,
                                    const std::string& name) {
    ArenaDecodedBase base;
    const auto position = primitive.attributes.find("POSITION");
    if (position == primitive.attributes.end()) {
        throw ArenaModelError::invalidModel(name, "primitive is missing POSITION");
    }
    base.positions = ArenaAccessorReader::float3Array(asset, accessorAt(asset, position->second, name), name);

    const auto texcoord = primitive.attributes.find("TEXCOORD_0");
    if (texcoord == primitive.attributes.end()) {
        // One zero pair per vertex keeps the counts equal, so makeMesh still passes the
        // coordinates on.
        base.textureCoordinates.assign(base.positions.size(), glm::vec2(0.0f));
    } else {
        const tinygltf::Accessor& accessor = accessorAt(asset, texcoord->second, name);
        // The values are read below as two per element, so an accessor of another shape must be
        // turned away first.
        if (accessor.type != TINYGLTF_TYPE_VEC2) {
            throw ArenaModelError::invalidModel(name, "expected a VEC2 accessor");
        }
        const std::vector<float> flat = ArenaAccessorReader::floatComponents(asset, accessor, 2, name);
        base.textureCoordinates.reserve(flat.size() / 2);
        for (std::size_t i = 0; i + 1 < flat.size(); i += 2) {
            // U is kept and V is turned over: (0.5, 0.25) becomes (0.5, 0.75).
            base.textureCoordinates.emplace_back(flat[i], 1.0f - flat[i + 1]);
        }
    }

    if (primitive.indices >= 0) {
        base.indices = ArenaAccessorReader::indexArray(asset, accessorAt(asset, primitive.indices, name), name);
        // An index past the vertices would have the renderer read outside its buffers.
        if (!base.positions.empty()) {
            for (const std::uint32_t index : base.indices) {
                if (index >= base.positions.size()) {
                    throw ArenaModelError::invalidModel(name, "index value out of range");
                }
            }
        }
    } else {
        // Without an index accessor the vertices are used in file order: 3 positions give the
        // indices 0, 1, 2. The rest of the loader can then treat both kinds of primitive alike.
        base.indices.reserve(base.positions.size());
        for (std::size_t i = 0; i < base.positions.size(); ++i) {
            base.indices.push_back(static_cast<std::uint32_t>(i));
        }
    }
    return base;
}

// Gives one full set of positions per morph target, in file order. The order matters because
// tracks name a target by its place in this list.
std::vector<std::vector<glm::vec3>> decodeMorphTargets(const tinygltf::Model& asset,
                                                       const tinygltf::Primitive& primitive,
                                                       const std::vector<glm::vec3>& base, const std::string& name) {
    std::vector<std::vector<glm::vec3>> targets;
    targets.reserve(primitive.targets.size());
    for (const std::map<std::string, int>& target : primitive.targets) {
        if (target.empty()) {
            // A target that moves nothing still takes its place as a copy of the base. Skipping it
            // would shift later ones: in {A, empty, B}, B must stay at index 2.
            targets.push_back(base);
            continue;
        }
        const auto named = target.find("POSITION");
        const int accessor = named != target.end() ? named->second : target.begin()->second;
        const std::vector<glm::vec3> displacements =
            ArenaAccessorReader::float3Array(asset, accessorAt(asset, accessor, name), name);
        // The loop below reads a displacement for each base vertex, so a shorter list would be
        // read past its end.
        if (displacements.size() != base.size()) {
            throw ArenaModelError::invalidModel(name, "morph target vertex count " +
                                                          std::to_string(displacements.size()) + " != base " +
                                                          std::to_string(base.size()));
        }
        std::vector<glm::vec3> positions(base.size());
        for (std::size_t i = 0; i < base.size(); ++i) {
            // glTF stores targets as offsets. Adding the base here, (1, 0, 0) + (0, 2, 0) = (1, 2,
            // 0), makes every target a complete shape that can be drawn without blending.
            positions[i] = base[i] + displacements[i];
        }
        targets.push_back(std::move(positions));
    }
    return targets;
}

ArenaTextureWrap wrapOf(int glWrap) {
    switch (glWrap) {
        case TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE:
            return ArenaTextureWrap::clampToEdge;
        case TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT:
            return ArenaTextureWrap::mirroredRepeat;
        // Repeat covers plain repeat and also values that are not known, and it matches the
        // default of ArenaModelGeometry.
        default:
            return ArenaTextureWrap::repeat;
    }
}

// Returns null for a negative index or one past the end, which lets decodePalette follow
// references without throwing. The pointer leads into the list, so it is good only while the asset
// is alive and unchanged.
template <typename T>
const T* elementAt(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

// Returns the image index kept in a texture extension, or -1 when the extension, its "source"
// entry or a numeric value is missing. elementAt turns that -1 into null.
int extensionImageSource(const tinygltf::Texture& texture, const char* extension) {
    const auto found = texture.extensions.find(extension);
    if (found == texture.extensions.end() || !found->second.IsObject() || !found->second.Has("source")) {
        return -1;
    }
    const tinygltf::Value& source = found->second.Get("source");
    return source.IsNumber() ? source.GetNumberAsInt() : -1;
}

// Never fails: a palette that cannot be found leaves the model white.
void decodePalette(const tinygltf::Model& asset, const tinygltf::Primitive& primitive, ArenaModelGeometry& geometry) {
    const tinygltf::Material* material = elementAt(asset.materials, primitive.material);
    if (material == nullptr) {
        return;
    }
    const tinygltf::Texture* texture = elementAt(asset.textures, material->pbrMetallicRoughness.baseColorTexture.index);
    if (texture == nullptr) {
        return;
    }
    // The wrap modes are taken before the image is looked up, so they are set even if no image is
    // found. Without a sampler both stay at repeat.
    if (const tinygltf::Sampler* sampler = elementAt(asset.samplers, texture->sampler)) {
        geometry.wrapS = wrapOf(sampler->wrapS);
        geometry.wrapT = wrapOf(sampler->wrapT);
    }
    int source = texture->source;
    // The texture's own source wins; the extensions are asked in turn only while no index has been
    // found.
    if (source < 0) {
        source = extensionImageSource(*texture, "KHR_texture_basisu");
    }
    if (source < 0) {
        source = extensionImageSource(*texture, "EXT_texture_webp");
    }
    // From image to buffer view to buffer, a null at one step makes the later ones null as well. A
    // buffer that is not null therefore proves that view is not null either, which the next test
    // relies on.
    const tinygltf::Image* image = elementAt(asset.images, source);
    const tinygltf::BufferView* view = image != nullptr ? elementAt(asset.bufferViews, image->bufferView) : nullptr;
    const tinygltf::Buffer* buffer = view != nullptr ? elementAt(asset.buffers, view->buffer) : nullptr;
    if (buffer == nullptr || buffer->data.empty() || view->byteLength == 0) {
        return;
    }
    std::uint64_t end = 0;
    // The sum is checked for overflow because a wrapped result could look small enough to pass the
    // size test. With 100 bytes of data, offset 90 and length 20 end at 110, so the palette is
    // left out.
    if (__builtin_add_overflow(static_cast<std::uint64_t>(view->byteOffset),
                               static_cast<std::uint64_t>(view->byteLength), &end) ||
        end > buffer->data.size()) {
        return;
    }
    const auto first = buffer->data.begin() + static_cast<std::ptrdiff_t>(view->byteOffset);
    // The bytes are copied, since the asset that holds them is gone when decodeGeometry returns.
    geometry.palettePNG.emplace(first, first + static_cast<std::ptrdiff_t>(view->byteLength));
}

double frameDurationTicks(double from, double to) {
    // Key times are in seconds; the result is in ticks and keeps its fraction.
    const double ticks = (to - from) / ArenaModelLoader::secondsPerTick;
    // Backwards or unreadable times show a frame for no time rather than a negative or endless one.
    return ticks > 0 && ticks < std::numeric_limits<double>::infinity() ? ticks : 0.0;
}

// Makes a track from each animation that drives morph weights. Nothing is blended: each keyframe
// becomes one frame showing the target with the greatest weight. Animations without a weights
// channel or without key times are passed over, so there can be fewer tracks than animations.
std::vector<ArenaTrackGeometry> decodeTracks(const tinygltf::Model& asset, std::size_t morphTargetCount,
                                             const std::string& name) {
    std::vector<ArenaTrackGeometry> tracks;
    for (const tinygltf::Animation& animation : asset.animations) {
        const tinygltf::AnimationChannel* channel = nullptr;
        for (const tinygltf::AnimationChannel& candidate : animation.channels) {
            if (candidate.target_path == "weights") {
                // The first weights channel is used and any later one in the same animation is
                // ignored.
                channel = &candidate;
                break;
            }
        }
        if (channel == nullptr) {
            continue;
        }
        const tinygltf::AnimationSampler* sampler = elementAt(animation.samplers, channel->sampler);
        if (sampler == nullptr) {
            throw ArenaModelError::loadFailed(
                name, "animation sampler " + std::to_string(channel->sampler) + " does not exist");
        }
        const tinygltf::Accessor& input = accessorAt(asset, sampler->input, name);
        if (input.type != TINYGLTF_TYPE_SCALAR) {
            throw ArenaModelError::invalidModel(name, "expected a SCALAR accessor");
        }
        const std::vector<float> times = ArenaAccessorReader::floatComponents(asset, input, 1, name);
        if (times.empty()) {
            continue;
        }
        const tinygltf::Accessor& output = accessorAt(asset, sampler->output, name);
        if (output.type != TINYGLTF_TYPE_SCALAR) {
            throw ArenaModelError::invalidModel(name, "expected a SCALAR accessor");
        }
        const std::vector<float> weights = ArenaAccessorReader::floatComponents(asset, output, 1, name);
        const std::size_t targets = morphTargetCount;
        // Each keyframe needs one weight per target, so 3 keyframes and 2 targets need exactly 6.
        // Cubic spline output holds three times as many values and is rejected here. The test for
        // no targets is needed because otherwise no weights at all would match a product of 0.
        if (targets < 1 || weights.size() != times.size() * targets) {
            throw ArenaModelError::invalidModel(name, "weights count " + std::to_string(weights.size()) +
                                                          " != keyframes " + std::to_string(times.size()) +
                                                          " x targets " + std::to_string(targets));
        }
        ArenaTrackGeometry track;
        // The number counts the tracks kept so far, not the animations in the file: if the first
        // animation is passed over, an unnamed second one is called "animation0".
        track.name = animation.name.empty() ? "animation" + std::to_string(tracks.size()) : animation.name;
        track.frames.reserve(times.size());
        for (std::size_t k = 0; k < times.size(); ++k) {
            // The start value is hugely negative, so a negative weight can win too. The strict
            // comparison keeps the earlier target on a tie: 0.2, 0.7, 0.7 chooses target 1. A NaN
            // never wins, and a row of them leaves target 0.
            float largest = -3.4028235e38f;
            std::size_t chosen = 0;
            for (std::size_t t = 0; t < targets; ++t) {
                // Weights lie keyframe by keyframe: with 3 targets, target 1 of keyframe 2 is at 2
                // * 3 + 1 = 7.
                if (weights[k * targets + t] > largest) {
                    largest = weights[k * targets + t];
                    chosen = t;
                }
            }
            // A frame lasts from the previous key to its own, and the first starts at 0: keys at
            // 0.5 and 1.25 seconds give frames of 0.5 and 0.75 seconds. A first key at 0 gives a
            // frame of no length.
            const double previous = k == 0 ? 0.0 : static_cast<double>(times[k - 1]);
            track.frames.push_back(
                {static_cast<std::int64_t>(chosen), frameDurationTicks(previous, static_cast<double>(times[k]))});
        }
        tracks.push_back(std::move(track));
    }
    return tracks;
}

}  // namespace

// The decoding sent to the worker; a named type, since a closure type kept in
// a coroutine frame has no linkage, which unity builds warn about.
struct ArenaModelLoader::DecodeWork {
    // Held by value, so the call on the worker does not depend on the parameters of the load
    // coroutine.
    Decode decode;
    std::filesystem::path file;
    std::string name;
    ArenaModelGeometry operator()() const { return decode(file, name); }
};

Task<ArenaModelDefinition> ArenaModelLoader::load(std::filesystem::path file, std::string name, Executor& worker,
                                                  Executor& main, RenderResourceFactory& factory, Decode decode) {
    if (!decode) {
        // decodeGeometry has two overloads, so the bare name would be ambiguous; the cast picks
        // the one that takes a path.
        decode = static_cast<ArenaModelGeometry (*)(const std::filesystem::path&, const std::string&)>(
            &ArenaModelLoader::decodeGeometry);
    }
    auto decoding = runOn(worker, main, DecodeWork{decode, file, name});
    const ArenaModelGeometry geometry = co_await std::move(decoding);
    // The factory is first used here, after the decoding has been awaited, so render resources are
    // not made on the worker.
    co_return buildDefinition(geometry, factory);
}

ArenaModelGeometry ArenaModelLoader::decodeGeometry(const std::filesystem::path& file, const std::string& name) {
    // Binary mode keeps platforms that translate line ends from changing the bytes.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw ArenaModelError::loadFailed(name, "could not open " + file.string());
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        throw ArenaModelError::loadFailed(name, "could not read " + file.string());
    }
    // The span only borrows bytes, which live until the call returns; the geometry holds its own
    // copies.
    return decodeGeometry(std::span<const std::uint8_t>(bytes), name);
}

ArenaModelGeometry ArenaModelLoader::decodeGeometry(std::span<const std::uint8_t> bytes, const std::string& name) {
    const tinygltf::Model asset = readAsset(bytes, name);
    if (asset.meshes.empty()) {
        throw ArenaModelError::invalidModel(name, "asset contains no meshes");
    }
    if (asset.meshes.front().primitives.empty()) {
        throw ArenaModelError::invalidModel(name, "mesh contains no primitives");
    }
    // Further meshes and primitives in the file are ignored.
    const tinygltf::Primitive& primitive = asset.meshes.front().primitives.front();

    ArenaModelGeometry geometry;
    geometry.name = name;
    ArenaDecodedBase base = decodeBaseGeometry(asset, primitive, name);
    // The order of these steps matters: the targets are built from the base positions, the tracks
    // need the number of targets, and base may be emptied by the moves only after that.
    geometry.targetPositions = decodeMorphTargets(asset, primitive, base.positions, name);
    decodePalette(asset, primitive, geometry);
    geometry.tracks = decodeTracks(asset, geometry.targetPositions.size(), name);
    geometry.basePositions = std::move(base.positions);
    geometry.textureCoordinates = std::move(base.textureCoordinates);
    geometry.triangleIndices = std::move(base.indices);
    return geometry;
}

std::shared_ptr<const RenderMesh> ArenaModelLoader::makeMesh(const std::vector<glm::vec3>& positions,
                                                             const std::vector<glm::vec2>& textureCoordinates,
                                                             const std::vector<std::uint32_t>& indices,
                                                             RenderResourceFactory& factory) {
    ArenaMeshData data;
    data.positions = positions;
    // A coordinate list of another length, say 3 for 4 positions, is left out rather than paired
    // with the wrong vertices. Morph targets have as many positions as the base, so the rest mesh
    // and the frame meshes agree on this.
    if (textureCoordinates.size() == positions.size()) {
        data.textureCoordinates = textureCoordinates;
    }
    data.indices = indices;
    return factory.makeMesh(data);
}

ArenaModelDefinition ArenaModelLoader::buildDefinition(const ArenaModelGeometry& geometry,
                                                       RenderResourceFactory& factory) {
    try {
        return buildResources(geometry, factory);
    } catch (const RenderResourceError& refused) {
        // Turns a refusal by the render factory into a loadFailed that carries the model's name,
        // so it reaches callers as the same error type as a decoding failure.
        throw ArenaModelError::loadFailed(geometry.name, refused.what());
    }
}

ArenaModelDefinition ArenaModelLoader::buildResources(const ArenaModelGeometry& geometry,
                                                      RenderResourceFactory& factory) {
    ArenaUnlitMaterial material;
    material.tint = glm::vec4(1.0f);
    if (geometry.palettePNG) {
        const std::vector<std::uint8_t>& png = *geometry.palettePNG;
        int width = 0;
        int height = 0;
        int channels = 0;
        // The decoder takes its length as an int, so longer data counts as undecodable without a
        // call. The final 4 asks for four channels whatever the image holds, which the size
        // computed below depends on.
        stbi_uc* pixels = png.size() <= INT_MAX ? stbi_load_from_memory(png.data(), static_cast<int>(png.size()),
                                                                        &width, &height, &channels, 4)
                                                : nullptr;
        // A palette that is present but cannot be decoded fails the model, unlike one that was
        // never found.
        if (pixels == nullptr) {
            throw ArenaModelError::invalidModel(geometry.name, "could not decode baseColor texture PNG");
        }
        ArenaTextureImage image;
        image.width = width;
        image.height = height;
        // Widened before multiplying, so that large images do not overflow int; 2 by 3 pixels make
        // 24 bytes. The pixels are copied because stb_image owns its buffer and must free it
        // itself.
        image.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
        stbi_image_free(pixels);
        image.wrap = geometry.wrapS;
        // wrapT is set only when it differs from wrapS; otherwise the image keeps its own default
        // there.
        if (geometry.wrapT != geometry.wrapS) {
            image.wrapT = geometry.wrapT;
        }
        material.texture = factory.makeTexture(image);
    }
    // Stops before any material or mesh is made. An empty primitive gets through decoding, so this
    // is where it is turned away.
    if (geometry.basePositions.empty()) {
        throw ArenaModelError::invalidModel(geometry.name, "primitive has no vertices");
    }

    ArenaModelDefinition definition;
    definition.name = geometry.name;
    definition.material = factory.makeUnlitMaterial(material);
    definition.restMesh =
        makeMesh(geometry.basePositions, geometry.textureCoordinates, geometry.triangleIndices, factory);
    std::vector<std::shared_ptr<const RenderMesh>> frameMeshes;
    frameMeshes.reserve(geometry.targetPositions.size());
    for (const std::vector<glm::vec3>& positions : geometry.targetPositions) {
        // Meshes are made per target and not per keyframe, so frames that show the same target
        // share one mesh.
        frameMeshes.push_back(makeMesh(positions, geometry.textureCoordinates, geometry.triangleIndices, factory));
    }
    // A model without morph targets shows its rest mesh. This also keeps the list from being
    // empty, which the clamp below needs: its upper bound would otherwise be -1, below its lower
    // bound of 0.
    if (frameMeshes.empty()) {
        frameMeshes.push_back(definition.restMesh);
    }
    for (const ArenaTrackGeometry& trackGeometry : geometry.tracks) {
        ArenaAnimationTrack track;
        track.name = trackGeometry.name;
        for (const ArenaFrameGeometry& frame : trackGeometry.frames) {
            const auto last = static_cast<std::int64_t>(frameMeshes.size()) - 1;
            // An index outside the list is moved to the nearest mesh: with 3 meshes, 7 becomes 2.
            // The frame still records the index it came with.
            const std::int64_t lookup = std::clamp<std::int64_t>(frame.morphTargetIndex, 0, last);
            track.frames.push_back(
                {frameMeshes[static_cast<std::size_t>(lookup)], frame.durationTicks, frame.morphTargetIndex});
            // The durations are also kept as a plain list in step with frames, the form that
            // ArenaFramePlayback::frameIndex takes, so both must grow together.
            track.frameDurationsTicks.push_back(frame.durationTicks);
            track.totalDurationTicks += frame.durationTicks;
        }
        definition.animations.push_back(std::move(track));
    }
    return definition;
}

}  // namespace orvane
