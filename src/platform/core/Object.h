// Identity and lifetime shared by game objects and components, and Ref<T>,
// the weak reference game code holds to them. A Ref to something destroyed
// (or to a scene that was unloaded) reads as empty instead of dangling.
#pragma once
#include <memory>
#include <type_traits>

namespace ww {

struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : lifetime_(std::make_shared<Lifetime>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { lifetime_->alive = false; }

  const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }
  bool alive() const { return lifetime_->alive; }

 protected:
  friend class Engine;
  void markDead() { lifetime_->alive = false; }

 private:
  std::shared_ptr<Lifetime> lifetime_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target)
      : target_(target), lifetime_(target ? static_cast<const Object*>(target)->lifetime() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return (lifetime_ && lifetime_->alive) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace ww
