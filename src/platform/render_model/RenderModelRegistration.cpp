// Scene-data names of the render-facing types, their fields and operations.
#include "platform/render_model/RenderModelRegistration.h"

#include "platform/core/TypeRegistry.h"
#include "platform/render_model/Animator.h"
#include "platform/render_model/Camera.h"
#include "platform/render_model/MeshRenderer.h"
#include "platform/render_model/ParticleSystem.h"

namespace ww {

// Adds the mesh renderer, camera, particle system and animator to the global type registry, tying
// scene-data names to pointers to their members and methods. The fields point straight at data
// members, which is why the component classes make this function a friend, and no setter stands in
// that path. The operations point at methods, so a call through them gets whatever checks the
// method makes. The quoted names are what scene files are written against: a member can be renamed
// freely, a quoted name only together with the data.
void registerRenderModelComponents() {
  TypeRegistry& registry = TypeRegistry::global();

  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh_)
      .field("color", &MeshRenderer::color_)
      .field("secondaryColor", &MeshRenderer::secondaryColor_)
      .field("detail", &MeshRenderer::detail_)
      .field("castsShadows", &MeshRenderer::castsShadows_)
      .field("fadeable", &MeshRenderer::fadeable_)
      .field("meshOffset", &MeshRenderer::meshOffset_)
      .field("meshRotation", &MeshRenderer::meshRotation_)
      .field("meshScale", &MeshRenderer::meshScale_)
      .op("SetColor", &MeshRenderer::setColor);

  registry.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView_)
      .field("nearClip", &Camera::nearClip_)
      .field("farClip", &Camera::farClip_)
      .field("clearColor", &Camera::clearColor_)
      .field("follow", &Camera::follow_)
      .field("followDistance", &Camera::followDistance_)
      .field("followHeight", &Camera::followHeight_)
      .field("followZoomPerScale", &Camera::followZoomPerScale_);

  // The field emissionRate is bound to the authored rate, while the operation SetEmissionRate sets
  // the overriding one, so resetEmissionRate() can still go back to what the scene said. The two
  // counts carry a range because the limits in setBurstCount() and setMaxParticles() are not run
  // for a field. Lifetime and duration need none: their getters correct them on reading, so a
  // duration of 0 plays as 0.05 seconds.
  registry.add<ParticleSystem>("ParticleSystem")
      .field("emissionRate", &ParticleSystem::authoredRate_)
      .field("burstCount", &ParticleSystem::burstCount_, IntRange{0, ParticleSystem::kParticleLimit})
      .field("maxParticles", &ParticleSystem::maxParticles_, IntRange{0, ParticleSystem::kParticleLimit})
      .field("lifetime", &ParticleSystem::lifetime_)
      .field("looping", &ParticleSystem::looping_)
      .field("duration", &ParticleSystem::duration_)
      .field("playOnAwake", &ParticleSystem::playOnAwake_)
      .field("color", &ParticleSystem::color_)
      .field("endColor", &ParticleSystem::endColor_)
      .field("startSize", &ParticleSystem::startSize_)
      .field("speed", &ParticleSystem::speed_)
      .field("shape", &ParticleSystem::shape_)
      .field("shapeAngle", &ParticleSystem::shapeAngle_)
      .field("shapeRadius", &ParticleSystem::shapeRadius_)
      .field("look", &ParticleSystem::look_)
      .field("secondaryColor", &ParticleSystem::secondaryColor_)
      .field("attractor", &ParticleSystem::attractor_)
      .field("attractToFollowTarget", &ParticleSystem::attractToFollowTarget_)
      .field("pullSeconds", &ParticleSystem::pullSeconds_)
      .field("orbitRadius", &ParticleSystem::orbitRadius_)
      .field("orbitTurnsPerSecond", &ParticleSystem::orbitTurnsPerSecond_)
      .field("orbitRise", &ParticleSystem::orbitRise_)
      .op("Play", &ParticleSystem::play)
      .op("Stop", &ParticleSystem::stop)
      .op("Clear", &ParticleSystem::clear)
      .op("Emit", &ParticleSystem::emit)
      .op("SetEmissionRate", &ParticleSystem::setEmissionRate);

  registry.add<Animator>("Animator")
      .field("clips", &Animator::clips_)
      .op("SetTrue", &Animator::setTrue)
      .op("SetFalse", &Animator::setFalse);
}

}  // namespace ww
