/*
 * Pins the text forms of numbers, strings and Variants that the probe's output is built from.
 * Scripts read that output line by line, so a value must stay on one line and a double must read
 * back unchanged.
 */
#include "tools/pcprobe/ValueText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>

namespace pc::probe {
namespace {

TEST(ProbeValueText, DoublesPrintShortestAndReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0.1, "0.1"},     {2.34, "2.34"}, {-2.0, "-2"},     {0.0, "0"},
               {-0.0, "0"},      {1e20, "1e+20"}, {364.0 / 366.0, "0.994535519125683"},
               {1234567.0, "1234567"}};
  for (const auto& c : cases) EXPECT_EQ(doubleText(c.value), c.text) << c.text;

  // EXPECT_EQ compares doubles exactly, so one lost digit fails here.
  for (double value : {1.0 / 3.0, 59.99726027397260, -0.41530054644808745, 2.0 / 7.0})
    EXPECT_EQ(std::strtod(doubleText(value).c_str(), nullptr), value);
}

// Widening 59.997f to double exposes digits the single never held, so singles need their own
// formatter.
TEST(ProbeValueText, SinglesPrintAsTheSingleNotItsDouble) {
  EXPECT_EQ(singleText(59.997f), "59.997");
  EXPECT_EQ(singleText(60.0f), "60");
  EXPECT_EQ(doubleText(static_cast<double>(59.997f)), "59.99700164794922");
}

TEST(ProbeValueText, TextsStayOnOneLine) {
  using namespace std::string_literals;
  // A CR LF pair becomes one \n, while a lone CR keeps its own mark. Backslashes are doubled so
  // that escapes stay distinguishable from the text.
  EXPECT_EQ(escapedText("a\r\nb\nc"), "a\\nb\\nc");
  EXPECT_EQ(escapedText("a\\b"), "a\\\\b");
  // The s suffix keeps the zero byte; a plain literal would end at x.
  EXPECT_EQ(escapedText("x\0y"s), "x\\0y");
  EXPECT_EQ(escapedText("cr\ronly"), "cr\\ronly");
  EXPECT_EQ(escapedText("\\n"), "\\\\n");  // a backslash-n in the text is not a line break
}

TEST(ProbeValueText, VariantsPrintByType) {
  EXPECT_EQ(valueText(Variant()), "<empty>");
  EXPECT_EQ(valueText(Variant::null()), "<null>");
  EXPECT_EQ(valueText(Variant(true)), "True");
  EXPECT_EQ(valueText(Variant(false)), "False");
  EXPECT_EQ(valueText(Variant(int16_t{-7})), "-7");
  EXPECT_EQ(valueText(Variant(int32_t{100000})), "100000");
  EXPECT_EQ(valueText(Variant(0.5)), "0.5");
  EXPECT_EQ(valueText(Variant(Currency::fromDouble(12.3456))), "12.3456");
  EXPECT_EQ(valueText(Variant(Date::fromYmd(2002, 8, 31))), "2002-08-31");
  EXPECT_EQ(valueText(Variant("line 1\nline 2")), "line 1\\nline 2");
}

}  // namespace
}  // namespace pc::probe
