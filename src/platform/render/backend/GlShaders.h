// The GLSL ES 3.00 sources of every program the renderer builds: meshes,
// ground shadows, sun depth, particles (soft quads and chunks), UI and the
// stretch of the scaled scene.
#pragma once

namespace ww::gl::shaders {

// Lit meshes, instanced: sun, sky ambient, shadows, details, fog. Both lack
// the #version line and the DETAIL and MAPPED defines the variant puts first.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kPlanarVertex;    // casters flattened onto the ground
extern const char* const kPlanarFragment;
extern const char* const kDepthVertex;     // casters seen from the sun
extern const char* const kDepthFragment;
extern const char* const kParticleVertex;  // camera-facing quads
extern const char* const kParticleFragment;
extern const char* const kChunkVertex;     // tumbling flat-shaded boxes
extern const char* const kChunkFragment;
extern const char* const kUiVertex;        // pixel-space UI
extern const char* const kUiFragment;     // lacks the #version line and the MODE define
extern const char* const kStretchVertex;   // the scaled scene over the whole window
extern const char* const kStretchFragment;

}  // namespace ww::gl::shaders
