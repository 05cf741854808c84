/*
 * Converts values between SQLite's storage and Variant, guided by the declared kind of a column.
 * Reading asks for the storage class first and falls back to the value as stored when it does not
 * suit the kind. Binding goes through bindValueFor for columns, which passes known kinds on to
 * bindParameter, so columns and query parameters store dates alike.
 */
#include "app/db/FieldValues.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "pensiondata/sqlite/SqliteValues.h"

namespace pc::claimantdb {
namespace {

using pensiondata::ParameterType;

// "yyyy-mm-dd hh:mm:ss" with a real date and time of day.
bool isIsoDateTime(std::string_view text) {
  // The exact length keeps the fixed positions used below within the text.
  if (text.size() != 19 || text[10] != ' ') return false;
  if (!Date::parseIso(text.substr(0, 10))) return false;
  int h = 0, m = 0, s = 0;
  char tail = 0;
  const std::string clock(text.substr(11));
  // The trailing %c must find nothing: "14:05:00" yields 3 conversions, while "14:05:0x" yields 4
  // and is refused. The colon checks enforce two-character fields, since %2d also accepts a single
  // digit.
  return std::sscanf(clock.c_str(), "%2d:%2d:%2d%c", &h, &m, &s, &tail) == 3 && clock[2] == ':' &&
         clock[5] == ':' && h < 24 && m < 60 && s < 60 && h >= 0 && m >= 0 && s >= 0;
}

// Serves columns of no known kind, where the Variant's own type decides the storage: Currency goes
// in as a floating-point number and a Date as ISO text.
BindValue naturalBinding(const Variant& value) {
  switch (value.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: return std::monostate{};
    case Variant::Type::Boolean:
    case Variant::Type::Integer:
    case Variant::Type::Long: return int64_t{value.toInt32()};
    case Variant::Type::Double:
    case Variant::Type::Currency: return value.toDouble();
    case Variant::Type::Date: return value.toDate().iso();
    case Variant::Type::String: return value.toString();
  }
  return std::monostate{};
}

}  // namespace

Variant readColumn(sqlite3_stmt* statement, int column, ColumnType type) {
  // Asked before any value is fetched, because SQLite leaves the type undefined once a fetch has
  // converted the column.
  const int stored = sqlite3_column_type(statement, column);
  if (stored == SQLITE_NULL) return Variant::null();
  // A value that does not fit its kind (a text in a number column of a file
  // made elsewhere) is given as stored rather than refused on reading.
  const bool number = stored == SQLITE_INTEGER || stored == SQLITE_FLOAT;
  switch (type) {
    case ColumnType::YesNo:
      // Any nonzero whole number counts as yes, so both -1 and 1 read as True.
      if (number) return Variant(sqlite3_column_int64(statement, column) != 0);
      break;
    case ColumnType::Integer:
    case ColumnType::Long:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::Currency: {
      if (!number) break;
      const Variant value = pensiondata::storedSqliteValue(statement, column);
      if (type == ColumnType::Integer) return Variant(value.toInt16());
      if (type == ColumnType::Currency) return Variant(value.toCurrency());
      if (type == ColumnType::Long && stored == SQLITE_INTEGER) return value;
      if (type == ColumnType::Long) return Variant(value.toInt32());
      return Variant(value.toDouble());
    }
    case ColumnType::Date:
      if (stored == SQLITE_TEXT) {
        if (auto date = Date::parseIso(pensiondata::sqliteText(statement, column))) return Variant(*date);
      }
      // A text that parseIso does not take, and a number in a date column, leave the switch and
      // are returned as stored.
      break;
    case ColumnType::Text:
    case ColumnType::Memo:
      return Variant(pensiondata::sqliteText(statement, column));
    case ColumnType::Other: break;
  }
  return pensiondata::storedSqliteValue(statement, column);
}

BindValue bindValueFor(ColumnType type, const Variant& value) {
  // Empty is stored as Null except in text columns, where bindParameter decides what it becomes.
  if (value.isEmpty() && type != ColumnType::Text && type != ColumnType::Memo) return std::monostate{};
  if (type == ColumnType::Other) return naturalBinding(value);
  return bindParameter(parameterTypeOf(type), value);
}

BindValue bindParameter(ParameterType type, const Variant& value) {
  if (type == ParameterType::Date) {
    // A full date and time is recognised first and kept as written; a plain ISO date is then
    // rewritten by iso(). Other values, including text that is neither, go to the general
    // conversion.
    if (const auto* text = value.get<std::string>(); text && isIsoDateTime(*text)) return *text;
    if (const auto* text = value.get<std::string>()) {
      if (auto date = Date::parseIso(*text)) return date->iso();
    }
  }
  return pensiondata::bindValueOf(type, value);
}

// The result has the form isIsoDateTime accepts, so binding it to a date column keeps the time of
// day.
std::string dateTimeText(std::chrono::system_clock::time_point moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

}  // namespace pc::claimantdb
