// A linked GLSL ES 3.00 program with the attribute slots every mesh program
// shares (so one vertex array serves the colour, shadow and depth passes),
// and uniform lookup by name. GL types stay inside the backend.
#pragma once
#include <string>
#include <unordered_map>

namespace ww::gl {

// Attribute slots shared by the mesh programs.
enum Slot : unsigned {
  kPosition = 0,
  kNormal = 1,
  kRow0 = 2,
  kRow1 = 3,
  kRow2 = 4,
  kColor = 5,
  kSecondary = 6,
  kDetail = 7,
};

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False, with the compiler's message in error, when it fails.
  bool build(const char* vertexSource, const char* fragmentSource, std::string& error);
  void use() const;
  int uniform(const char* name);  // -1 when the program has no such uniform
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace ww::gl
