// The component types the engine can build by name: a factory, the fields
// scene data may set, and the operations bindings and delayed calls may call
// by name (at most one argument). Types are registered explicitly at start-up
// by each module's register function, never by static initialisers.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/FieldTraits.h"

namespace ww {

class Component;

struct FieldInfo {
  std::string name;
  std::function<FieldError(Component&, const FieldValue&)> set;
};

struct OperationInfo {
  std::string name;
  int arity = 0;  // 0 or 1
  std::function<FieldError(Component&, const FieldValue&)> call;
};

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;

  const FieldInfo* field(std::string_view n) const;
  const OperationInfo* operation(std::string_view n) const;
};

template <class C>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  // Members of C or of a base class of C.
  template <class M, class B, class = std::enable_if_t<std::is_base_of_v<B, C>>>
  TypeBuilder& field(std::string name, M B::*member) {
    type_.fields.push_back({std::move(name), [member](Component& c, const FieldValue& v) {
                              return FieldTraits<M>::read(v, static_cast<C&>(c).*member);
                            }});
    return *this;
  }

  // An integer member that only takes values in range.
  template <class B, class = std::enable_if_t<std::is_base_of_v<B, C>>>
  TypeBuilder& field(std::string name, int32_t B::*member, IntRange range) {
    type_.fields.push_back({std::move(name), [member, range](Component& c, const FieldValue& v) {
                              return readInRange(v, static_cast<C&>(c).*member, range);
                            }});
    return *this;
  }

  template <class R, class B, class = std::enable_if_t<std::is_base_of_v<B, C>>>
  TypeBuilder& op(std::string name, R (B::*fn)()) {
    type_.operations.push_back({std::move(name), 0, [fn](Component& c, const FieldValue& v) -> FieldError {
                                  if (v.kind != FieldValue::Kind::Null) return std::string("no argument expected");
                                  (static_cast<C&>(c).*fn)();
                                  return {};
                                }});
    return *this;
  }

  template <class R, class B, class A, class = std::enable_if_t<std::is_base_of_v<B, C>>>
  TypeBuilder& op(std::string name, R (B::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    type_.operations.push_back({std::move(name), 1, [fn](Component& c, const FieldValue& v) -> FieldError {
                                  Arg arg{};
                                  if (FieldError e = FieldTraits<Arg>::read(v, arg)) return e;
                                  (static_cast<C&>(c).*fn)(arg);
                                  return {};
                                }});
    return *this;
  }

 private:
  ComponentType& type_;
};

class TypeRegistry {
 public:
  static TypeRegistry& global();

  // Registers C under name; a second registration of the same name is ignored.
  template <class C>
  TypeBuilder<C> add(std::string name) {
    if (findMutable(name)) {
      scratch_ = ComponentType{};
      return TypeBuilder<C>(scratch_);
    }
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->type = typeid(C);
    type->create = [] { return std::make_unique<C>(); };
    ComponentType& ref = *type;
    byType_[ref.type] = &ref;
    byName_[ref.name] = std::move(type);
    return TypeBuilder<C>(ref);
  }

  // Registers C under name with the fields and operations C::describe binds
  // (each component describes itself beside its own code).
  template <class C>
  void addDescribed(std::string name) {
    TypeBuilder<C> type = add<C>(std::move(name));
    C::describe(type);
  }

  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;
  const ComponentType* typeOf(const Component& component) const;

 private:
  ComponentType* findMutable(std::string_view name);
  std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
  std::map<std::type_index, ComponentType*> byType_;
  ComponentType scratch_;  // sink for repeated registrations
};

}  // namespace ww
