#include "pensiondata/component/CourtInterestRates.h"

#include <cmath>
#include <utility>

#include "common/core/Locale.h"
#include "common/core/Text.h"
#include "common/core/Variant.h"

namespace pc::pensiondata {
namespace {

// The stored court interest query whose rule this file evaluates, as the
// sample pension data hold it.
constexpr const char* kKnownCourtInterestSql =
    "WITH p(j, s, e) AS (\n"
    "    SELECT j, min(s, e), e\n"
    "    FROM (SELECT CAST(? AS INTEGER) AS j, date(?) AS s, date(?) AS e))\n"
    "  SELECT r.Rate AS Rate,\n"
    "         CAST(julianday(min(r.ToDate, (SELECT e FROM p)))\n"
    "              - julianday(max(r.FromDate, (SELECT s FROM p))) + 1 AS INTEGER) AS DAYS,\n"
    "         max(r.FromDate, (SELECT s FROM p)) AS ADJSTART,\n"
    "         min(r.ToDate, (SELECT e FROM p)) AS ADJEND\n"
    "  FROM CourtInterestRate AS r\n"
    "  WHERE r.Jurisdiction = (SELECT j FROM p) AND r.FromDate <= (SELECT e FROM p)\n"
    "    AND r.ToDate >= (SELECT s FROM p)\n"
    "  ORDER BY r.FromDate";
// The parameters of the known query, in order.
constexpr std::pair<std::string_view, ParameterType> kKnownParameters[] = {
    {"WhatJurisdiction", ParameterType::Short},
    {"WhatStartDate", ParameterType::Date},
    {"WhatEndDate", ParameterType::Date}};
// The rows of a jurisdiction the known query cuts to each period, straight
// from its table: its own rule over all time costs ten times reading them.
// The jurisdiction compares as in the known query: both sides there have
// the affinity of the cast.
constexpr const char* kRatesSql =
    "SELECT Rate, FromDate, ToDate FROM CourtInterestRate\n"
    "  WHERE Jurisdiction = CAST(? AS INTEGER) ORDER BY FromDate";
// The years answered in memory: rows are cut to them, which changes
// nothing for a period inside them.
const Date kFirstDay = Date::fromYmd(1000, 1, 1);
const Date kLastDay = Date::fromYmd(9999, 12, 31);

// A date as the table gives it: a date, or text that is exactly the
// yyyy-mm-dd of the date it converts to (so text order is date order).
// parseIso takes nothing else: four, two and two digits of a real day are
// that day's own text.
bool exactDate(const Variant& value, Date& date) {
  if (const Date* held = value.get<Date>()) {
    date = *held;
    return true;
  }
  const std::string* text = value.get<std::string>();
  if (!text) return false;
  const std::optional<Date> parsed = Date::parseIso(*text);
  if (!parsed) return false;
  date = *parsed;
  return true;
}

bool isNumber(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Integer:
    case Variant::Type::Long:
    case Variant::Type::Double:
    case Variant::Type::Currency: return std::isfinite(value.toDouble());
    default: return false;
  }
}

}  // namespace

void CourtInterestRates::Rate::makeTexts() const {
  if (texts_) return;
  rateText_ = numberText(rate);
  fromText_ = locale::shortDate(from);
  toText_ = locale::shortDate(to);
  texts_ = true;
}

const std::string& CourtInterestRates::Rate::rateText() const {
  makeTexts();
  return rateText_;
}

const std::string& CourtInterestRates::Rate::fromText() const {
  makeTexts();
  return fromText_;
}

const std::string& CourtInterestRates::Rate::toText() const {
  makeTexts();
  return toText_;
}

const std::string& CourtInterestRates::dateText(Date date) {
  // Kept for many claimants, but not without end.
  constexpr size_t kMostDateTexts = 4096;
  if (dateTexts_.size() >= kMostDateTexts) dateTexts_.clear();
  auto [found, added] = dateTexts_.try_emplace(date.serial());
  if (added) found->second = locale::shortDate(date);
  return found->second;
}

bool CourtInterestRates::knows(std::string_view sql) { return sql == kKnownCourtInterestSql; }

bool CourtInterestRates::knows(const StoredQuery& query) {
  const std::vector<ParameterDeclaration>& declared = query.parameters();
  if (!knows(query.sql()) || declared.size() != std::size(kKnownParameters)) return false;
  for (size_t i = 0; i < declared.size(); ++i)
    if (!text::equalsNoCase(declared[i].name, kKnownParameters[i].first) ||
        declared[i].type != kKnownParameters[i].second)
      return false;
  return true;
}

CourtInterestRates::Jurisdiction CourtInterestRates::read(int32_t jurisdiction) {
  if (!table_)
    table_ = store_.ownQuery(
        {"qCOURTINTEREST", {{std::string(kKnownParameters[0].first), ParameterType::Short}},
         kRatesSql});
  table_->setParameter(kKnownParameters[0].first, Variant(jurisdiction));
  const Snapshot& rs = table_->run();
  const SnapshotColumn fromDates(rs, "FromDate"), toDates(rs, "ToDate"), rates(rs, "Rate");
  Jurisdiction read;
  for (size_t r = 0; r < rs.rowCount(); ++r) {
    const Variant& from = fromDates[r];
    const Variant& to = toDates[r];
    // The known query compares both dates with the period's: a row without
    // one is in no period's answer.
    if (from.isNull() || to.isNull()) continue;
    Rate rate;
    if (!exactDate(from, rate.from) || !exactDate(to, rate.to)) return {};
    if (rate.to < kFirstDay || rate.from > kLastDay) continue;  // in no period answered here
    if (rate.from < kFirstDay) rate.from = kFirstDay;
    if (rate.to > kLastDay) rate.to = kLastDay;
    const Variant& value = rates[r];
    if (!isNumber(value)) return {};
    // Rows of one start date could come in any order.
    if (!read.rates.empty() && !(read.rates.back().from < rate.from)) return {};
    rate.rate = value.toDouble();
    read.rates.push_back(std::move(rate));
  }
  read.usable = true;
  return read;
}

bool CourtInterestRates::pieces(const StoredQuery& query, int32_t jurisdiction, Date start,
                                Date end, std::vector<Piece>& out) {
  if (!known_) known_ = knows(query);
  if (!*known_ || start < kFirstDay || end > kLastDay || end < start) return false;
  auto found = jurisdictions_.find(jurisdiction);
  if (found == jurisdictions_.end())
    found = jurisdictions_.emplace(jurisdiction, read(jurisdiction)).first;
  if (!found->second.usable) return false;
  out.clear();
  for (const Rate& rate : found->second.rates) {
    if (rate.from > end || rate.to < start) continue;
    const Date from = rate.from < start ? start : rate.from;
    const Date to = rate.to > end ? end : rate.to;
    out.push_back({&rate, static_cast<double>(int64_t{to.serial()} - from.serial() + 1), from, to});
  }
  return true;
}

}  // namespace pc::pensiondata
