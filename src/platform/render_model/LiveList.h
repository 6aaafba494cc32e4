// The kept component lists moved to core, where the UI's canvases use them
// too; this name stays for the render model's own includes.
#pragma once
#include "platform/core/LiveList.h"
