-- The statement of loss: font sizes, fonts, paragraph styles and the lines of
-- a first, plain statement for each scheme, in summary and in detail.
--
-- Line texts name report values between percent signs (%PASTLOSS%); "|"
-- separates the cells of a table row; Columns starts a new table layout
-- (relative widths, with "<", "^", ">" for alignment); Flags names Yes/No
-- report values that must all be true for the line to be written; the
-- style "Header" makes a line the page header.

-- Slots of the writer's font size table, in points.
INSERT INTO OutputFontSize (ID, PointSize) VALUES
  (1, 8), (2, 10), (3, 11), (4, 12), (5, 14), (6, 18), (7, 24);

INSERT INTO OutputFont (FontNumber, FontName, RTFDefinition) VALUES
  (0, 'Arial',           '{\f0\fswiss\fcharset0\fprq2 Arial;}'),
  (1, 'Times New Roman', '{\f1\froman\fcharset0\fprq2 Times New Roman;}');

-- The first style is the style of the document as a whole.
INSERT INTO OutputStyle (Seq, StyleName, Font, FontSize, Bold, Italic) VALUES
  (1, 'Normal',  0, 3,  0,  0),
  (2, 'Header',  0, 1,  0, -1),
  (3, 'Title',   0, 6, -1,  0),
  (4, 'Heading', 0, 4, -1,  0),
  (5, 'Note',    1, 2,  0, -1);

-- MPS (scheme 1). InSummary / InDetailed: -1 where the line is written.
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1,  10, -1, -1, '%PageHeader%',                     NULL, NULL, NULL,       'Header',  0,  0),
  (1,  20, -1, -1, 'Statement of Pension Loss',        NULL, NULL, '100',      'Title',   0,  0),
  (1,  30, -1, -1, '%Title1%',                         NULL, NULL, '45|10|45', 'Normal',  0,  0),
  (1,  40, -1, -1, '%Title2%',                         NULL, NULL, NULL,       NULL,      0,  0),
  (1,  50, -1, -1, 'Date of calculation|%DoC%',        NULL, NULL, '60|> 40',  NULL,      0,  0),
  (1,  60,  0, -1, 'Date of birth|%DoB%',              NULL, NULL, NULL,       NULL,      0,  0),
  (1,  70,  0, -1, 'Pension data|%PensionDataVersion%', NULL, NULL, NULL,      NULL,      0,  0),
  (1,  80, -1, -1, 'Summary of loss|Amount',           NULL, NULL, NULL,       'Heading', -1, 0),
  (1,  90, -1, -1, 'Past loss|%PASTLOSS%',             NULL, NULL, NULL,       'Normal',  0,  0),
  (1, 100, -1, -1, 'Future loss|%FUTURELOSS%',         NULL, NULL, NULL,       NULL,      0,  0),
  (1, 110, -1, -1, 'Past loss of the spouse|%PASTLOSSSPOUSE%', NULL, NULL, NULL, NULL,    0,  0),
  (1, 120, -1, -1, 'Total loss before adjustment|%TOTALLOSS%', NULL, NULL, NULL, NULL,    0,  0),
  (1, 130, -1, -1, '<b>Total loss after adjustment</b>|<b>%TOTALLOSSA%</b>',
                                                       NULL, NULL, NULL,       NULL,      0, -1),
  (1, 140,  0, -1, 'Calculated by|%EngineVersion%',    NULL, NULL, NULL,       NULL,      0,  0),
  (1, 150, -1, -1, 'Warnings: %Warnings%',             'HaveWarnings', NULL, '100', 'Note', 0, 0);

-- The first statement reads the same for BCSSS (2) and CMCPS (4); the page
-- header names the scheme.
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange)
SELECT s.Scheme, o.LineNo, o.InSummary, o.InDetailed, o.Label, o.Flags, o."Repeat", o."Columns", o.Style, o.Heading, o.InlineChange
FROM OutputLine AS o CROSS JOIN (SELECT 2 AS Scheme UNION ALL SELECT 4) AS s
WHERE o.Scheme = 1;
