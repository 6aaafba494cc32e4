// The UI pass: the atlas texture kept in step with its image, the
// frame's triangles streamed once and drawn run by run, blended.
#include "platform/render/backend/GlUiPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/render/backend/GlShaders.h"

namespace ww::gl {
namespace {

// Streams the UI batch's vertices into one buffer and draws them as blended triangles, changing
// program only where the mode changes between runs. build() has to run first, with the context
// current, as it makes the programs, the vertex layout and the texture that draw() uses. Each draw
// brings the atlas texture up to date, gives every program the window's size, then walks the runs
// in batch order, so later ones land over earlier ones.
const void* at(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace

GlUiPass::~GlUiPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (texture_) glDeleteTextures(1, &texture_);
}

void GlUiPass::build() {
  for (int mode = 0; mode < kModes; ++mode) {
    // GLSL wants the version line ahead of everything else, so it is put on here with the define
    // after it: mode 2 starts with the version, then "#define MODE 2".
    const std::string fragment = "#version 300 es\n#define MODE " + std::to_string(mode) + "\n" + shaders::kUiFragment;
    programs_[mode].build(shaders::kUiVertex, fragment.c_str());
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const GLsizei stride = sizeof(UiVertex);
  // Each pointer call records the buffer bound at that moment in the vertex array, and the indices
  // 0 to 4 must agree with the inputs of kUiVertex.
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised bytes: 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, shape)));
  glBindVertexArray(0);
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void GlUiPass::syncAtlas(const AtlasImage& atlas) {
  if (atlasRevision_ == atlas.revision()) return;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // With the default alignment of 4, a one-byte-a-pixel row 2045 wide would be read as 2048 bytes
  // and the image would skew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels().data());
  atlasRevision_ = atlas.revision();
}

// Returns the number of runs, one draw call each, or 0 before touching any GL state when there is
// nothing to draw.
size_t GlUiPass::draw(const UiBatch& batch, const AtlasImage& atlas, int width, int height) {
  if (batch.vertices().empty() || width <= 0 || height <= 0) return 0;
  syncAtlas(atlas);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so coverage adds up properly: 0.5 over an empty 0 stores 0.5, where
  // the colour factors would store 0.25.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto bytes = static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(UiVertex));
  glBufferData(GL_ARRAY_BUFFER, bytes, batch.vertices().data(), GL_STREAM_DRAW);
  for (GlProgram& program : programs_) {
    program.use();
    glUniform2f(program.uniform("uScreen"), static_cast<float>(width), static_cast<float>(height));
    glUniform1i(program.uniform("uAtlas"), 0);
  }
  int inUse = -1;
  for (const UiRun& run : batch.runs()) {
    // Rounds to the nearest mode, then clamps to keep the index inside programs_: 1.9 gives 2, and
    // 7 gives 3.
    const int mode = std::clamp(static_cast<int>(run.mode + 0.5f), 0, kModes - 1);
    if (mode != inUse) programs_[mode].use();
    inUse = mode;
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  glBindVertexArray(0);
  // Only blending is put back; depth, stencil and culling stay off, so a later pass must enable
  // what it needs.
  glDisable(GL_BLEND);
  return batch.runs().size();
}

}  // namespace ww::gl
