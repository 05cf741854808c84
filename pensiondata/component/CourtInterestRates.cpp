#include "pensiondata/component/CourtInterestRates.h"

#include <cmath>
#include <utility>

#include "common/core/Locale.h"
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
// The years answered in memory: a whole-range run cuts every row to them,
// which changes nothing for a period inside them.
const Date kFirstDay = Date::fromYmd(1000, 1, 1);
const Date kLastDay = Date::fromYmd(9999, 12, 31);

// A cut date as the query gives it: a date, or text that is exactly the
// yyyy-mm-dd of the date it converts to (so text order is date order).
bool exactDate(const Variant& value, Date& date) {
  if (value.type() == Variant::Type::Date) {
    date = value.toDate();
    return true;
  }
  if (value.type() != Variant::Type::String) return false;
  const auto parsed = Date::parseIso(value.toString());
  if (!parsed || parsed->iso() != value.toString()) return false;
  date = value.toDate();
  return date == *parsed;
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

bool CourtInterestRates::knows(std::string_view sql) { return sql == kKnownCourtInterestSql; }

CourtInterestRates::Jurisdiction CourtInterestRates::read(StoredQuery& query,
                                                          int32_t jurisdiction) {
  query.setParameter("WhatJurisdiction", Variant(jurisdiction));
  query.setParameter("WhatStartDate", Variant(kFirstDay));
  query.setParameter("WhatEndDate", Variant(kLastDay));
  const Snapshot& rs = query.run();
  Jurisdiction read;
  for (size_t r = 0; r < rs.rowCount(); ++r) {
    Rate rate;
    const Variant& value = rs.field(r, "Rate");
    if (!isNumber(value) || !exactDate(rs.field(r, "ADJSTART"), rate.from) ||
        !exactDate(rs.field(r, "ADJEND"), rate.to))
      return {};
    // Rows of one start date could come in any order.
    if (!read.rates.empty() && !(read.rates.back().from < rate.from)) return {};
    rate.rate = value.toDouble();
    read.rates.push_back(std::move(rate));
  }
  read.usable = true;
  return read;
}

bool CourtInterestRates::pieces(StoredQuery& query, int32_t jurisdiction, Date start, Date end,
                                std::vector<Piece>& out) {
  if (!known_) known_ = knows(query.sql());
  if (!*known_ || start < kFirstDay || end > kLastDay || end < start) return false;
  auto found = jurisdictions_.find(jurisdiction);
  if (found == jurisdictions_.end())
    found = jurisdictions_.emplace(jurisdiction, read(query, jurisdiction)).first;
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
