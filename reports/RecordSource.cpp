#include "reports/RecordSource.h"

#include "common/core/Error.h"
#include "common/core/MessageTables.h"
#include "common/core/Text.h"
#include "pensiondata/query/ReadOnlyQuery.h"
#include "pensiondata/query/StoredQuery.h"
#include "reports/ReportErrors.h"
#include "reports/ReportLimits.h"

namespace pc::reports {
namespace {

// Raises 2001 for the record source of one report.
class SourceRefusal {
 public:
  SourceRefusal(const std::string& reportName, const std::string& errorSource)
      : reportName_(reportName), errorSource_(errorSource) {}
  [[noreturn]] void operator()(const std::string& why) const {
    raiseError(reperr::DefinitionsInvalid, errorSource_,
               errorMessage(MessageTable::Reports, reperr::DefinitionsInvalid) +
                   " - the record source of report " + reportName_ + " " + why);
  }

 private:
  const std::string& reportName_;   // the report whose source is refused
  const std::string& errorSource_;  // where the error is raised from
};

// A name as one SQL identifier: in double quotes, a quote in it doubled.
std::string quotedIdentifier(std::string_view name) {
  return "\"" + text::replaceAll(name, "\"", "\"\"") + "\"";
}

// The parameter names of a stored query, separated by commas.
std::string parameterNames(const pensiondata::QueryDefinition& query) {
  std::string names;
  for (const pensiondata::ParameterDeclaration& p : query.parameters)
    names += (names.empty() ? "" : ", ") + p.name;
  return names;
}

// The SQL that reads what `name` names: a stored query's own text, or
// else every row of the table or view of that name.
std::string sqlOfName(pensiondata::Connection& connection, const std::string& name,
                      const SourceRefusal& refuse) {
  pensiondata::QueryCatalogue catalogue(connection);
  const std::optional<pensiondata::QueryDefinition> stored = catalogue.find(name);
  if (!stored) return "SELECT * FROM " + quotedIdentifier(name);
  if (!stored->parameters.empty())
    refuse("names stored query " + stored->name + ", which asks for values of " +
           parameterNames(*stored) + ": a report has none to give");
  if (const std::string why = pensiondata::whyNotOneSelect(stored->sql); !why.empty())
    refuse("names stored query " + stored->name + ", whose text " + why);
  return stored->sql;
}

}  // namespace

std::shared_ptr<const pensiondata::Snapshot> readRecordSource(pensiondata::Connection& connection,
                                                              std::string_view recordSource,
                                                              const std::string& reportName,
                                                              const std::string& errorSource) {
  // A record source comes from a file: like a stored query it may only
  // read, and it may not return without end.
  const SourceRefusal refuse(reportName, errorSource);
  std::string sql;
  if (const std::optional<std::string> name = pensiondata::oneName(recordSource)) {
    sql = sqlOfName(connection, *name, refuse);
  } else {
    if (const std::string why = pensiondata::whyNotOneSelect(recordSource); !why.empty())
      refuse(why);
    sql = recordSource;
  }
  const std::unique_ptr<pensiondata::Statement> statement = connection.prepare(sql, reportName);
  if (statement->parameterCount() > 0)
    refuse("asks for parameter values: a report has none to give");

  auto rows = std::make_shared<pensiondata::Snapshot>();
  rows->limit({.rows = kMaxReportRows, .bytes = kMaxReportBytes, .columns = kMaxReportFields});
  try {
    statement->run({}, *rows);
  } catch (const Error&) {
    // A source past the bounds is a fault of the definitions file.
    if (!rows->cutShort()) throw;
    refuse(rows->whyCutShort());
  }
  return rows;
}

}  // namespace pc::reports
