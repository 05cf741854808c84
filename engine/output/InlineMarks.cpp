/*
 * Converts inline marks by replacing text, one mark after another over the whole string, without
 * checking that they pair up. In HTML only the size marks change, as the bold and italic ones are
 * tags already.
 */
#include "engine/output/InlineMarks.h"

#include "common/core/Text.h"

namespace pc::engine {
namespace {

constexpr int kFirstSizeMark = 1;
constexpr int kLastSizeMark = 7;

std::string sizeMark(int n) { return "<fs" + std::to_string(n) + ">"; }

}  // namespace

std::string rtfInlineMarks(std::string_view text, const FontSizeTable& sizes, bool sizeMarks) {
  std::string out = text::replaceAll(text, "<b>", "{\\b ");
  out = text::replaceAll(out, "</b>", "}");
  out = text::replaceAll(out, "<i>", "{\\i ");
  out = text::replaceAll(out, "</i>", "}");
  // The closing size mark stays as well, so no brace is written for a group that was not opened.
  if (!sizeMarks) return out;
  // Mark n reads entry n of the table: with 24 in entry 3, fs3 opens a group with \fs24.
  for (int n = kFirstSizeMark; n <= kLastSizeMark; ++n)
    out = text::replaceAll(out, sizeMark(n), "{\\fs" + std::to_string(sizes[static_cast<size_t>(n)]) + " ");
  return text::replaceAll(out, "</fs>", "}");
}

std::string htmlInlineMarks(std::string_view text, bool sizeMarks) {
  std::string out(text);
  if (!sizeMarks) return out;
  for (int n = kFirstSizeMark; n <= kLastSizeMark; ++n)
    out = text::replaceAll(out, sizeMark(n), "<font size=\"" + std::to_string(n) + "\">");
  return text::replaceAll(out, "</fs>", "</font>");
}

std::string pageNumberMarks(std::string_view text, std::string_view page, std::string_view pages) {
  return text::replaceAll(text::replaceAll(text, "<page>", page), "<pagenum>", pages);
}

}  // namespace pc::engine
