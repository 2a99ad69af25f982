#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "arena/scene/ArenaBox.h"
#include "arena/scene/ArenaDirectionalLight.h"
#include "arena/scene/ArenaPerspectiveCamera.h"
#include "arena/scene/ArenaTransform.h"
#include "arena/scene/RenderMaterial.h"
#include "arena/scene/RenderMesh.h"

namespace orvane {

// One node of the arena's scene graph. Entities are shared: a parent holds its
// children, and owners such as the scene controller hold the ones they name.
// GUI thread only.
class ArenaEntity {
public:
    static std::shared_ptr<ArenaEntity> make(std::string name = {});

    explicit ArenaEntity(std::string name);
    ~ArenaEntity();
    ArenaEntity(const ArenaEntity&) = delete;
    ArenaEntity& operator=(const ArenaEntity&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    ArenaEntity* parent() const { return parent_; }
    const std::vector<std::shared_ptr<ArenaEntity>>& children() const { return children_; }
    // Appends the child, taking it from its old parent first; its local
    // transform is kept, not its world transform. Adding an ancestor or itself does nothing.
    void addChild(std::shared_ptr<ArenaEntity> child);
    void removeFromParent();
    // The first child with the name, or null.
    ArenaEntity* childNamed(const std::string& name) const;

    ArenaTransform transform;
    bool enabled = true;
    std::optional<float> opacity;
    std::shared_ptr<const RenderMesh> mesh;
    std::shared_ptr<const RenderMaterial> material;
    // Data only: picking goes through the ground plane, never through this box.
    std::optional<ArenaBox> collisionBox;
    std::optional<ArenaDirectionalLight> directionalLight;
    std::optional<ArenaPerspectiveCamera> camera;

    void setPosition(glm::vec3 position) { transform.translation = position; }
    glm::vec3 position() const { return transform.translation; }
    // Local-to-world: the transforms of every ancestor and this one.
    glm::mat4 worldMatrix() const;
    // The world box around every mesh of this subtree, disabled entities
    // included; none when the subtree has no mesh.
    std::optional<ArenaBox> visualBounds() const;

private:
    void collectBounds(const glm::mat4& parentWorld, std::optional<ArenaBox>& bounds) const;

    std::string name_;
    ArenaEntity* parent_ = nullptr;
    std::vector<std::shared_ptr<ArenaEntity>> children_;
};

}  // namespace orvane
