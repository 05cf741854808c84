#pragma once
#include <cstddef>

namespace pc::pensiondata {

// Bounds on what one run of a query may hold in memory. Pension data
// arrive by download, and a query or a value without end would otherwise
// grow until the memory runs out; the real data are far inside each bound
// (the largest table has a few hundred rows, the largest text a few
// hundred characters).

// The most bytes of one value (a text or a binary value).
inline constexpr std::size_t kMaxValueBytes = 16 * 1024 * 1024;

// The most rows of one result: hundreds of times the largest table.
inline constexpr std::size_t kMaxResultRows = 100'000;

// The most bytes of one result's values, each value counted as its place
// in the result plus its text: room for a full row limit of a dozen
// columns, and a small share of any machine's memory.
inline constexpr std::size_t kMaxResultBytes = 64 * 1024 * 1024;

// The most columns of one result (or table) the database engine makes:
// the widest table has eleven, a report shows at most 255.
inline constexpr std::size_t kMaxResultColumns = 1000;

// The most work one call of a text function whose work grows with the
// product of two of its arguments' lengths may take (instr, replace,
// ltrim, rtrim or trim with a set of characters, like, glob): the product
// of their lengths in bytes. The slowest of them, trimming a text by a
// long set of characters, makes about one comparison per pair at a few
// nanoseconds each, so a call at the bound ends within a second; the real
// data call them on texts of a few hundred bytes.
inline constexpr unsigned long long kMaxFunctionWorkBytePairs = 250'000'000;

// The most memory the database engine (SQLite) may hold for the whole
// process, every connection together. The real data need a few MiB (a
// page cache of 2 MiB a connection, values of a few hundred bytes), a
// test run's databases as little; a run at the bounds above holds its
// result several times over (SQLite's rows, the SQLite3 ODBC driver's
// copies) and stays inside it. With the reader's own result beside it,
// any one run stays below 600 MiB, however hostile the data.
inline constexpr std::size_t kMaxSqliteMemoryBytes = 384 * 1024 * 1024;

}  // namespace pc::pensiondata
