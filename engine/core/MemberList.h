#pragma once
// How an engine class is generated from its declaration list. One line
// declares one member, with everything about it:
//
//   X(name, kind, rule, access, initial)
//
//   kind     a value kind of engine/core/MemberKinds.h (Date, Double, ...)
//   rule     the store rule of engine/core/StoreRule.h that every write
//            applies: Unchanged, Date, Date0, Money, Round<N>
//   access   who writes it:
//              Private    a private setter set<name>
//              Friend     as Private; the engine facade (a friend) calls it
//              Public     a public setter, also writable by name
//              Own        a private setter written by hand (side effects)
//              PublicOwn  a public setter written by hand, writable by name
//              OwnGet     getter and private setter both written by hand
//              None       no setter: written through store<name> only, by
//                         the setter of another member or a calculation step
//   initial  what ClearResults puts back: zero, today (the clock's date),
//            keep (left as it is) or a value of the kind
//
// From the list a class gets, for every member: the getter `name()`, the
// storage `name_`, `store<name>(value)` (the one place the rule is applied),
// its setter as `access` says, its by-name table entry and its reset.
//
// Use in a class body:
//   public:  LIST(PC_MEMBER_GETTER) LIST(PC_MEMBER_PUBLIC_SETTER)
//   private: LIST(PC_MEMBER_PRIVATE_SETTER) LIST(PC_MEMBER_STORAGE)
// in the by-name table (with `using Self = TheClass;`): LIST(PC_MEMBER_ENTRY)
// in ClearResults (after `using namespace initial;`): LIST(PC_MEMBER_RESET)
#include <utility>

#include "common/core/PropertyTable.h"
#include "common/core/Services.h"
#include "engine/core/MemberKinds.h"
#include "engine/core/StoreRule.h"

namespace pc::engine::initial {

struct Zero {};
struct Today {};
struct Keep {};
inline constexpr Zero zero{};
inline constexpr Today today{};
inline constexpr Keep keep{};

template <class T>
void resetTo(T& field, Zero) {
  field = T{};
}
inline void resetTo(pc::Date& field, Today) { field = pc::clock().today(); }
template <class T>
void resetTo(T&, Keep) {}
template <class T, class V>
void resetTo(T& field, V value) {
  field = static_cast<T>(value);
}

}  // namespace pc::engine::initial

// Getters.
#define PC_MEMBER_GETTER(name, K, R, access, init) PC_MEMBER_GET_##access(name, K)
#define PC_MEMBER_GET_PLAIN(name, K) \
  ::pc::engine::kinds::K name() const { return name##_; }
#define PC_MEMBER_GET_Private(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_Friend(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_Public(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_Own(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_PublicOwn(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_None(name, K) PC_MEMBER_GET_PLAIN(name, K)
#define PC_MEMBER_GET_OwnGet(name, K) ::pc::engine::kinds::K name() const;

// Setters that the class's clients may call.
#define PC_MEMBER_PUBLIC_SETTER(name, K, R, access, init) PC_MEMBER_PUBSET_##access(name, K)
#define PC_MEMBER_PUBSET_Private(name, K)
#define PC_MEMBER_PUBSET_Friend(name, K)
#define PC_MEMBER_PUBSET_Public(name, K) \
  void set##name(::pc::engine::kinds::K value) { store##name(std::move(value)); }
#define PC_MEMBER_PUBSET_Own(name, K)
#define PC_MEMBER_PUBSET_PublicOwn(name, K) void set##name(::pc::engine::kinds::K value);
#define PC_MEMBER_PUBSET_None(name, K)
#define PC_MEMBER_PUBSET_OwnGet(name, K)

// Setters private to the class (and its friends).
#define PC_MEMBER_PRIVATE_SETTER(name, K, R, access, init) PC_MEMBER_PRIVSET_##access(name, K)
#define PC_MEMBER_PRIVSET_PLAIN(name, K) \
  void set##name(::pc::engine::kinds::K value) { store##name(std::move(value)); }
#define PC_MEMBER_PRIVSET_Private(name, K) PC_MEMBER_PRIVSET_PLAIN(name, K)
#define PC_MEMBER_PRIVSET_Friend(name, K) PC_MEMBER_PRIVSET_PLAIN(name, K)
#define PC_MEMBER_PRIVSET_Public(name, K)
#define PC_MEMBER_PRIVSET_Own(name, K) void set##name(::pc::engine::kinds::K value);
#define PC_MEMBER_PRIVSET_PublicOwn(name, K)
#define PC_MEMBER_PRIVSET_None(name, K)
#define PC_MEMBER_PRIVSET_OwnGet(name, K) void set##name(::pc::engine::kinds::K value);

// Storage and the store rule.
#define PC_MEMBER_STORAGE(name, K, R, access, init)          \
  ::pc::engine::kinds::K name##_{};                          \
  void store##name(::pc::engine::kinds::K value) {           \
    name##_ = ::pc::engine::rule::R::apply(std::move(value)); \
  }

// By-name table entries.
#define PC_MEMBER_ENTRY(name, K, R, access, init)                                        \
  Entry{#name, [](const Self& o) { return ::pc::engine::kinds::toVariant(o.name()); }, \
        PC_MEMBER_BYNAME_SET_##access(name, K)},
#define PC_MEMBER_BYNAME_SET_WRITABLE(name, K)                                   \
  [](Self& o, const ::pc::Variant& v) {                                          \
    o.set##name(::pc::engine::kinds::fromVariant<::pc::engine::kinds::K>(v));    \
  }
#define PC_MEMBER_BYNAME_SET_Private(name, K) nullptr
#define PC_MEMBER_BYNAME_SET_Friend(name, K) nullptr
#define PC_MEMBER_BYNAME_SET_Public(name, K) PC_MEMBER_BYNAME_SET_WRITABLE(name, K)
#define PC_MEMBER_BYNAME_SET_Own(name, K) nullptr
#define PC_MEMBER_BYNAME_SET_PublicOwn(name, K) PC_MEMBER_BYNAME_SET_WRITABLE(name, K)
#define PC_MEMBER_BYNAME_SET_None(name, K) nullptr
#define PC_MEMBER_BYNAME_SET_OwnGet(name, K) nullptr

// A read-only member whose hand-written getter works its value out:
//   X(name, kind)
#define PC_COMPUTED_GETTER(name, K) ::pc::engine::kinds::K name() const;
#define PC_COMPUTED_ENTRY(name, K) \
  Entry{#name, [](const Self& o) { return ::pc::engine::kinds::toVariant(o.name()); }, nullptr},

// Reset to the declared initial value.
#define PC_MEMBER_RESET(name, K, R, access, init) resetTo(name##_, init);
