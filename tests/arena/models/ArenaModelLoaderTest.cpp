/*
 * Drives the arena model loader with GLB files built in memory and checks what comes out. Bytes
 * pass through two stages: decoding gives plain geometry (positions, indices, morph targets,
 * tracks, palette bytes), and building turns that geometry into meshes, a material and animations
 * through a recording factory whose contents can be read back. A bad file is made by assembling a
 * good model, altering it and writing it out again, so the loader meets the fault in real file
 * bytes. The remaining cases pin the exact error texts, the refusal of cut or random bytes, and
 * the refusal to follow buffer paths outside the model.
 */
#include "arena/models/ArenaModelLoader.h"

#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "arena/models/ArenaModelError.h"
#include "support/ArenaModelFixtures.h"
#include "support/RecordingRenderResourceFactory.h"
#include "support/TempDirectory.h"

namespace orvane {
namespace {

using arenaassets::ArenaGlbWriter;
using arenaassets::ArenaModelDescription;
using testing::ArenaModelFixtures;
using testing::RecordingRenderResourceFactory;
using testing::TempDirectory;

// The fixed name "m" is the one that appears in the geometry, the definition and the expected
// error texts. The span only borrows the vector, so the bytes must outlive the call.
ArenaModelGeometry decode(const std::vector<std::uint8_t>& glb) {
    return ArenaModelLoader::decodeGeometry(std::span<const std::uint8_t>(glb), "m");
}

// Writes the altered model out as GLB first, so the loader reads it back through its normal
// parsing and not from the in-memory structure.
ArenaModelGeometry decode(const tinygltf::Model& model) { return decode(ArenaGlbWriter::glb(model)); }

ArenaModelGeometry decode(const ArenaModelDescription& description) { return decode(ArenaGlbWriter::glb(description)); }

// The description of the error a whole load (decode, then build) ends with, or "" when it loads.
std::string loadError(const std::vector<std::uint8_t>& glb) {
    // A fresh factory per call keeps recorded counts from leaking between cases. Only
    // ArenaModelError is turned into text; another exception type escapes and fails the test that
    // called this.
    RecordingRenderResourceFactory factory;
    try {
        (void)ArenaModelLoader::buildDefinition(decode(glb), factory);
    } catch (const ArenaModelError& error) {
        return error.errorDescription();
    }
    // An empty string means both stages finished, which lets a test assert success with the same
    // helper it uses for failures.
    return "";
}

// Returns a reference so that a case can damage the accessor in place. The map lookup throws if
// POSITION has been erased, so call it before removing the attribute.
tinygltf::Accessor& positionAccessor(tinygltf::Model& model) {
    return model.accessors[static_cast<std::size_t>(model.meshes[0].primitives[0].attributes.at("POSITION"))];
}

// Needs a primitive that has indices: tinygltf marks missing ones with -1, which the cast would
// turn into a huge subscript.
tinygltf::Accessor& indexAccessor(tinygltf::Model& model) {
    return model.accessors[static_cast<std::size_t>(model.meshes[0].primitives[0].indices)];
}

// Declares one replaced element whose index and value are both read from buffer view 0. The tests
// expect a refusal because the accessor is sparse at all, so what that view holds has no bearing
// on the result.
void makeSparse(tinygltf::Accessor& accessor) {
    accessor.sparse.isSparse = true;
    accessor.sparse.count = 1;
    accessor.sparse.indices.bufferView = 0;
    accessor.sparse.indices.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    accessor.sparse.values.bufferView = 0;
}

// Follows one small model through both stages: the decoded geometry is compared with literal
// values, then the built mesh is compared with the geometry. A failure in the first half points at
// decoding, one in the second half at building.
TEST(ArenaModelLoader, DecodesATriangleAndBuildsItsMeshAndPalette) {
    const ArenaModelGeometry geometry = decode(ArenaModelFixtures::triangle());
    EXPECT_EQ(geometry.name, "m");
    EXPECT_EQ(geometry.basePositions, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    // V is flipped: (0.25, 0.0) in the file is (0.25, 1.0) here.
    EXPECT_EQ(geometry.textureCoordinates, (std::vector<glm::vec2>{{0.25f, 1.0f}, {0.75f, 0.5f}, {0.25f, 0.0f}}));
    EXPECT_EQ(geometry.triangleIndices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_TRUE(geometry.targetPositions.empty());
    EXPECT_TRUE(geometry.tracks.empty());
    ASSERT_TRUE(geometry.palettePNG.has_value());
    EXPECT_EQ(geometry.wrapS, ArenaTextureWrap::clampToEdge);

    RecordingRenderResourceFactory factory;
    const ArenaModelDefinition definition = ArenaModelLoader::buildDefinition(geometry, factory);
    EXPECT_EQ(definition.name, "m");
    EXPECT_TRUE(definition.animations.empty());
    // std::get throws if the factory recorded another kind of shape, so this line also proves that
    // the rest mesh was made from mesh data.
    const auto& mesh = std::get<ArenaMeshData>(RecordingRenderResourceFactory::recorded(*definition.restMesh).shape);
    EXPECT_EQ(mesh.positions, geometry.basePositions);
    EXPECT_EQ(mesh.textureCoordinates, geometry.textureCoordinates);
    EXPECT_EQ(mesh.indices, geometry.triangleIndices);
    const ArenaUnlitMaterial& material = RecordingRenderResourceFactory::unlit(*definition.material);
    EXPECT_EQ(material.tint, glm::vec4(1.0f));
    // Must come before the dereference in the next statement, since a model without a palette has
    // a null texture.
    ASSERT_NE(material.texture, nullptr);
    const auto& image = dynamic_cast<const RecordingRenderResourceFactory::RecordedTexture&>(*material.texture).image;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 1);
    // Two RGBA pixels of four bytes each, opaque red and then opaque blue, which confirms the
    // channel order and the left-to-right order after the PNG is decoded.
    EXPECT_EQ(image.rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

TEST(ArenaModelLoader, FillsWhatAFileLeavesOut) {
    // Three optional parts are removed together, leaving positions alone. The loader must supply
    // coordinates and indices itself, and must treat the absent palette as normal and not as an
    // error.
    ArenaModelDescription bare = ArenaModelFixtures::triangle();
    bare.textureCoordinates.clear();
    bare.indices.clear();
    bare.paletteRGBA.clear();
    const ArenaModelGeometry geometry = decode(bare);
    // Without TEXCOORD_0 every vertex reads (0, 0), not flipped to (0, 1).
    EXPECT_EQ(geometry.textureCoordinates, std::vector<glm::vec2>(3, glm::vec2(0.0f)));
    // Without indices the vertices are drawn in order.
    EXPECT_EQ(geometry.triangleIndices, (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_FALSE(geometry.palettePNG.has_value());

    RecordingRenderResourceFactory factory;
    const ArenaModelDefinition definition = ArenaModelLoader::buildDefinition(geometry, factory);
    // Without a palette the material holds no texture at all, and the factory count shows that no
    // blank one was created in its place.
    EXPECT_EQ(RecordingRenderResourceFactory::unlit(*definition.material).texture, nullptr);
    EXPECT_EQ(factory.texturesMade, 0);
}

// Index values are stored in one, two or four bytes, yet decoding always gives 32-bit ones.
// Comparing with the description's own list shows that neither the width nor the padding after the
// data changes a value.
TEST(ArenaModelLoader, ReadsEveryIndexWidth) {
    for (const int componentType : {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT}) {
        // The quad has four vertices, so the indices 0 to 3 used below are in range. Zero morph
        // targets keeps the animation code out of this test.
        ArenaModelDescription model = ArenaModelFixtures::morphingQuad(0);
        model.indexComponentType = componentType;
        model.indices = {3, 2, 1, 0, 1, 3, 2, 0, 1};  // odd count: u8 and u16 rows end unaligned
        EXPECT_EQ(decode(model).triangleIndices, model.indices) << componentType;
    }
}

// Covers the mapping from the sampler's numbers to wrap modes, the default when there is no
// sampler, and the passing of both axes on to the texture.
TEST(ArenaModelLoader, ReadsWrapModesPerAxis) {
    struct Case {
        int glWrap;
        ArenaTextureWrap wrap;
    };
    // The unknown value 9999 gives repeat, the same as 10497, and does not fail the load. T stays
    // at clamp in all four cases, so a loader that mixed up the axes would be caught whenever S
    // differs.
    for (const Case& c : {Case{33071, ArenaTextureWrap::clampToEdge}, Case{33648, ArenaTextureWrap::mirroredRepeat},
                          Case{10497, ArenaTextureWrap::repeat}, Case{9999, ArenaTextureWrap::repeat}}) {
        ArenaModelDescription model = ArenaModelFixtures::triangle();
        model.wrapS = c.glWrap;
        model.wrapT = 33071;
        const ArenaModelGeometry geometry = decode(model);
        EXPECT_EQ(geometry.wrapS, c.wrap) << c.glWrap;
        EXPECT_EQ(geometry.wrapT, ArenaTextureWrap::clampToEdge) << c.glWrap;
    }
    // In tinygltf -1 means that the texture names no sampler. Emptying the list as well leaves
    // nothing the loader could fall back on by position, so the result has to be the glTF default,
    // repeat on both axes.
    tinygltf::Model noSampler = ArenaGlbWriter::assemble(ArenaModelFixtures::triangle());
    noSampler.textures[0].sampler = -1;
    noSampler.samplers.clear();
    const ArenaModelGeometry geometry = decode(noSampler);
    EXPECT_EQ(geometry.wrapS, ArenaTextureWrap::repeat);
    EXPECT_EQ(geometry.wrapT, ArenaTextureWrap::repeat);
    // A missing sampler must not cost the model its palette.
    ASSERT_TRUE(geometry.palettePNG.has_value());

    // Differing axes reach the texture.
    ArenaModelDescription mixed = ArenaModelFixtures::triangle();
    // S and T get different modes so that a swap shows: the texture's wrap field has to carry S,
    // mirrored, and its wrapT field has to carry T, repeat.
    mixed.wrapS = 33648;
    mixed.wrapT = 10497;
    RecordingRenderResourceFactory factory;
    const ArenaModelDefinition definition = ArenaModelLoader::buildDefinition(decode(mixed), factory);
    const auto& image = dynamic_cast<const RecordingRenderResourceFactory::RecordedTexture&>(
                            *RecordingRenderResourceFactory::unlit(*definition.material).texture)
                            .image;
    EXPECT_EQ(image.wrap, ArenaTextureWrap::mirroredRepeat);
    EXPECT_EQ(image.wrapT, ArenaTextureWrap::repeat);
}

// A palette view that runs past the buffer is tolerated: decoding reports no palette and the model
// still loads. This differs from a palette that lies inside the buffer but is not an image, which
// the refusal table below expects to be an error.
TEST(ArenaModelLoader, APaletteOutsideTheBufferLeavesTheModelWhite) {
    tinygltf::Model model = ArenaGlbWriter::assemble(ArenaModelFixtures::triangle());
    // The view keeps its start and claims 4096 bytes more than the image has, enough to end beyond
    // the buffer.
    model.bufferViews[static_cast<std::size_t>(model.images[0].bufferView)].byteLength += 4096;
    const std::vector<std::uint8_t> glb = ArenaGlbWriter::glb(model);
    EXPECT_FALSE(decode(glb).palettePNG.has_value());
    EXPECT_EQ(loadError(glb), "");
}

// Two targets plus the rest pose make three meshes, and frames refer to these meshes by target
// index. The track asks for target 1 for one tick and then target 0 for two, so the frame order
// differs from the target order and a mix-up would show.
TEST(ArenaModelLoader, BuildsOneMeshPerMorphTargetAndTracksInTicks) {
    ArenaModelDescription description = ArenaModelFixtures::morphingQuad(2);
    description.animations = {{"idle", {{1, 1.0}, {0, 2.0}}}};
    RecordingRenderResourceFactory factory;
    const ArenaModelDefinition definition = ArenaModelLoader::buildDefinition(decode(description), factory);
    EXPECT_EQ(factory.meshesMade, 3);  // rest and two frames, made once
    ASSERT_EQ(definition.animations.size(), 1u);
    const ArenaAnimationTrack& idle = definition.animations[0];
    ASSERT_EQ(idle.frames.size(), 2u);
    EXPECT_EQ(idle.frames[0].morphTargetIndex, 1);
    EXPECT_EQ(idle.frames[1].morphTargetIndex, 0);
    const auto& shown = std::get<ArenaMeshData>(RecordingRenderResourceFactory::recorded(*idle.frames[0].mesh).shape);
    EXPECT_EQ(shown.positions, description.targets[1]);
    const auto& rest = std::get<ArenaMeshData>(RecordingRenderResourceFactory::recorded(*definition.restMesh).shape);
    // Morph targets replace positions only. Indices and texture coordinates must match the rest
    // mesh, or the triangles and the palette lookup would change between frames.
    EXPECT_EQ(shown.indices, rest.indices);
    EXPECT_EQ(shown.textureCoordinates, rest.textureCoordinates);
    ASSERT_EQ(idle.frameDurationsTicks.size(), 2u);
    EXPECT_NEAR(idle.frameDurationsTicks[0], 1.0, 1e-6);
    EXPECT_NEAR(idle.frameDurationsTicks[1], 2.0, 1e-6);
    EXPECT_NEAR(idle.totalDurationTicks, 3.0, 1e-6);
    // The lookup returns a pointer into the definition's own list, so it is valid only while that
    // definition lives and its list is unchanged. An unknown name gives null.
    EXPECT_EQ(definition.track("idle"), &definition.animations[0]);
    EXPECT_EQ(definition.track("walk"), nullptr);
}

// A keyframe becomes one frame: its largest weight picks the target, and its length is the time
// since the previous keyframe, or since 0 for the first, at 0.6 seconds a tick. Times 0, 0.6 and
// 1.5 give 0 ticks, 0.6 / 0.6 = 1 tick and 0.9 / 0.6 = 1.5 ticks. Times 1.2 and 0.6 give 2 ticks
// and then 0, because a negative length is raised to 0.
TEST(ArenaModelLoader, PicksEachKeyframesLargestWeightAndTimesFramesFromThePreviousKeyframe) {
    struct Case {
        const char* label;
        std::vector<float> times;
        std::vector<float> weights;  // 3 targets per keyframe
        std::vector<ArenaFrameGeometry> frames;
    };
    // The weights of a case must number three times its times, as they are laid out keyframe by
    // keyframe. With 0.2, 0.8, 0.8 the tie goes to the lower index, 1, and with all zeros target 0
    // wins.
    const std::vector<Case> cases = {
        {"the first of equal largest weights", {0.6f}, {0.2f, 0.8f, 0.8f}, {{1, 1.0}}},
        {"all weights 0", {0.6f}, {0, 0, 0}, {{0, 1.0}}},
        {"a keyframe at 0 lasts 0 ticks", {0.0f, 0.6f, 1.5f}, {1, 0, 0, 0, 1, 0, 0, 0, 1}, {{0, 0}, {1, 1}, {2, 1.5}}},
        {"backwards times last 0 ticks", {1.2f, 0.6f}, {0, 0, 1, 1, 0, 0}, {{2, 2.0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        ArenaModelDescription description = ArenaModelFixtures::morphingQuad(3);
        description.animations = {{"attack", {}}};
        // These frames are placeholders. One is added per keyframe so that the assembled file has
        // accessors of the right size, which the next step fills with the case's raw numbers.
        for (std::size_t k = 0; k < c.times.size(); ++k) {
            description.animations[0].frames.push_back({0, 1.0});
        }
        tinygltf::Model model = ArenaGlbWriter::assemble(description);
        // The sampler's input accessor holds the times and its output the weights. Overwriting
        // them after assembly allows ties, all-zero weights and times running backwards, which a
        // list of target and duration pairs cannot express.
        ArenaModelFixtures::overwriteFloats(model, model.animations[0].samplers[0].input, c.times);
        ArenaModelFixtures::overwriteFloats(model, model.animations[0].samplers[0].output, c.weights);
        const ArenaModelGeometry geometry = decode(model);
        ASSERT_EQ(geometry.tracks.size(), 1u) << c.label;
        const std::vector<ArenaFrameGeometry>& frames = geometry.tracks[0].frames;
        ASSERT_EQ(frames.size(), c.frames.size()) << c.label;
        for (std::size_t k = 0; k < frames.size(); ++k) {
            EXPECT_EQ(frames[k].morphTargetIndex, c.frames[k].morphTargetIndex) << c.label << " frame " << k;
            EXPECT_NEAR(frames[k].durationTicks, c.frames[k].durationTicks, 1e-6) << c.label << " frame " << k;
        }
    }
}

// The number in a made-up name is the count of tracks already made, not the animation's place in
// the file. Here the third animation comes after one track, because the second made none, so it is
// called animation1 and not animation2.
TEST(ArenaModelLoader, NamesUnnamedAnimationsByTheTracksMadeBeforeThem) {
    ArenaModelDescription description = ArenaModelFixtures::morphingQuad(2);
    description.animations = {{"", {{0, 1.0}}}, {"skipped", {{1, 1.0}}}, {"", {{1, 1.0}}}};
    tinygltf::Model model = ArenaGlbWriter::assemble(description);
    // The loader makes a track from morph weights, so redirecting this channel to translation
    // drops the animation even though it has a name.
    model.animations[1].channels[0].target_path = "translation";
    const ArenaModelGeometry geometry = decode(model);
    ASSERT_EQ(geometry.tracks.size(), 2u);
    EXPECT_EQ(geometry.tracks[0].name, "animation0");
    EXPECT_EQ(geometry.tracks[1].name, "animation1");
}

// A case starts from a good description, damages the assembled model and compares the whole error
// text. The match is exact, so rewording a loader message means changing this table too. Faults
// that a description can hold are put there; the others need the assembled model.
TEST(ArenaModelLoader, RefusesBadFilesWithTheirReason) {
    struct Case {
        const char* label;
        std::function<ArenaModelDescription()> description;
        std::function<void(tinygltf::Model&)> alter;
        std::string expected;
    };
    const auto triangle = [] { return ArenaModelFixtures::triangle(); };
    const auto quad = [] { return ArenaModelFixtures::morphingQuad(2); };
    const auto nothing = [](tinygltf::Model&) {};
    // Two prefixes separate files that break the format from files that use a part of it the
    // loader does not handle, here sparse accessors.
    const std::string invalid = "Arena model 'm' is invalid: ";
    const std::string unsupported = "Arena model 'm' uses an unsupported feature: ";
    // The bounds rows rest on the triangle's 3 positions × 12 bytes = 36 bytes. An offset of 4
    // moves the end to byte 40, past the view though still inside the buffer. A count of 2^62
    // needs 12 × 2^62 = 3 × 2^64 bytes, which wraps to 0 in 64 bits, so a plain multiplication
    // would let it pass as in bounds.
    const std::vector<Case> cases = {
        {"no meshes", triangle,
         [](tinygltf::Model& m) {
             m.meshes.clear();
             // The node pointed at the removed mesh. Clearing the reference keeps the file free of
             // a dangling index, leaving the empty mesh list as its one fault.
             m.nodes[0].mesh = -1;
         },
         invalid + "asset contains no meshes"},
        {"no primitives", triangle, [](tinygltf::Model& m) { m.meshes[0].primitives.clear(); },
         invalid + "mesh contains no primitives"},
        {"no POSITION", triangle, [](tinygltf::Model& m) { m.meshes[0].primitives[0].attributes.erase("POSITION"); },
         invalid + "primitive is missing POSITION"},
        {"POSITION not VEC3", triangle, [](tinygltf::Model& m) { positionAccessor(m).type = TINYGLTF_TYPE_VEC2; },
         invalid + "expected a VEC3 accessor"},
        {"POSITION not FLOAT", triangle,
         [](tinygltf::Model& m) { positionAccessor(m).componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT; },
         invalid + "expected a FLOAT component type"},
        {"POSITION without a buffer view", triangle, [](tinygltf::Model& m) { positionAccessor(m).bufferView = -1; },
         invalid + "accessor has no backing buffer"},
        {"sparse POSITION", triangle, [](tinygltf::Model& m) { makeSparse(positionAccessor(m)); },
         unsupported + "sparse accessors are not supported"},
        {"POSITION past the buffer", triangle, [](tinygltf::Model& m) { positionAccessor(m).count = 1000; },
         invalid + "accessor reads out of buffer bounds"},
        {"POSITION past its view, inside the buffer", triangle,
         [](tinygltf::Model& m) { positionAccessor(m).byteOffset = 4; },
         invalid + "accessor reads out of buffer bounds"},
        {"POSITION reach overflowing 64 bits", triangle,
         [](tinygltf::Model& m) { positionAccessor(m).count = std::size_t{1} << 62; },
         invalid + "accessor reads out of buffer bounds"},
        {"TEXCOORD_0 not VEC2", triangle,
         [](tinygltf::Model& m) {
             m.accessors[static_cast<std::size_t>(m.meshes[0].primitives[0].attributes.at("TEXCOORD_0"))].type =
                 TINYGLTF_TYPE_VEC3;
         },
         invalid + "expected a VEC2 accessor"},
        {"index type float", triangle,
         [](tinygltf::Model& m) { indexAccessor(m).componentType = TINYGLTF_COMPONENT_TYPE_FLOAT; },
         invalid + "unsupported index component type"},
        {"index accessor not SCALAR", triangle, [](tinygltf::Model& m) { indexAccessor(m).type = TINYGLTF_TYPE_VEC2; },
         invalid + "index accessor has no backing buffer"},
        {"sparse indices", triangle, [](tinygltf::Model& m) { makeSparse(indexAccessor(m)); },
         unsupported + "sparse index accessors are not supported"},
        {"indices past the buffer", triangle, [](tinygltf::Model& m) { indexAccessor(m).count = 1000; },
         invalid + "index accessor reads out of buffer bounds"},
        {"an index equal to the vertex count",
         [] {
             ArenaModelDescription model = ArenaModelFixtures::triangle();
             // Three vertices allow indices 0 to 2, so 3 is the smallest value that must be
             // refused and catches a check that is off by one.
             model.indices = {0, 1, 3};
             return model;
         },
         nothing, invalid + "index value out of range"},
        {"a morph target of 5 vertices on 4",
         [] {
             ArenaModelDescription model = ArenaModelFixtures::morphingQuad(2);
             // Only the second target gets a fifth vertex, so checking the first target alone
             // would miss it.
             model.targets[1].push_back({0, 0, 0});
             return model;
         },
         nothing, invalid + "morph target vertex count 5 != base 4"},
        {"a weights animation on a model without targets",
         [] {
             ArenaModelDescription model = ArenaModelFixtures::morphingQuad(3);
             // Two keyframes for three targets write 2 × 3 = 6 weights. With the targets removed
             // below, the expected count is 2 × 0 = 0.
             model.animations = {{"idle", {{0, 1.0}, {1, 1.0}}}};
             return model;
         },
         [](tinygltf::Model& m) {
             m.meshes[0].primitives[0].targets.clear();
             m.meshes[0].weights.clear();
         },
         invalid + "weights count 6 != keyframes 2 x targets 0"},
        {"cubic-spline weights (three per keyframe and target)",
         [] {
             ArenaModelDescription model = ArenaModelFixtures::morphingQuad(6);
             // Two keyframes for six targets write 12 weights. Cutting the targets to two below
             // makes that 3 × 2 × 2, the size cubic-spline data has with its two tangents beside
             // each value, while the loader expects 2 × 2 = 4.
             model.animations = {{"idle", {{0, 1.0}, {1, 1.0}}}};
             return model;
         },
         [](tinygltf::Model& m) {
             m.meshes[0].primitives[0].targets.resize(2);
             m.meshes[0].weights.resize(2);
             m.animations[0].samplers[0].interpolation = "CUBICSPLINE";
         },
         invalid + "weights count 12 != keyframes 2 x targets 2"},
        {"keyframe times not SCALAR", quad,
         [](tinygltf::Model& m) {
             m.accessors[static_cast<std::size_t>(m.animations[0].samplers[0].input)].type = TINYGLTF_TYPE_VEC2;
         },
         invalid + "expected a SCALAR accessor"},
        {"palette bytes that are not an image", triangle,
         [](tinygltf::Model& m) {
             const tinygltf::BufferView& view = m.bufferViews[static_cast<std::size_t>(m.images[0].bufferView)];
             // The bytes are replaced within the same view, so every offset and length stays valid
             // and the image decoder is what fails.
             std::fill_n(m.buffers[0].data.begin() + static_cast<std::ptrdiff_t>(view.byteOffset), view.byteLength,
                         'x');
         },
         invalid + "could not decode baseColor texture PNG"},
        {"no vertices",
         [] {
             ArenaModelDescription model = ArenaModelFixtures::triangle();
             // With zero vertices any index would be out of range as well, so the indices go too
             // and the missing vertices are the only fault left to report.
             model.indices.clear();
             return model;
         },
         [](tinygltf::Model& m) { positionAccessor(m).count = 0; }, invalid + "primitive has no vertices"},
    };
    for (const Case& c : cases) {
        tinygltf::Model model = ArenaGlbWriter::assemble(c.description());
        c.alter(model);
        // Running both stages lets the table hold faults from either one without saying which
        // stage should notice them.
        EXPECT_EQ(loadError(ArenaGlbWriter::glb(model)), c.expected) << c.label;
    }
}

// Damage at the container level must end in a loadFailed error with the model's name, never in a
// crash or a partly loaded model.
TEST(ArenaModelLoader, FilesTheReaderRefusesFailToLoadWithoutCrashing) {
    const std::vector<std::uint8_t> whole = ArenaGlbWriter::glb(ArenaModelFixtures::morphingQuad(2));
    // The fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(512);
    for (std::uint8_t& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    // The smallest inputs: random bytes, an empty file, and the 12-byte GLB header with no chunk
    // behind it.
    std::vector<std::vector<std::uint8_t>> files = {
        noise, {}, std::vector<std::uint8_t>(whole.begin(), whole.begin() + 12)};
    // Starts at 20, just past the header and the first chunk's own 8-byte header, and cuts at
    // steps of 37 bytes through the JSON and the binary data. The loop stops short of the full
    // size, so the complete and loadable file is not among them.
    for (std::size_t cut = 20; cut < whole.size(); cut += 37) {
        files.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    }
    for (const std::vector<std::uint8_t>& file : files) {
        try {
            (void)decode(file);
            ADD_FAILURE() << "a file of " << file.size() << " bytes loaded";
        } catch (const ArenaModelError& error) {
            EXPECT_EQ(error.kind(), ArenaModelError::Kind::loadFailed) << error.what();
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix and leaves the reader's own wording after it free.
            EXPECT_EQ(std::string(error.what()).rfind("Failed to load arena model 'm': ", 0), 0u) << error.what();
        }
    }
}

TEST(ArenaModelLoader, NeverOpensFilesOutsideTheModel) {
    // A glTF whose buffer names a readable file beside it, by absolute and by relative path.
    const std::vector<std::uint8_t> glb = ArenaGlbWriter::glb(ArenaModelFixtures::triangle());
    const tinygltf::Model model = ArenaGlbWriter::assemble(ArenaModelFixtures::triangle());
    TempDirectory folder;
    // The file gets the model's real buffer bytes, so a reader that did open it would load the
    // triangle and reach the failure below. The stream is a temporary that closes at the end of
    // this statement, so the bytes are on disk before decoding starts.
    std::ofstream(folder / "outside.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(model.buffers[0].data.data()),
               static_cast<std::streamsize>(model.buffers[0].data.size()));
    // A GLB has a 12-byte header, then the JSON chunk's length as four little-endian bytes, then
    // its type. The JSON text therefore starts at byte 20 and runs for this many bytes.
    const std::uint32_t jsonLength = glb[12] | (glb[13] << 8) | (glb[14] << 16) | (glb[15] << 24);
    nlohmann::json json = nlohmann::json::parse(glb.begin() + 20, glb.begin() + 20 + jsonLength);
    for (const std::string& uri : {(folder / "outside.bin").string(), std::string("../outside.bin")}) {
        json["buffers"][0]["uri"] = uri;
        const std::string text = json.dump();
        try {
            (void)decode(std::vector<std::uint8_t>(text.begin(), text.end()));
            ADD_FAILURE() << "an external buffer was read: " << uri;
        } catch (const ArenaModelError& error) {
            EXPECT_EQ(error.kind(), ArenaModelError::Kind::loadFailed) << error.what();
        }
    }
    // The same model as glTF JSON with its bytes in a data URI loads.
    tinygltf::TinyGLTF writer;
    std::ostringstream stream;
    // The last two arguments switch off pretty printing and binary output, which makes tinygltf
    // write JSON.
    ASSERT_TRUE(writer.WriteGltfSceneToStream(&model, stream, false, false));
    const std::string embedded = stream.str();
    // Makes sure that the writer embedded the buffer; otherwise the check below would not cover
    // data URIs. It also shows that the refusals above come from the outside path and not from the
    // JSON form.
    ASSERT_NE(embedded.find("data:application/octet-stream;base64,"), std::string::npos);
    EXPECT_EQ(decode(std::vector<std::uint8_t>(embedded.begin(), embedded.end())).basePositions.size(), 3u);
}

}  // namespace
}  // namespace orvane
