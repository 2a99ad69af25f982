/*
 * Exercises the entity tree and the resources its entities draw with. Entities come from make, are
 * linked through addChild and are then asked for their parent, children and visual bounds. A
 * recording factory builds the meshes and textures and counts them, so the tests can tell a
 * finished resource from a rejected one.
 */
#include "arena/scene/ArenaEntity.h"

#include <numbers>

#include <gtest/gtest.h>

#include "arena/scene/RenderResourceError.h"
#include "support/RecordingRenderResourceFactory.h"

namespace orvane {
namespace {

using testing::RecordingRenderResourceFactory;

// Allows 1e-5 per coordinate because a quarter turn computed in floats leaves rounding residue
// that exact equality would reject.
void expectSceneBoxNear(const ArenaBox& actual, const ArenaBox& expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(actual.min[i], expected.min[i], 1e-5) << "min " << i;
        EXPECT_NEAR(actual.max[i], expected.max[i], 1e-5) << "max " << i;
    }
}

TEST(ArenaSceneGraph, AddChildMovesTheChildAndKeepsOrder) {
    auto first = ArenaEntity::make("first");
    auto second = ArenaEntity::make("second");
    auto child = ArenaEntity::make("child");
    first->addChild(child);
    first->addChild(ArenaEntity::make("other"));
    // The child still hangs under first, so this call must detach it there too, or two parents
    // would list it.
    second->addChild(child);
    EXPECT_EQ(child->parent(), second.get());
    ASSERT_EQ(first->children().size(), 1u);
    EXPECT_EQ(first->children()[0]->name(), "other");
    EXPECT_EQ(second->childNamed("child"), child.get());

    // An entity never becomes its own ancestor.
    child->addChild(second);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_TRUE(child->children().empty());

    child->removeFromParent();
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_TRUE(second->children().empty());
    child->removeFromParent();  // already detached: nothing happens
}

TEST(ArenaSceneGraph, ChildrenHeldElsewhereOutliveTheirParent) {
    auto child = ArenaEntity::make("child");
    {
        auto parent = ArenaEntity::make("parent");
        parent->addChild(child);
    }
    // The local handle keeps the child alive, so the dying parent has to clear the back link, or
    // parent() would dangle.
    EXPECT_EQ(child->parent(), nullptr);
}

TEST(ArenaSceneGraph, VisualBoundsCoverTheSubtreeDisabledPartsIncluded) {
    RecordingRenderResourceFactory factory;
    auto world = ArenaEntity::make("world");
    world->setPosition({10.0f, 0.0f, 0.0f});
    auto actor = ArenaEntity::make("actor");
    actor->transform.scale = glm::vec3(2.0f);
    actor->transform.rotation = glm::angleAxis(std::numbers::pi_v<float> / 2.0f, glm::vec3(0.0f, 1.0f, 0.0f));
    world->addChild(actor);
    auto body = ArenaEntity::make("body");
    // Half extents 0.5, 1, 2 double to 1, 2, 4. With X and Z swapped and the world's offset of 10,
    // X spans 10 - 4 to 10 + 4.
    body->mesh = factory.makeBox({1.0f, 2.0f, 4.0f});
    actor->addChild(body);
    EXPECT_FALSE(ArenaEntity::make()->visualBounds());

    // Scaled by 2 and turned a quarter about Y: X and Z swap.
    expectSceneBoxNear(*actor->visualBounds(), {{6.0f, -2.0f, -1.0f}, {14.0f, 2.0f, 1.0f}});

    auto hidden = ArenaEntity::make("hidden");
    hidden->enabled = false;
    hidden->mesh = factory.makeSphere(0.5f);
    // Scaled by the actor, height 3 becomes 6 and radius 0.5 becomes 1, so the sphere raises the
    // top to 7.
    hidden->setPosition({0.0f, 3.0f, 0.0f});
    body->addChild(hidden);
    expectSceneBoxNear(*actor->visualBounds(), {{6.0f, -2.0f, -1.0f}, {14.0f, 7.0f, 1.0f}});
}

TEST(ArenaSceneGraph, FactoryStampsMeshBoundsAndChecksItsInput) {
    RecordingRenderResourceFactory factory;
    EXPECT_EQ(factory.makeBox({2.0f, 0.5f, 1.0f})->localBounds(),
              (ArenaBox{{-1.0f, -0.25f, -0.5f}, {1.0f, 0.25f, 0.5f}}));
    EXPECT_EQ(factory.makeSphere(0.5f)->localBounds(), (ArenaBox{glm::vec3(-0.5f), glm::vec3(0.5f)}));

    ArenaMeshData triangle;
    triangle.positions = {{0, 0, 0}, {1, 2, 0}, {-1, 0, 3}};
    triangle.indices = {0, 1, 2};
    EXPECT_EQ(factory.makeMesh(triangle)->localBounds(), (ArenaBox{{-1, 0, 0}, {1, 2, 3}}));

    // Each copy breaks one rule: index 3 points past three positions, one normal cannot serve
    // three positions, two indices are no whole triangle.
    ArenaMeshData badIndex = triangle;
    badIndex.indices = {0, 1, 3};
    ArenaMeshData badNormals = triangle;
    badNormals.normals = {{0, 1, 0}};
    ArenaMeshData partialTriangle = triangle;
    partialTriangle.indices = {0, 1};
    for (const ArenaMeshData& bad : {badIndex, badNormals, partialTriangle}) {
        EXPECT_THROW(factory.makeMesh(bad), RenderResourceError);
    }
    // Box, sphere and the valid triangle count; the three rejected meshes do not.
    EXPECT_EQ(factory.meshesMade, 3);

    ArenaTextureImage image{
        .width = 2, .height = 1, .rgba = std::vector<std::uint8_t>(8, 255), .wrap = ArenaTextureWrap::repeat};
    EXPECT_TRUE(factory.makeTexture(image));
    // A 2 by 1 image takes 2 * 1 * 4 = 8 bytes, so 7 are too few.
    image.rgba.pop_back();
    EXPECT_THROW(factory.makeTexture(image), RenderResourceError);
    EXPECT_THROW(factory.makeTexture({}), RenderResourceError);
    EXPECT_EQ(factory.texturesMade, 1);
}

}  // namespace
}  // namespace orvane
