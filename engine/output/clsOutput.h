#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/PropertyTable.h"
#include "engine/losstables/LossArray.h"
#include "engine/output/DetailValueLists.h"
#include "engine/output/HeadingValueList.h"
#include "engine/output/LossTableList.h"
#include "engine/output/ReportValueKinds.h"
#include "engine/output/StatementBodyValues.h"
#include "engine/output/ValueSource.h"

namespace pc::engine {

class EngineView;
class clsInput;
class clsPension;
class clsBCSSS;
class clsCMCPS;
class clsSERPS;
class clsPenUtil;
class MemberScheme;
enum class SchemeSide;

// The loss tables a line can be repeated over, in the order of their list.
enum class LossTable {
#define PC_OUTPUT_TABLE_ENUM(table, repeatName, prefix, source, row, size) table,
  PC_OUTPUT_LOSS_TABLES(PC_OUTPUT_TABLE_ENUM)
#undef PC_OUTPUT_TABLE_ENUM
};
inline constexpr size_t kLossTableCount = 7;
inline constexpr int kLossColumnCount = 15;

// The statement's value object: every figure, date, text and flag of the
// statement, read from the engine at the moment it is read and formatted as
// the statement shows it. The writer reads it through ValueSource; hosts and
// tests by name (texts and flags as Variant; every write raises 438).
//
// It keeps a plain pointer to the engine, which owns it, and shared
// references to the six scheme calculators taken at binding; a read before
// CalcObject, after ReleaseObjects or after the engine has ended raises
// object not set (91). Values are declared by family in lists
// (HeadingValueList.h, LossTableList.h, StatementBodyValues.h,
// DetailValueLists.h); clsOutputFrame.cpp holds the binding and the by-name
// table, in the order of OutputSlotOrder.h; the other clsOutput*.cpp files
// define the families.
class clsOutput : public Dispatchable, public ValueSource {
 public:
  clsOutput();
  ~clsOutput() override;
  clsOutput(const clsOutput&) = delete;
  clsOutput& operator=(const clsOutput&) = delete;

  // Binds to `engine` in eight steps, each announced by its progress text.
  // A failing step shows that text in a message box and raises the error
  // with the source "clsOutput:CalcObject" and the text added to its
  // description; references already taken stay.
  void CalcObject(EngineView* engine);
  // Lets go of the calculators, the formatter and the engine.
  void ReleaseObjects();

  // Moves the cursor of the loss table named exactly `vsFlag` ("MPSARRAY",
  // ...) to its first row (`init`) or its next, and answers whether that row
  // exists. Any other name answers False and moves nothing. Cursors start
  // at 0 and change only here; counting past 32767 raises overflow (6).
  bool Repeat(std::string_view vsFlag, bool init);

  // ValueSource: the writer's reads ("no such member" for a name the
  // object does not have) and Repeat.
  SourceValue read(std::string_view name) override;
  bool repeat(std::string_view name, bool init) override;

  // By name: 438 for an unknown name and for every write.
  Variant getProperty(std::string_view name) const override;
  void setProperty(std::string_view name, const Variant& value) override;
  static const PropertyTable<clsOutput>& properties();
  // Every member in the order of the interface's slots: the values, the
  // methods CalcObject and ReleaseObjects and the cursor Repeat.
  static std::vector<std::string_view> memberNames();

  // Every value's name in declaration order, and whether it is a flag (a
  // Boolean that a definition line's Flags may name) or a text.
  struct ValueName {
    std::string_view name;
    bool flag;
  };
  static std::vector<ValueName> valueNames();

#define PC_OUTPUT_VALUE_GETTER(name, kind, guard, source, value, format) \
  report::kind::type name() const;
  PC_OUTPUT_HEADING_VALUES(PC_OUTPUT_VALUE_GETTER)
  PC_OUTPUT_LOSS_TABLE_VALUES(PC_OUTPUT_VALUE_GETTER)
  PC_OUTPUT_STATEMENT_BODY_VALUES(PC_OUTPUT_VALUE_GETTER)
  PC_OUTPUT_DETAIL_VALUES(PC_OUTPUT_VALUE_GETTER)
#undef PC_OUTPUT_VALUE_GETTER

  // Column `column` (1 to 15) of the current row of `table`, as its tag
  // arXXXk shows it; subscript out of range (9) when the cursor is off the table.
  std::string LossColumn(LossTable table, int column) const;

 private:
  // The bound objects, each raising 91 when not set.
  EngineView& engine() const;
  const clsPenUtil& util() const;

  // Where a list's `s` reads from.
  EngineView& sourcePCalc() const;
  clsInput& sourceInput() const;
  const clsPension& sourceActual() const;
  const clsPension& sourceExpected() const;
  const clsBCSSS& sourceBCSSSActual() const;
  const clsBCSSS& sourceBCSSSExpected() const;
  const clsCMCPS& sourceCMCPSActual() const;
  const clsCMCPS& sourceCMCPSExpected() const;
  const clsSERPS& sourceSERPSActual() const;
  const clsSERPS& sourceCISERPSActual() const;
  // Sources fetched from the engine at each read, so a value follows a
  // calculator the engine has recreated since binding.
  const clsPension& sourceEngineActual() const;
  const clsPension& sourceEngineExpected() const;
  const clsBCSSS& sourceEngineBCSSSActual() const;
  const clsBCSSS& sourceEngineBCSSSExpected() const;
  const clsCMCPS& sourceEngineCMCPSActual() const;
  const clsCMCPS& sourceEngineCMCPSExpected() const;
  const clsSERPS& sourceSERPSLost() const;
  const clsSERPS& sourceCISERPSLost() const;
  const clsSERPS& sourceCISERPSLostYears() const;

  // The formats of the lists' format column.
  static std::string asText(std::string value) { return value; }
  static RowFragment asCells(RowFragment value) { return value; }
  static bool asFlag(bool value) { return value; }
  std::string asYesNo(bool value) const;
  std::string asSex(int32_t code) const;
  std::string asJurisdiction(int32_t code) const;
  std::string asMoney(double value) const;
  std::string asNumber2(double value) const;
  std::string asNumber4(double value) const;
  std::string asPercent2(double value) const;
  std::string asDate(Date value) const;
  std::string asDateOrNa(Date value) const;
  static std::string asDecimal(int64_t value) { return std::to_string(value); }
  std::string asPercent4(double value) const;
  std::string asWholeNumber(double value) const;
  // The regional number with the locale's default count of decimals, or
  // with 0, 1 or 3; the regional percent.
  static std::string asRegional(double value);
  static std::string asRegional0(double value);
  static std::string asRegional1(double value);
  static std::string asRegional3(double value);
  static std::string asRegionalPercent(double value);
  std::string asEnteredDate(const Variant& value) const;
  std::string asLeaveReason(int32_t code) const;

  // Composed values of the detail families (clsOutputStrike.cpp and the
  // files beside it).
  std::string enteredStrikeRangeText() const;
  // The member's scheme (PCalc::memberScheme) over the calculators held at
  // binding, the MPS ones standing in when there is none.
  MemberScheme memberScheme() const;
  // The proportions and the lump sum of that scheme, on one side.
  double yearShareAtPayment(SchemeSide side) const;
  double yearShareAtLeaving(SchemeSide side) const;
  double lumpSum(SchemeSide side) const;
  static std::string validationWord(int32_t result);
  static std::string marriedAssumptionText(int32_t married);
  std::string spouseDeathAssumptionText() const;
  static std::string expectedLeavingText(int32_t reason);
  static bool isBritishCoal(int32_t lastEmployer);
  // A married miner, dead by the date of calculation, whose spouse has died.
  bool spouseOutlivedMiner() const;
  // The data's model parameter: the spouse's date of death is estimated.
  bool spouseDeathEstimated() const;
  // The spouse's date of death was estimated for this case.
  bool spouseDeathWasEstimated() const;

  // Composed values (clsOutputHeading.cpp).
  std::string pageHeaderText() const;
  static RowFragment title1Cells(const clsInput& in);
  static RowFragment title2Cells(const clsInput& in);
  std::string claimantStatusText() const;
  std::string spouseStatusText() const;
  std::string releaseText() const;
  std::string schemeText() const;

  // Loss tables (clsOutputLossTables.cpp): rows read afresh at each use.
  int16_t tableSize(LossTable table) const;
  LossArray tableRow(LossTable table, int16_t index) const;
  bool hasRows(LossTable table) const { return tableSize(table) >= 0; }

  // The engine, and the token that expires when it ends.
  EngineView* PCalc_ = nullptr;
  std::weak_ptr<const void> engineLifetime_;
  // The scheme calculators of the engine at binding.
  std::shared_ptr<clsPension> Actual_, Expected_;
  std::shared_ptr<clsBCSSS> BCSSSActual_, BCSSSExpected_;
  std::shared_ptr<clsCMCPS> CMCPSActual_, CMCPSExpected_;
  // The formatter of every value.
  std::unique_ptr<clsPenUtil> util_;
  // The row each loss table's columns read, by LossTable.
  std::array<int16_t, kLossTableCount> cursors_{};
};

}  // namespace pc::engine
