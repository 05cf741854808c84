#pragma once
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "app/db/ColumnType.h"
#include "common/core/Variant.h"
#include "pensiondata/query/Backend.h"

namespace pc::claimantdb {

using pensiondata::BindValue;

// The value of a result column as its declared kind gives it: Yes/No as a
// Boolean, SMALLINT as a 16-bit and INTEGER as a 32-bit whole number,
// CURRENCY as Currency, DATETIME as a Date (a date with a time of day stays
// its ISO text, "2008-02-03 14:05:00"); Null as Null. A column of no known
// kind gives what SQLite holds.
Variant readColumn(sqlite3_stmt* statement, int column, ColumnType type);

// A value as a column or parameter of the kind stores it. Dates bind as ISO
// text; an ISO date and time given as text ("2008-02-03 14:05:00") binds
// unchanged, so the moment of a calculation keeps its time. A column of no
// known kind takes the value as it is. Conversion errors as Variant raises.
BindValue bindValueFor(ColumnType type, const Variant& value);
BindValue bindParameter(pensiondata::ParameterType type, const Variant& value);

// "yyyy-mm-dd hh:mm:ss" of a moment, in local time: how a date and time is stored.
std::string dateTimeText(std::chrono::system_clock::time_point moment);

}  // namespace pc::claimantdb
