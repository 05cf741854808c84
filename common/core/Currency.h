#pragma once
#include <compare>
#include <cstdint>
#include <string>

#include "Export.h"

namespace pc {

// A money amount with four decimal places, held as an integer of ten-thousandths.
class PC_EXPORT Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  static constexpr Currency fromRaw(int64_t raw) { return Currency(raw); }
  // Rounds half to even at four places; overflow (6) outside the range.
  static Currency fromDouble(double value);

  int64_t raw() const { return raw_; }
  double toDouble() const { return static_cast<double>(raw_) / kScale; }
  // Shortest plain text: "1234.5", "-0.0001", "7".
  std::string toString() const;

  Currency operator+(Currency other) const;
  Currency operator-(Currency other) const;
  friend auto operator<=>(Currency, Currency) = default;
  friend bool operator==(Currency, Currency) = default;

 private:
  explicit constexpr Currency(int64_t raw) : raw_(raw) {}
  int64_t raw_ = 0;
};

}  // namespace pc
