/*
 * Turns a named row of the StoredQuery table into a prepared statement that can be run repeatedly.
 * QueryStore looks the name up through QueryCatalogue, checks the text and its parameter count,
 * and hands out a StoredQuery. The caller sets parameters by name and runs it; the returned
 * snapshot belongs to the StoredQuery and is overwritten by its next run.
 */
#include "pensiondata/query/StoredQuery.h"

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/ReadOnlyQuery.h"

namespace pc::pensiondata {

StoredQuery::StoredQuery(QueryDefinition definition, std::unique_ptr<Statement> statement)
    : definition_(std::move(definition)),
      statement_(std::move(statement)),
      values_(definition_.parameters.size()) {
  // One clash, such as "Year" and "YEAR", is enough to give up exact matching for the whole list.
  const std::vector<ParameterDeclaration>& declared = definition_.parameters;
  for (size_t i = 0; i < declared.size(); ++i)
    for (size_t j = i + 1; j < declared.size(); ++j)
      if (text::equalsNoCase(declared[i].name, declared[j].name)) distinctNoCase_ = false;
}

size_t StoredQuery::parameterIndex(std::string_view name) const {
  const std::vector<ParameterDeclaration>& declared = definition_.parameters;
  if (distinctNoCase_)
    for (size_t i = 0; i < declared.size(); ++i)
      if (declared[i].name == name) return i;
  for (size_t i = 0; i < declared.size(); ++i)
    if (text::equalsNoCase(declared[i].name, name)) return i;
  raiseItemNotFound(definition_.name, name);
}

// The value stays set for later runs until replaced; if the conversion raises, the earlier value
// remains.
void StoredQuery::setParameter(std::string_view name, const Variant& value) {
  const size_t i = parameterIndex(name);
  values_[i] = bindValueOf(definition_.parameters[i].type, value);
}

const Snapshot& StoredQuery::run() {
  // Cleared before result_ is overwritten, so a run that raises cannot leave a partial result for
  // runOrKeep() to return.
  kept_ = false;
  statement_->run(values_, result_);
  return result_;
}

// Asking twice with the same values runs the statement once, so data changed in between is not
// seen; changing a value, calling run() directly or a result cut short forces a new run.
const Snapshot& StoredQuery::runOrKeep() {
  if (kept_ && keptFor_ == values_ && !result_.cutShort()) return result_;
  run();
  // Recorded only after run() succeeds, since run() itself resets kept_.
  keptFor_ = values_;
  kept_ = true;
  return result_;
}

QueryCatalogue::QueryCatalogue(Connection& connection)
    : lookup_(connection.prepare("SELECT Name, Parameters, SqlText FROM StoredQuery WHERE Name = ?",
                                 "the stored-query catalogue")) {}

std::optional<QueryDefinition> QueryCatalogue::find(std::string_view name) {
  const BindValue key = std::string(name);
  lookup_->run({&key, 1}, row_);
  if (row_.empty()) return std::nullopt;

  QueryDefinition definition;
  // Takes the name as the table spells it, which later error messages then show.
  definition.name = row_.field(0, "Name").toString();
  // A reference into row_, valid only until the next lookup; Null is read as a query without
  // parameters.
  const Variant& parameters = row_.field(0, "Parameters");
  definition.parameters = parseParameterDeclarations(
      parameters.isNull() ? std::string() : parameters.toString(), definition.name);
  definition.sql = row_.field(0, "SqlText").toString();
  return definition;
}

QueryStore::QueryStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)),
      catalogue_(std::make_unique<QueryCatalogue>(*connection_)) {}

QueryStore::~QueryStore() {
  // Statements go before the connection they belong to.
  catalogue_.reset();
}

// Reads the catalogue and prepares a new statement on every call, so callers get independent
// parameters and results. The returned query must go before this store, whose connection its
// statement uses.
std::unique_ptr<StoredQuery> QueryStore::query(std::string_view name) {
  std::optional<QueryDefinition> definition = catalogue_->find(name);
  if (!definition) raiseItemNotFound(connection_->backend(), name);
  return ownQuery(std::move(*definition));
}

std::unique_ptr<StoredQuery> QueryStore::ownQuery(QueryDefinition definition) {
  // Whatever the driver would do with it, a stored query only ever reads.
  if (const std::string why = whyNotOneSelect(definition.sql); !why.empty())
    connection_->refuse("stored query " + definition.name + " " + why);
  auto statement = connection_->prepare(definition.sql, "stored query " + definition.name);
  // Values are handed over as a list in declaration order, so the counts must agree: two
  // declarations for a text with three parameters raise here rather than at the first run.
  if (statement->parameterCount() != definition.parameters.size())
    raiseEngineFailure(connection_->backend(),
                       "stored query " + definition.name + " declares " +
                           std::to_string(definition.parameters.size()) +
                           " parameters but its text has " +
                           std::to_string(statement->parameterCount()));
  return std::make_unique<StoredQuery>(std::move(definition), std::move(statement));
}

}  // namespace pc::pensiondata
