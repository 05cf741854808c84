/*
 * Connects, then prepares, fills and runs each query in the flavour's list, handing the object
 * back only when the whole list has succeeded. An exception on the way destroys the partly filled
 * object, while step keeps the text of what was under way for the caller's error report.
 */
#include "pensiondata/component/OpenedDatabase.h"

#include "common/core/Services.h"
#include "pensiondata/query/Secrets.h"

namespace pc::pensiondata {
namespace {

// The connect options as the set-up step text shows them: the user, never
// the password.
std::string shownOptions(const std::string& user) {
  return user.empty() ? std::string() : ";UID=" + user;
}

}  // namespace

std::unique_ptr<OpenedDatabase> OpenedDatabase::open(const ComponentFlavour& flavour,
                                                     const std::string& database,
                                                     const std::string& user,
                                                     const std::string& password,
                                                     std::string& step) {
  // A connection string is shown masked, as everywhere.
  step = "Opening the data database " + maskConnectionString(database) +
         " with options: " + shownOptions(user);
  std::unique_ptr<OpenedDatabase> opened(
      new OpenedDatabase(std::make_unique<QueryStore>(flavour.connect(database, user, password))));

  // Read once, so all start values share one day even if midnight passes during the set-up.
  const Date today = clock().today();
  for (const StandingQuerySpec& spec : flavour.standingQueries()) {
    step = "Setting qd" + std::string(spec.stepName);
    auto query = opened->store_->query(spec.name);
    for (const ParameterStart& p : spec.parameters) query->setParameter(p.name, p.value(today));
    step = "Opening rs" + std::string(spec.stepName);
    query->run();
    // Filed by id, not by list position, so the set-up order can differ between flavours without
    // affecting standing().
    opened->standing_[static_cast<size_t>(spec.id)] = std::move(query);
  }
  step.clear();
  return opened;
}

StoredQuery& OpenedDatabase::output(OutputQuery which, std::string_view name) {
  auto& slot = output_[static_cast<size_t>(which)];
  // The name matters only on the first call for a slot; later calls return the query already kept
  // there.
  if (!slot) slot = store_->query(name);
  return *slot;
}

}  // namespace pc::pensiondata
