// A multicast notification: subscribers get a token and unsubscribe with it.
// Delivery is safe against subscribing or unsubscribing from inside a handler.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace ww {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = uint64_t;

  Token subscribe(Handler handler) {
    handlers_.push_back({++lastToken_, std::move(handler)});
    return lastToken_;
  }
  void unsubscribe(Token token) {
    for (auto& entry : handlers_)
      if (entry.token == token) entry.handler = nullptr;
  }
  void emit(Args... args) {
    // Handlers added while emitting wait for the next emit.
    const size_t count = handlers_.size();
    for (size_t i = 0; i < count; ++i) {
      Handler handler = handlers_[i].handler;
      if (handler) handler(args...);
    }
    std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
  }
  size_t size() const { return handlers_.size(); }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Token lastToken_ = 0;
};

}  // namespace ww
