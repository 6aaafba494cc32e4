// Shader compiling and linking, asked about all at once, with the driver's
// log handed back when either failed.
#include "platform/render/backend/GlProgram.h"

#include <GLES3/gl3.h>

#include <vector>

namespace ww::gl {
namespace {

// A shader's or a program's log, by the matching pair of GL queries.
std::string infoLog(GLuint object, decltype(&glGetShaderiv) lengthOf, decltype(&glGetShaderInfoLog) logOf) {
  GLint length = 0;
  lengthOf(object, GL_INFO_LOG_LENGTH, &length);
  std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1));
  logOf(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}

std::string shaderLog(GLuint shader) { return infoLog(shader, glGetShaderiv, glGetShaderInfoLog); }
std::string programLog(GLuint program) { return infoLog(program, glGetProgramiv, glGetProgramInfoLog); }

GLuint compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

bool compiled(GLuint shader) {
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  return ok != 0;
}

}  // namespace

std::vector<GlProgram*> GlProgram::unchecked_;

GlProgram::~GlProgram() {
  std::erase(unchecked_, this);
  releaseShaders();
  if (program_) glDeleteProgram(program_);
}

void GlProgram::build(const char* vertexSource, const char* fragmentSource) {
  vertex_ = compile(GL_VERTEX_SHADER, vertexSource);
  fragment_ = compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex_);
  glAttachShader(program_, fragment_);
  glLinkProgram(program_);
  unchecked_.push_back(this);
}

bool GlProgram::allLinked(std::string& error) {
  bool all = true;
  std::string later;  // the first failure's message is the one told
  for (GlProgram* program : unchecked_)
    if (!program->linked(all ? error : later)) all = false;
  unchecked_.clear();
  return all;
}

// A failed link is explained by the shader that failed to compile, if one did.
bool GlProgram::linked(std::string& error) {
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    if (!compiled(vertex_)) error = "vertex shader: " + shaderLog(vertex_);
    else if (!compiled(fragment_)) error = "fragment shader: " + shaderLog(fragment_);
    else error = "link: " + programLog(program_);
    glDeleteProgram(program_);
    program_ = 0;
  }
  releaseShaders();
  return ok != 0;
}

void GlProgram::releaseShaders() {
  if (vertex_) glDeleteShader(vertex_);
  if (fragment_) glDeleteShader(fragment_);
  vertex_ = fragment_ = 0;
}

void GlProgram::use() const { glUseProgram(program_); }

int GlProgram::uniform(const char* name) {
  auto found = uniforms_.find(name);
  if (found != uniforms_.end()) return found->second;
  const int location = glGetUniformLocation(program_, name);
  uniforms_.emplace(name, location);
  return location;
}

}  // namespace ww::gl
