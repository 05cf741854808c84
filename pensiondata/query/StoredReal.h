#pragma once

namespace pc::pensiondata {

// A real read from the database, as its decimal form at 15 significant
// digits. The SQLite ODBC driver passes reals on as that text, so both back
// ends read every stored figure through it and answer alike; it is also the
// decimal form the system's rounding decides on. Not finite: unchanged.
double storedReal(double value);

// The same, always by writing and reading the text: what storedReal falls
// back to near a half, and what it is proved against.
double storedRealByText(double value);

}  // namespace pc::pensiondata
