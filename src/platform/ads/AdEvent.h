// A notification of an ad to any number of game handlers, which the game adds and
// never withdraws. A handler can be tied to an owner (a component, an object): once
// the owner is destroyed it is skipped and dropped, never called into freed memory.
// Adding, removing or emitting inside a handler is safe; handlers added during an
// emit wait for the next. Only the ad provider emits.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace ww {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token add(Handler handler) { return addEntry(nullptr, std::move(handler)); }  // kept until remove()
  Token add(const Object& owner, Handler handler) {                             // also dropped with its owner
    return addEntry(owner.lifetime(), std::move(handler));
  }
  void remove(Token token) {
    for (Entry& entry : entries_)
      if (entry.token == token) entry.handler = nullptr;
    pruneWhenIdle();
  }
  size_t handlerCount() const {  // handlers that would still run
    size_t live = 0;
    for (const Entry& entry : entries_)
      if (entry.handler && ownerAlive(entry)) ++live;
    return live;
  }

  void emit(Args... args) {
    ++emitDepth_;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (!ownerAlive(entries_[i])) entries_[i].handler = nullptr;
      Handler handler = entries_[i].handler;  // a copy: the list may grow while it runs
      if (handler) handler(args...);
    }
    --emitDepth_;
    pruneWhenIdle();
  }

 private:
  struct Entry {
    Token token;
    std::shared_ptr<Lifetime> owner;  // null: no owner
    Handler handler;
  };

  static bool ownerAlive(const Entry& entry) { return !entry.owner || entry.owner->alive; }

  Token addEntry(std::shared_ptr<Lifetime> owner, Handler handler) {
    entries_.push_back({++lastToken_, std::move(owner), std::move(handler)});
    return lastToken_;
  }
  // An emit further up the stack is walking the list by index.
  void pruneWhenIdle() {
    if (emitDepth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.handler || !ownerAlive(e); });
  }

  std::vector<Entry> entries_;
  Token lastToken_ = 0;
  int emitDepth_ = 0;
};

}  // namespace ww
