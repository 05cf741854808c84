#pragma once
#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "common/core/Date.h"
#include "pensiondata/api/DataTypes.h"
#include "pensiondata/api/PCData.h"

namespace pc::engine {

// The seven index tables of one calculation date, as the engine holds them
// once loaded (additional increases already turned into factors).
struct IndexTableSet {
  DeferIncreaseTable deferIncrease;                              // by year less the offset
  int16_t deferIncreaseOffset = 0;                               // year of row 0
  std::vector<IndexType> mpsPaymentIncrease;                     // newest first
  std::vector<IndexType> cmcpsPaymentIncrease;                   // newest first
  std::vector<MPSAdditionalIncreaseType> mpsAdditionalIncrease;  // with their factors
  std::vector<IndexType> serpsRF;                                // by tax year less the offset
  int16_t serpsRFOffset = 0;                                     // tax year of index 0
  std::vector<IndexType> bcsssExtraPIF;                          // as the data give them
  std::vector<IndexType> mpsExtraDeferIncrease;                  // as the data give them
};

// What a set of tables was loaded from: the same link, database, file,
// calculation date and today give the same tables. Today counts because an
// additional increase without a measuring date is measured at today.
struct IndexTableSource {
  std::weak_ptr<PCData> link;  // the data component asked (its identity only)
  std::string database;        // the link's PensionDatabase when asked
  dev_t device = 0;            // the database file's device, 0 when not a file
  ino_t inode = 0;             // its inode: a replaced file is a new one
  off_t size = 0;              // its size
  int64_t modifiedNs = 0;      // its last change, nanoseconds since the epoch
  Date calculationDate;        // the date the tables are for
  Date today;                  // the clock's date at loading

  // The source of tables that `link` would give now for `calculationDate`.
  static IndexTableSource of(const std::shared_ptr<PCData>& link, Date calculationDate,
                             Date today);
  bool sameAs(const IndexTableSource& other) const;
  // A link that names no database cannot say when its data change: its
  // tables are loaded at every write.
  bool keepable() const { return !database.empty(); }
};

// Index tables kept across cases, so that claimants calculated on the same
// data with the same date load them once. It holds a few dates, dropping
// the longest unused; it is no case state, so clearing a case keeps it.
class IndexTableCache {
 public:
  // The tables loaded from `source`, or null when none are kept.
  const IndexTableSet* find(const IndexTableSource& source);
  void keep(IndexTableSource source, IndexTableSet tables);
  void clear() { entries_.clear(); }

 private:
  static constexpr size_t kDates = 16;  // enough for a test run's dates
  struct Entry {
    IndexTableSource source;  // what the tables came from
    IndexTableSet tables;     // the tables themselves
  };
  std::deque<Entry> entries_;  // most recently used first
};

}  // namespace pc::engine
