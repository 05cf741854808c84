#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/core/ComponentRegistry.h"
#include "common/core/Export.h"
#include "common/core/PropertyTable.h"
#include "engine/api/EngineEnums.h"
#include "engine/api/InputRecord.h"
#include "engine/api/StatementWriter.h"
#include "engine/api/OutputRecords.h"
#include "pensiondata/api/PCData.h"

namespace pc {

// The engine ("QVRPCalc25.PCalc") as its hosts see it. A host creates it by
// ProgID, tells it its own version, binds it to a data component whose
// Password and PensionDatabase are already set, and per case resets it,
// fills the case input record, validates and calculates, then reads the
// results. Before releasing the engine it calls ReleaseObjects.
//
// Errors leave the engine as pc::Error in COM form (number + 0x80040000)
// with the source texts of every trapping procedure joined by "->" and the
// step that failed appended to the description after " - ".
//
// Every other member (case properties, results, factors) is read by name
// through getProperty; an unknown name raises 438.
class PC_EXPORT PCalcInterface : public Component, public Dispatchable {
 public:
  // Binding. Writing the data link creates new model parameters, has the
  // component fill them, refuses pension data older than
  // MinimumPensionDataVersion (error 930) and makes a fresh case input
  // record and the eleven scheme calculators. Until a binding succeeds,
  // GetNewDataInput, Validate and Calculate fail.
  virtual void setPCDataLink(std::shared_ptr<PCData> link) = 0;
  virtual std::shared_ptr<PCData> PCDataLink() const = 0;
  // The older road: the engine creates "QVRPData.PCData" itself for the
  // database path given (no component of this system answers to it).
  virtual void setPensionDatabase(const std::string& path) = 0;
  // The path last written; empty when bound through the data link.
  virtual std::string PensionDatabase() const = 0;
  // The host's own version, used only to name the release.
  virtual void setDataEntryVersion(const std::string& version) = 0;
  // Drops everything the engine holds (its results stay readable); harmless
  // when repeated, and a later binding works again.
  virtual void ReleaseObjects() = 0;

  // The case. DataInput makes the engine's record when there is none;
  // writing it replaces the engine's record by a fresh one (the record
  // passed is not kept). GetNewDataInput gives a record the engine does
  // not hold.
  virtual std::shared_ptr<InputRecord> DataInput() = 0;
  virtual void setDataInput(const std::shared_ptr<InputRecord>& ignored) = 0;
  virtual std::shared_ptr<InputRecord> GetNewDataInput() = 0;
  // Clears the validation state, the engine's record and every result.
  virtual void Reset() = 0;
  virtual bool Validate() = 0;
  virtual bool Calculate() = 0;
  virtual ValidationResults ValidationResult() const = 0;
  virtual std::string ValidateMsg() const = 0;
  virtual std::string ValidateWarning() const = 0;
  // The warnings of the last validation and calculation, joined by "; ".
  virtual std::string Warnings() const = 0;

  // The five loss totals the host stores after each calculation.
  virtual double PASTLOSS() const = 0;
  virtual double PASTLOSSSPOUSE() const = 0;
  virtual double FUTURELOSS() const = 0;
  virtual double TOTALLOSS() const = 0;
  virtual double TOTALLOSSA() const = 0;

  // Versions and the release they make up. EngineVersion works unbound;
  // once bound it carries the data component's version after " - ".
  virtual std::string EngineVersion() const = 0;
  virtual std::string PensionDataVersion() const = 0;
  virtual int16_t MinimumPensionDataVersion() const = 0;
  virtual std::string Release() const = 0;
  // The name the file "RELEASE.MAP" beside the engine gives the versions.
  virtual std::string ReleaseMap(const std::string& engineVer, const std::string& dataVer,
                                 const std::string& dataEntryVer = {}) const = 0;

  // Grade names, each followed by one NUL: those a case may use, and those
  // a user may choose.
  virtual std::string GradeList() = 0;
  virtual std::string GradeListForUser() = 0;

  // The statement of loss. SetupOutput makes a new writer and value object,
  // has the data component set the writer's fonts and styles and loads the
  // six statement definitions (summary and detailed for MPS, BCSSS and
  // CMCPS); when it fails the engine holds neither object.
  // LoadOutputDefinition reloads the definitions all at once: on any error
  // the previous six stay. OutputDefinition gives a copy of one (scheme 2
  // BCSSS, 4 CMCPS, any other MPS).
  virtual void SetupOutput() = 0;
  virtual void LoadOutputDefinition() = 0;
  virtual std::vector<engine::OutputLine> OutputDefinition(bool vbDetailed,
                                                           Scheme scheme = PC_SchemeMPS) = 0;
  // The whole statement of the case's scheme as one RTF or HTML text (""
  // for any other mode), setting up first when nothing is set up; a
  // statement that fails returns no text but the error.
  virtual std::string ReturnAllOutput(bool Detailed = false,
                                      OutputModes FileOutputMode = OM_HTML) = 0;
  // Saves that text to a file, replacing it only once the whole statement
  // is written; False, touching nothing, for a mode that is not RTF or
  // HTML. A failure raises, leaving an earlier file as it was.
  virtual bool SaveOutputToFile(const std::string& vsFileName, bool Detailed = false,
                                OutputModes FileOutputMode = OM_HTML) = 0;
  // The writer and the value object (read by name); null until set up.
  virtual std::shared_ptr<Dispatchable> OutputUtil() const = 0;
  virtual std::shared_ptr<Dispatchable> Output() const = 0;
  // The writer, typed, as a host drives it for the print preview; null
  // until set up.
  virtual std::shared_ptr<StatementWriter> OutputUtilWriter() const = 0;

  // An object the engine holds, to read by name: "Actual", "Expected",
  // "BCSSSActual", "BCSSSExpected", "CMCPSActual", "CMCPSExpected",
  // "SERPSLost", "SERPSActual", "CISERPSLost", "CISERPSLostYears",
  // "CISERPSActual", "ModelParm", "DataInput", "OutputUtil" or "Output".
  // 91 while the engine holds none, 438 for another name.
  virtual std::shared_ptr<Dispatchable> Object(std::string_view name) = 0;
};

}  // namespace pc
