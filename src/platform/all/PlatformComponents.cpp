// One call that registers the engine's component types.
#include "platform/all/PlatformComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/render_model/RenderModelRegistration.h"
#include "platform/scene_data/JsonSceneSource.h"
#include "platform/ui/UiRegistration.h"

namespace ww {

void registerPlatformComponents() {
  registerSceneDataComponents();
  registerPhysicsComponents();
  registerAudioComponents();
  registerUiComponents();
  registerRenderModelComponents();
}

}  // namespace ww
