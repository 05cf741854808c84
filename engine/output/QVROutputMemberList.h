#pragma once
// The statement writer's members that can be read or written by name, one
// line each:
//   X(name, kind, store rule, access, value after StartOutput)
// (engine/core/MemberList.h explains the columns). "keep" marks a setting
// that lasts from one document to the next; "zero" the state of the line
// last processed, which every document starts afresh.
#define PC_QVROUTPUT_MEMBERS(X)                                                                  \
  /* what the writer produces: RTF in rows, preview rows, HTML or RTF with tab stops */          \
  X(OutputMode, OutputModes, Unchanged, Public, keep)                                            \
  /* width that tables fill: twips, or 100 (per cent) in HTML; set by the page set-up */         \
  X(PageWidth, Long, Unchanged, Public, keep)                                                    \
  /* width of the paper in twips; set by the page set-up */                                      \
  X(PaperWidth, Long, Unchanged, Public, keep)                                                   \
  /* height of the paper in twips; set by the page set-up */                                     \
  X(PaperHeight, Long, Unchanged, Public, keep)                                                  \
  /* margins in twips, used by the next page set-up */                                           \
  X(MarginLeft, Long, Unchanged, Public, keep)                                                   \
  X(MarginRight, Long, Unchanged, Public, keep)                                                  \
  X(MarginTop, Long, Unchanged, Public, keep)                                                    \
  X(MarginBottom, Long, Unchanged, Public, keep)                                                 \
  /* 1 portrait or 2 landscape; any other value raises 340; a change reruns the page set-up */   \
  X(Orientation, Long, Unchanged, PublicOwn, keep)                                               \
  /* 9 (A4), the only paper offered; any other value raises 340 */                               \
  X(PaperSize, Long, Unchanged, PublicOwn, keep)                                                 \
  /* centred and right-aligned columns written left-aligned, for a viewer that cannot align */   \
  X(ForceLeft, Boolean, Unchanged, Public, keep)                                                 \
  /* alignment of the page header, set by a header line */                                       \
  X(HeaderAlign, HorAlign, Unchanged, None, keep)                                                \
  /* the line just processed is to be processed again (a loss table has another row) */          \
  X(Repeat, Boolean, Unchanged, None, zero)                                                      \
  /* the last line started a new page */                                                         \
  X(PageBreak, Boolean, Unchanged, None, zero)                                                   \
  /* the last line changed the current style */                                                  \
  X(StyleChange, Boolean, Unchanged, None, zero)                                                 \
  /* the last table line is a heading row */                                                     \
  X(Heading, Boolean, Unchanged, None, zero)                                                     \
  /* the print preview's table format: each column's flags and width, joined by "|" */           \
  X(FormatLine, Text, Unchanged, None, zero)                                                     \
  /* the print preview's last heading row, without its ";" */                                    \
  X(HeaderLine, Text, Unchanged, None, zero)

// Worked out at each read: X(name, kind).
#define PC_QVROUTPUT_COMPUTED(X)                                   \
  /* the page header of the last header line, in the output mode */ \
  X(Header, Text)

// Written into the staging font and style that AddCurrentFont and
// AddCurrentStyle add: X(name, kind).
#define PC_QVROUTPUT_STAGING(X)                                   \
  /* the staging style's name, its key in the style table */      \
  X(CurrentStyleName, Text)                                       \
  /* the 0-based number of the staging style's font */            \
  X(CurrentStyleFont, Integer)                                    \
  /* the staging style's entry in the font size table (1 to 7) */ \
  X(CurrentStyleFontSize, Integer)                                \
  /* the staging style is bold */                                 \
  X(CurrentStyleBold, Boolean)                                    \
  /* the staging style is italic */                               \
  X(CurrentStyleItalic, Boolean)                                  \
  /* the staging font's name, its key in the font table */        \
  X(CurrentFontFontName, Text)                                    \
  /* the staging font's entry for the RTF font table */           \
  X(CurrentFontRTFDefinition, Text)
