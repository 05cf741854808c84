#pragma once
#include <string>
#include <string_view>

#include "common/core/Date.h"
#include "common/core/PropertyTable.h"

namespace pc {
class PCData;
}

namespace pc::engine {

class EngineView;
class clsModelParms;
class clsPenUtil;

// What the scheme calculators (clsPension, clsBCSSS, clsCMCPS, clsSERPS)
// have in common: their references to the owning engine and to what it
// lends them. The references are not owning: the engine owns the
// calculators, and ReleaseObjects (which the engine calls before it drops
// or replaces anything it lent) clears them, so none can dangle.
class SchemeCalculator : public Dispatchable {
 public:
  ~SchemeCalculator() override { ReleaseObjects(); }
  SchemeCalculator(const SchemeCalculator&) = delete;
  SchemeCalculator& operator=(const SchemeCalculator&) = delete;

  // Drops the data link, the utility object, the model parameters and the
  // parent, in that order; results stay readable. Harmless when repeated.
  void ReleaseObjects();

  // Whether the calculator knows its engine (CalcObject ran, no release since).
  bool isBound() const { return parent_ != nullptr; }

 protected:
  // `label` is the class name that starts the source text of its errors.
  explicit SchemeCalculator(std::string_view label) : label_(label) {}

  // The borrowed objects; a released calculator raises object not set (91).
  // The engine and its parameters are read only: a calculator reads the
  // case from them and keeps its results in its own members.
  const EngineView& parent() const;
  const clsModelParms& modelParm() const;
  PCData& dataLink() const;
  const clsPenUtil& penUtil() const;

  // "<class>:<procedure>".
  std::string errorSourceOf(std::string_view procedure) const;

  // The share of `date`'s year left from it, up to the engine's calculation
  // date where that falls in the same year (4 places).
  double yearLeftFrom(Date date) const;

 private:
  friend class PCalc;
  friend struct TestPeer;

  // Engine-internal: keeps the parent, then takes its model parameters,
  // data link and utility object.
  void CalcObject(const EngineView& parent);
  // Engine-internal: replaces the data link only.
  void setDataLink(PCData* link);

  // Engine-internal: every result back to its declared initial value (see
  // each calculator's member list); what a list marks keep, such as
  // CalcType, and the references stay.
  virtual void ClearResults() { resetMembers(); }
  // Given to each calculator by its member list.
  virtual void resetMembers() = 0;

  std::string_view label_;
  const EngineView* parent_ = nullptr;
  const clsModelParms* modelParm_ = nullptr;
  PCData* dataLink_ = nullptr;
  const clsPenUtil* penUtil_ = nullptr;
};

}  // namespace pc::engine
