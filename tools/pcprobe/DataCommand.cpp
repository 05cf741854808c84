// `pcprobe data MEMBER ARG...`: one member of the data component named by
// --link. Output parameters follow the result on their own lines; a
// returned array prints one row a line as [i]=v0|v1|...
#include <functional>
#include <vector>

#include "tools/pcprobe/Arguments.h"
#include "tools/pcprobe/ComponentCommands.h"
#include "tools/pcprobe/DataLink.h"
#include "tools/pcprobe/NameTable.h"

namespace pc::probe {
namespace {

// The arguments of one call: parsed values, and the texts as typed for
// the text parameters.
class Args : public ParsedArguments {
 public:
  // Copies the texts, so this object does not depend on the caller's strings. Values and texts
  // share their positions: text(1) is what value(1) was parsed from.
  Args(std::vector<Variant> values, std::span<const std::string> texts)
      : ParsedArguments(std::move(values)), texts_(texts.begin(), texts.end()) {}
  // Gives the argument exactly as typed. A grade such as "07" would become the number 7 as a
  // Variant, so the calls that pass a string take it from here.
  const std::string& text(size_t i) const { return texts_[i]; }

 private:
  std::vector<std::string> texts_;
};

std::string show(const Variant& v) { return valueText(v); }

// One row of an array result.
Item row(size_t i, const std::vector<std::string>& cells) {
  std::string line;
  for (size_t c = 0; c < cells.size(); ++c) {
    // The bar goes before every cell but the first: a, b and c give a|b|c, and a row without cells
    // gives an empty value.
    if (c) line += '|';
    line += cells[c];
  }
  return {"[" + std::to_string(i) + "]", std::move(line)};
}

// The number in brackets is the position in the returned list, counted from 0, and not the row's
// IndexYear. An empty list gives no items.
Items rows(const std::vector<IndexType>& list) {
  Items items;
  for (size_t i = 0; i < list.size(); ++i) {
    const IndexType& r = list[i];
    items.push_back(row(i, {show(Variant(r.IndexDate)), show(Variant(r.IndexYear)),
                            show(Variant(r.IndexData)), show(Variant(r.IndexValue))}));
  }
  return items;
}

// The same layout with two more columns, AIPPIndexDate and Mode, placed before IndexValue so that
// the value stays last in both kinds of row.
Items rows(const std::vector<MPSAdditionalIncreaseType>& list) {
  Items items;
  for (size_t i = 0; i < list.size(); ++i) {
    const MPSAdditionalIncreaseType& r = list[i];
    items.push_back(row(i, {show(Variant(r.IndexDate)), show(Variant(r.IndexYear)),
                            show(Variant(r.IndexData)), show(Variant(r.AIPPIndexDate)),
                            show(Variant(r.Mode)), show(Variant(r.IndexValue))}));
  }
  return items;
}

// The writer calls of SetupOutputObject, one row each.
class PrintingWriter : public OutputWriter {
 public:
  // Filled in the order the component makes its calls, which is what the printed rows are meant to
  // show.
  Items items;
  void setFontSize(int16_t index, double points) override {
    add({"FontSize", show(Variant(index)), show(Variant(points))});
  }
  // Strings go through escapedText directly, while numbers and flags are wrapped in a Variant and
  // go through show.
  void setCurrentFontFontName(const std::string& v) override { add({"CurrentFontFontName", escapedText(v)}); }
  void setCurrentFontRTFDefinition(const std::string& v) override {
    add({"CurrentFontRTFDefinition", escapedText(v)});
  }
  // A call without an argument still takes a row of its own, with just its name, so its place
  // among the setters around it can be seen.
  void AddCurrentFont() override { add({"AddCurrentFont"}); }
  void setCurrentStyleFont(int16_t v) override { add({"CurrentStyleFont", show(Variant(v))}); }
  void setCurrentStyleBold(bool v) override { add({"CurrentStyleBold", show(Variant(v))}); }
  void setCurrentStyleFontSize(int16_t v) override { add({"CurrentStyleFontSize", show(Variant(v))}); }
  void setCurrentStyleItalic(bool v) override { add({"CurrentStyleItalic", show(Variant(v))}); }
  void setCurrentStyleName(const std::string& v) override { add({"CurrentStyleName", escapedText(v)}); }
  void AddCurrentStyle() override { add({"AddCurrentStyle"}); }

 private:
  // The size before the push is the row's number, so the first call is [0] and the third is [2].
  void add(const std::vector<std::string>& cells) { items.push_back(row(items.size(), cells)); }
};

// One entry of the dispatch table. The argument count is checked against required and the length
// of params before call runs, so call may read the first required arguments freely but must look
// at count() before it reads a later one.
struct Member {
  std::string_view name;
  std::vector<ArgSpec> params;
  size_t required;  // the rest are optional, as the interface declares them
  std::function<Items(PCData&, const Args&)> call;
};

// Short names that keep the table below readable. T marks a parameter that takes any text, so
// parsing it does not raise a type mismatch.
constexpr ArgType D = ArgType::Date, R = ArgType::Double, I = ArgType::Integer,
                  L = ArgType::Long, B = ArgType::Boolean, T = ArgType::Variant;

// The result under the member's name.
Item result(std::string_view member, const Variant& value) {
  return {std::string(member), show(value)};
}

// The table is built on the first call and then kept for the life of the program. It is returned
// by reference because the lookup hands out a pointer to one of its entries, which must stay valid
// after the call.
const std::vector<Member>& members() {
  using P = PCData&;
  using A = const Args&;
  static const std::vector<Member> table = {
      {"CheckGrade", {{"vsGrade", T}}, 1,
       [](P d, A a) { return Items{result("CheckGrade", Variant(d.CheckGrade(a.text(0))))}; }},
      {"GetMPSAccrualRate", {{"vdtDate", D}, {"vbLumpSum", B}}, 1,
       [](P d, A a) {
         // The count is tested first because reading position 1 with one argument given would run
         // past the end of the values. Left out, the flag is false.
         const bool lump = a.count() > 1 && a.boolean(1);
         return Items{result("GetMPSAccrualRate", Variant(d.GetMPSAccrualRate(a.date(0), lump)))};
       }},
      {"GetBCSSSAccrualRate", {{"vdtDate", D}, {"vbLumpSum", B}}, 1,
       [](P d, A a) {
         const bool lump = a.count() > 1 && a.boolean(1);
         return Items{
             result("GetBCSSSAccrualRate", Variant(d.GetBCSSSAccrualRate(a.date(0), lump)))};
       }},
      {"GetBCSSSIncreases", {{"viYear", I}}, 1,
       [](P d, A a) {
         // The component fills these three through references. They start at zero and are printed
         // whatever the Boolean result is, so a call that leaves them alone shows zeros beside its
         // result.
         double npi = 0, mci = 0, msi = 0;
         const bool r = d.GetBCSSSIncreases(a.integer(0), npi, mci, msi);
         return Items{result("GetBCSSSIncreases", Variant(r)), result("NPIx", Variant(npi)),
                      result("MCIx", Variant(mci)), result("MSIx", Variant(msi))};
       }},
      {"GetBCSSSIncreasePIF5", {{"viYear", I}}, 1,
       [](P d, A a) {
         return Items{result("GetBCSSSIncreasePIF5", Variant(d.GetBCSSSIncreasePIF5(a.integer(0))))};
       }},
      {"GetBCSSSIncreasePIF6", {{"viYear", I}}, 1,
       [](P d, A a) {
         return Items{result("GetBCSSSIncreasePIF6", Variant(d.GetBCSSSIncreasePIF6(a.integer(0))))};
       }},
      {"GetBCSSSRedundEnhance", {{"viAge", I}, {"LeaveDate", D}}, 2,
       [](P d, A a) {
         return Items{result("GetBCSSSRedundEnhance",
                             Variant(d.GetBCSSSRedundEnhance(a.integer(0), a.date(1))))};
       }},
      {"GetCourtInterestRate", {{"StartDate", D}, {"EndDate", D}, {"Jurisdiction", L}}, 2,
       [](P d, A a) {
         // An omitted third argument means PC_JurEnglandWales. A given one is cast as it stands,
         // so a number that matches no enumerator still reaches the component.
         const auto j = static_cast<Jurisdiction>(a.count() > 2 ? a.whole(2) : PC_JurEnglandWales);
         std::string period;
         // The period text is an output parameter, so it is wrapped for printing only after this
         // call has returned.
         const double rate = d.GetCourtInterestRate(a.date(0), a.date(1), period, j);
         return Items{result("GetCourtInterestRate", Variant(rate)),
                      result("PeriodText", Variant(period))};
       }},
      {"GetEarnings", {{"AtDate", D}, {"ForGrade", T}}, 2,
       [](P d, A a) {
         return Items{result("GetEarnings", Variant(d.GetEarnings(a.date(0), a.text(1))))};
       }},
      {"GetExpectedDateOfLeaving", {{"vdtDateOfBirth", D}}, 1,
       [](P d, A a) {
         return Items{
             result("GetExpectedDateOfLeaving", Variant(d.GetExpectedDateOfLeaving(a.date(0))))};
       }},
      {"GetSERPSLEL", {{"AtDate", D}}, 1,
       [](P d, A a) { return Items{result("GetSERPSLEL", Variant(d.GetSERPSLEL(a.date(0))))}; }},
      {"GetNormalRetirementDate", {{"vdtDateOfBirth", D}, {"Scheme", L}}, 1,
       [](P d, A a) {
         // With only a date of birth given, the scheme is PC_SchemeMPS. The cast does not check a
         // typed number against the enumerators.
         const auto s = static_cast<Scheme>(a.count() > 1 ? a.whole(1) : PC_SchemeMPS);
         return Items{
             result("GetNormalRetirementDate", Variant(d.GetNormalRetirementDate(a.date(0), s)))};
       }},
      {"GetSERPSAccrual", {{"ForAge", I}}, 1,
       [](P d, A a) {
         // Both rates are output parameters that start at zero, and they are printed after the
         // Boolean result even when it is False.
         double sar1 = 0, sar2 = 0;
         const bool r = d.GetSERPSAccrual(a.integer(0), sar1, sar2);
         return Items{result("GetSERPSAccrual", Variant(r)), result("SAR1", Variant(sar1)),
                      result("SAR2", Variant(sar2))};
       }},
      {"GetStatePension", {{"AtDate", D}}, 1,
       [](P d, A a) {
         return Items{result("GetStatePension", Variant(d.GetStatePension(a.date(0))))};
       }},
      {"GradeList", {}, 0,
       [](P d, A) { return Items{result("GradeList", Variant(d.GradeList()))}; }},
      {"LifeExpectancy", {{"InputAge", R}, {"ForSex", L}, {"OgdenVersion", T}}, 1,
       [](P d, A a) {
         const auto sex = static_cast<Sex>(a.count() > 1 ? a.whole(1) : PC_SexMale);
         // The table version is passed as text, "4" when left out. Arguments are taken by
         // position, so giving it means giving ForSex as well.
         const std::string ogden = a.count() > 2 ? a.text(2) : "4";
         return Items{result("LifeExpectancy", Variant(d.LifeExpectancy(a.number(0), sex, ogden)))};
       }},
      {"OutputDefinition", {{"vbDetailed", B}, {"Scheme", L}}, 2,
       [](P d, A a) {
         // Both parameters are required here, so no count is tested before they are read.
         const auto lines = d.OutputDefinition(a.boolean(0), static_cast<Scheme>(a.whole(1)));
         Items items;
         for (size_t i = 0; i < lines.size(); ++i) {
           std::vector<std::string> cells;
           // Each line brings its own number of cells, so the rows may differ in length.
           for (const auto& cell : lines[i]) cells.push_back(escapedText(cell));
           items.push_back(row(i, cells));
         }
         return items;
       }},
      {"SetupOutputObject", {}, 0,
       [](P d, A) {
         // The writer lives only for this call. Its items are copied into the result before it
         // goes out of scope.
         PrintingWriter writer;
         d.SetupOutputObject(&writer);
         return writer.items;
       }},
      {"Version", {}, 0, [](P d, A) { return Items{result("Version", Variant(d.Version()))}; }},
      {"LoadDeferIncrease", {{"viDoCYear", I}}, 1,
       [](P d, A a) {
         // Set by the component through a reference and printed as the last item, after the rows.
         // The rows keep numbering from 0 and are not shifted by it.
         int16_t offset = 0;
         const auto table = d.LoadDeferIncrease(a.integer(0), offset);
         Items items;
         for (size_t i = 0; i < table.size(); ++i)
           items.push_back(row(i, {show(Variant(table[i][0])), show(Variant(table[i][1])),
                                   show(Variant(table[i][2]))}));
         items.push_back(result("IndexOffset", Variant(offset)));
         return items;
       }},
      {"LoadMPSPaymentIncrease", {{"vdtCalcDate", D}}, 1,
       [](P d, A a) { return rows(d.LoadMPSPaymentIncrease(a.date(0))); }},
      {"LoadMPSAdditionalIncrease", {{"vdtCalcDate", D}}, 1,
       [](P d, A a) { return rows(d.LoadMPSAdditionalIncrease(a.date(0))); }},
      {"LoadSERPSRF", {{"viDoCTaxYear", I}}, 1,
       [](P d, A a) {
         // The offset is filled while the rows are being loaded, so its own line can only be added
         // afterwards.
         int16_t offset = 0;
         Items items = rows(d.LoadSERPSRF(a.integer(0), offset));
         items.push_back(result("IndexOffset", Variant(offset)));
         return items;
       }},
      {"LoadBCSSSExtraPIF", {{"vdtDoC", D}}, 1,
       [](P d, A a) { return rows(d.LoadBCSSSExtraPIF(a.date(0))); }},
      {"LoadMPSExtraDeferIncrease", {{"vdtDoC", D}}, 1,
       [](P d, A a) { return rows(d.LoadMPSExtraDeferIncrease(a.date(0))); }},
      {"LoadCMCPSPaymentIncrease", {{"vdtCalcDate", D}}, 1,
       [](P d, A a) { return rows(d.LoadCMCPSPaymentIncrease(a.date(0))); }},
  };
  return table;
}

// Optional parameters are counted from the end: GetCourtInterestRate has three parameters and
// requires two, so its line ends with "(the last 1 optional)".
std::string usageOf(const Member& m) {
  return "usage: pcprobe data " + std::string(m.name) + " " + argumentNames(m.params) +
         (m.required < m.params.size() ? "   (the last " +
                                             std::to_string(m.params.size() - m.required) +
                                             " optional)"
                                       : "");
}

}  // namespace

// Finds the member in the table, checks and parses its arguments, and only then opens the data
// link, so a mistyped command fails without touching the data. The general usage text, with the
// names of the members, serves the first two errors; a wrong count gets the usage of the member
// itself.
Items runDataThroughDataLink(const ProbeOptions& options) {
  const std::string usage =
      "usage: pcprobe data MEMBER ARG...   (members: " + namesOf(members()) + ")";
  if (options.args.empty()) throw UsageError("data needs a member", usage);
  const Member* it = findByName(members(), options.args[0]);
  if (!it) throw UsageError("unknown data member " + options.args[0], usage);

  // The first argument is the member's name, so position 0 of the texts is the member's first
  // parameter.
  const auto texts = std::span<const std::string>(options.args).subspan(1);
  // For GetCourtInterestRate this lets two or three texts through. The upper bound is also what
  // keeps the first() call below within the parameter list.
  if (texts.size() < it->required || texts.size() > it->params.size())
    throw UsageError("wrong number of arguments for " + std::string(it->name), usageOf(*it));
  // Cutting the specs to the number of texts makes count() equal the number of arguments typed,
  // which the optional parameters above rely on.
  const auto specs = std::span<const ArgSpec>(it->params).first(texts.size());
  // Raises a type mismatch or an overflow for a bad text, still before the link is opened.
  const Args args(parseArguments(specs, texts), texts);

  const auto link = openDataLink(options);
  // The items hold finished strings, so they remain usable after the component has released its
  // objects.
  Items items = it->call(*link, args);
  link->ReleaseObjects();
  return items;
}

}  // namespace pc::probe
