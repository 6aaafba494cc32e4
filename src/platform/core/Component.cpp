// Component: thin forwards from a behaviour to its engine.
#include "platform/core/Component.h"

#include "platform/core/Engine.h"

namespace ww {

// Passes a component's requests to the engine that owns its object. An unchanged flag causes no
// hooks, and without an owner setEnabled just stores it for later; the other calls go through the
// owner, so the component must be attached first.
void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) Engine::of(engine()).onComponentEnabledChanged(*this);
}

void Component::startSequence(Sequence sequence) { Engine::of(engine()).startSequence(*this, std::move(sequence)); }
void Component::stopAllSequences() { Engine::of(engine()).stopSequences(*this); }
// The name is copied because the call outlives the caller's view.
void Component::invoke(std::string_view operation, float delaySeconds) {
  Engine::of(engine()).invoke(*this, std::string(operation), delaySeconds);
}
void Component::cancelInvoke() { Engine::of(engine()).cancelInvokes(*this); }
const Time& Component::time() const { return engine().time(); }
float Component::deltaTime() const { return engine().time().delta(); }
Random& Component::random() const { return engine().random(); }

}  // namespace ww
