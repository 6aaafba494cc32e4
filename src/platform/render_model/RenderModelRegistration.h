// The render-facing component types (mesh renderers, cameras, particle
// systems, animators), registered by name with their scene-data fields and
// operations. Called once at start-up (repeat calls are ignored).
#pragma once

namespace ww {

void registerRenderModelComponents();

}  // namespace ww
