/*
 * Drives the spreadsheet by exchanging JSON lines with a child process. The constructor starts the
 * bridge and waits for its first reply; after that each operation goes through ask, which writes
 * one request line and blocks in readReply for one answer line. Requests and replies carry no
 * identifier and are matched by order alone, so each request must be answered before the next is
 * sent. After release the object accepts no further requests.
 */
#include "app/excel/UnoSpreadsheet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "app/excel/ExcelErrors.h"
#include "common/core/Error.h"
#include "common/qt/QtText.h"

namespace pc::app {
namespace {

constexpr std::string_view kSource = "UnoSpreadsheet";
// Starting the office takes a while on a cold machine; a request does not.
constexpr int kStartMs = 120'000;
constexpr int kRequestMs = 60'000;

// The kind tells the bridge how to store the value. Dates travel as their serial number under
// their own kind, so they are not mistaken for plain numbers; what is neither empty, date nor text
// is converted to a double.
QJsonObject valueOf(const Variant& value) {
  QJsonObject v;
  if (value.isEmpty() || value.isNull()) {
    v["kind"] = "empty";
  } else if (const auto* date = value.get<Date>()) {
    v["kind"] = "date";
    v["v"] = static_cast<double>(date->serial());
  } else if (const auto* text = value.get<std::string>()) {
    v["kind"] = "text";
    v["v"] = toQString(*text);
  } else {
    v["kind"] = "number";
    v["v"] = value.toDouble();
  }
  return v;
}

// Kinds other than number and text come back as an Empty variant.
Variant variantOf(const QJsonObject& v) {
  const QString kind = v["kind"].toString();
  if (kind == "number") return Variant(v["v"].toDouble());
  if (kind == "text") return Variant(v["v"].toString().toStdString());
  return Variant();
}

}  // namespace

std::string UnoSpreadsheet::unavailable(const std::filesystem::path& bridge) {
  if (!std::filesystem::is_regular_file(bridge)) return "the spreadsheet bridge " + bridge.string() + " is missing";
  QProcess check;
  check.start(toQString(kBridgePython), {QString::fromStdString(bridge.string()), QStringLiteral("--check")});
  if (!check.waitForStarted()) return std::string(kBridgePython) + " cannot be started";
  check.waitForFinished(kRequestMs);
  if (check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0) return {};
  // The check prints its reason on standard output; the fixed sentence stands in when it printed
  // nothing.
  const std::string why = QString::fromUtf8(check.readAllStandardOutput()).trimmed().toStdString();
  return why.empty() ? "the spreadsheet bridge cannot run" : why;
}

UnoSpreadsheet::UnoSpreadsheet(const std::filesystem::path& bridge, bool headless) {
  QStringList arguments{QString::fromStdString(bridge.string())};
  if (headless) arguments << QStringLiteral("--headless");
  // Standard output is reserved for replies, so the bridge's error output is passed on to this
  // program's own error stream.
  process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process_.start(toQString(kBridgePython), arguments);
  if (!process_.waitForStarted())
    raiseError(excelerr::SpreadsheetUnavailable, kSource, std::string(kBridgePython) + " cannot be started");
  std::string failure;
  try {
    // The bridge speaks first: this reads its start report, before any request is sent, with the
    // longer start timeout.
    const QJsonObject reply = readReply(kStartMs);
    if (!reply["ok"].toBool()) failure = reply["error"].toString().toStdString();
  } catch (const Error& e) {
    // Both kinds of failure, a refusal and no usable answer, end in the same cleanup below.
    failure = e.description();
  }
  if (!failure.empty()) {
    // No destructor runs for an object that failed to start: end the bridge here.
    process_.kill();
    process_.waitForFinished();
    raiseError(excelerr::SpreadsheetUnavailable, kSource, failure);
  }
}

UnoSpreadsheet::~UnoSpreadsheet() {
  if (!released_) {
    try {
      release();
    } catch (...) {
      // Ending anyway.
    }
  }
  if (process_.state() != QProcess::NotRunning) {
    // Closing its input tells the bridge that no more requests will come; it is killed only if it
    // is still running after 60 seconds.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(kRequestMs)) process_.kill();
  }
}

QJsonObject UnoSpreadsheet::readReply(int timeoutMs) {
  // Data can arrive in pieces, so waiting goes on until a whole line is there. The timeout applies
  // to each wait, not to the sum. A complete line already buffered is still read after the process
  // has ended.
  while (!process_.canReadLine()) {
    if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(timeoutMs))
      raiseError(excelerr::SpreadsheetFailed, kSource, "The spreadsheet bridge stopped answering");
  }
  const QJsonDocument reply = QJsonDocument::fromJson(process_.readLine());
  if (!reply.isObject()) raiseError(excelerr::SpreadsheetFailed, kSource, "The spreadsheet bridge gave no reply");
  return reply.object();
}

QJsonObject UnoSpreadsheet::ask(const QJsonObject& request) {
  if (released_) raiseError(excelerr::SpreadsheetFailed, kSource, "The spreadsheet program was let go");
  // Compact JSON contains no line breaks, so the added newline is the only one and marks the end
  // of the request.
  process_.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + "\n");
  const QJsonObject reply = readReply(kRequestMs);
  if (!reply["ok"].toBool()) raiseError(excelerr::SpreadsheetFailed, kSource, reply["error"].toString().toStdString());
  return reply;
}

void UnoSpreadsheet::openWorkbook(const std::string& path) {
  ask({{"op", "open"}, {"path", QString::fromStdString(path)}});
}

void UnoSpreadsheet::selectSheet(const std::string& sheet) { ask({{"op", "sheet"}, {"name", toQString(sheet)}}); }

void UnoSpreadsheet::setCell(const std::string& cell, const Variant& value) {
  ask({{"op", "set"}, {"cell", toQString(cell)}, {"value", valueOf(value)}});
}

void UnoSpreadsheet::recalculate() { ask({{"op", "recalc"}}); }

CellValue UnoSpreadsheet::cell(const std::string& cell) {
  const QJsonObject reply = ask({{"op", "get"}, {"cell", toQString(cell)}});
  // In a successful reply "error" is a flag saying that the cell shows an error value; in a failed
  // reply, handled by ask, the same key holds the reason as text.
  if (reply["error"].toBool()) return {Variant(), true};
  return {variantOf(reply["value"].toObject()), false};
}

void UnoSpreadsheet::show() { ask({{"op", "show"}}); }

void UnoSpreadsheet::closeWorkbook() { ask({{"op", "close"}}); }

void UnoSpreadsheet::release() {
  if (released_) return;
  ask({{"op", "release"}});
  // Set only after the bridge has agreed. If the request raises, the flag stays false and the
  // destructor tries once more.
  released_ = true;
}

}  // namespace pc::app
