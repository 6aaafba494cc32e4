// Shader sources. The mesh programs share one instance layout: three rows
// of the placement, two colours and a detail number, in the slots of
// GlProgram.h. Normals go through the placement's cofactor matrix, which
// keeps them right under non-uniform scale without an inverse per vertex.
#include "platform/render/backend/GlShaders.h"

namespace ww::gl::shaders {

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
  "}\n"

const char* const kMeshVertex = "#version 300 es\n"
    WW_MESH_INPUTS
    R"glsl(
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vColor;
flat out vec4 vSecondary;
flat out float vDetail;
out vec3 vLocal;
out vec3 vLocalNormal;
flat out vec3 vSize;
out vec4 vShadow;
void main() {
  vec3 c0 = vec3(aRow0.x, aRow1.x, aRow2.x);
  vec3 c1 = vec3(aRow0.y, aRow1.y, aRow2.y);
  vec3 c2 = vec3(aRow0.z, aRow1.z, aRow2.z);
  vec3 n = aNormal.x * cross(c1, c2) + aNormal.y * cross(c2, c0) + aNormal.z * cross(c0, c1);
  float handedness = dot(c0, cross(c1, c2)) < 0.0 ? -1.0 : 1.0;
  vWorld = placed(aPosition);
  vNormal = n * handedness;
  vColor = aColor;
  vSecondary = aSecondary;
  vDetail = aDetail;
  vLocal = aPosition;
  vLocalNormal = aNormal;
  vSize = vec3(length(c0), length(c1), length(c2));
  // Sampling a little off the surface keeps it from shadowing itself.
  vShadow = uShadowMatrix * vec4(vWorld + normalize(vNormal) * uShadowNormalOffset, 1.0);
  gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)glsl";

const char* const kMeshFragment = R"glsl(#version 300 es
precision highp float;
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vSecondary;
flat in float vDetail;
in vec3 vLocal;
in vec3 vLocalNormal;
flat in vec3 vSize;
in vec4 vShadow;
uniform vec3 uEye;
uniform vec3 uSunDirection;   // towards the sun
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColor;
uniform vec2 uFogRange;       // start, end
uniform int uShadowMode;      // 0 none or planar, 2 mapped
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
out vec4 fragColor;

// 1 between from and to, anti-aliased by `w` (the coordinate's change per pixel).
float band(float value, float from, float to, float w) {
  w = max(w, 1e-4);
  return smoothstep(from - w, from + w, value) * (1.0 - smoothstep(to - w, to + w, value));
}

// Rows of windows on the walls, a whole number of them per face and floor.
float windows() {
  if (abs(vLocalNormal.y) > 0.5) return 0.0;
  bool facingX = abs(vLocalNormal.x) > abs(vLocalNormal.z);
  float faceWidth = facingX ? vSize.z : vSize.x;
  float across = (facingX ? vLocal.z : vLocal.x) + 0.5;
  float columns = max(1.0, floor(faceWidth / 2.4 + 0.01));
  float floors = max(1.0, floor(vSize.y / 3.0 + 0.01));
  float u = across * columns;
  float v = (vLocal.y + 0.5) * floors;
  float keepClear = step(0.6, (vLocal.y + 0.5) * vSize.y);
  return band(fract(u), 0.22, 0.78, fwidth(u)) * band(fract(v), 0.3, 0.78, fwidth(v)) * keepClear;
}

// Dashed centre lines along the long side of flat tops, a band round the sides.
float stripes() {
  if (vLocalNormal.y > 0.5) {
    bool alongX = vSize.x >= vSize.z;
    float acrossUnits = (alongX ? vLocal.z * vSize.z : vLocal.x * vSize.x);
    float alongUnits = (alongX ? vLocal.x * vSize.x : vLocal.z * vSize.z) / 3.0;
    return band(acrossUnits, -0.12, 0.12, fwidth(acrossUnits)) * band(fract(alongUnits), 0.0, 0.5, fwidth(alongUnits));
  }
  if (abs(vLocalNormal.y) > 0.5) return 0.0;
  return band(vLocal.y, -0.1, 0.1, fwidth(vLocal.y));
}

float sunlight() {
  if (uShadowMode != 2) return 1.0;
  vec3 coord = vShadow.xyz / vShadow.w;
  if (coord.x <= 0.0 || coord.x >= 1.0 || coord.y <= 0.0 || coord.y >= 1.0 || coord.z >= 1.0) return 1.0;
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = vec2(float(i % 2) - 0.5, float(i / 2) - 0.5) * uShadowTexel * 1.5;
    lit += texture(uShadowMap, vec3(coord.xy + offset, coord.z - 0.0015));
  }
  return lit * 0.25;
}

void main() {
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 base = vColor.rgb;
  float pattern = 0.0;
  if (vDetail > 0.5 && vDetail < 1.5) pattern = windows();
  else if (vDetail > 1.5) pattern = stripes();
  base = mix(base, vSecondary.rgb, pattern * vSecondary.a);
  float direct = max(dot(n, uSunDirection), 0.0) * sunlight();
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  vec3 toEye = normalize(uEye - vWorld);
  float sheen = pow(max(dot(reflect(-uSunDirection, n), toEye), 0.0), 24.0) * 0.12 * pattern;
  vec3 lit = base * (ambient + uSunColor * direct) + vec3(sheen);
  float distance = length(vWorld - uEye);
  float fog = clamp((distance - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1.0), 0.0, 1.0);
  fragColor = vec4(mix(lit, uFogColor, fog * fog * (3.0 - 2.0 * fog)), vColor.a);
}
)glsl";

const char* const kPlanarVertex = "#version 300 es\n"
    WW_MESH_INPUTS
    R"glsl(
uniform mat4 uViewProjection;
uniform vec3 uSunDirection;
uniform float uGroundHeight;
void main() {
  vec3 world = placed(aPosition);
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

const char* const kDepthVertex = "#version 300 es\n"
    WW_MESH_INPUTS
    R"glsl(
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * vec4(placed(aPosition), 1.0); }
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

const char* const kUiVertex = R"glsl(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
layout(location = 5) in float aMode;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
out float vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vLocal = aLocal;
  vShape = aShape;
  vMode = aMode;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)glsl";

const char* const kUiFragment = R"glsl(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
in float vMode;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
  float coverage;
  if (vMode < 0.5) {
    vec2 q = abs(vLocal) - vShape.xy + vec2(vShape.z);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    if (vShape.w > 0.0) d = abs(d + vShape.w * 0.5) - vShape.w * 0.5;
    coverage = clamp(0.5 - d, 0.0, 1.0);
  } else {
    float field = texture(uAtlas, vUv).r;
    float w = clamp(fwidth(field) * 0.75, 0.01, 0.5);
    coverage = smoothstep(0.5 - w, 0.5 + w, field);
    if (vMode > 1.5) {
      float halo = smoothstep(0.2 - w, 0.42 + w, field) * 0.55;
      fragColor = vec4(mix(vec3(0.04, 0.05, 0.08), vColor.rgb, coverage), vColor.a * max(coverage, halo));
      return;
    }
  }
  fragColor = vec4(vColor.rgb, vColor.a * coverage);
}
)glsl";

#undef WW_MESH_INPUTS

}  // namespace ww::gl::shaders
