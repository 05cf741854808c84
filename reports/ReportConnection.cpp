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

// What stands for a connection that could not be opened: nothing can be
// run on it, and trying gives the error its opening gave.
class UnopenedConnection : public pensiondata::Connection {
 public:
  explicit UnopenedConnection(Error failure) : failure_(std::move(failure)) {}
  std::unique_ptr<pensiondata::Statement> prepare(const std::string&, std::string_view) override {
    throw failure_;
  }
  [[noreturn]] void refuse(std::string_view) const override { throw failure_; }
  std::string_view backend() const override { return failure_.source(); }

 private:
  Error failure_;  // why it could not be opened
};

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

std::unique_ptr<pensiondata::Connection> unopenedReportConnection(Error failure) {
  return std::make_unique<UnopenedConnection>(std::move(failure));
}

}  // namespace pc::reports
