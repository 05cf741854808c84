#include "pensiondata/query/StoredQuery.h"

#include "common/core/Text.h"
#include "pensiondata/query/DbErrors.h"
#include "pensiondata/query/ReadOnlyQuery.h"

namespace pc::pensiondata {

StoredQuery::StoredQuery(QueryDefinition definition, std::unique_ptr<Statement> statement)
    : definition_(std::move(definition)),
      statement_(std::move(statement)),
      values_(definition_.parameters.size()) {}

void StoredQuery::setParameter(std::string_view name, const Variant& value) {
  for (size_t i = 0; i < definition_.parameters.size(); ++i) {
    if (text::equalsNoCase(definition_.parameters[i].name, name)) {
      values_[i] = bindValueOf(definition_.parameters[i].type, value);
      return;
    }
  }
  raiseItemNotFound(definition_.name, name);
}

const Snapshot& StoredQuery::run() {
  statement_->run(values_, result_);
  return result_;
}

QueryStore::QueryStore(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)),
      catalogue_(connection_->prepare(
          "SELECT Name, Parameters, SqlText FROM StoredQuery WHERE Name = ?",
          "the stored-query catalogue")) {}

QueryStore::~QueryStore() {
  // Statements go before the connection they belong to.
  catalogue_.reset();
}

std::unique_ptr<StoredQuery> QueryStore::query(std::string_view name) {
  const BindValue key = std::string(name);
  catalogue_->run({&key, 1}, catalogueRow_);
  if (catalogueRow_.empty()) raiseItemNotFound(connection_->backend(), name);

  QueryDefinition definition;
  definition.name = catalogueRow_.field(0, "Name").toString();
  const Variant& parameters = catalogueRow_.field(0, "Parameters");
  definition.parameters = parseParameterDeclarations(
      parameters.isNull() ? std::string() : parameters.toString(), definition.name);
  definition.sql = catalogueRow_.field(0, "SqlText").toString();

  // Whatever the driver would do with it, a stored query only ever reads.
  if (const std::string why = whyNotOneSelect(definition.sql); !why.empty())
    connection_->refuse("stored query " + definition.name + " " + why);
  auto statement = connection_->prepare(definition.sql, "stored query " + definition.name);
  if (statement->parameterCount() != definition.parameters.size())
    raiseEngineFailure(connection_->backend(),
                       "stored query " + definition.name + " declares " +
                           std::to_string(definition.parameters.size()) +
                           " parameters but its text has " +
                           std::to_string(statement->parameterCount()));
  return std::make_unique<StoredQuery>(std::move(definition), std::move(statement));
}

}  // namespace pc::pensiondata
