/*
 * Keeps a tree in which parents share ownership of their children and a child points back with a
 * raw pointer. addChild(), removeFromParent() and the destructor update that back pointer along
 * with the child lists, so it does not outlive the parent. World matrices are multiplied up from
 * the local transforms at each call, with nothing cached to go stale.
 */
#include "arena/scene/ArenaEntity.h"

#include <algorithm>
#include <utility>

namespace orvane {

std::shared_ptr<ArenaEntity> ArenaEntity::make(std::string name) {
    return std::make_shared<ArenaEntity>(std::move(name));
}

ArenaEntity::ArenaEntity(std::string name) : name_(std::move(name)) {}

ArenaEntity::~ArenaEntity() {
    // Children held elsewhere outlive their parent as roots of their own.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

void ArenaEntity::addChild(std::shared_ptr<ArenaEntity> child) {
    if (!child) {
        return;
    }
    // Linking an ancestor below itself would make a ring of shared owners that is not released,
    // and parent walks that do not end.
    for (const ArenaEntity* ancestor = this; ancestor != nullptr; ancestor = ancestor->parent_) {
        if (ancestor == child.get()) {
            return;
        }
    }
    // The parameter keeps the child alive while its old parent lets go. A child already under this
    // entity moves to the end of the list.
    child->removeFromParent();
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void ArenaEntity::removeFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    const auto found =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::shared_ptr<ArenaEntity>& sibling) { return sibling.get() == this; });
    parent_ = nullptr;
    if (found != siblings.end()) {
        siblings.erase(found);  // may release this entity: touch nothing after it
    }
}

ArenaEntity* ArenaEntity::childNamed(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) {
            return child.get();
        }
    }
    return nullptr;
}

glm::mat4 ArenaEntity::worldMatrix() const {
    glm::mat4 world = transform.matrix();
    for (const ArenaEntity* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        // Ancestors multiply from the left, so a point passes through the innermost transform
        // first.
        world = ancestor->transform.matrix() * world;
    }
    return world;
}

std::optional<ArenaBox> ArenaEntity::visualBounds() const {
    std::optional<ArenaBox> bounds;
    // Starts at the parent because collectBounds() applies this entity's own transform itself.
    const glm::mat4 parentWorld = parent_ != nullptr ? parent_->worldMatrix() : glm::mat4(1.0f);
    collectBounds(parentWorld, bounds);
    return bounds;
}

void ArenaEntity::collectBounds(const glm::mat4& parentWorld, std::optional<ArenaBox>& bounds) const {
    const glm::mat4 world = parentWorld * transform.matrix();
    if (mesh) {
        const ArenaBox box = mesh->localBounds().transformed(world);
        // The first box is taken as it is; merging it into a default box would pull the origin
        // into the bounds.
        bounds = bounds ? bounds->merged(box) : box;
    }
    for (const auto& child : children_) {
        child->collectBounds(world, bounds);
    }
}

}  // namespace orvane
