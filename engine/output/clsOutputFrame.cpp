/*
 * Binds the value object to an engine and makes every declared value readable by name. The value
 * lists are expanded once into a vector in slot order, and both the name index and the property
 * table are built from that vector, so they agree on the names. A read finds its entry in the
 * index and calls the entry's function, which calls the getter on the object. The source functions
 * give access to the engine and its calculators and raise when one is not set, so CalcObject has
 * to run before values are read.
 */
#include <map>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/core/Checked.h"
#include "common/core/Error.h"
#include "common/core/Services.h"
#include "common/core/Text.h"
#include "engine/core/Trap.h"
#include "engine/member/MemberScheme.h"
#include "common/core/NoCaseIndex.h"
#include "engine/output/OutputSlotOrder.h"
#include "engine/output/clsOutput.h"
#include "engine/serps/clsSERPS.h"
#include "engine/view/EngineView.h"
#include "engine/util/RegionalFormat.h"
#include "engine/util/clsPenUtil.h"

namespace pc::engine {
namespace {

constexpr std::string_view kLabel = "clsOutput";
// The title of the box that tells of a failed binding step.
constexpr std::string_view kBindingBoxTitle = "ZORIQ";

// One value readable by name: as a Variant for hosts, as the writer's answer.
struct Member {
  // Only a view: it points at a string literal or at a string kept by columnTags(), both of which
  // live as long as the program.
  std::string_view name;
  // Plain function pointers that take the object as an argument, so one table serves all objects
  // and a value is worked out only when it is read.
  Variant (*byName)(const clsOutput&);
  SourceValue (*answer)(const clsOutput&);
  // A Boolean, which a line's Flags may name.
  bool flag = false;
};

// Expanded from the same list as LossTable, so a table's position here equals its enumerator's
// number. columnOf relies on that.
constexpr std::array<std::string_view, kLossTableCount> kColumnPrefixes{
#define PC_OUTPUT_TABLE_PREFIX(table, repeatName, prefix, source, row, size) #prefix,
    PC_OUTPUT_LOSS_TABLES(PC_OUTPUT_TABLE_PREFIX)
#undef PC_OUTPUT_TABLE_PREFIX
};
// 7 tables of 15 columns give 105 tags.
constexpr size_t kColumnTags = kLossTableCount * kLossColumnCount;

// "arMPS1" .. "arACISERPS15", table by table.
const std::vector<std::string>& columnTags() {
  // Built once and never changed afterwards, because the members keep views into these strings.
  static const std::vector<std::string> tags = [] {
    std::vector<std::string> all;
    for (std::string_view prefix : kColumnPrefixes)
      for (int k = 1; k <= kLossColumnCount; ++k) all.push_back(std::string(prefix) + std::to_string(k));
    return all;
  }();
  return tags;
}

template <size_t I>
std::string columnOf(const clsOutput& o) {
  return o.LossColumn(static_cast<LossTable>(I / kLossColumnCount), I % kLossColumnCount + 1);
}

// The index is a template argument because a lambda that captured it could not become a function
// pointer. The fold over the comma adds the members in ascending order of I.
template <size_t... I>
void addColumns(std::vector<Member>& members, std::index_sequence<I...>) {
  (members.push_back(Member{columnTags()[I],
                            [](const clsOutput& o) { return report::Text::byName(columnOf<I>(o)); },
                            [](const clsOutput& o) { return report::Text::answer(columnOf<I>(o)); },
                            false}),
   ...);
}

// The members that are not values.
bool isMethod(std::string_view name) {
  return name == "CalcObject" || name == "ReleaseObjects" || name == "Repeat";
}

// Every declared value, in the order of the interface's slots. A value the
// slot order does not know is a declaration fault, found at first use.
const std::vector<Member>& members() {
  static const std::vector<Member> all = [] {
    std::vector<Member> declared{
#define PC_OUTPUT_MEMBER(name, kind, guard, source, value, format)                   \
  Member{#name, [](const clsOutput& o) { return report::kind::byName(o.name()); }, \
         [](const clsOutput& o) { return report::kind::answer(o.name()); },          \
         std::is_same_v<report::kind, report::Flag>},
        PC_OUTPUT_HEADING_VALUES(PC_OUTPUT_MEMBER) PC_OUTPUT_LOSS_TABLE_VALUES(PC_OUTPUT_MEMBER)
            PC_OUTPUT_STATEMENT_BODY_VALUES(PC_OUTPUT_MEMBER)
            PC_OUTPUT_DETAIL_VALUES(PC_OUTPUT_MEMBER)
#undef PC_OUTPUT_MEMBER
    };
    // The column tags come from no value list, so they are added here and then need a slot like
    // any other value.
    addColumns(declared, std::make_index_sequence<kColumnTags>{});
    std::map<std::string_view, Member> byName;
    for (const Member& m : declared) byName.emplace(m.name, m);
    std::vector<Member> ordered;
    for (std::string_view slot : kOutputSlotOrder) {
      const auto found = byName.find(slot);
      // The slot order also names the methods, which have no declared value, so a slot without one
      // is passed over.
      if (found == byName.end()) continue;
      ordered.push_back(found->second);
      byName.erase(found);
    }
    // Each value found was erased above, so whatever is left has no slot. The throw leaves the
    // static unset, and the next call builds the vector again and meets the same error.
    if (!byName.empty())
      throw std::logic_error("report value without a slot: " + std::string(byName.begin()->first));
    return ordered;
  }();
  return all;
}

// Each value by name, for the writer's reads and the hosts' alike.
const text::NoCaseIndex<const Member*>& byName() {
  // The index points into the vector of members(), which does not change once built, so the
  // pointers stay valid.
  static const text::NoCaseIndex<const Member*> all = [] {
    text::NoCaseIndex<const Member*> index;
    for (const Member& m : members())
      if (!index.emplace(m.name, &m).second)
        throw std::logic_error("report value named twice: " + std::string(m.name));
    return index;
  }();
  return all;
}

}  // namespace

clsOutput::clsOutput() = default;

clsOutput::~clsOutput() { ReleaseObjects(); }

void clsOutput::CalcObject(EngineView* engine) {
  // Declared outside the try block so that the handler can still read it.
  std::string step;
  try {
    step = "Setting reference to main calculation object";
    // The check comes before the first call through the pointer, so a null engine raises here and
    // is reported under this step.
    PCalc_ = &checkedRef(engine);
    // A weak token does not keep the engine alive. It only lets engine() find out that the plain
    // pointer no longer leads anywhere.
    engineLifetime_ = engine->lifetime();
    step = "Setting reference to MPS Actual calculation object";
    // Shared ownership keeps this calculator alive even if the engine replaces its own, so
    // sourceActual() and sourceEngineActual() can then give different objects.
    Actual_ = engine->Actual();
    step = "Setting reference to MPS Expected calculation object";
    Expected_ = engine->Expected();
    step = "Setting reference to BCSSS Actual calculation object";
    BCSSSActual_ = engine->BCSSSActual();
    step = "Setting reference to BCSSS Expected calculation object";
    BCSSSExpected_ = engine->BCSSSExpected();
    step = "Setting reference to CMCPS Actual calculation object";
    CMCPSActual_ = engine->CMCPSActual();
    step = "Setting reference to CMCPS Expected calculation object";
    CMCPSExpected_ = engine->CMCPSExpected();
    step = "Setting reference to Pension utility object";
    util_ = std::make_unique<clsPenUtil>();
  } catch (...) {
    // The text is set before each step's work, so it names the step that failed. If Expected()
    // raises, the box speaks of MPS Expected, and Actual_ is already set.
    messageBox().show(step, mb::OkOnly, kBindingBoxTitle, {}, 0);
    passOn(errorSource(kLabel, "CalcObject"), step);
  }
}

// Can be called repeatedly, since resetting an empty pointer does nothing. The loss-table cursors
// are left as they are, so after a new binding a table has to be started with Repeat and init.
void clsOutput::ReleaseObjects() {
  Actual_.reset();
  Expected_.reset();
  BCSSSActual_.reset();
  BCSSSExpected_.reset();
  CMCPSActual_.reset();
  CMCPSExpected_.reset();
  util_.reset();
  PCalc_ = nullptr;
  engineLifetime_.reset();
}

EngineView& clsOutput::engine() const {
  // The pointer is not cleared when the engine ends, so the token must be tested first. A token
  // that was never set counts as expired too, which covers a read before binding.
  if (engineLifetime_.expired()) raiseError(err::ObjectNotSet);
  return checkedRef(PCalc_);
}

const clsPenUtil& clsOutput::util() const { return checkedRef(util_.get()); }

EngineView& clsOutput::sourcePCalc() const { return engine(); }
clsInput& clsOutput::sourceInput() const { return engine().input(); }
// This and the five functions after it use the reference taken at binding and do not ask the
// engine again.
const clsPension& clsOutput::sourceActual() const { return checkedRef(Actual_.get()); }
const clsPension& clsOutput::sourceExpected() const { return checkedRef(Expected_.get()); }
const clsBCSSS& clsOutput::sourceBCSSSActual() const { return checkedRef(BCSSSActual_.get()); }
const clsBCSSS& clsOutput::sourceBCSSSExpected() const { return checkedRef(BCSSSExpected_.get()); }
const clsCMCPS& clsOutput::sourceCMCPSActual() const { return checkedRef(CMCPSActual_.get()); }
const clsCMCPS& clsOutput::sourceCMCPSExpected() const { return checkedRef(CMCPSExpected_.get()); }
// No SERPS calculator is held by this object, so the engine is asked at every read, and a null
// answer raises.
const clsSERPS& clsOutput::sourceSERPSActual() const {
  return checkedRef(engine().SERPSActual().get());
}
const clsSERPS& clsOutput::sourceCISERPSActual() const {
  return checkedRef(engine().CISERPSActual().get());
}
// Unlike sourceActual(), this follows the engine to the calculator it has now.
const clsPension& clsOutput::sourceEngineActual() const { return checkedRef(engine().Actual().get()); }
const clsPension& clsOutput::sourceEngineExpected() const {
  return checkedRef(engine().Expected().get());
}
const clsBCSSS& clsOutput::sourceEngineBCSSSActual() const {
  return checkedRef(engine().BCSSSActual().get());
}
const clsBCSSS& clsOutput::sourceEngineBCSSSExpected() const {
  return checkedRef(engine().BCSSSExpected().get());
}
const clsCMCPS& clsOutput::sourceEngineCMCPSActual() const {
  return checkedRef(engine().CMCPSActual().get());
}
const clsCMCPS& clsOutput::sourceEngineCMCPSExpected() const {
  return checkedRef(engine().CMCPSExpected().get());
}
const clsSERPS& clsOutput::sourceSERPSLost() const { return checkedRef(engine().SERPSLost().get()); }
const clsSERPS& clsOutput::sourceCISERPSLost() const {
  return checkedRef(engine().CISERPSLost().get());
}
const clsSERPS& clsOutput::sourceCISERPSLostYears() const {
  return checkedRef(engine().CISERPSLostYears().get());
}

std::string clsOutput::asYesNo(bool value) const { return util().YesNo(value); }
std::string clsOutput::asSex(int32_t code) const { return util().FormatSex(code); }
std::string clsOutput::asJurisdiction(int32_t code) const { return util().FormatJurisdiction(code); }
std::string clsOutput::asMoney(double value) const { return util().FormatMoney(value, "£#,##0"); }
std::string clsOutput::asNumber2(double value) const { return util().FormatNumber(value, "#,#0.00"); }
std::string clsOutput::asNumber4(double value) const {
  return util().FormatNumber(value, "#,#0.0000");
}
std::string clsOutput::asPercent2(double value) const {
  return util().FormatPercent(value, "#,#0.00%");
}
std::string clsOutput::asDate(Date value) const { return util().FormatDate(value, "dd mmm yyyy"); }
// A default-constructed date stands for no date and is shown as not applicable. asDate makes no
// such exception.
std::string clsOutput::asDateOrNa(Date value) const {
  return value == Date() ? report::Text::notApplicable() : asDate(value);
}
std::string clsOutput::asPercent4(double value) const {
  return util().FormatPercent(value, "#,#0.0000%");
}
std::string clsOutput::asWholeNumber(double value) const {
  return util().FormatNumber(value, "#,##");
}
// The regional formats are static and do without the utility object, unlike asMoney or asDate.
std::string clsOutput::asRegional(double value) { return regionalNumber(value); }
std::string clsOutput::asRegional0(double value) { return regionalNumber(value, 0); }
std::string clsOutput::asRegional1(double value) { return regionalNumber(value, 1); }
std::string clsOutput::asRegional3(double value) { return regionalNumber(value, 3); }
std::string clsOutput::asRegionalPercent(double value) { return regionalPercent(value); }

// An unknown name is an answer here, not an error, so the caller decides what to do with it. An
// error raised by the getter itself still passes through.
SourceValue clsOutput::read(std::string_view name) {
  const auto found = byName().find(name);
  if (found == byName().end()) return NoSuchMember{};
  return found->second->answer(*this);
}

bool clsOutput::repeat(std::string_view name, bool init) { return Repeat(name, init); }

// Through the same index as the writer's reads; the same error as the
// property table's for a name it does not have.
Variant clsOutput::getProperty(std::string_view name) const {
  const auto found = byName().find(name);
  if (found == byName().end()) raiseError(err::NoSuchMember, name);
  return found->second->byName(*this);
}

// Every entry of the table is built without a setter, so there is nothing a write could reach.
void clsOutput::setProperty(std::string_view name, const Variant& value) {
  properties().set(*this, name, value);
}

std::vector<std::string_view> clsOutput::memberNames() {
  std::vector<std::string_view> names;
  // The property table holds values only, so the three methods are let through by name to keep
  // their places among the slots.
  for (std::string_view slot : kOutputSlotOrder)
    if (isMethod(slot) || properties().contains(slot)) names.push_back(slot);
  return names;
}

// The order is that of members(), which is the slot order, with the column tags in their slots as
// well.
std::vector<clsOutput::ValueName> clsOutput::valueNames() {
  std::vector<ValueName> names;
  for (const Member& m : members()) names.push_back({m.name, m.flag});
  return names;
}

const PropertyTable<clsOutput>& clsOutput::properties() {
  static const PropertyTable<clsOutput> table = [] {
    std::vector<PropertyTable<clsOutput>::Entry> entries;
    // The null pointer takes the setter's place, which makes each value read-only.
    for (const Member& m : members()) entries.push_back({m.name, m.byName, nullptr});
    return PropertyTable<clsOutput>(std::move(entries));
  }();
  return table;
}

}  // namespace pc::engine
