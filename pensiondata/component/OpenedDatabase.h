#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "pensiondata/component/ComponentFlavour.h"
#include "pensiondata/component/CourtInterestRates.h"
#include "pensiondata/component/StandingQueries.h"
#include "pensiondata/query/StoredQuery.h"

namespace pc::pensiondata {

// Everything a component holds of one opened pension data database: the
// connection and its stored-query catalogue, the standing queries and the
// output-definition queries. It exists whole or not at all, so a failed
// opening leaves nothing half set up.
class OpenedDatabase {
 public:
  // Opens the database and sets up every standing query with its initial
  // values, running each once. `step` tells the step in progress, for the
  // error text of a failure; it never holds the password.
  static std::unique_ptr<OpenedDatabase> open(const ComponentFlavour& flavour,
                                              const std::string& database,
                                              const std::string& user,
                                              const std::string& password, std::string& step);

  StoredQuery& standing(QueryId id) { return *standing_[static_cast<size_t>(id)]; }
  // An output-definition query, prepared on its first use and kept.
  StoredQuery& output(OutputQuery which, std::string_view name);
  // A stored query prepared for one use.
  std::unique_ptr<StoredQuery> query(std::string_view name) { return store_->query(name); }
  // The court interest rates, read once for the life of the opening: the
  // data change only by replacing the file.
  CourtInterestRates& courtInterest() { return courtInterest_; }

 private:
  explicit OpenedDatabase(std::unique_ptr<QueryStore> store)
      : store_(std::move(store)), courtInterest_(*store_) {}

  std::unique_ptr<QueryStore> store_;
  std::array<std::unique_ptr<StoredQuery>, kStandingQueryCount> standing_;
  std::array<std::unique_ptr<StoredQuery>, 3> output_;
  CourtInterestRates courtInterest_;  // reads through store_, declared first so it outlives this
};

}  // namespace pc::pensiondata
