#pragma once
// The one way an engine class declares its members. A class writes its
// members as a list, one line each:
//
//   X(name, kind, rule, access, initial, "meaning")
//
//   kind     a value kind of engine/core/MemberKinds.h (Date, Double, ...)
//   rule     the store rule every write applies (engine/core/StoreRule.h:
//            Unchanged, Date, Date0, Money, Round<N>; a class may bring
//            rules of its own, as the case input record and the model
//            parameters do); a rule may keep more than the value, such as
//            a given mark, and then also decides what a read gives
//   access   who reads and writes it:
//              Private      a private setter set<name>
//              Friend       as Private; the engine facade (a friend) calls it
//              Public       a public setter, also writable by name
//              Own          a private setter written by hand (side effects)
//              PublicOwn    a public setter written by hand, writable by name
//              OwnGet       getter and private setter both written by hand
//              OwnAll       getter and public setter both written by hand,
//                           readable and writable by name
//              OwnGetPublic getter written by hand, public setter generated,
//                           readable and writable by name
//              None         no setter: written through store<name> only, by
//                           the setter of another member or a calculation step
//              EngineSets   a public setter for the engine; read only by name
//              HostSets     a public setter; write only by name
//              Unlisted     a public setter; not reached by name at all
//              Computed     no storage: the getter, written by hand, works
//                           the value out on each read
//              Retired      no storage: getter and public setter, written
//                           by hand, refuse every use
//              SetOnly      no storage and no getter: the public setter,
//                           declared by hand, is the only way in
//   initial  what a reset puts back: zero, today (the clock's date), null
//            (a Null date), keep (left as it is) or a value of the kind
//   meaning  what the member is, in plain words: the lists are the engine's
//            glossary (no code reads this column)
//
// A class gains everything from its list with one line in its body,
//   PC_DECLARE_MEMBERS(TheClass, LIST)
// and one in its own source file, PC_DEFINE_MEMBERS(TheClass, LIST) (below),
// which gives, for every member: the getter `name()`, the storage `name_`,
// `store<name>(value)` (the one place the rule is applied), the setter as
// `access` says, `<name>Given()` where the rule keeps a given mark, its
// by-name table entry (properties(), getProperty, setProperty) and its reset
// (resetMembers()). It leaves the class body in private access.
#include <string_view>
#include <utility>
#include <vector>

#include "common/core/PropertyTable.h"
#include "common/core/Services.h"
#include "engine/core/MemberKinds.h"
#include "engine/core/StoreRule.h"

namespace pc::engine::initial {

struct Zero {};
struct Today {};
struct Null {};
struct Keep {};
inline constexpr Zero zero{};
inline constexpr Today today{};
inline constexpr Null null{};
inline constexpr Keep keep{};

template <class T>
void resetTo(T& field, Zero) {
  field = T{};
}
inline void resetTo(pc::Date& field, Today) { field = pc::clock().today(); }
inline void resetTo(pc::Variant& field, Null) { field = pc::Variant::null(); }
template <class T>
void resetTo(T&, Keep) {}
template <class T, class V>
void resetTo(T& field, V value) {
  field = static_cast<T>(value);
}
// A value with a given mark: the value as above, and not given.
template <class T, class V>
void resetTo(rule::Given<T>& slot, V value) {
  resetTo(slot.value, value);
  slot.given = false;
}
template <class T>
void resetTo(rule::Given<T>& slot, Zero) {
  slot = {};
}
template <class T>
void resetTo(rule::Given<T>&, Keep) {}

}  // namespace pc::engine::initial

namespace pc::engine::member {

// A member's storage: its rule's slot where the rule keeps one, else the
// value itself.
template <class R, class K>
struct SlotFor {
  using type = K;
};
template <class R, class K>
requires requires { typename R::template Slot<K>; }
struct SlotFor<R, K> {
  using type = typename R::template Slot<K>;
};

// What a read gives: the rule's read where it has one, else the value.
template <class R, class K, class Self, class S>
K read(const Self& self, const S& slot) {
  if constexpr (requires { R::read(self, slot); })
    return R::read(self, slot);
  else
    return slot;
}

// A write through the rule: its own write where it has one (which may look
// at the object and raise under the member's name), else its apply.
template <class R, class Self, class S, class K>
void write(Self& self, S& slot, K value, std::string_view name) {
  if constexpr (requires { R::write(self, slot, std::move(value), name); })
    R::write(self, slot, std::move(value), name);
  else
    slot = R::apply(std::move(value));
}

// Whether a rule keeps a given mark that hosts may read, and the mark.
template <class R>
concept KeepsGivenMark = R::kGivenMark;
template <KeepsGivenMark R, class S>
bool givenMark(const S& slot) {
  return slot.given;
}

}  // namespace pc::engine::member

#define PC_MEMBER_KIND(K) ::pc::engine::kinds::K
#define PC_MEMBER_RULE(R) ::pc::engine::rule::R
#define PC_MEMBER_NOTHING(...)

// Building blocks.
#define PC_MEMBER_GET_GEN(name, K, R)                                                        \
  PC_MEMBER_KIND(K) name() const {                                                           \
    return ::pc::engine::member::read<PC_MEMBER_RULE(R), PC_MEMBER_KIND(K)>(*this, name##_); \
  }
#define PC_MEMBER_GET_HAND(name, K, R) PC_MEMBER_KIND(K) name() const;
#define PC_MEMBER_SET_GEN(name, K) \
  void set##name(PC_MEMBER_KIND(K) value) { store##name(std::move(value)); }
#define PC_MEMBER_SET_HAND(name, K) void set##name(PC_MEMBER_KIND(K) value);
#define PC_MEMBER_STORE_GEN(name, K, R)                                                      \
  ::pc::engine::member::SlotFor<PC_MEMBER_RULE(R), PC_MEMBER_KIND(K)>::type name##_{};       \
  void store##name(PC_MEMBER_KIND(K) value) {                                                \
    ::pc::engine::member::write<PC_MEMBER_RULE(R)>(*this, name##_, std::move(value), #name); \
  }
#define PC_MEMBER_GIVEN_GEN(name, R)                  \
  template <class Rule = PC_MEMBER_RULE(R)>           \
  requires ::pc::engine::member::KeepsGivenMark<Rule> \
  bool name##Given() const { return ::pc::engine::member::givenMark<Rule>(name##_); }
#define PC_MEMBER_READ_GEN(name) \
  [](const Self& o) { return ::pc::engine::kinds::toVariant(o.name()); }
#define PC_MEMBER_WRITE_GEN(name, K)                                     \
  [](Self& o, const ::pc::Variant& v) {                                  \
    o.set##name(::pc::engine::kinds::fromVariant<PC_MEMBER_KIND(K)>(v)); \
  }
#define PC_MEMBER_READ_ONLY(name, K) Entry{#name, PC_MEMBER_READ_GEN(name), nullptr},
#define PC_MEMBER_READ_WRITE(name, K) \
  Entry{#name, PC_MEMBER_READ_GEN(name), PC_MEMBER_WRITE_GEN(name, K)},
#define PC_MEMBER_WRITE_ONLY(name, K) Entry{#name, nullptr, PC_MEMBER_WRITE_GEN(name, K)},
#define PC_MEMBER_RESET_GEN(name, init) resetTo(name##_, init);

// Per access: getter, public setter, private setter, storage, given mark,
// by-name table entry, reset.
#define PC_MEMBER_GET_Private PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_Private PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_Private PC_MEMBER_SET_GEN
#define PC_MEMBER_STORE_Private PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_Private PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_Private PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_Private PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_Friend PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_Friend PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_Friend PC_MEMBER_SET_GEN
#define PC_MEMBER_STORE_Friend PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_Friend PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_Friend PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_Friend PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_Public PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_Public PC_MEMBER_SET_GEN
#define PC_MEMBER_PRIVSET_Public PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_Public PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_Public PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_Public PC_MEMBER_READ_WRITE
#define PC_MEMBER_RESET_Public PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_Own PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_Own PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_Own PC_MEMBER_SET_HAND
#define PC_MEMBER_STORE_Own PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_Own PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_Own PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_Own PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_PublicOwn PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_PublicOwn PC_MEMBER_SET_HAND
#define PC_MEMBER_PRIVSET_PublicOwn PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_PublicOwn PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_PublicOwn PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_PublicOwn PC_MEMBER_READ_WRITE
#define PC_MEMBER_RESET_PublicOwn PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_OwnGet PC_MEMBER_GET_HAND
#define PC_MEMBER_PUBSET_OwnGet PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_OwnGet PC_MEMBER_SET_HAND
#define PC_MEMBER_STORE_OwnGet PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_OwnGet PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_OwnGet PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_OwnGet PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_OwnAll PC_MEMBER_GET_HAND
#define PC_MEMBER_PUBSET_OwnAll PC_MEMBER_SET_HAND
#define PC_MEMBER_PRIVSET_OwnAll PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_OwnAll PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_OwnAll PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_OwnAll PC_MEMBER_READ_WRITE
#define PC_MEMBER_RESET_OwnAll PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_OwnGetPublic PC_MEMBER_GET_HAND
#define PC_MEMBER_PUBSET_OwnGetPublic PC_MEMBER_SET_GEN
#define PC_MEMBER_PRIVSET_OwnGetPublic PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_OwnGetPublic PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_OwnGetPublic PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_OwnGetPublic PC_MEMBER_READ_WRITE
#define PC_MEMBER_RESET_OwnGetPublic PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_None PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_None PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_None PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_None PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_None PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_None PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_None PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_EngineSets PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_EngineSets PC_MEMBER_SET_GEN
#define PC_MEMBER_PRIVSET_EngineSets PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_EngineSets PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_EngineSets PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_EngineSets PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_EngineSets PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_HostSets PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_HostSets PC_MEMBER_SET_GEN
#define PC_MEMBER_PRIVSET_HostSets PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_HostSets PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_HostSets PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_HostSets PC_MEMBER_WRITE_ONLY
#define PC_MEMBER_RESET_HostSets PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_Unlisted PC_MEMBER_GET_GEN
#define PC_MEMBER_PUBSET_Unlisted PC_MEMBER_SET_GEN
#define PC_MEMBER_PRIVSET_Unlisted PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_Unlisted PC_MEMBER_STORE_GEN
#define PC_MEMBER_GIVEN_Unlisted PC_MEMBER_GIVEN_GEN
#define PC_MEMBER_ENTRY_Unlisted PC_MEMBER_NOTHING
#define PC_MEMBER_RESET_Unlisted PC_MEMBER_RESET_GEN

#define PC_MEMBER_GET_Computed PC_MEMBER_GET_HAND
#define PC_MEMBER_PUBSET_Computed PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_Computed PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_Computed PC_MEMBER_NOTHING
#define PC_MEMBER_GIVEN_Computed PC_MEMBER_NOTHING
#define PC_MEMBER_ENTRY_Computed PC_MEMBER_READ_ONLY
#define PC_MEMBER_RESET_Computed PC_MEMBER_NOTHING

#define PC_MEMBER_GET_Retired PC_MEMBER_GET_HAND
#define PC_MEMBER_PUBSET_Retired PC_MEMBER_SET_HAND
#define PC_MEMBER_PRIVSET_Retired PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_Retired PC_MEMBER_NOTHING
#define PC_MEMBER_GIVEN_Retired PC_MEMBER_NOTHING
#define PC_MEMBER_ENTRY_Retired PC_MEMBER_READ_WRITE
#define PC_MEMBER_RESET_Retired PC_MEMBER_NOTHING

#define PC_MEMBER_GET_SetOnly PC_MEMBER_NOTHING
#define PC_MEMBER_PUBSET_SetOnly PC_MEMBER_NOTHING
#define PC_MEMBER_PRIVSET_SetOnly PC_MEMBER_NOTHING
#define PC_MEMBER_STORE_SetOnly PC_MEMBER_NOTHING
#define PC_MEMBER_GIVEN_SetOnly PC_MEMBER_NOTHING
#define PC_MEMBER_ENTRY_SetOnly PC_MEMBER_WRITE_ONLY
#define PC_MEMBER_RESET_SetOnly PC_MEMBER_NOTHING

// The column handlers a list is expanded with; trailing columns (the
// meaning) are not read.
#define PC_MEMBER_GETTER(name, K, R, access, init, ...) PC_MEMBER_GET_##access(name, K, R)
#define PC_MEMBER_PUBLIC_SETTER(name, K, R, access, init, ...) PC_MEMBER_PUBSET_##access(name, K)
#define PC_MEMBER_PRIVATE_SETTER(name, K, R, access, init, ...) PC_MEMBER_PRIVSET_##access(name, K)
#define PC_MEMBER_STORAGE(name, K, R, access, init, ...) PC_MEMBER_STORE_##access(name, K, R)
#define PC_MEMBER_GIVEN(name, K, R, access, init, ...) PC_MEMBER_GIVEN_##access(name, R)
#define PC_MEMBER_ENTRY(name, K, R, access, init, ...) PC_MEMBER_ENTRY_##access(name, K)
#define PC_MEMBER_RESET(name, K, R, access, init, ...) PC_MEMBER_RESET_##access(name, init)

// Everything a class gains from its member list.
#define PC_DECLARE_MEMBERS(Class, LIST)                                                      \
 public:                                                                                     \
  LIST(PC_MEMBER_GETTER)                                                                     \
  LIST(PC_MEMBER_PUBLIC_SETTER)                                                              \
  LIST(PC_MEMBER_GIVEN)                                                                      \
  /* Every member in declaration order, by name; names compare without regard to case. */    \
  static const ::pc::PropertyTable<Class>& properties();                                     \
  /* Unknown names, and reads or writes the member's access refuses, raise 438. */           \
  ::pc::Variant getProperty(std::string_view name) const override;                           \
  void setProperty(std::string_view name, const ::pc::Variant& value) override;              \
                                                                                             \
 private:                                                                                    \
  /* Every stored member back to its initial value. */                                       \
  void resetMembers() {                                                                      \
    using namespace ::pc::engine::initial;                                                   \
    LIST(PC_MEMBER_RESET)                                                                    \
  }                                                                                          \
  LIST(PC_MEMBER_PRIVATE_SETTER)                                                             \
  LIST(PC_MEMBER_STORAGE)

// The by-name table of a class, compiled once in the class's own source
// file rather than in every file that reads a member by name:
//   PC_DEFINE_MEMBERS(TheClass, LIST)
#define PC_DEFINE_MEMBERS(Class, LIST)                                                       \
  const ::pc::PropertyTable<Class>& Class::properties() {                                    \
    using Self = Class;                                                                      \
    using Entry = ::pc::PropertyTable<Self>::Entry;                                          \
    static const ::pc::PropertyTable<Self> table(std::vector<Entry>{LIST(PC_MEMBER_ENTRY)}); \
    return table;                                                                            \
  }                                                                                          \
  ::pc::Variant Class::getProperty(std::string_view name) const {                            \
    return properties().get(*this, name);                                                    \
  }                                                                                          \
  void Class::setProperty(std::string_view name, const ::pc::Variant& value) {               \
    properties().set(*this, name, value);                                                    \
  }
