#include "engine/pcalc/index/IndexTableCache.h"

#include <sys/stat.h>

#include <utility>

#include "common/core/Text.h"
#include "pensiondata/query/ConnectionString.h"

namespace pc::engine {

IndexTableSource IndexTableSource::of(const std::shared_ptr<PCData>& link, Date calculationDate,
                                      Date today) {
  IndexTableSource source;
  source.link = link;
  source.database = link->PensionDatabase();
  // A path, or an ODBC connection string naming its file in an item; a
  // data source named otherwise is known by its text alone.
  std::string path = source.database;
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0)
    path = std::string(text::trim(pensiondata::itemValue(path, {"Database", "DBQ"}).value_or("")));
  if (!path.empty() && ::stat(path.c_str(), &file) == 0) {
    source.device = file.st_dev;
    source.inode = file.st_ino;
    source.size = file.st_size;
    source.modifiedNs = int64_t{file.st_mtim.tv_sec} * 1'000'000'000 + file.st_mtim.tv_nsec;
  }
  source.calculationDate = calculationDate;
  source.today = today;
  return source;
}

bool IndexTableSource::sameAs(const IndexTableSource& other) const {
  // By owner: a released link's control block lives on while weakly held,
  // so a new component can never pass for it.
  const bool sameLink = !link.owner_before(other.link) && !other.link.owner_before(link);
  return sameLink && !link.expired() && database == other.database && device == other.device &&
         inode == other.inode && size == other.size && modifiedNs == other.modifiedNs &&
         calculationDate == other.calculationDate && today == other.today;
}

const IndexTableSet* IndexTableCache::find(const IndexTableSource& source) {
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (!it->source.sameAs(source)) continue;
    if (it != entries_.begin()) {
      Entry used = std::move(*it);
      entries_.erase(it);
      entries_.push_front(std::move(used));
    }
    return &entries_.front().tables;
  }
  return nullptr;
}

void IndexTableCache::keep(IndexTableSource source, IndexTableSet tables) {
  entries_.push_front(Entry{std::move(source), std::move(tables)});
  if (entries_.size() > kDates) entries_.pop_back();
}

}  // namespace pc::engine
