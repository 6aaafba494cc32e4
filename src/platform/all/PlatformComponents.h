// Registers every engine-level component type (physics, audio, widgets, the
// render model) with the type registry. Called once at start-up; repeats are
// harmless.
#pragma once

namespace ww {

void registerPlatformComponents();

}  // namespace ww
