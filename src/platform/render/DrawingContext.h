// A second GL context sharing the window's buffers, textures and programs
// (not its vertex arrays or framebuffers), for drawing on a thread of its
// own. Made on the window's thread; current on one thread at a time, and
// released there before it goes.
#pragma once
#include <functional>
#include <memory>

namespace ww {

class DrawingContext {
 public:
  virtual ~DrawingContext() = default;
  virtual void makeCurrent() = 0;  // on the calling thread
  virtual void release() = 0;      // no context current on the calling thread
};

// Makes one, or null where there is none to be had (the browser).
using DrawingContextMaker = std::function<std::unique_ptr<DrawingContext>()>;

}  // namespace ww
