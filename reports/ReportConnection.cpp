#include "reports/ReportConnection.h"

#include "common/core/Text.h"
#include "pensiondata/odbc/OdbcConnection.h"

namespace pc::reports {
namespace {

constexpr std::string_view kSqliteDataLink = "QVRPDATA2.PCDATA";

// A connection-string value in braces, "}" doubled.
std::string braced(std::string_view value) {
  return "{" + text::replaceAll(value, "}", "}}") + "}";
}

}  // namespace

std::string reportConnectionString(const std::string& dataLinkClass,
                                   const std::string& databaseConnect,
                                   const std::string& password) {
  if (text::upper(dataLinkClass) != kSqliteDataLink) return databaseConnect;
  std::string connection = "Driver=SQLite3;Database=" + braced(databaseConnect) + ";NoCreat=1";
  if (!text::trim(password).empty()) connection += ";PWD=" + braced(password);
  return connection;
}

std::unique_ptr<pensiondata::Connection> openReportConnection(const std::string& dataLinkClass,
                                                              const std::string& databaseConnect,
                                                              const std::string& password) {
  // The password is already an item of the string, so none is passed apart.
  return pensiondata::openOdbc(reportConnectionString(dataLinkClass, databaseConnect, password),
                               {}, {});
}

}  // namespace pc::reports
