/*
 * Copies one case into the input cells of a spreadsheet workbook and reads result cells back.
 * DriveExcel gets the shared program from office_, opens the workbook and walks kCellWrites; each
 * row computes a value from a CaseView, and writeCell sends it to the address configured for that
 * cell. Reading and writing both go through fetchSheet, which uses currentSheet_ to avoid
 * selecting the same sheet again. DriveExcel must therefore run before GetRangeValue or
 * CloseWorkbook, and ReleaseObjects ends that use by dropping the program pointer.
 */
#include "app/excel/ExcelInterface.h"

#include "app/shell/WindowTrap.h"
#include "app/shell/modDataEntry.h"
#include "common/core/Error.h"
#include "engine/api/EngineEnums.h"
#include "engine/api/InputRecord.h"

namespace pc::app {
namespace {

// Which models write a cell.
enum class Models { Both, MPS, BCSSS };

// The case as the model's cells take it.
class CaseView {
 public:
  // Keeps a reference to the input, not a copy, so a view must not outlive the InputRecord it
  // reads.
  CaseView(const InputRecord& input, bool bcsss) : input_(input), bcsss_(bcsss) {}
  Variant value(std::string_view name) const { return input_.getProperty(name); }
  bool flag(std::string_view name) const { return value(name).toBool(); }
  Variant yesNo(std::string_view name) const { return Variant(flag(name) ? "Yes" : "No"); }
  // A date, or (for a date that is not given) the empty text.
  Variant dateOrEmpty(std::string_view name) const {
    // Null and Empty both become empty text; whatever else the property holds passes through
    // unconverted.
    Variant v = value(name);
    return v.isNull() || v.isEmpty() ? Variant("") : v;
  }
  // A date that must be given: Null is an invalid use of Null.
  Variant requiredDate(std::string_view name) const { return Variant(value(name).toDate()); }
  bool bcsss() const { return bcsss_; }

 private:
  const InputRecord& input_;
  bool bcsss_;
};

// A row that yields this still writes its cell: the workbook receives text of length zero, which
// replaces what the cell held, rather than the cell being skipped.
const Variant kEmptyText("");

// Married is anything but "No": the model counts a spouse.
bool hasSpouse(const CaseView& c) { return c.value("Married").toInt32() != PC_MarriedNo; }

Variant reasonForLeavingBCSSS(const CaseView& c) {
  switch (c.value("RfLBA").toInt32()) {
    case 1: return Variant("Voluntary");
    case 2: return Variant("Redundancy");
    case 3: return Variant("Ill-health");
    default: return kEmptyText;
  }
}

// One input cell: which models write it and what.
struct CellWrite {
  // The value function has no captures, so a plain function pointer is enough and everything it
  // needs must come through the CaseView.
  ModelCell cell;
  Models models;
  Variant (*value)(const CaseView&);
};

// In the order the cells are written.
const CellWrite kCellWrites[] = {
    {ModelCell::FileReference, Models::Both, [](const CaseView& c) { return Variant(c.value("SolicitorRef").toString()); }},
    {ModelCell::ClaimantName, Models::Both, [](const CaseView& c) { return Variant(c.value("ClaimantName").toString()); }},
    {ModelCell::Grade, Models::MPS, [](const CaseView& c) { return Variant(c.value("Grade").toString()); }},
    {ModelCell::LW, Models::Both, [](const CaseView& c) { return c.yesNo("LW"); }},
    {ModelCell::DoMLW, Models::Both,
     [](const CaseView& c) { return c.flag("LW") ? c.requiredDate("DoMLW") : kEmptyText; }},
    {ModelCell::GradeMLW, Models::MPS,
     [](const CaseView& c) { return c.flag("LW") ? Variant(c.value("GradeMLW").toString()) : kEmptyText; }},
    {ModelCell::LC, Models::Both, [](const CaseView& c) { return c.yesNo("LC"); }},
    {ModelCell::OW, Models::Both, [](const CaseView& c) { return c.yesNo("OW"); }},
    {ModelCell::SP, Models::Both,
     [](const CaseView& c) {
       // SP has a meaning only when OW is set. With OW false the cell is blank whatever SP says;
       // with OW true it reads "Standard" or "Non-standard".
       if (!c.flag("OW")) return kEmptyText;
       return Variant(c.flag("SP") ? "Standard" : "Non-standard");
     }},
    {ModelCell::NSEDoJOE, Models::Both,
     [](const CaseView& c) { return c.flag("OW") && !c.flag("SP") ? c.value("NSEDoJOE") : kEmptyText; }},
    {ModelCell::NSEDoLOE, Models::Both,
     [](const CaseView& c) { return c.flag("OW") && !c.flag("SP") ? c.value("NSEDoLOE") : kEmptyText; }},
    {ModelCell::DoD, Models::Both, [](const CaseView& c) { return c.flag("CD") ? c.value("DoD") : kEmptyText; }},
    {ModelCell::DC, Models::Both, [](const CaseView& c) { return c.flag("CD") ? c.yesNo("DC") : kEmptyText; }},
    {ModelCell::LSC, Models::Both, [](const CaseView& c) { return Variant(hasSpouse(c) ? "Yes" : "No"); }},
    {ModelCell::SpDoB, Models::Both,
     [](const CaseView& c) { return hasSpouse(c) ? c.dateOrEmpty("SpDoB") : kEmptyText; }},
    {ModelCell::SDoD, Models::Both,
     [](const CaseView& c) { return hasSpouse(c) ? c.dateOrEmpty("SDoD") : kEmptyText; }},
    {ModelCell::ImpC, Models::Both, [](const CaseView& c) { return Variant(c.value("ImpC").toDouble()); }},
    {ModelCell::ImpO, Models::Both, [](const CaseView& c) { return Variant(c.value("ImpO").toDouble()); }},
    {ModelCell::DoB, Models::Both, [](const CaseView& c) { return c.value("DoB"); }},
    {ModelCell::DoE, Models::Both, [](const CaseView& c) { return c.value("DoEM"); }},
    {ModelCell::ADoL, Models::Both, [](const CaseView& c) { return c.value("DoLMA"); }},
    {ModelCell::DoLBA, Models::BCSSS, [](const CaseView& c) { return c.value("DoLBA"); }},
    {ModelCell::RfLBA, Models::BCSSS, reasonForLeavingBCSSS},
    // Without a date of leaving employment, the model's own scheme's leaving date.
    {ModelCell::DoEL, Models::Both,
     [](const CaseView& c) {
       // Only a value that really holds a Date counts as given. With DoEL Null, DoLBA 1995-02-28
       // and DoLMA 1993-10-15, the BCSSS model gets 1995-02-28 and the other model 1993-10-15.
       Variant left = c.value("DoEL");
       if (left.get<Date>()) return left;
       return c.value(c.bcsss() ? "DoLBA" : "DoLMA");
     }},
};

std::string errorSource(std::string_view procedure) { return "ExcelInterface:" + std::string(procedure); }

}  // namespace

void ExcelInterface::fetchSheet(const std::string& sheet) {
  // Consecutive cells on one sheet cost a single selection. The comparison is exact, so "Calc" and
  // "calc" count as two sheets.
  if (sheet == currentSheet_) return;
  if (!application_) raiseError(err::ObjectNotSet, "ExcelInterface", "No workbook is open");
  // Remembered only once fetched: a sheet that failed must not pass for the
  // current one, or the next value would land on the previous sheet.
  currentSheet_.clear();
  application_->selectSheet(sheet);
  currentSheet_ = sheet;
}

bool ExcelInterface::SetRange(const std::string& address) {
  return trapped(state_, {errorSource("SetRange"), {}, show::Raise}, [&] {
    // "Input!B4" splits into sheet "Input" and cell "B4". Only the first '!' separates, so a later
    // one stays in the cell part.
    const size_t bang = address.find('!');
    if (bang == std::string::npos) {
      // Forgetting the sheet makes the next full address select its sheet afresh.
      currentSheet_.clear();
      return false;
    }
    fetchSheet(address.substr(0, bang));
    currentCell_ = address.substr(bang + 1);
    return true;
  }).value_or(false);
}

void ExcelInterface::writeCell(ModelCell cell, const Variant& value) {
  // currentCell_ is valid here only because SetRange has just succeeded; on false it still names
  // the previous item's cell.
  if (SetRange(Range(cell))) application_->setCell(currentCell_, value);
}

CellValue ExcelInterface::GetRangeValue(const std::string& name) {
  return trapped(state_, {errorSource("GetRangeValue"), {}, show::Raise}, [&] {
    std::string address = name;
    // Result names carry an underscore where input addresses carry '!': "Calc_B4" becomes
    // "Calc!B4", while "TOTAL" has no separator and is read from SUMMARY.
    for (char& c : address)
      if (c == '_') c = '!';
    const size_t bang = address.find('!');
    const std::string sheet = bang == std::string::npos ? "SUMMARY" : address.substr(0, bang);
    const std::string cell = bang == std::string::npos ? address : address.substr(bang + 1);
    fetchSheet(sheet);
    return application_->cell(cell);
  }).value_or(CellValue{});
}

void ExcelInterface::DriveExcel(InputRecord& input, bool testMode) {
  trapped(state_, {errorSource("DriveExcel"), {}, show::Raise}, [&] {
    // A test run asks for an unattended program, a normal run for one the user can see. The
    // request matters only if the office has to start the program now.
    application_ = &office_->application(!testMode);
    application_->openWorkbook(excelModel_);
    // Opening a workbook makes any remembered sheet name stale; without this, a second drive could
    // skip selecting its sheet in the new workbook.
    currentSheet_.clear();
    const CaseView view(input, bcsss_);
    for (const CellWrite& write : kCellWrites) {
      // Skips the rows that belong to the other model only. For BCSSS the MPS rows drop out, and
      // rows marked Both pass either way.
      if (write.models == (bcsss_ ? Models::MPS : Models::BCSSS)) continue;
      // The value is computed before the address is looked at, so a required date that is missing
      // raises even when its cell has no usable address.
      writeCell(write.cell, write.value(view));
    }
    application_->recalculate();
    application_->show();
    // In test mode the pointer stays set so that results can be read after the drive.
    if (!testMode) ReleaseObjects();
  });
}

// The sheet name has to go together with the pointer: fetchSheet returns early on a matching name,
// before it checks that a program is there.
void ExcelInterface::ReleaseObjects() {
  currentCell_.clear();
  currentSheet_.clear();
  application_ = nullptr;
}

// The program pointer survives the close, so the same model can drive again; DriveExcel resets the
// sheet name at that point.
void ExcelInterface::CloseWorkbook() {
  if (!application_) raiseError(err::ObjectNotSet, errorSource("CloseWorkbook"), "No workbook is open");
  application_->closeWorkbook();
}

}  // namespace pc::app
