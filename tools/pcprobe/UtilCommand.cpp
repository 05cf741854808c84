/*
 * Runs one engine helper from text arguments and turns its answer into output items. A static
 * table pairs each function name with its argument types and a small call that hands the parsed
 * values to the engine object. runUtil looks up the name, checks the count, parses the texts,
 * creates the object and makes the call, in that order, so a mistyped command fails before an
 * engine object is created. The Result carries the main value as printable text, and the output
 * parameters follow it as further items.
 */
#include "tools/pcprobe/UtilCommand.h"

#include <functional>
#include <vector>

#include "engine/api/PenUtilInterface.h"
#include "tools/pcprobe/Arguments.h"
#include "tools/pcprobe/EngineParts.h"
#include "tools/pcprobe/NameTable.h"
#include "tools/pcprobe/ProbeOptions.h"

namespace pc::probe {
namespace {

using Args = ParsedArguments;

// The result's text and the output parameters that follow it.
struct Result {
  // The one-argument constructors are implicit so that a table call can simply return a text or a
  // Variant. A text is kept as it stands, while a Variant goes through valueText, which escapes
  // strings and formats dates.
  Result(std::string text) : value(std::move(text)) {}
  Result(const Variant& v) : value(valueText(v)) {}
  Result(std::string text, Items outputParameters)
      : value(std::move(text)), outputs(std::move(outputParameters)) {}
  std::string value;
  Items outputs;
};

// One row of the table. The position in params is the index that call reads from its Args, so
// adding or reordering parameters means changing the indexes and accessors in the lambda as well.
struct Function {
  std::string_view name;
  std::vector<ArgSpec> params;
  std::function<Result(const PenUtilInterface&, const Args&)> call;
};

constexpr ArgType D = ArgType::Date, R = ArgType::Double, I = ArgType::Integer, L = ArgType::Long,
                  B = ArgType::Boolean, V = ArgType::Variant;

const std::vector<Function>& functions() {
  using U = const PenUtilInterface&;
  using A = const Args&;
  // Built on the first call and kept until the program ends, so the pointer that findByName
  // returns into it stays valid. The row order is the order of the names in the usage line.
  // Numbers, dates and Booleans are wrapped in Variant because a return allows only one
  // user-defined conversion, and Result has no constructor for them.
  static const std::vector<Function> table = {
      {"RoundTo",
       {{"Value", R}, {"Places", I}},
       [](U u, A a) -> Result { return u.RoundTo(a.number(0), a.integer(1)); }},
      {"RoundMoney",
       {{"Value", R}, {"Places", I}},
       [](U u, A a) -> Result { return Variant(u.RoundMoney(a.number(0), a.integer(1))); }},
      {"DecimalAgeAtDate",
       {{"DateOfBirth", D}, {"AtDate", D}, {"Places", I}},
       [](U u, A a) -> Result {
         // Formatted in single precision, so 59.997 prints as "59.997"; the same single widened to
         // a double would print extra digits, beginning 59.9970016.
         return singleText(u.DecimalAgeAtDate(a.date(0), a.date(1), a.integer(2)));
       }},
      {"DecimalYears",
       {{"FromDate", D}, {"ToDate", D}},
       [](U u, A a) -> Result { return Variant(u.DecimalYears(a.date(0), a.date(1))); }},
      {"DateInPeriod",
       {{"TheDate", D}, {"Bound1", D}, {"Bound2", D}},
       [](U u, A a) -> Result { return Variant(u.DateInPeriod(a.date(0), a.date(1), a.date(2))); }},
      {"EarlierOf",
       {{"DateA", D}, {"DateB", D}},
       [](U u, A a) -> Result { return Variant(u.EarlierOf(a.date(0), a.date(1))); }},
      {"LaterOf",
       {{"DateA", D}, {"DateB", D}},
       [](U u, A a) -> Result { return Variant(u.LaterOf(a.date(0), a.date(1))); }},
      {"DecimalYearsIncludingEndDates",
       {{"FromDate", D}, {"ToDate", D}},
       [](U u, A a) -> Result {
         return Variant(u.DecimalYearsIncludingEndDates(a.date(0), a.date(1)));
       }},
      {"DayBefore",
       {{"TheDate", D}},
       [](U u, A a) -> Result { return Variant(u.DayBefore(a.date(0))); }},
      {"DayAfter",
       {{"TheDate", D}},
       [](U u, A a) -> Result { return Variant(u.DayAfter(a.date(0))); }},
      {"YearOf", {{"TheDate", D}}, [](U u, A a) -> Result { return Variant(u.YearOf(a.date(0))); }},
      {"TaxYearEndBefore",
       {{"TheDate", D}},
       [](U u, A a) -> Result { return Variant(u.TaxYearEndBefore(a.date(0))); }},
      {"TaxYear",
       {{"TheDate", D}},
       [](U u, A a) -> Result { return Variant(u.TaxYear(a.date(0))); }},
      {"YearsPlus",
       {{"TheDate", D}, {"Years", I}},
       [](U u, A a) -> Result { return Variant(u.YearsPlus(a.date(0), a.integer(1))); }},
      {"MonthsPlus",
       {{"TheDate", D}, {"Months", I}},
       [](U u, A a) -> Result { return Variant(u.MonthsPlus(a.date(0), a.integer(1))); }},
      {"PartialYearsPlus",
       {{"TheDate", D}, {"Years", R}},
       [](U u, A a) -> Result { return Variant(u.PartialYearsPlus(a.date(0), a.number(1))); }},
      {"PeriodLeftProportion",
       {{"StartDate", D}, {"EndDate", D}},
       [](U u, A a) -> Result { return Variant(u.PeriodLeftProportion(a.date(0), a.date(1))); }},
      {"PeriodGoneProportion",
       {{"TheDate", D}},
       [](U u, A a) -> Result { return Variant(u.PeriodGoneProportion(a.date(0))); }},
      {"PeriodBetween",
       {{"FromDate", D}, {"ToDate", D}, {"Mode", L}},
       [](U u, A a) -> Result {
         return Variant(u.PeriodBetween(a.date(0), a.date(1), a.whole(2)));
       }},
      {"PeriodOverlap",
       {{"A1", D}, {"A2", D}, {"B1", D}, {"B2", D}},
       [](U u, A a) -> Result {
         Date start, end;
         // The call fills start and end, so it must finish before their texts are taken. Written
         // inside the Result expression, it would depend on the order in which arguments are
         // evaluated.
         const double years =
             u.PeriodOverlap(a.date(0), a.date(1), a.date(2), a.date(3), start, end);
         return Result(doubleText(years),
                       {{"OverlapStart", start.iso()}, {"OverlapEnd", end.iso()}});
       }},
      {"StrikeAdjustedPeriod",
       {{"FromDate", D}, {"ToDate", D}, {"Strike", B}, {"StrikeStart", D}, {"StrikeEnd", D}},
       [](U u, A a) -> Result {
         // The count check demands all five arguments, so both strike dates must be given and
         // readable even when Strike is False.
         return Variant(
             u.StrikeAdjustedPeriod(a.date(0), a.date(1), a.boolean(2), a.date(3), a.date(4)));
       }},
      {"MaxOfInt",
       {{"A", I}, {"B", I}},
       [](U u, A a) -> Result { return Variant(u.MaxOfInt(a.integer(0), a.integer(1))); }},
      {"MaxOfDouble",
       {{"A", R}, {"B", R}},
       [](U u, A a) -> Result { return Variant(u.MaxOfDouble(a.number(0), a.number(1))); }},
      {"MaxOfLong",
       {{"A", L}, {"B", L}},
       [](U u, A a) -> Result { return Variant(u.MaxOfLong(a.whole(0), a.whole(1))); }},
      {"MaxOf",
       {{"A", V}, {"B", V}},
       [](U u, A a) -> Result { return u.MaxOf(a.value(0), a.value(1)); }},
      {"MinOfInt",
       {{"A", I}, {"B", I}},
       [](U u, A a) -> Result { return Variant(u.MinOfInt(a.integer(0), a.integer(1))); }},
      {"MinOfDouble",
       {{"A", R}, {"B", R}},
       [](U u, A a) -> Result { return Variant(u.MinOfDouble(a.number(0), a.number(1))); }},
      {"MinOfLong",
       {{"A", L}, {"B", L}},
       [](U u, A a) -> Result { return Variant(u.MinOfLong(a.whole(0), a.whole(1))); }},
      {"MinOf",
       {{"A", V}, {"B", V}},
       [](U u, A a) -> Result { return u.MinOf(a.value(0), a.value(1)); }},
  };
  return table;
}

}  // namespace

Items runUtil(std::span<const std::string> args) {
  const std::string usage =
      "usage: pcprobe util FUNCTION ARG...   (functions: " + namesOf(functions()) + ")";
  if (args.empty()) throw UsageError("util needs a function", usage);
  const Function* it = findByName(functions(), args[0]);
  if (!it) throw UsageError("unknown util function " + args[0], usage);

  const auto callArgs = args.subspan(1);
  // With the count matched to params here, no index used in the table's lambdas can run past the
  // parsed values.
  requireArgumentCount(
      callArgs, it->params.size(),
      "usage: pcprobe util " + std::string(it->name) + " " + argumentNames(it->params));
  const Args parsed(parseArguments(it->params, callArgs));
  const auto util = createPenUtil();
  Result result = it->call(*util, parsed);

  // The name comes from the table, not from the command line, so "util yearof 2001-04-05" still
  // prints under "YearOf".
  Items items{{std::string(it->name), std::move(result.value)}};
  for (auto& output : result.outputs) items.push_back(std::move(output));
  return items;
}

}  // namespace pc::probe
