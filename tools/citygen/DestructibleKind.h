// One kind of wreckable city object as the catalogue describes it: its
// mission id, the tornado size it needs and the growth it gives, its sound,
// its trigger box, and how it looks (a root mesh plus parts that vanish with
// it). Meshes are unit primitives centred on their origin.
#pragma once
#include <string>
#include <vector>

#include "JsonBits.h"

namespace citygen {

struct DestructibleKind {
  struct Part {            // a visual child removed at destruction
    std::string name, mesh, color;
    V3 offset, scale;
    std::string detail;
  };

  std::string prefab;      // prefab name in the scene (variants share an idObjeto)
  std::string idObjeto;    // the mission kind
  float threshold = 0.5f;  // tamanhoNecessarioParaDestruir
  float gain = 0.15f;      // tamanhoPlayerGanha
  std::string clip;        // destruction sound
  V3 size;                 // trigger box: footprint x, height y, depth z (base on the ground)
  std::string mesh, color, secondaryColor, detail;
  V3 meshScale;            // the root mesh, standing on the ground
  std::vector<Part> parts;
  bool leavesRubble = false;  // a smoking pile that stays a while
  bool fadeable = false;      // tall enough to hide the tornado from the camera
  std::string dustColor = "#B8A68A";
};

}  // namespace citygen
