#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/core/Date.h"
#include "pensiondata/query/StoredQuery.h"

namespace pc::pensiondata {

// The court interest rates of an opened database held in memory, so that
// the many periods of a calculation ask the database once per jurisdiction.
// Only for the stored court interest query whose rule is known here (the
// rates of the jurisdiction that touch the period, oldest first, each cut to
// the period, its days counting both ends): its rows over all time are the
// rates themselves. Any other query, and any period or row this cannot
// answer exactly as the query would, goes to the query.
class CourtInterestRates {
 public:
  // A row of the rates: its dates, cut to the years answered here.
  struct Rate {
    Date from, to;      // FromDate and ToDate
    double rate = 0.0;  // Rate as read
    // The rate and the two dates as the period text shows them, made on
    // first use: most rows of the data never reach a text.
    const std::string& rateText() const;
    const std::string& fromText() const;
    const std::string& toText() const;

   private:
    void makeTexts() const;
    mutable bool texts_ = false;       // the three texts made
    mutable std::string rateText_;     // Rate as text
    mutable std::string fromText_;     // FromDate as text
    mutable std::string toText_;       // ToDate as text
  };
  // One piece of a period: a row cut to it.
  struct Piece {
    const Rate* row;  // the rate
    double days;      // DAYS: the piece's days, both ends counted
    Date start, end;  // ADJSTART and ADJEND
  };

  // `store` prepares the read of the rates; it outlives this.
  explicit CourtInterestRates(QueryStore& store) : store_(store) {}

  // Whether `sql` is the court interest query this knows the rule of.
  static bool knows(std::string_view sql);
  // The same for a stored query, its parameters too: jurisdiction, start
  // and end, in that order and of those types.
  static bool knows(const StoredQuery& query);

  // The pieces of the period from `start` to `end` (start not after end),
  // in the query's order; false when `query` (the court interest query)
  // must answer instead. Reads a jurisdiction's rates on its first use.
  bool pieces(const StoredQuery& query, int32_t jurisdiction, Date start, Date end,
              std::vector<Piece>& out);

  // A piece's cut date as the period text shows it. Most periods of a
  // calculation end on its date, so each text is made once and kept.
  const std::string& dateText(Date date);

 private:
  struct Jurisdiction {
    bool usable = false;      // every row read exactly
    std::vector<Rate> rates;  // oldest first, as the query orders them
  };
  Jurisdiction read(int32_t jurisdiction);

  QueryStore& store_;
  std::unique_ptr<StoredQuery> table_;             // the rates of a jurisdiction, as stored
  std::optional<bool> known_;                      // the query's rule is known; asked once
  std::map<int32_t, Jurisdiction> jurisdictions_;  // read on first use
  std::unordered_map<int32_t, std::string> dateTexts_;  // short dates by day serial
};

}  // namespace pc::pensiondata
