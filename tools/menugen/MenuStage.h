// The menu's 3D set: the two cameras (main view and shop view, switched by
// TimeLineManager), a patch of city around a crossroads, and the tornado on
// show, which SelecionadorTornadosMenu keeps on the selected skin.
#pragma once
#include "SceneJson.h"

namespace menugen {

class MenuStage {
 public:
  static Json cameraMenu();
  static Json cameraShop();
  static Json set();
  static Json tornadoDisplay();

 private:
  static Json building(const std::string& name, double x, double z, double width, double depth, double height,
                       const std::string& color);
  static Json house(const std::string& name, double x, double z, double yaw, const std::string& wall,
                    const std::string& roof);
  static Json tree(const std::string& name, double x, double z, double size);
};

}  // namespace menugen
