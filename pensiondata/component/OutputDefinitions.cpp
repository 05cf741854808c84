/*
 * Reads statement layout from the database in two forms: rows of text for a scheme's output
 * definition, and font sizes, fonts and styles pushed into a writer. The definition queries are
 * kept by the opened database after first use, while the three writer queries are prepared for
 * each call and dropped at the end of their block.
 */
#include "common/core/Checked.h"
#include "pensiondata/component/FieldText.h"
#include "pensiondata/component/PCDataComponent.h"

namespace pc::pensiondata {
namespace {

OutputQuery outputQueryFor(Scheme scheme) {
  switch (scheme) {
    case PC_SchemeMPS: return OutputQuery::MPS;
    case PC_SchemeCMCPS: return OutputQuery::CMCPS;
    default: return OutputQuery::BCSSS;  // 2, and every other value
  }
}

// A Yes/No column as text: "True" or "False"; no value counts as False.
std::string flagText(const Variant& value) {
  // The null test comes first, so toBool is never called on a null value.
  return Variant(!value.isNull() && value.toBool()).toString();
}

}  // namespace

OutputDefinitionRows PCDataComponent::OutputDefinition(bool vbDetailed, Scheme scheme) {
  return trapped("OutputDefinition Get", [&] {
    const OutputQuery which = outputQueryFor(scheme);
    StoredQuery& q =
        database().output(which, flavour_.outputQueries[static_cast<size_t>(which)]);
    q.setParameter("WhatDetail", Variant(vbDetailed));
    const Snapshot& rs = q.run();
    if (rs.empty()) return OutputDefinitionRows(1);  // one row of empty texts

    OutputDefinitionRows rows(rs.rowCount());
    int16_t r = 0;  // the row counter is 16-bit: more rows overflow
    for (size_t i = 0; i < rs.rowCount(); ++i) {
      OutputDefinitionRow& row = checkedAt(rows, r);
      row[0] = textOf(rs.field(i, "Label"));
      row[1] = textOf(rs.field(i, "Flags"));
      row[2] = textOf(rs.field(i, "Repeat"));
      row[3] = textOf(rs.field(i, "Columns"));
      row[4] = textOf(rs.field(i, "Style"));
      row[5] = flagText(rs.field(i, "Heading"));
      row[6] = flagText(rs.field(i, "InlineChange"));
      row[7] = Variant(false).toString();  // lines from the database are never headers
      // The sum is made in 64 bits, so checkedInt16 sees the true value and not a wrapped one. The
      // step also follows the last row: after row index 32767 it is given 32768, which makes 32767
      // rows the most that can complete.
      r = checkedInt16(int64_t{r} + 1);
    }
    return rows;
  });
}

// Font sizes, then fonts, then styles: a style names a font already added.
void PCDataComponent::SetupOutputObject(OutputWriter* objOut) {
  trapped("SetupOutputObject", [&] {
    // Checked before the first query, so a null writer fails without touching the database.
    OutputWriter& writer = checkedRef(objOut);
    {
      const auto query = database().query("qOUTPUTFONTSIZE");
      const Snapshot& rs = query->run();
      for (size_t r = 0; r < rs.rowCount(); ++r)
        writer.setFontSize(rs.field(r, "ID").toInt16(), rs.field(r, "PointSize").toDouble());
    }
    {
      const auto query = database().query("qOUTPUTFONT");
      const Snapshot& rs = query->run();
      for (size_t r = 0; r < rs.rowCount(); ++r) {
        // Both font properties are set before AddCurrentFont, which takes no arguments and relies
        // on them.
        writer.setCurrentFontFontName(rs.field(r, "FontName").toString());
        writer.setCurrentFontRTFDefinition(rs.field(r, "RTFDefinition").toString());
        writer.AddCurrentFont();
      }
    }
    {
      const auto query = database().query("qOUTPUTSTYLE");
      const Snapshot& rs = query->run();
      for (size_t r = 0; r < rs.rowCount(); ++r) {
        // Each row sets all five style properties before adding, so none carries over from the
        // previous style. A failure part way does not undo fonts or styles already added.
        writer.setCurrentStyleFont(rs.field(r, "Font").toInt16());
        writer.setCurrentStyleBold(rs.field(r, "Bold").toBool());
        writer.setCurrentStyleFontSize(rs.field(r, "FontSize").toInt16());
        writer.setCurrentStyleItalic(rs.field(r, "Italic").toBool());
        writer.setCurrentStyleName(rs.field(r, "StyleName").toString());
        writer.AddCurrentStyle();
      }
    }
  });
}

}  // namespace pc::pensiondata
