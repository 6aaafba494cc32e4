// Shader sources. The mesh programs share one instance layout: three rows
// of the placement, two colours and a detail number, in the slots of
// GlProgram.h. Normals go through the placement's cofactor matrix, which
// keeps them right under non-uniform scale without an inverse per vertex.
#include "platform/render/backend/GlShaders.h"

namespace ww::gl::shaders {

// Half shapes turned to face the viewer: uFacing 1 turns the mesh's +y pole
// towards uFacingFrom, a point (w 1, the eye) or a direction (w 0, the sun),
// as seen in the mesh's own space (the placement's inverse, by its cofactor
// rows), so the half holds the part of the whole shape the viewer can see.
// meshPosition and meshNormal are the vertex after that turn.
#define WW_FACING_HALVES                                                       \
  "uniform float uFacing;\n"                                                   \
  "uniform vec4 uFacingFrom;\n"                                                \
  "vec3 meshPosition, meshNormal;\n"                                           \
  "void orientMesh() {\n"                                                      \
  "  meshPosition = aPosition;\n"                                              \
  "  meshNormal = aNormal;\n"                                                  \
  "  if (uFacing < 0.5) return;\n"                                             \
  "  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);\n"                             \
  "  vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);\n"                             \
  "  vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);\n"                             \
  "  vec3 v = uFacingFrom.xyz - uFacingFrom.w * vec3(aRow0.w, aRow1.w, aRow2.w);\n" \
  "  vec3 pole = vec3(dot(cross(c1, c2), v), dot(cross(c2, c0), v), dot(cross(c0, c1), v));\n" \
  "  pole = normalize(pole * sign(dot(c0, cross(c1, c2))));\n"                 \
  "  vec3 side = normalize(cross(abs(pole.y) < 0.9 ? vec3(0, 1, 0) : vec3(1, 0, 0), pole));\n" \
  "  mat3 turn = mat3(side, pole, cross(side, pole));\n"                       \
  "  meshPosition = turn * aPosition;\n"                                       \
  "  meshNormal = turn * aNormal;\n"                                           \
  "}\n"

#define WW_MESH_INPUTS                              \
  "layout(location = 0) in vec3 aPosition;\n"       \
  "layout(location = 1) in vec3 aNormal;\n"         \
  "layout(location = 2) in vec4 aRow0;\n"           \
  "layout(location = 3) in vec4 aRow1;\n"           \
  "layout(location = 4) in vec4 aRow2;\n"           \
  "layout(location = 5) in vec4 aColor;\n"          \
  "layout(location = 6) in vec4 aSecondary;\n"      \
  "layout(location = 7) in float aDetail;\n"        \
  "vec3 placed(vec3 p) {\n"                         \
  "  vec4 h = vec4(p, 1.0);\n"                      \
  "  return vec3(dot(aRow0, h), dot(aRow1, h), dot(aRow2, h));\n" \
  "}\n"                                             \
  WW_FACING_HALVES

// Built once per variant, after "#version 300 es" and two defines: DETAIL
// (0 plain, 1 windows, 2 stripes, 3 whichever the instance names) and MAPPED
// (1 samples the sun's depth map). Light and fog distance are worked out per
// vertex: the art is flat-coloured and low-poly, so per pixel only the
// pattern, the one shadow lookup and the fog curve remain.
const char* const kMeshVertex = WW_MESH_INPUTS
    R"glsl(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
uniform vec3 uEye;
uniform vec3 uViewForward;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
// Few varyings: llvmpipe sets up each one per triangle on the drawing thread.
// rgb: sky and ground light, and the sun too when no map shades it (times
// the colour when plain); a: depth along the view (exact under
// interpolation, unlike the distance).
out vec4 vAmbientDepth;
#if DETAIL != 0
flat out vec4 vColor;  // plain ones are opaque and lit in their colour already
#endif
#if MAPPED
out vec3 vSun;       // sunlight before shadowing (times the colour when plain)
out vec3 vShadow;
#endif
#if DETAIL != 0
flat out vec4 vSecondary;
#endif
#if DETAIL == 1 || DETAIL == 3
out vec3 vWindow;        // window column, floor, height above the base in world units
flat out float vWalls;   // 1 on walls, 0 on tops and bottoms
out vec3 vNormal;
out vec3 vToEye;
#endif
#if DETAIL == 2 || DETAIL == 3
out vec2 vStripe;        // on tops: across, along in dashes; on sides: height
flat out float vStripeFace;  // 0 none, 1 top, 2 side
#endif
#if DETAIL == 3
flat out float vDetail;
#endif

void main() {
  orientMesh();
  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
  vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
  vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
  vec3 n = meshNormal.x * cross(c1, c2) + meshNormal.y * cross(c2, c0) + meshNormal.z * cross(c0, c1);
  float handedness = dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0;
  n = normalize(n * handedness);
  vec3 world = placed(meshPosition);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 sun = uSunColor * max(dot(n, uSunDirection), 0.0);
#if DETAIL == 0
  ambient *= aColor.rgb;
  sun *= aColor.rgb;
#endif
#if DETAIL != 0
  vColor = aColor;
#endif
  vAmbientDepth.a = dot(world - uEye, uViewForward);
#if !MAPPED
  vAmbientDepth.rgb = ambient + sun;
#else
  vAmbientDepth.rgb = ambient;
  vSun = sun;
  // Sampling a little off the surface keeps it from shadowing itself.
  vShadow = (uShadowMatrix * vec4(world + n * uShadowNormalOffset, 1.0)).xyz;
#endif
#if DETAIL != 0
  vSecondary = aSecondary;
  vec3 size = vec3(length(c0), length(c1), length(c2));
#endif
#if DETAIL == 1 || DETAIL == 3
  bool facingX = abs(aNormal.x) > abs(aNormal.z);
  float faceWidth = facingX ? size.z : size.x;
  float across = (facingX ? aPosition.z : aPosition.x) + 0.5;
  float columns = max(1.0, floor(faceWidth / 2.4 + 0.01));
  float floors = max(1.0, floor(size.y / 3.0 + 0.01));
  vWindow = vec3(across * columns, (aPosition.y + 0.5) * floors, (aPosition.y + 0.5) * size.y);
  vWalls = abs(aNormal.y) > 0.5 ? 0.0 : 1.0;
  vNormal = n;
  vToEye = uEye - world;
#endif
#if DETAIL == 2 || DETAIL == 3
  if (aNormal.y > 0.5) {
    bool alongX = size.x >= size.z;
    vStripe = vec2(alongX ? aPosition.z * size.z : aPosition.x * size.x,
                   (alongX ? aPosition.x * size.x : aPosition.z * size.z) / 3.0);
    vStripeFace = 1.0;
  } else {
    vStripe = vec2(aPosition.y, 0.0);
    vStripeFace = abs(aNormal.y) > 0.5 ? 0.0 : 2.0;
  }
#endif
#if DETAIL == 3
  vDetail = aDetail;
#endif
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)glsl";

const char* const kMeshFragment = R"glsl(
precision highp float;
precision highp sampler2DShadow;
in vec4 vAmbientDepth;
#if DETAIL != 0
flat in vec4 vColor;
#endif
uniform vec3 uSunDirection;
uniform vec3 uFogColor;
uniform vec2 uFogRange;       // start, end
out vec4 fragColor;
#if MAPPED
in vec3 vSun;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
#endif
#if DETAIL != 0
flat in vec4 vSecondary;
#endif
#if DETAIL == 1 || DETAIL == 3
in vec3 vWindow;
flat in float vWalls;
in vec3 vNormal;
in vec3 vToEye;
#endif
#if DETAIL == 2 || DETAIL == 3
in vec2 vStripe;
flat in float vStripeFace;
#endif
#if DETAIL == 3
flat in float vDetail;
#endif

// 1 between from and to, anti-aliased by `w` (the coordinate's change per pixel).
float band(float value, float from, float to, float w) {
  w = max(w, 1e-4);
  return smoothstep(from - w, from + w, value) * (1.0 - smoothstep(to - w, to + w, value));
}

#if DETAIL == 1 || DETAIL == 3
// Rows of windows on the walls, a whole number of them per face and floor.
float windows() {
  float keepClear = step(0.6, vWindow.z);
  return vWalls * keepClear * band(fract(vWindow.x), 0.22, 0.78, fwidth(vWindow.x)) *
         band(fract(vWindow.y), 0.3, 0.78, fwidth(vWindow.y));
}
#endif

#if DETAIL == 2 || DETAIL == 3
// Dashed centre lines along the long side of flat tops, a band round the sides.
float stripes() {
  if (vStripeFace > 1.5) return band(vStripe.x, -0.1, 0.1, fwidth(vStripe.x));
  return vStripeFace * band(vStripe.x, -0.12, 0.12, fwidth(vStripe.x)) *
         band(fract(vStripe.y), 0.0, 0.5, fwidth(vStripe.y));
}
#endif

// The light reaching the surface. With the sun's map, one filtered lookup:
// the comparison sampler blends the four nearest texels.
vec3 light() {
#if MAPPED
  vec3 c = vShadow;
  float inside = step(0.0, c.x) * step(c.x, 1.0) * step(0.0, c.y) * step(c.y, 1.0) * step(c.z, 1.0);
  return vAmbientDepth.rgb + vSun * mix(1.0, texture(uShadowMap, vec3(c.xy, c.z - 0.0015)), inside);
#else
  return vAmbientDepth.rgb;
#endif
}

void main() {
  vec3 lit;
#if DETAIL == 0
  lit = light();
#else
  float pattern = 0.0;
  float shine = 0.0;
#if DETAIL == 1
  pattern = windows();
  shine = pattern;
#elif DETAIL == 2
  pattern = stripes();
#else
  if (vDetail > 0.5 && vDetail < 1.5) {
    pattern = windows();
    shine = pattern;
  } else if (vDetail > 1.5) {
    pattern = stripes();
  }
#endif
  vec3 base = mix(vColor.rgb, vSecondary.rgb, pattern * vSecondary.a);
  lit = base * light();
#if DETAIL == 1 || DETAIL == 3
  if (shine > 0.0) {
    vec3 n = normalize(vNormal);
    lit += vec3(pow(max(dot(reflect(-uSunDirection, n), normalize(vToEye)), 0.0), 24.0) * 0.12 * shine);
  }
#endif
#endif
  float fog = clamp((vAmbientDepth.a - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
#if DETAIL == 0
  float alpha = 1.0;
#else
  float alpha = vColor.a;
#endif
  fragColor = vec4(mix(lit, uFogColor, fog * fog * (3.0 - 2.0 * fog)), alpha);
}
)glsl";

const char* const kPlanarVertex = "#version 300 es\n"
    WW_MESH_INPUTS
    R"glsl(
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform float uGroundHeight;
void main() {
  orientMesh();
  vec3 world = placed(meshPosition);
  float above = max(world.y - uGroundHeight, 0.0);
  vec3 onGround = world - uSunDirection * (above / max(uSunDirection.y, 0.2));
  onGround.y = uGroundHeight;
  gl_Position = uViewProjection * vec4(onGround, 1.0);
}
)glsl";

const char* const kPlanarFragment = R"glsl(#version 300 es
precision mediump float;
uniform vec4 uShadowColor;
out vec4 fragColor;
void main() { fragColor = uShadowColor; }
)glsl";

// The cached still shadows: ground points already flattened on the CPU.
const char* const kCachedShadowVertex = R"glsl(#version 300 es
layout(location = 0) in vec2 aGround;
uniform mat4 uViewProjection;
uniform float uGroundHeight;
void main() { gl_Position = uViewProjection * vec4(aGround.x, uGroundHeight, aGround.y, 1.0); }
)glsl";

const char* const kDepthVertex = "#version 300 es\n"
    WW_MESH_INPUTS
    R"glsl(
uniform mat4 uLightViewProjection;
void main() {
  orientMesh();
  gl_Position = uLightViewProjection * vec4(placed(meshPosition), 1.0);
}
)glsl";

const char* const kDepthFragment = R"glsl(#version 300 es
precision mediump float;
void main() {}
)glsl";

const char* const kParticleVertex = R"glsl(#version 300 es
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCenterSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uEye;
out vec2 vCorner;
out vec4 vColor;
out float vDistance;
void main() {
  vec3 world = aCenterSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCenterSize.w;
  vCorner = aCorner * 2.0;
  vColor = aColor;
  vDistance = length(world - uEye);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)glsl";

const char* const kParticleFragment = R"glsl(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
in float vDistance;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
  float r = length(vCorner);
  float soft = 1.0 - smoothstep(0.35, 1.0, r);
  if (soft <= 0.0) discard;
  float fog = clamp((vDistance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
  fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a * soft);
}
)glsl";

// Chunks: a unit box per instance, sized along its own axes, tumbled round
// its axis (Rodrigues' rotation), lit per face by the sun and the sky as the
// meshes are, and fogged. Opaque, so the depth test hides what is behind.
const char* const kChunkVertex = R"glsl(#version 300 es
layout(location = 0) in vec3 aCorner;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aCenter;
layout(location = 3) in vec3 aExtents;
layout(location = 4) in vec4 aColor;
layout(location = 5) in vec4 aTumble;
uniform mat4 uViewProjection;
uniform vec3 uEye;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
flat out vec3 vColor;
vec3 tumbled(vec3 v) {
  float c = cos(aTumble.w), s = sin(aTumble.w);
  vec3 k = aTumble.xyz;
  return v * c + cross(k, v) * s + k * dot(k, v) * (1.0 - c);
}
void main() {
  vec3 world = aCenter + tumbled(aCorner * aExtents);
  vec3 n = tumbled(aNormal);
  vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5) + uSunColor * max(dot(n, uSunDirection), 0.0);
  float fog = clamp((length(world - uEye) - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
  vColor = mix(aColor.rgb * light, uFogColor, fog);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)glsl";

const char* const kChunkFragment = R"glsl(#version 300 es
precision mediump float;
flat in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)glsl";

const char* const kUiVertex = R"glsl(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)glsl";

// After "#version 300 es" and MODE: 0 flat shapes (rounded rects and rings
// cut by their distance), 1 sampled (the atlas's distance field: glyphs,
// icons), 2 sampled with a dark halo for light text, 3 solid (the inside
// of a large flat shape, wholly covered).
const char* const kUiFragment = R"glsl(
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
#if MODE == 3
  fragColor = vColor;
#elif MODE == 0
  vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
  float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
  if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
  fragColor = vec4(vColor.rgb, vColor.a * clamp(0.5 - d, 0.0, 1.0));
#else
  float field = texture(uAtlas, vUv).r;
  float w = clamp(fwidth(field) * 0.75, 0.01, 0.5);
  float coverage = smoothstep(0.5 - w, 0.5 + w, field);
#if MODE == 2
  float halo = smoothstep(0.2 - w, 0.42 + w, field) * 0.55;
  fragColor = vec4(mix(vec3(0.04, 0.05, 0.08), vColor.rgb, coverage), vColor.a * max(coverage, halo));
#else
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
#endif
#endif
}
)glsl";

// The stretch of the scaled scene onto the window: one triangle reaching
// past two corners covers it, its texture coordinate running 0..1 across
// the window, so each pixel samples the scene at its own centre.
const char* const kStretchVertex = R"glsl(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vUv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)glsl";

const char* const kStretchFragment = R"glsl(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)glsl";

#undef WW_MESH_INPUTS
#undef WW_FACING_HALVES

}  // namespace ww::gl::shaders
