// MeshRenderer: the mesh's placement composed onto its object, and the
// list of shown renderers kept through enabling and disabling.
#include "platform/render_model/MeshRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace ww {

MeshRenderer::~MeshRenderer() { Shown::leave(*this); }

const std::vector<MeshRenderer*>& MeshRenderer::shownIn(const Engine& engine) { return Shown::of(engine); }

void MeshRenderer::onEnable() { Shown::join(*this, Engine::of(engine())); }
void MeshRenderer::onDisable() { Shown::leave(*this); }

Mat4 MeshRenderer::meshToObject() const {
  return glm::translate(Mat4(1.0f), meshOffset_) * glm::mat4_cast(Transform::fromEuler(meshRotation_)) *
         glm::scale(Mat4(1.0f), meshScale_);
}

Mat4 MeshRenderer::meshToWorld() const { return transform().localToWorld() * meshToObject(); }

}  // namespace ww
