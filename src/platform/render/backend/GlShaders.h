// The GLSL ES 3.00 sources of every program the renderer builds: meshes,
// ground shadows, sun depth, particles and UI.
#pragma once

namespace ww::gl::shaders {

extern const char* const kMeshVertex;      // lit meshes, instanced
extern const char* const kMeshFragment;    // sun, sky ambient, shadows, details, fog
extern const char* const kPlanarVertex;    // casters flattened onto the ground
extern const char* const kPlanarFragment;
extern const char* const kDepthVertex;     // casters seen from the sun
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;  // camera-facing quads
extern const char* const kParticleFragment;
extern const char* const kUiVertex;        // pixel-space UI
extern const char* const kUiFragment;

}  // namespace ww::gl::shaders
