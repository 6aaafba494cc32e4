// A linked GLSL ES 3.00 program with the attribute slots every mesh program
// shares (so one vertex array serves the colour, shadow and depth passes),
// and uniform lookup by name. GL types stay inside the backend. Building
// only hands the sources to the driver: the outcome of every program built
// so far is asked for at once (allLinked), so a browser's GPU process
// compiles them all while the caller goes on with other work, instead of
// each question waiting for its one program.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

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

  // Hands the sources to the driver to compile and link; allLinked() tells
  // how it came out.
  void build(const char* vertexSource, const char* fragmentSource);
  // Whether every program built and not yet asked about linked; false, with
  // the first failure's compiler or linker message in error, when one did not.
  static bool allLinked(std::string& error);
  void use() const;
  int uniform(const char* name);  // -1 when the program has no such uniform
  unsigned id() const { return program_; }

 private:
  bool linked(std::string& error);
  void releaseShaders();

  unsigned program_ = 0;
  unsigned vertex_ = 0, fragment_ = 0;  // kept until the outcome is known, for their logs
  std::unordered_map<std::string, int> uniforms_;
  static std::vector<GlProgram*> unchecked_;
};

}  // namespace ww::gl
