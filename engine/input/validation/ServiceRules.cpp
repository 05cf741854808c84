// Service periods: MPS, BCSSS, CMCPS and outside employment share one set
// of rules over their entry and leaving dates, with a few of their own.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/clsInput.h"
#include "engine/input/validation/CaseDates.h"
#include "engine/input/validation/Checks.h"
#include "engine/input/validation/Rule.h"

namespace pc::engine::validation {
namespace {

using DateField = Variant (clsInput::*)() const;
using AgeLimit = int16_t (clsInput::*)() const;

// What sets one service period apart from the others.
struct ServicePeriod {
  const char* name = nullptr;   // as the texts name it
  // The accessors are held as member pointers and called at each check, so the shared rules read
  // the current dates of whichever record is being validated.
  DateField entry = nullptr;    // the date of entry of the record
  DateField leaving = nullptr;  // the date of leaving of the record
  // The scheme's first date; absent for outside employment.
  std::optional<Date> (*firstDate)(const clsInput&) = nullptr;
  // Entry and leaving are limited by MaxEDoL; otherwise leaving only by DoC.
  bool limitedByMaxEDoL = false;
  // Every period must set this: the age rule calls it without testing for null, unlike firstDate.
  AgeLimit minimumAge = nullptr;        // the youngest age at which one may enter
  std::vector<Rule> beforeAge = {};     // entry rules checked before the age rule
  std::vector<Rule> afterAge = {};      // entry rules checked after it
  std::vector<Rule> leavingRules = {};  // leaving rules of the scheme's own
  std::vector<Rule> closing = {};       // whatever the dates

  // Yields nothing when the record holds no date, which makes the comparisons built on it false.
  std::optional<Date> entryOf(const clsInput& r) const { return dateIn((r.*entry)()); }
  std::optional<Date> leavingOf(const clsInput& r) const { return dateIn((r.*leaving)()); }
};

// The rules of a period, in the order they are reported.
struct ServiceRules {
  std::vector<Rule> entry;    // with an entry date
  std::vector<Rule> leaving;  // with a leaving date
  std::vector<Rule> both;     // with both
};

// Turns the description of a period into three lists of rules; the order of insertion is the order
// of the reported lines. The lambdas keep a reference to `s`, so it must outlive the returned
// rules, as the namespace constants below do. The name is a local string and is therefore captured
// by copy.
ServiceRules rulesOf(const ServicePeriod& s) {
  const std::string name = s.name;
  ServiceRules rules;
  if (s.firstDate) {
    rules.entry.push_back(
        {[&s](const clsInput& r) { return earlier(s.entryOf(r), s.firstDate(r)); },
         [&s, name](const clsInput& r) {
           // The first date can be dereferenced here because this text is built only after the
           // rule has fired, which needs that date.
           return "Miner's date of entry to " + name + " is earlier than " +
                  messageDate(*s.firstDate(r));
         }});
  }
  if (s.limitedByMaxEDoL) {
    // Entering on the limit itself passes; only a later day is reported.
    rules.entry.push_back({[&s](const clsInput& r) { return later(s.entryOf(r), r.MaxEDoL()); },
                           [name](const clsInput& r) {
                             return "Miner's date of entry to " + name + " is later than " +
                                    messageDate(r.MaxEDoL());
                           }});
  }
  rules.entry.insert(rules.entry.end(), s.beforeAge.begin(), s.beforeAge.end());
  // The youngest age is measured to the birthday. With a limit of 16 and a birth on 10 May 1950,
  // entry on 9 May 1966 is reported and entry on 10 May 1966 passes. Without a date of birth there
  // is no birthday and the rule stays silent.
  rules.entry.push_back({[&s](const clsInput& r) {
                           return earlier(s.entryOf(r),
                                          birthday(dateIn(r.DoB()), (r.*s.minimumAge)()));
                         },
                         [&s, name](const clsInput& r) {
                           return "Miner cannot have entered " + name + " before turning " +
                                  std::to_string((r.*s.minimumAge)());
                         }});
  rules.entry.insert(rules.entry.end(), s.afterAge.begin(), s.afterAge.end());

  if (s.limitedByMaxEDoL) {
    rules.leaving.push_back({[&s](const clsInput& r) { return later(s.leavingOf(r), r.MaxEDoL()); },
                             [name](const clsInput& r) {
                               return "Miner's date of leaving " + name + " is later than " +
                                      messageDate(r.MaxEDoL());
                             }});
  } else {
    // The date of calculation, not today, is the limit here.
    rules.leaving.push_back(
        {[&s](const clsInput& r) { return later(s.leavingOf(r), dateIn(r.DoC())); },
         "Miner's actual date of leaving " + name + " cannot be a future date"});
  }
  // The scheme's own leaving rules follow the general limit, so their lines come after it.
  rules.leaving.insert(rules.leaving.end(), s.leavingRules.begin(), s.leavingRules.end());

  // Joining and leaving on the same day is allowed, but a date equal to the date of birth is
  // reported, since the last two rules include the day itself.
  rules.both = {
      {[&s](const clsInput& r) { return earlier(s.leavingOf(r), s.entryOf(r)); },
       "Cannot leave " + name + " before joining"},
      {[&s](const clsInput& r) { return onOrBefore(s.entryOf(r), dateIn(r.DoB())); },
       "Miner cannot join " + name + " before being born"},
      {[&s](const clsInput& r) { return onOrBefore(s.leavingOf(r), dateIn(r.DoB())); },
       "Miner cannot leave " + name + " before being born"},
  };
  return rules;
}

// Runs the prepared rules of one period. A missing date gives one line in place of the rules that
// depend on it, while the other date is still checked. The caller must pass the rules made from
// the same `s`, because the names and the closing rules are taken from `s` directly.
void check(const ServicePeriod& s, const ServiceRules& rules, const clsInput& r, Findings& f) {
  const std::string name = s.name;
  const std::optional<Date> entry = s.entryOf(r);
  const std::optional<Date> leaving = s.leavingOf(r);
  if (!entry)
    f.error("Miner's date of entry to " + name + " not specified but " + name +
            " service indicated");
  else
    reportErrors(rules.entry, r, f);
  if (!leaving)
    f.error("Miner's actual date of leaving " + name + " not specified but " + name +
            " service indicated");
  else
    reportErrors(rules.leaving, r, f);
  // With one date missing these comparisons could not fire, and the absence has already been
  // reported above.
  if (entry && leaving) reportErrors(rules.both, r, f);
  // The closing rules do not depend on the period's dates, so they run even when both are missing.
  reportErrors(s.closing, r, f);
}

// For these two employers DoLCIA serves as the date of leaving the last coal employment.
bool smallMineOrContractor(const clsInput& r) { return r.SmallMineFlag() || r.ContractorFlag(); }

// The first date and the age limit are read from the record, so they follow its parameters and are
// not fixed here.
const ServicePeriod kMPS{
    .name = "MPS",
    .entry = &clsInput::DoEM,
    .leaving = &clsInput::DoLMA,
    .firstDate = [](const clsInput& r) { return std::optional<Date>(r.MinDoE()); },
    .limitedByMaxEDoL = true,
    .minimumAge = &clsInput::MinMPSAge,
    .leavingRules = {{[](const clsInput& r) {
                        // Leaving MPS is compared with leaving the industry only for a small mine;
                        // the same day for both passes.
                        return r.LastEmp() == PC_LastEmp_SmallMine &&
                               later(dateIn(r.DoLMA()), dateIn(r.DoLCIA()));
                      },
                      "The actual date of leaving Coal Industry must be on or after the date of "
                      "leaving MPS"}},
};

const ServicePeriod kBCSSS{
    .name = "BCSSS",
    .entry = &clsInput::DoEB,
    .leaving = &clsInput::DoLBA,
    .firstDate = [](const clsInput& r) { return std::optional<Date>(r.MinDoEB()); },
    .limitedByMaxEDoL = true,
    .minimumAge = &clsInput::MinBCSSSAge,
    // BCSSS service is modelled only as following straight on from MPS.
    .afterAge = {{[](const clsInput& r) {
                    // Together with the next rule this allows exactly one entry date. If MPS ended
                    // on 31 March, BCSSS entry on 31 March or earlier is reported here, 1 April
                    // passes, and 2 April, two days on, is reported by the next rule. The two
                    // cannot fire together.
                    return r.MMPS() && onOrAfter(dateIn(r.DoLMA()), dateIn(r.DoEB()));
                  },
                  "BCSSS service must come after MPS service has completed"},
                 {[](const clsInput& r) {
                    // Both dates are tested before they are dereferenced, because this table is
                    // run with only the BCSSS entry date known to be present.
                    const auto left = dateIn(r.DoLMA());
                    const auto entered = dateIn(r.DoEB());
                    return r.MMPS() && left && entered && daysBetween(*left, *entered) > 1;
                  },
                  "The model only caters for BCSSS service that starts immediately after MPS "
                  "service"}},
    .closing = {{[](const clsInput& r) { return !clsInput::IsInList(r.Grade(), r.BCSSSGrades()); },
                 [](const clsInput& r) {
                   return "Grade for BCSSS must be in this list: " + r.BCSSSGrades();
                 }},
                {[](const clsInput& r) {
                   // The second grade matters only after a move to lighter work; otherwise
                   // GradeMLW is not looked at.
                   return r.LW() && !clsInput::IsInList(r.GradeMLW(), r.BCSSSGrades());
                 },
                 [](const clsInput& r) {
                   return "Grade after move to lighter work for BCSSS must be in this list: " +
                          r.BCSSSGrades();
                 }}},
};

// Apart from the fixed first date this follows the pattern of MPS and shares its minimum age.
// Entry on 6 April 1978 itself passes, as only earlier days are reported.
const ServicePeriod kCMCPS{
    .name = "CMCPS",
    .entry = &clsInput::DoECMC,
    .leaving = &clsInput::DoLCMCA,
    // The scheme began on 6 April 1978.
    .firstDate = [](const clsInput&) { return std::optional<Date>(Date::fromYmd(1978, 4, 6)); },
    .limitedByMaxEDoL = true,
    .minimumAge = &clsInput::MinMPSAge,
    .leavingRules = {{[](const clsInput& r) {
                        // This applies whoever the last employer was, but stays silent while no
                        // date of leaving the industry is given.
                        return later(dateIn(r.DoLCMCA()), dateIn(r.DoLCIA()));
                      },
                      "The actual date of leaving Coal Industry must be on or after the date of "
                      "leaving CMCPS"}},
};

// With no first date and no MaxEDoL limit, entry is held back only by the coal service before it
// and by the minimum age. The overlap rules stand in beforeAge, so their lines come ahead of the
// age line.
const ServicePeriod kOutsideEmployment{
    .name = "Outside Employment",
    .entry = &clsInput::DoES,
    .leaving = &clsInput::DoLSA,
    .firstDate = nullptr,
    .limitedByMaxEDoL = false,
    .minimumAge = &clsInput::MinSERPSAge,
    .beforeAge = {{[](const clsInput& r) {
                     // Starting outside work on the day of leaving is already reported; the
                     // earliest accepted start is the next day.
                     return smallMineOrContractor(r) &&
                            onOrAfter(dateIn(r.DoLCIA()), dateIn(r.DoES()));
                   },
                   "Actual Outside Employment service must come after date of leaving coal "
                   "industry/small mine"},
                  {[](const clsInput& r) {
                     // The service flag is tested first, here and in the two rules below, so a
                     // leaving date left in the record for a scheme the miner was not in has no
                     // effect.
                     return r.MCMCPS() && onOrAfter(dateIn(r.DoLCMCA()), dateIn(r.DoES()));
                   },
                   "Actual Outside Employment service must come after CMCPS service has "
                   "completed"},
                  {[](const clsInput& r) {
                     return r.MMPS() && onOrAfter(dateIn(r.DoLMA()), dateIn(r.DoES()));
                   },
                   "Actual Outside Employment service must come after MPS service has completed"},
                  {[](const clsInput& r) {
                     return r.MBCSSS() && onOrAfter(dateIn(r.DoLBA()), dateIn(r.DoES()));
                   },
                   "Actual Outside Employment service must come after BCSSS service has "
                   "completed"}},
};

}  // namespace

// The rules are built once, on the first call, and reused for later records. That works because
// they hold no record: the one being checked is passed in at each evaluation.
void ValidateMPS(const clsInput& record, Findings& findings) {
  static const ServiceRules rules = rulesOf(kMPS);
  check(kMPS, rules, record, findings);
}

void ValidateBCSSS(const clsInput& record, Findings& findings) {
  static const ServiceRules rules = rulesOf(kBCSSS);
  check(kBCSSS, rules, record, findings);
}

void ValidateCMCPS(const clsInput& record, Findings& findings) {
  static const ServiceRules rules = rulesOf(kCMCPS);
  check(kCMCPS, rules, record, findings);
}

// The flags in the overlap rules come from the record, so this check does not depend on the scheme
// checks having run before it.
void ValidateOutsideEmployment(const clsInput& record, Findings& findings) {
  static const ServiceRules rules = rulesOf(kOutsideEmployment);
  check(kOutsideEmployment, rules, record, findings);
}

}  // namespace pc::engine::validation
