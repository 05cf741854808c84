-- The statement of loss: font sizes, fonts, paragraph styles and the lines of
-- the statement for each scheme, in summary (landscape) and in detail
-- (portrait, with the year-by-year tables on landscape pages).
--
-- Line texts name report values between percent signs (%PASTLOSS%; "%%" is a
-- percent sign); "|" separates the cells of a table row; Columns starts a new
-- table layout (relative widths, with "<", "^", ">" for alignment; a first
-- "L" or "P" starts a landscape or portrait page); Flags names Yes/No report
-- values that must all be true for the line to be written; Repeat writes the
-- line once per row of a year-by-year table; the style "Header" makes a line
-- the page header, where "<page>" and "<pagenum>" number the pages.
--
-- The summary's lines open the detailed statement too. Two lines repeated
-- over the same table never follow each other: a heading between them starts
-- the table again.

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

-- The lines of the MPS statement (scheme 1), in LineNo order; InSummary and
-- InDetailed are -1 where the line is written at that level of detail.

-- Page header (summary and detailed)
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 10, -1, -1, '%PageHeader%, page <page> of <pagenum>', NULL, NULL, NULL, 'Header', 0, 0),
  (1, 20, -1, -1, 'Statement of Pension Loss', NULL, NULL, '100', 'Title', 0, 0),
  (1, 30, -1, -1, '%Title1%', NULL, NULL, '45|10|45', 'Normal', 0, 0),
  (1, 40, -1, -1, '%Title2%', NULL, NULL, NULL, NULL, 0, 0);

-- Key facts (summary and detailed)
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 50, -1, -1, 'Key facts', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 60, -1, -1, 'Date of calculation|%DoC%', NULL, NULL, '40|60', 'Normal', 0, 0),
  (1, 70, -1, -1, 'Date of birth|%DoB%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 80, -1, -1, 'Sex|%CSex%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 90, -1, -1, 'The claimant''s pension|%ClStatus%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 100, -1, -1, 'The spouse''s pension|%SpStatus%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 110, -1, -1, 'Pension scheme|%Scheme%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 120, -1, -1, 'Last employment in coal mining|%LastEmpText%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 130, -1, -1, 'Jurisdiction of the claim|%Jurisdiction%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 140, -1, -1, 'Interest from the loss to the date of calculation|%CurrentInterest%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 150, -1, -1, 'Basis of that interest|%RateBasis%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 160, -1, -1, 'Ogden tables used|%OgdenVersion%', NULL, NULL, NULL, NULL, 0, 0);

-- Summary of loss (summary and detailed). A reader adds it up: the total
-- before the adjustments holds every loss in full; the co-morbidity and
-- recoverable quantum percentages follow; then each loss after them, and
-- those lines add up to the total after adjustment.
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 170, -1, -1, 'Summary of loss', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 180, -1, -1, '|Amount', NULL, NULL, '70|> 30', 'Normal', -1, 0),
  (1, 190, -1, -1, 'Total loss before co-morbidity and recoverable quantum: every loss listed below, in full|%TOTALLOSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 200, -1, -1, 'Of which the spouse''s future loss, in full%SFLADJUSTEDTEXT%|%TFLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 210, -1, -1, 'Co-morbidity percentage, applied to the past and future losses (not to lost years, dependency or a pre-1983 death)|%CoMorbidPct%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 220, -1, -1, 'Recoverable quantum from the dust assessment, applied to every loss|%RecoverableQuantum%', 'DustEntered', NULL, NULL, NULL, 0, 0),
  (1, 230, -1, -1, 'Past loss of the claimant, or of the estate, after co-morbidity and recoverable quantum%PLADJUSTEDTEXT%|%PASTLOSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 240, -1, -1, 'Past loss of the spouse, after co-morbidity and recoverable quantum%SPLADJUSTEDTEXT%|%PASTLOSSSPOUSE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 250, -1, -1, 'Future loss with the lost years (the spouse''s, once the miner has died), after co-morbidity and recoverable quantum%FLADJUSTEDTEXT%|%FUTURELOSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 253, -1, -1, 'Loss due to dependency, after recoverable quantum|%DEPLOSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 256, -1, -1, 'Loss due to a pre-1983 death, after recoverable quantum|%POSTLOSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 260, -1, -1, '<b>Total loss after adjustment: the five losses above</b>|<b>%TOTALLOSSA%</b>', NULL, NULL, NULL, NULL, 0, -1);

-- Figures allowing for the lump sum offset (summary and detailed): the
-- claimant's own losses again; the others are those of the summary above.
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 270, -1, -1, 'Figures allowing for the lump sum offset', 'LumpSumIssue', NULL, '100', 'Heading', 0, 0),
  (1, 280, -1, -1, '|Amount', 'LumpSumIssue', NULL, '70|> 30', 'Normal', -1, 0),
  (1, 290, -1, -1, 'Total loss before co-morbidity and recoverable quantum, every loss in full|%TOTALLOSSadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 300, -1, -1, 'Past loss of the claimant, or of the estate, after co-morbidity and recoverable quantum%PLADJUSTEDTEXTadj%|%PASTLOSSadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 310, -1, -1, 'Future loss with the lost years, after co-morbidity and recoverable quantum%FLADJUSTEDTEXTadj%|%FUTURELOSSadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 320, -1, -1, '<b>Total loss after adjustment: the two losses above, with the spouse''s past loss and the dependency and pre-1983 losses of the summary</b>|<b>%TOTALLOSSAadj%</b>', 'LumpSumIssue', NULL, NULL, NULL, 0, -1);

-- Notes (summary and detailed)
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 330, -1, -1, 'Notes', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 340, -1, -1, 'Warnings: %Warnings%', 'HaveWarnings', NULL, '100', 'Note', 0, 0),
  (1, 350, -1, -1, '%DataAgeWarning%', 'OldData', NULL, NULL, NULL, 0, 0),
  (1, 360, -1, -1, 'The losses are reduced to the recoverable quantum entered from the dust assessment.', 'DustEntered', NULL, NULL, NULL, 0, 0),
  (1, 370, -1, -1, 'No recoverable quantum from the dust assessment was entered, so the losses are not reduced for it.', 'DustNotEntered', NULL, NULL, NULL, 0, 0),
  (1, 380, -1, -1, 'A negative past loss of the claimant was set to nil (marked Adjusted).', 'PLADJUSTED', NULL, NULL, NULL, 0, 0),
  (1, 390, -1, -1, 'A negative past loss of the spouse was set to nil (marked Adjusted).', 'SPLADJUSTED', NULL, NULL, NULL, 0, 0),
  (1, 400, -1, -1, 'A negative future loss was set to nil (marked Adjusted).', 'FLADJUSTED', NULL, NULL, NULL, 0, 0),
  (1, 410, -1, -1, 'A negative future loss of the spouse was set to nil (marked Adjusted).', 'SFLADJUSTED', NULL, NULL, NULL, 0, 0),
  (1, 420, -1, -1, 'In the figures allowing for the lump sum offset, a negative past loss was set to nil.', 'LumpSumIssue|PLADJUSTEDadj', NULL, NULL, NULL, 0, 0),
  (1, 430, -1, -1, 'In the figures allowing for the lump sum offset, a negative future loss was set to nil.', 'LumpSumIssue|FLADJUSTEDadj', NULL, NULL, NULL, 0, 0),
  (1, 440, -1, -1, 'The figures above also allow for the lump sum offset, as this case is affected by it.', 'LumpSumIssue', NULL, NULL, NULL, 0, 0);

-- The claimant
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 450, 0, -1, 'The claimant', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 460, 0, -1, 'Name|%ClaimantName%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 470, 0, -1, 'Solicitor''s reference|%SolicitorRef%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 480, 0, -1, 'VORNA reference|%VORNARef%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 490, 0, -1, '%ClaimantExtraLabel%|%ClaimantExtra%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 500, 0, -1, 'Final pay grade|%Grade%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 510, 0, -1, 'Date of the miner''s 62nd birthday|%Do62B%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 520, 0, -1, 'Date of the miner''s 65th birthday|%Do65B%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 530, 0, -1, 'Miner''s age at the date of calculation|%AgeDoC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 540, 0, -1, 'The miner was alive at the date of calculation|%CA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 550, 0, -1, 'The miner is deceased (not necessarily at the date of calculation)|%CD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 560, 0, -1, 'Miner''s date of death|%DoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 570, 0, -1, 'Was the miner''s death due to COPD|%DC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 580, 0, -1, 'Date of death (when the miner died before the date of calculation)|%ADoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 590, 0, -1, 'Day after the date of death|%DAADoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 600, 0, -1, 'Miner''s age at date of death|%AgeDoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 610, 0, -1, 'Did the miner die before 1 Jan 1983|%DB%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 620, 0, -1, 'Proportion of the year in which the member died|%YMDP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 630, 0, -1, 'Expected reason for leaving the coal industry|%ERLCIText%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 640, 0, -1, 'Did the miner leave British Coal because of COPD|%LC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 650, 0, -1, 'Actual date of leaving the coal industry|%DoLCIA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 660, 0, -1, 'Expected date of leaving the coal industry, as input|%InputDoLCIE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 670, 0, -1, 'Expected date of leaving the coal industry, as calculated|%DoLCIE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 680, 0, -1, 'Date of entry to the final period of employment with a contractor|%DoECE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 690, 0, -1, 'Tax year end before the miner''s 65th birthday|%TYEB65B%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 700, 0, -1, 'Normal retirement date (expected)|%NRD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 710, 0, -1, 'The claimant last worked in coal mining for British Coal.', 'IsBritishCoal', NULL, '100', 'Note', 0, 0),
  (1, 720, 0, -1, 'The claimant did not last work in coal mining for British Coal.', 'IsNotBritishCoal', NULL, NULL, NULL, 0, 0),
  (1, 730, 0, -1, 'The claimant last worked in coal mining at a small mine.', 'IsSmallMine', NULL, NULL, NULL, 0, 0),
  (1, 740, 0, -1, 'The claimant was alive at the date of calculation.', 'Alive', NULL, NULL, NULL, 0, 0),
  (1, 750, 0, -1, 'The claimant had died by the date of calculation.', 'Deceased', NULL, NULL, NULL, 0, 0);

-- Marriage and the spouse
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 760, 0, -1, 'Marriage and the spouse', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 770, 0, -1, 'Marriage|%MarriedAssump%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 780, 0, -1, 'The miner is or was married|%CM%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 790, 0, -1, 'Spouse''s actual date of birth|%SpDoB%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 800, 0, -1, 'Spouse''s date of birth, estimated when not given|%SDoB%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 810, 0, -1, 'Did the spouse''s date of birth have to be assumed|%SpouseAssump%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 820, 0, -1, 'Spouse''s sex|%SSex%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 830, 0, -1, 'Spouse''s age at the date of calculation|%SAgeDoC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 840, 0, -1, 'Spouse''s date of death|%SpDoDAssump%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 850, 0, -1, 'Is the spouse deceased|%SD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 860, 0, -1, 'Spouse''s date of death|%SDoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 870, 0, -1, 'Spouse''s date of death estimated where not known|%EstimateSpouseDoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 880, 0, -1, 'Estimated date of the spouse''s death|%SpEstDoD%', 'SDoDEst', NULL, NULL, NULL, 0, 0),
  (1, 890, 0, -1, 'Spouse''s age at the miner''s actual date of death|%SpAgeADoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 900, 0, -1, 'Spouse''s life expectancy at the miner''s actual date of death|%SpLEADoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 910, 0, -1, 'Spouse''s actual lifetime after the member''s death, where the spouse is deceased|%SAL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 920, 0, -1, 'Proportion of the year in which the spouse died|%YSDP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 930, 0, -1, 'There was a live spouse at the miner''s date of death|%LSD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 940, 0, -1, 'Is there a live spouse at the date of calculation|%LSC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 950, 0, -1, 'Spouse''s expected date of death|%ESDoD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 960, 0, -1, 'Spouse''s expected lifetime|%SEL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 970, 0, -1, 'The spouse''s date of death was estimated from the spouse''s life expectancy.', 'SDoDEst', NULL, '100', 'Note', 0, 0);

-- Life expectancy
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 980, 0, -1, 'Life expectancy', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 990, 0, -1, 'Expected date of death|%EDoD%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1000, 0, -1, 'Expected date of death less the COPD impairment|%EDoC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1010, 0, -1, 'Life expectancy at the date of calculation without any impairment, after the specialist''s adjustment|%UEL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1020, 0, -1, 'Life expectancy at the date of calculation without any impairment, before the specialist''s adjustment|%UELO%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1030, 0, -1, 'Life expectancy at the date of calculation reduced for causes other than COPD|%IEL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1040, 0, -1, 'Life expectancy at the date of death without any impairment, after the specialist''s adjustment|%UELD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1050, 0, -1, 'Life expectancy at the date of death without any impairment, before the specialist''s adjustment|%UELDO%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1060, 0, -1, 'Life expectancy at the date of death reduced for causes other than COPD|%IELD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1070, 0, -1, 'Respiratory specialist''s life expectancy adjustment due to smoking|%LEAdj%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1080, 0, -1, 'Reduction in life expectancy due to COPD|%ImpC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1090, 0, -1, 'COPD impairment adjusted for the Ogden version|%ImpCA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1100, 0, -1, 'Reduction in life expectancy due to other conditions|%ImpO%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1110, 0, -1, 'Impairment from other conditions adjusted for the Ogden version|%ImpOA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1120, 0, -1, 'Current edition of the Ogden tables|%CurrentOgdenVersion%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1130, 0, -1, 'Ogden version adjustment factor|%OgdenAd%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1140, 0, -1, 'Discount factor to apply to losses|%DiscountFactor%', NULL, NULL, NULL, NULL, 0, 0);

-- Dates of the loss
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1150, 0, -1, 'Dates of the loss', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1160, 0, -1, 'Date from which loss of earnings is paid|%DoEL%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1170, 0, -1, 'Date the scheme pension loss started|%DPSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1180, 0, -1, 'Date expected pension loss commenced|%DPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1190, 0, -1, 'The year of the date of calculation|%YoDoC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1200, 0, -1, 'Proportion of the year passed at the date of calculation|%YDoCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1210, 0, -1, 'Date lost SERPS benefit commenced|%DLSPC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1220, 0, -1, 'Year of date lost SERPS benefit commenced|%YoDLSPC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1230, 0, -1, 'Proportion of year left at date lost SERPS benefit commenced|%YSPCP%', NULL, NULL, NULL, NULL, 0, 0);

-- Other work
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1240, 0, -1, 'Other work', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1250, 0, -1, 'The miner was prevented from taking other work|%OW%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1260, 0, -1, 'The period of other work follows the standard-period rules|%SP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1270, 0, -1, 'Assumed date other employment began when not by the standard rules|%NSEDoJOE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1280, 0, -1, 'Assumed date other employment finished when not by the standard rules|%NSEDoLOE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1290, 0, -1, 'Date the miner would have entered other employment|%EDoJOE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1300, 0, -1, 'Date other employment would have ceased|%EDoLOE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1310, 0, -1, 'Assumed outside employment proportion|%OEProp%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1320, 0, -1, 'Lower earnings limit at the date other employment would have ceased|%LEL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1330, 0, -1, 'Annual band earnings|%ABE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1340, 0, -1, 'Assumed earnings at the date the other employment would have ceased|%OP%', NULL, NULL, NULL, NULL, 0, 0);

-- The 1984 strike
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1350, 0, -1, 'The 1984 strike', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1360, 0, -1, 'On strike, as entered (the calculation may override it)|%EnteredStrike%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1370, 0, -1, 'Start of the strike, as entered (the calculation may override it)|%EnteredStrikeStart%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1380, 0, -1, 'End of the strike, as entered (the calculation may override it)|%EnteredStrikeEnd%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1390, 0, -1, 'Dates of the strike, as entered (the calculation may override them)|%EnteredStrikeRange%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1400, 0, -1, 'Did the miner strike|%Strike%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1410, 0, -1, 'Start date of the strike|%StrikeStart%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1420, 0, -1, 'End date of the strike|%StrikeEnd%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1430, 0, -1, 'Taken not to have been on strike in the expected MPS service|%ForceNoExpectedStrike%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1440, 0, -1, 'The claimant is taken not to have been on strike in the service he would have had.', 'SetForceNoStrike', NULL, '100', 'Note', 0, 0);

-- The strike in MPS
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1450, 0, -1, 'The strike in MPS', 'MPS', NULL, '100', 'Heading', 0, 0),
  (1, 1460, 0, -1, '|Actual|Expected', 'MPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 1470, 0, -1, 'Strike affects MPS|%aMPSStrike%|%eMPSStrike%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 1480, 0, -1, 'Strike start for MPS|%aMPSStrikeStart%|%eMPSStrikeStart%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 1490, 0, -1, 'Strike end for MPS|%aMPSStrikeEnd%|%eMPSStrikeEnd%', 'MPS', NULL, NULL, NULL, 0, 0);

-- The strike in BCSSS
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1500, 0, -1, 'The strike in BCSSS', 'BCSSS', NULL, '100', 'Heading', 0, 0),
  (1, 1510, 0, -1, '|Actual|Expected', 'BCSSS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 1520, 0, -1, 'Strike affects BCSSS|%aBCSSSStrike%|%eBCSSSStrike%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 1530, 0, -1, 'Strike start for BCSSS|%aBCSSSStrikeStart%|%eBCSSSStrikeStart%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 1540, 0, -1, 'Strike end for BCSSS|%aBCSSSStrikeEnd%|%eBCSSSStrikeEnd%', 'BCSSS', NULL, NULL, NULL, 0, 0);

-- The strike in CMCPS
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1550, 0, -1, 'The strike in CMCPS', 'CMCPS', NULL, '100', 'Heading', 0, 0),
  (1, 1560, 0, -1, '|Actual|Expected', 'CMCPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 1570, 0, -1, 'Strike affects CMCPS|%aCMCPSStrike%|%eCMCPSStrike%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 1580, 0, -1, 'Strike start for CMCPS|%aCMCPSStrikeStart%|%eCMCPSStrikeStart%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 1590, 0, -1, 'Strike end for CMCPS|%aCMCPSStrikeEnd%|%eCMCPSStrikeEnd%', 'CMCPS', NULL, NULL, NULL, 0, 0);

-- Lighter work
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1600, 0, -1, 'Lighter work', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1610, 0, -1, 'COPD contributed to the miner''s move to lighter work|%LW%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1620, 0, -1, 'Date the miner moved to lighter work because of ill health|%DoMLW%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1630, 0, -1, 'Check needed, as the move to lighter work was more than 10 years before|%CheckNeeded%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1640, 0, -1, 'Pay grade after the move to lighter work|%GradeMLW%', NULL, NULL, NULL, NULL, 0, 0);

-- Pay after the move to lighter work
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1650, 0, -1, 'Pay after the move to lighter work', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1660, 0, -1, '|Actual|Expected', NULL, NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 1670, 0, -1, 'Lighter work adjustment parameter|%aLWParam%|%eLWParam%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1680, 0, -1, 'Lighter work pay|%aLWP%|%eLWP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1690, 0, -1, 'Pensionable pay adjusted for lighter work (MPS)|%aAdjPP%|%eAdjPP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1700, 0, -1, 'Pensionable pay adjusted for lighter work (CMCPS)|%aAdjPPC%|%eAdjPPC%', NULL, NULL, NULL, NULL, 0, 0);

-- Schemes and heads of loss
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1710, 0, -1, 'Schemes and heads of loss', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1720, 0, -1, 'The miner was a member of MPS|%MMPS%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 1730, 0, -1, 'The miner was a member of BCSSS|%MBCSSS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1740, 0, -1, 'The miner was a member of CMCPS|%MCMCPS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1750, 0, -1, 'Scheme values are offset|%Offset%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1760, 0, -1, 'SERPS values are offset|%SOffset%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1770, 0, -1, 'Pension in payment|%PIP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1780, 0, -1, 'Past loss of the miner''s pension applies|%PLCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1790, 0, -1, 'Past loss of the lump sum applies|%PLLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1800, 0, -1, 'Past loss of the spouse''s pension applies|%PLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1810, 0, -1, 'Future loss of the miner''s pension applies|%FLCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1820, 0, -1, 'Future loss of the lump sum applies|%FLLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1830, 0, -1, 'Future loss of the spouse''s pension applies|%FLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1840, 0, -1, 'A lost-years claim is payable|%LYC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1850, 0, -1, 'A posthumous claim is payable|%PHC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1860, 0, -1, 'A dependency claim is payable|%DCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1870, 0, -1, 'SERPS applies|%SERPS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1880, 0, -1, 'SERPS past loss of the miner''s pension applies|%SERPSPLCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1890, 0, -1, 'SERPS past loss of the spouse''s pension applies|%SERPSPLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1900, 0, -1, 'SERPS future loss of the miner''s pension applies|%SERPSFLCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1910, 0, -1, 'SERPS future loss of the spouse''s pension applies|%SERPSFLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1920, 0, -1, 'SERPS lost-years claim payable|%SERPSLYC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1930, 0, -1, 'State pension lost-years claim payable|%SBPLYC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1940, 0, -1, 'State pension dependency claim payable|%SBPDCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1950, 0, -1, 'State pension posthumous claim payable|%SBPPHC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 1960, 0, -1, 'The lump sum is lost on the death of the claimant.', 'LSDeath', NULL, '100', 'Note', 0, 0),
  (1, 1970, 0, -1, 'The lump sum is not lost on the death of the claimant.', 'NotLSDeath', NULL, NULL, NULL, 0, 0);

-- The claimant's own scheme
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 1980, 0, -1, 'The claimant''s own scheme', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 1990, 0, -1, '|Actual|Expected', NULL, NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 2000, 0, -1, 'Lump sum of the claimant''s scheme|%aLumpSum%|%eLumpSum%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 2010, 0, -1, 'Increase of the lost lump sum since the pension commenced|%aIA%|%eIA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 2020, 0, -1, 'Proportion of the year left when payment of the pension commences|%aYBCP%|%eYBCP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 2030, 0, -1, 'Proportion of the year left at the date of leaving|%aYMLP%|%eYMLP%', NULL, NULL, NULL, NULL, 0, 0);

-- MPS: service
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 2040, 0, -1, 'MPS: service', 'MPS', NULL, '100', 'Heading', 0, 0),
  (1, 2050, 0, -1, '|Actual|Expected', 'MPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 2060, 0, -1, 'Date the miner entered MPS|%DoEM%|', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2070, 0, -1, 'Date the miner actually left MPS|%DoLMA%|', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2080, 0, -1, 'Expected date of leaving MPS|%DoLME%|', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2090, 0, -1, 'Date of leaving MPS|%aDoL%|%eDoL%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2100, 0, -1, 'Date the MPS pension loss commenced|%aDPLM%|%eDPLM%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2110, 0, -1, 'Year the MPS pension loss commenced|%aYoDPLM%|%eYoDPLM%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2120, 0, -1, 'Pensionable pay for MPS|%aPP%|%ePP%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2130, 0, -1, 'Does MPS service period 1 apply|%aS1Applies%|%eS1Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2140, 0, -1, 'MPS service period 1|%aS1%|%eS1%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2150, 0, -1, 'Does MPS service period 2 apply|%aS2Applies%|%eS2Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2160, 0, -1, 'MPS service period 2|%aS2%|%eS2%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2170, 0, -1, 'Does MPS service period 3 apply|%aS3Applies%|%eS3Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2180, 0, -1, 'MPS service period 3|%aS3%|%eS3%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2190, 0, -1, 'Does MPS service period 4 apply|%aS4Applies%|%eS4Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2200, 0, -1, 'MPS service period 4|%aS4%|%eS4%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2210, 0, -1, 'Does the MPS service enhancement at 1 Mar 1992 apply|%aS5Applies%|%eS5Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2220, 0, -1, 'MPS service at the enhancement date of 1 Mar 1992|%aS5%|%eS5%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2230, 0, -1, 'MPS service enhancement at 1 Mar 1992|%aS6%|%eS6%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2240, 0, -1, 'Does the MPS service enhancement at 2 Jun 1994 apply|%aS7Applies%|%eS7Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2250, 0, -1, 'MPS service at the enhancement date of 2 Jun 1994|%aS7%|%eS7%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2260, 0, -1, 'MPS service enhancement at 2 Jun 1994|%aS8%|%eS8%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2270, 0, -1, 'Does MPS service period 9 apply|%aS9Applies%|%eS9Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2280, 0, -1, 'Total enhanced post-1975 MPS service|%aS9%|%eS9%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2290, 0, -1, 'Does MPS service period 10 apply|%aS10Applies%|%eS10Applies%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2300, 0, -1, 'MPS service after 4 Apr 1975 and before 1 Jan 1985|%aS10%|%eS10%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2310, 0, -1, 'Lost MPS service pre 1975|%LostPre75%|', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2320, 0, -1, 'Lost MPS service post 1975|%LostPost75%|', 'MPS', NULL, NULL, NULL, 0, 0);

-- MPS: pensions
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 2330, 0, -1, 'MPS: pensions', 'MPS', NULL, '100', 'Heading', 0, 0),
  (1, 2340, 0, -1, '|Actual|Expected', 'MPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 2350, 0, -1, 'Normal retirement date for MPS|%aNRD%|%eNRD%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2360, 0, -1, 'Year of the normal retirement date|%aNRDYear%|%eNRDYear%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2370, 0, -1, 'Day before the MPS normal retirement date|%aDBNRD%|%eDBNRD%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2380, 0, -1, 'Year of the day before the normal retirement date|%aDBNRDYear%|%eDBNRDYear%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2390, 0, -1, 'Date payment of the MPS pension commences|%aDPC%|%eDPC%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2400, 0, -1, 'Day before payment of the MPS pension commences|%aDBDPC%|%eDBDPC%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2410, 0, -1, 'MPS pension accrual rate|%aAR%|%eAR%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2420, 0, -1, 'Lump sum accrual rate (MPS)|%aLSAR%|%eLSAR%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2430, 0, -1, 'MPS pension prior to 3 Apr 1961|%aP1%|%eP1%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2440, 0, -1, 'MPS pension between 4 Apr 1961 and 6 Jan 1964|%aP2%|%eP2%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2450, 0, -1, 'MPS pension between 7 Jan 1964 and 5 Apr 1975|%aP3%|%eP3%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2460, 0, -1, 'Total pre-1975 MPS pension|%aP4%|%eP4%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2470, 0, -1, 'MPS pension-in-deferment increase factor 1|%aDI1%|%eDI1%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2480, 0, -1, 'Value of the miner''s pre-1975 pension at the date of calculation|%aP5%|%eP5%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2490, 0, -1, 'Value of the spouse''s pre-1975 pension at the date of calculation|%aSP5%|%eSP5%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2500, 0, -1, 'Post-1975, pre 1 Jan 1985 pension at the date of leaving service, or of death if earlier|%aP6%|%eP6%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2510, 0, -1, 'Post-1975, post 31 Dec 1984 pension at the date of leaving service, or of death if earlier|%aP7%|%eP7%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2520, 0, -1, 'MPS pension-in-deferment increase factor 2, for the pension before 1 Jan 1985|%aDI2%|%eDI2%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2530, 0, -1, 'MPS pension-in-deferment increase factor 3, for the pension after 31 Dec 1984|%aDI3%|%eDI3%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2540, 0, -1, 'Extra deferred increases, MPS|%aDIx%|%eDIx%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2550, 0, -1, 'Value at the normal retirement date of the post-1975, pre 1 Jan 1985 pension|%aP8%|%eP8%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2560, 0, -1, 'Value at the normal retirement date of the post-1975, post 31 Dec 1984 pension|%aP9%|%eP9%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2570, 0, -1, 'Total value of the post-1975 pension at the normal retirement date|%aP10%|%eP10%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2580, 0, -1, 'Value of the post-1975 pension at the date of calculation, miner|%aP12%|%eP12%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2590, 0, -1, 'Value of the post-1975 pension at the date of calculation, spouse|%aSP12%|%eSP12%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2600, 0, -1, 'Value of the lump sum at the normal retirement date|%aP14%|%eP14%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2610, 0, -1, 'MPS payment increase factor 1|%aPIF1%|%ePIF1%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2620, 0, -1, 'MPS payment increase factor 2|%aPIF2%|%ePIF2%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2630, 0, -1, 'MPS payment increase factor 3|%aPIF3%|%ePIF3%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2640, 0, -1, 'MPS payment increase factor 4|%aPIF4%|%ePIF4%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2650, 0, -1, 'Period since the miner''s MPS pension was expected to have started|%aPS1%|%ePS1%', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2660, 0, -1, 'Total value of the miner''s loss at the date of calculation for MPS|%MTVCLP%|', 'MPS', NULL, NULL, NULL, 0, 0),
  (1, 2670, 0, -1, 'Total value of the spouse''s loss at the date of calculation for MPS|%MTVSLP%|', 'MPS', NULL, NULL, NULL, 0, 0);

-- BCSSS: service
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 2680, 0, -1, 'BCSSS: service', 'BCSSS', NULL, '100', 'Heading', 0, 0),
  (1, 2690, 0, -1, '|Actual|Expected', 'BCSSS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 2700, 0, -1, 'Date the miner entered BCSSS|%DoEB%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2710, 0, -1, 'Date the miner actually left BCSSS|%DoLBA%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2720, 0, -1, 'Actual reason for leaving BCSSS|%RfLBA%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2730, 0, -1, 'Expected date of leaving BCSSS|%DoLBE%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2740, 0, -1, 'Lost BCSSS actual service|%BCSSSSL%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2750, 0, -1, 'Lost BCSSS enhancements to service|%BCSSSEL%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2760, 0, -1, 'Total actual MPS service, for the BCSSS transfer|%TMSA%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2770, 0, -1, 'Transfer to BCSSS before 1990|%Pre90T%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2780, 0, -1, 'Earnings on leaving MPS (for the BCSSS transfer value)|%PPTM%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2790, 0, -1, 'Earnings on joining BCSSS (for the transfer value)|%PPTB%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2800, 0, -1, 'BCSSS service credit (for the MPS transfer)|%BCSM%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2810, 0, -1, 'Date of leaving BCSSS|%aDoLB%|%eDoLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2820, 0, -1, 'Year of leaving BCSSS|%aYoDoLB%|%eYoDoLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2830, 0, -1, 'Age at leaving BCSSS, whole years|%aAaLB%|%eAaLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2840, 0, -1, 'Date of the miner''s 55th birthday|%aDo55B%|%eDo55B%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2850, 0, -1, 'Reason for leaving BCSSS|%aRfLB%|%ERfLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2860, 0, -1, 'Adjusted leaving date for redundancy|%aRLPF%|%eRLPF%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2870, 0, -1, 'Period from leaving BCSSS to the ill-health retirement date, in years|%aPNRD%|%ePNRD%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2880, 0, -1, 'Service in BCSSS|%aSB%|%eSB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2890, 0, -1, 'Service in BCSSS, in years|%aTPPSB%|%eTPPSB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2900, 0, -1, 'Enhancement of service based on the reason for leaving|%aERfLB%|%eERfLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2910, 0, -1, 'Service in BCSSS adjusted for enhancement due to the reason for leaving, in years|%aTAPSB%|%eTAPSB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2920, 0, -1, 'Does the BCSSS enhancement at 19th June 1987 apply|%aS11Applies%|%eS11Applies%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2930, 0, -1, 'BCSSS enhancement at 19th June 1987|%aS11%|%eS11%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2940, 0, -1, 'Years of enhancement at 19th June 1987|%aS12%|%eS12%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2950, 0, -1, 'Does the BCSSS enhancement at 2nd June 1990 apply|%aS13Applies%|%eS13Applies%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2960, 0, -1, 'BCSSS enhancement at 2nd June 1990|%aS13%|%eS13%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2970, 0, -1, 'Years of enhancement at 2nd June 1990|%aS14%|%eS14%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2980, 0, -1, 'Does the BCSSS enhancement at 5th April 1992 apply|%aS15Applies%|%eS15Applies%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 2990, 0, -1, 'BCSSS enhancement at 5th April 1992|%aS15%|%eS15%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3000, 0, -1, 'Years of enhancement at 5th April 1992|%aS16%|%eS16%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3010, 0, -1, 'Total enhanced BCSSS service|%aS17%|%eS17%', 'BCSSS', NULL, NULL, NULL, 0, 0);

-- BCSSS: pensions
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3020, 0, -1, 'BCSSS: pensions', 'BCSSS', NULL, '100', 'Heading', 0, 0),
  (1, 3030, 0, -1, '|Actual|Expected', 'BCSSS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 3040, 0, -1, 'BCSSS normal retirement date|%aBCSSSNRD%|%eBCSSSNRD%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3050, 0, -1, 'Day payment of the BCSSS pension commences|%aDPCB%|%eDPCB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3060, 0, -1, 'Date the BCSSS pension loss commenced|%aDPLB%|%eDPLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3070, 0, -1, 'Year the BCSSS pension loss commenced|%aYoDPLB%|%eYoDPLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3080, 0, -1, 'Proportion of the year left at the date the pension loss commenced|%aYPLP%|%eYPLP%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3090, 0, -1, 'Pensionable pay at the date of leaving BCSSS|%aPPLB%|%ePPLB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3100, 0, -1, 'Pension accrual rate at the date of leaving BCSSS|%aPARB%|%ePARB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3110, 0, -1, 'Lump sum accrual rate at the date of leaving BCSSS|%aLSARB%|%eLSARB%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3120, 0, -1, 'Pension at the date of leaving BCSSS|%aP15%|%eP15%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3130, 0, -1, 'Lump sum at the date of leaving BCSSS|%aP16%|%eP16%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3140, 0, -1, 'BCSSS pension at the date the BCSSS pension benefit commenced|%aP17%|%eP17%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3150, 0, -1, 'Lump sum at the date the BCSSS pension benefit commenced|%aP18%|%eP18%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3160, 0, -1, 'BCSSS pension at the date of calculation|%aP19%|%eP19%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3170, 0, -1, 'Does the bonus pension increase of 20th June 1990 apply|%aPIF5Applies%|%ePIF5Applies%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3180, 0, -1, 'Bonus pension increase of 20th June 1990|%aPIF5%|%ePIF5%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3190, 0, -1, 'Does the bonus pension increase of 5th April 1992 apply|%aPIF6Applies%|%ePIF6Applies%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3200, 0, -1, 'Bonus pension increase of 5th April 1992|%aPIF6%|%ePIF6%', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3210, 0, -1, 'Total value of the miner''s loss at the date of calculation for BCSSS|%BTVCLP%|', 'BCSSS', NULL, NULL, NULL, 0, 0),
  (1, 3220, 0, -1, 'Total value of the spouse''s loss at the date of calculation for BCSSS|%BTVSLP%|', 'BCSSS', NULL, NULL, NULL, 0, 0);

-- CMCPS: service
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3230, 0, -1, 'CMCPS: service', 'CMCPS', NULL, '100', 'Heading', 0, 0),
  (1, 3240, 0, -1, '|Actual|Expected', 'CMCPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 3250, 0, -1, 'Date the miner entered CMCPS|%DoECMC%|', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3260, 0, -1, 'Date the miner actually left CMCPS|%DoLCMCA%|', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3270, 0, -1, 'Expected date of leaving CMCPS|%DoLCMCE%|', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3280, 0, -1, 'Date of leaving CMCPS|%aDoLC%|%eDoLC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3290, 0, -1, 'Date the CMCPS pension loss commenced|%aDPLC%|%eDPLC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3300, 0, -1, 'CMCPS pensionable pay|%aPPC%|%ePPC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3310, 0, -1, 'CMCPS service|%aS4C%|%eS4C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3320, 0, -1, 'Does the CMCPS service enhancement at 31 Dec 1985 apply|%aS5CApplies%|%eS5CApplies%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3330, 0, -1, 'CMCPS service at the enhancement date of 31 Dec 1985|%aS5C%|%eS5C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3340, 0, -1, 'CMCPS service enhancement at 31 Dec 1985|%aS6C%|%eS6C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3350, 0, -1, 'Does the CMCPS service enhancement at 31 Dec 1988 apply|%aS7CApplies%|%eS7CApplies%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3360, 0, -1, 'CMCPS service at the enhancement date of 31 Dec 1988|%aS7C%|%eS7C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3370, 0, -1, 'CMCPS service enhancement at 31 Dec 1988|%aS8C%|%eS8C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3380, 0, -1, 'Does the CMCPS service enhancement at 31 Dec 1994 apply|%aS18CApplies%|%eS18CApplies%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3390, 0, -1, 'CMCPS service at the enhancement date of 31 Dec 1994|%aS18C%|%eS18C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3400, 0, -1, 'CMCPS service enhancement at 31 Dec 1994|%aS19C%|%eS19C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3410, 0, -1, 'Total enhanced CMCPS service|%aS9C%|%eS9C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3420, 0, -1, 'Lost CMCPS service|%CMCPSLost%|', 'CMCPS', NULL, NULL, NULL, 0, 0);

-- CMCPS: pensions
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3430, 0, -1, 'CMCPS: pensions', 'CMCPS', NULL, '100', 'Heading', 0, 0),
  (1, 3440, 0, -1, '|Actual|Expected', 'CMCPS', NULL, '50|> 25|> 25', 'Normal', -1, 0),
  (1, 3450, 0, -1, 'Normal retirement date for CMCPS|%aCMCPSNRD%|%eCMCPSNRD%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3460, 0, -1, 'Date payment of the CMCPS pension commences|%aDPCC%|%eDPCC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3470, 0, -1, 'CMCPS pension accrual rate|%aPARC%|%ePARC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3480, 0, -1, 'CMCPS lump sum accrual rate|%aLSARC%|%eLSARC%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3490, 0, -1, 'CMCPS pension|%aP1C%|%eP1C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3500, 0, -1, 'CMCPS special increase factor 1|%aDI1C%|%eDI1C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3510, 0, -1, 'CMCPS special increase factor 2|%aDI2C%|%eDI2C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3520, 0, -1, 'CMCPS special increase factor 3|%aDI3C%|%eDI3C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3530, 0, -1, 'CMCPS pension with the special increases applied|%aP8C%|%eP8C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3540, 0, -1, 'Value of the CMCPS pension at the date of calculation, miner|%aP12C%|%eP12C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3550, 0, -1, 'Spouse''s part of the CMCPS pension at the date of calculation|%aSP12C%|%eSP12C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3560, 0, -1, 'Value of the CMCPS lump sum|%aP14C%|%eP14C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3570, 0, -1, 'CMCPS payment increase factor 9|%aPIF9%|%ePIF9%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3580, 0, -1, 'CMCPS payment increase factor 10|%aPIF10%|%ePIF10%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3590, 0, -1, 'Period since the miner''s CMCPS pension was expected to have started|%aPS1C%|%ePS1C%', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3600, 0, -1, 'Total value of the miner''s loss at the date of calculation for CMCPS|%CTVCLP%|', 'CMCPS', NULL, NULL, NULL, 0, 0),
  (1, 3610, 0, -1, 'Total value of the spouse''s loss at the date of calculation for CMCPS|%CTVSLP%|', 'CMCPS', NULL, NULL, NULL, 0, 0);

-- The claimant's loss
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3620, 0, -1, 'The claimant''s loss', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 3630, 0, -1, 'Lost pre-1975 miner''s pension|%LPO%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 3640, 0, -1, 'Lost post-1975 miner''s pension|%LPN%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3650, 0, -1, 'Total lost miner''s pension|%LPT%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3660, 0, -1, 'Average tax rate|%ATR%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3670, 0, -1, 'Adjustment for tax on the lost miner''s pension|%TLP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3680, 0, -1, 'Net loss of miner''s pension|%NLP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3690, 0, -1, 'Lost lump sum at the normal retirement date|%LLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3700, 0, -1, 'Period since the miner''s pension ceased|%PS2%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3710, 0, -1, 'Period since the miner''s pension ceased, adjusted for offset|%PS2O%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3720, 0, -1, 'Value of the past loss of miner''s pension|%VPPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3730, 0, -1, 'Past loss: value of the lost lump sum|%VPLSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3740, 0, -1, 'Factor for the future loss of miner''s pension|%VMF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3750, 0, -1, 'Value of the future loss of miner''s pension|%VFPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3760, 0, -1, 'Period to the normal retirement date, for the future loss of the lump sum|%FS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3770, 0, -1, 'Factor that discounts the expected lump sum|%LSDF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3780, 0, -1, 'Future loss: value of the future lump sum|%VFLSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3790, 0, -1, 'Expected pension in payment at the date of calculation, net of tax|%EP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3800, 0, -1, 'Multiplier for the reduction in life expectancy due to COPD|%VRL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3810, 0, -1, 'Impaired mortality loss|%IML%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3820, 0, -1, 'Total past loss due to lost earnings, MPS or BCSSS|%TPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3830, 0, -1, 'Total loss due to lost earnings|%TL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3840, 0, -1, 'Total MPS or BCSSS loss due to lost earnings, scheme only|%TLSc%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3850, 0, -1, 'Miner''s total future loss, scheme only|%TFLSc%', NULL, NULL, NULL, NULL, 0, 0);

-- The claimant's loss allowing for the lump sum offset
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3860, 0, -1, 'The claimant''s loss allowing for the lump sum offset', 'LumpSumIssue', NULL, '100', 'Heading', 0, 0),
  (1, 3870, 0, -1, 'Past loss: value of the lost lump sum|%VPLSLadj%', 'LumpSumIssue', NULL, '60|> 40', 'Normal', 0, 0),
  (1, 3880, 0, -1, 'Future loss: value of the future lump sum|%VFLSLadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 3890, 0, -1, 'Total past loss due to lost earnings, MPS or BCSSS|%TPLadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 3900, 0, -1, 'Total MPS or BCSSS loss due to lost earnings|%TLadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0);

-- Death, the spouse and dependency
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 3910, 0, -1, 'Death, the spouse and dependency', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 3920, 0, -1, 'Lost pre-1975 pension of the miner at the applicable date of death|%APOD%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 3930, 0, -1, 'Lost post-1975 pension of the miner at the applicable date of death|%APND%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3940, 0, -1, 'Miner''s total lost MPS pension at the applicable date of death|%APTD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3950, 0, -1, 'Tax adjustment for the total lost pension at the applicable date of death|%TAPD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3960, 0, -1, 'Estimated pension at the miner''s date of death, net of tax|%NAPD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3970, 0, -1, 'Lost pre-1975 spouse''s pension|%SLPO%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3980, 0, -1, 'Lost post-1975 spouse''s pension|%SLPN%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 3990, 0, -1, 'Total lost spouse''s pension before the tax deduction|%SLPT%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4000, 0, -1, 'Adjustment for tax on the lost spouse''s pension|%STLP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4010, 0, -1, 'Net loss of the spouse''s pension|%SNLP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4020, 0, -1, 'Adjustment for the spouse''s proportion of MPS pension|%SPAdj%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4030, 0, -1, 'Period since the spouse''s pension ceased|%PS3%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4040, 0, -1, 'Period the pension would have been in payment, for dependency claims|%PSDC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4050, 0, -1, 'Period for dependency claims|%DPIP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4060, 0, -1, 'Factor for the future loss of the spouse''s pension, scheme MPS or BCSSS|%VSF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4070, 0, -1, 'Factor for the future loss of the spouse''s pension, SERPS|%VSSF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4080, 0, -1, 'Factor for the future loss of a contingent spouse''s pension|%VSFC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4090, 0, -1, 'Factor for the future loss of a contingent spouse''s pension, SERPS|%VSFCS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4100, 0, -1, 'Value of the loss of past spouse''s pension|%VPSPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4110, 0, -1, 'Value of the loss of past spouse''s pension, adjusted|%VPSPLA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4120, 0, -1, 'Value of loss of past spouse''s pension (SERPS)|%VPSPLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4130, 0, -1, 'Value of future loss, spouse''s pension|%VFSPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4140, 0, -1, 'Value of the future loss of the spouse''s pension, adjusted|%VFSPLA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4150, 0, -1, 'Multiplier for the dependency claim|%VDCF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4160, 0, -1, 'Value of the dependency claim at the date of death|%VDCD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4170, 0, -1, 'Value of the dependency claim at the date of calculation|%VDCC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4180, 0, -1, 'Multiplier for the dependency claim, pre-1983 loss|%VPCF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4190, 0, -1, 'Value of the ''Lost Years'' claim at the date of death|%VLYCD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4200, 0, -1, 'Value of the ''Lost Years'' claim at the date of calculation|%VLYCC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4210, 0, -1, 'Increase for interest at the judgement rate|%IAD%', NULL, NULL, NULL, NULL, 0, 0);

-- SERPS
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 4220, 0, -1, 'SERPS', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 4230, 0, -1, 'Lost SERPS service|%LostSERPS%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 4240, 0, -1, 'Date of entry to SERPS used|%SDoE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4250, 0, -1, 'Date of leaving SERPS used|%SDoL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4260, 0, -1, 'Age at 5th April 1978|%Aa78%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4270, 0, -1, 'Effective age at 5th April 1978|%EAa78%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4280, 0, -1, 'SERPS accrual rate for service prior to 6th April 1988|%SAR1%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4290, 0, -1, 'SERPS accrual rate for service after 5th April 1988|%SAR2%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4300, 0, -1, 'Date of state pension age|%SPA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4310, 0, -1, 'Band earnings revaluation factor to state pension age|%BERF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4320, 0, -1, 'SERPS revaluation in payment|%SRF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4330, 0, -1, 'Lost SERPS service prior to 6th April 1988|%LSS1%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4340, 0, -1, 'Lost SERPS service after 5th April 1988 up to 5 April 2002|%LSS2%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4350, 0, -1, 'Lost SERPS service after 5th April 2002 up to the date other employment ceased|%LSS3%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4360, 0, -1, 'Accrued pension for service prior to 6th April 1988|%SAP1%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4370, 0, -1, 'Accrued pension for service after 5th April 1988 to 5 April 2002|%SAP2%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4380, 0, -1, 'Accrued pension for service after 5 April 2002|%SAP3%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4390, 0, -1, 'Lost accrued pension at the date other employment ceased|%SAPT%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4400, 0, -1, 'Lost SERPS pension at the date of calculation|%LSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4410, 0, -1, 'Lost SERPS pension net of tax|%NLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4420, 0, -1, 'Lost SERPS pension adjusted for the period of other loss|%NLSPP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4430, 0, -1, 'Spouse''s proportion of SERPS|%SSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4440, 0, -1, 'Proportion of SERPS adjusted for S2P|%SSPa%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4450, 0, -1, 'Adjustment to the spouse''s proportion of SERPS for S2P|%SPAdjS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4460, 0, -1, 'Transfer value of SERPS/S2P pension|%NSPPT%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4470, 0, -1, 'Period since the miner''s pension was expected to have started (SERPS)|%PSS1%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4480, 0, -1, 'Period since the miner''s pension ceased (SERPS)|%PSS2%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4490, 0, -1, 'Period since the spouse''s SERPS pension started, allowing for the offset|%PSS2O%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4500, 0, -1, 'Multiplier for the future loss of miner''s pension, SERPS|%VMFS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4510, 0, -1, 'Value of past loss, miner|%VPSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4520, 0, -1, 'Value of future loss of the miner''s pension|%VFSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4530, 0, -1, 'Future SERPS value of the spouse''s pension|%VFCSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4540, 0, -1, 'Multiplier for the reduction in life expectancy due to COPD|%VRLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4550, 0, -1, 'Impaired mortality loss, SERPS: pension x 50%% x multiplier|%IMSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4560, 0, -1, 'Total past SERPS loss due to lost earnings|%TSPL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4570, 0, -1, 'Total future SERPS loss due to lost earnings|%TSFL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4580, 0, -1, 'Total SERPS loss due to lost earnings|%TSL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4590, 0, -1, 'Total value of the miner''s loss at the date of calculation for SERPS|%STVCLP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 4600, 0, -1, 'Total value of the spouse''s loss at the date of calculation for SERPS|%STVSLP%', NULL, NULL, NULL, NULL, 0, 0);

-- CI SERPS
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 4610, 0, -1, 'CI SERPS', 'MCIS', NULL, '100', 'Heading', 0, 0),
  (1, 4620, 0, -1, 'Date of entry to CI SERPS used|%CISDoE%', 'MCIS', NULL, '60|> 40', 'Normal', 0, 0),
  (1, 4630, 0, -1, 'Date of leaving CI SERPS used|%CISDoL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4640, 0, -1, 'Date of entry to CI SERPS used for the lost years|%CILYSDoE%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4650, 0, -1, 'Date of leaving CI SERPS used for the lost years|%CILYSDoL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4660, 0, -1, 'Band earnings revaluation factor to state pension age|%CIBERF%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4670, 0, -1, 'Lost SERPS service prior to 6th April 1988|%CILSS1%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4680, 0, -1, 'Lost SERPS service after 5th April 1988 up to 5 April 2002|%CILSS2%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4690, 0, -1, 'Lost SERPS service after 5th April 2002 up to the date other employment ceased|%CILSS3%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4700, 0, -1, 'Accrued pension for service prior to 6th April 1988|%CISAP1%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4710, 0, -1, 'Accrued pension for service after 5th April 1988 to 5 April 2002|%CISAP2%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4720, 0, -1, 'Accrued pension for service after 5 April 2002|%CISAP3%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4730, 0, -1, 'Lost accrued pension at the date other employment ceased|%CISAPT%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4740, 0, -1, 'Lost SERPS pension at the date of calculation|%CILSP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4750, 0, -1, 'Lost SERPS pension net of tax|%CINLSP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4760, 0, -1, 'Lost SERPS pension adjusted for the period of other loss|%CINLSPP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4770, 0, -1, 'Actual CI SERPS pension adjusted for the period of other loss|%CIANLSPP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4780, 0, -1, 'Lost-years CI SERPS pension adjusted for the period of other loss|%CILYNLSPP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4790, 0, -1, 'Transfer value of CI SERPS/S2P pension|%CINSPPT%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4800, 0, -1, 'Value of past loss, miner|%CIVPSL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4810, 0, -1, 'Value of future loss of the miner''s pension|%CIVFSL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4820, 0, -1, 'Future SERPS value of the spouse''s pension|%CIVFSPL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4830, 0, -1, 'Value of the loss of past spouse''s pension|%CIVPSPL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4840, 0, -1, 'Value of the loss of past spouse''s pension, adjusted|%CIVPSPLA%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4850, 0, -1, 'Value of the future loss of the spouse''s pension, adjusted|%CIVFSPLA%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4860, 0, -1, 'Impaired mortality loss, SERPS: pension x 50%% x multiplier|%CIIMSL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4870, 0, -1, 'Total past SERPS loss due to lost earnings|%CITSPL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4880, 0, -1, 'Total future SERPS loss due to lost earnings|%CITFL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4890, 0, -1, 'Total SERPS loss due to lost earnings|%CITSL%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4900, 0, -1, 'Miner''s total past CI SERPS loss before adjustment for negatives|%CITPLC%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4910, 0, -1, 'Miner''s total past CI SERPS loss adjusted for negatives|%CITPLCA%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4920, 0, -1, 'Miner''s total future CI SERPS loss adjusted for negatives|%CITFLA%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4930, 0, -1, 'Total loss for the spouse from CI SERPS|%CITLSP%', 'MCIS', NULL, NULL, NULL, 0, 0),
  (1, 4940, 0, -1, 'There is no CI SERPS loss in this case.', 'NotMCIS', NULL, '100', 'Note', 0, 0);

-- SERPS actually earned
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 4950, 0, -1, 'SERPS actually earned', 'ASERPS', NULL, '100', 'Heading', 0, 0),
  (1, 4960, 0, -1, 'Past loss of the miner''s pension applies|%ASERPSPCP%', 'ASERPS', NULL, '60|> 40', 'Normal', 0, 0),
  (1, 4970, 0, -1, 'Past loss of the spouse''s pension applies|%ASERPSPSP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 4980, 0, -1, 'Future loss of the miner''s pension applies|%ASERPSFCP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 4990, 0, -1, 'Future loss of the spouse''s pension applies|%ASERPSFSP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5000, 0, -1, 'Date of entry to SERPS (actual)|%DoES%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5010, 0, -1, 'Date of leaving SERPS (actual)|%DoLSA%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5020, 0, -1, 'Date of entry to SERPS used|%ASSDoE%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5030, 0, -1, 'Date of leaving SERPS used|%ASSDoL%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5040, 0, -1, 'Actual SERPS service prior to 6 April 1988, years|%ASLSS1%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5050, 0, -1, 'Service after 5 April 1988 up to 5 April 2002, years|%ASLSS2%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5060, 0, -1, 'Service after 5 April 2002 up to the date other employment ceased, years|%ASLSS3%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5070, 0, -1, 'Accrued pension for service prior to 6 April 1988|%ASSAP1%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5080, 0, -1, 'Accrued pension for service after 5 April 1988 to 5 April 2002|%ASSAP2%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5090, 0, -1, 'Accrued pension for service after 5 April 2002|%ASSAP3%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5100, 0, -1, 'Accrued pension at the date other employment ceased|%ASSAPT%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5110, 0, -1, 'Band earnings revaluation factor to state pension age|%ASBERF%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5120, 0, -1, 'SERPS pension at the date of calculation|%ASSERPSP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5130, 0, -1, 'SERPS pension net of tax|%ASNSERPSP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5140, 0, -1, 'SERPS pension adjusted for the period of other loss|%ASNSERPSPP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5150, 0, -1, 'Proportion of SERPS adjusted for S2P|%ASSSPa%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5160, 0, -1, 'Adjustment to the spouse''s proportion for S2P|%ASSPAdjS%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5170, 0, -1, 'Transfer value of SERPS/S2P pension|%ASNSPPT%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5180, 0, -1, 'Value of past loss, miner (actual SERPS)|%ASVPSL%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5190, 0, -1, 'Value of the future miner''s pension (actual SERPS)|%ASVFSL%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5200, 0, -1, 'Future actual SERPS value of the spouse''s pension|%ASVFCSL%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5210, 0, -1, 'Value of the actual past spouse''s pension (SERPS)|%ASVPSPLS%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5220, 0, -1, 'Total value of the miner''s pension at the date of calculation|%ASSTVCLP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5230, 0, -1, 'Total value of the spouse''s pension at the date of calculation|%ASSTVSLP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5240, 0, -1, 'Total past actual SERPS|%ASTSP%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5250, 0, -1, 'Total future actual SERPS|%ASTSF%', 'ASERPS', NULL, NULL, NULL, 0, 0),
  (1, 5260, 0, -1, 'Total actual SERPS|%ASTS%', 'ASERPS', NULL, NULL, NULL, 0, 0);

-- CI SERPS actually earned
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5270, 0, -1, 'CI SERPS actually earned', 'ACISERPS', NULL, '100', 'Heading', 0, 0),
  (1, 5280, 0, -1, 'Past loss of the miner''s pension applies|%ACISERPSPCP%', 'ACISERPS', NULL, '60|> 40', 'Normal', 0, 0),
  (1, 5290, 0, -1, 'Past loss of the spouse''s pension applies|%ACISERPSPSP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5300, 0, -1, 'Future loss of the miner''s pension applies|%ACISERPSFCP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5310, 0, -1, 'Future loss of the spouse''s pension applies|%ACISERPSFSP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5320, 0, -1, 'Date of entry to CI SERPS used|%CIASSDoE%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5330, 0, -1, 'Date of leaving CI SERPS used|%CIASSDoL%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5340, 0, -1, 'Actual SERPS service prior to 6 April 1988, years|%CIASLSS1%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5350, 0, -1, 'Service after 5 April 1988 up to 5 April 2002, years|%CIASLSS2%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5360, 0, -1, 'Service after 5 April 2002 up to the date other employment ceased, years|%CIASLSS3%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5370, 0, -1, 'Accrued pension for service prior to 6 April 1988|%CIASSAP1%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5380, 0, -1, 'Accrued pension for service after 5 April 1988 to 5 April 2002|%CIASSAP2%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5390, 0, -1, 'Accrued pension for service after 5 April 2002|%CIASSAP3%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5400, 0, -1, 'Accrued pension at the date other employment ceased|%CIASSAPT%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5410, 0, -1, 'Band earnings revaluation factor to state pension age|%CIASBERF%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5420, 0, -1, 'CI SERPS pension at the date of calculation|%CIASSERPSP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5430, 0, -1, 'SERPS pension net of tax|%CIASNSERPSP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5440, 0, -1, 'SERPS pension adjusted for the period of other loss|%CIASNSERPSPP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5450, 0, -1, 'Proportion of SERPS adjusted for S2P|%CIASSSPa%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5460, 0, -1, 'Adjustment to the spouse''s proportion for S2P|%CIASSPAdjS%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5470, 0, -1, 'Transfer value of SERPS/S2P pension|%CIASNSPPT%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5480, 0, -1, 'Value of past loss, miner (actual CI SERPS)|%CIASVPSL%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5490, 0, -1, 'Value of the future miner''s pension (actual CI SERPS)|%CIASVFSL%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5500, 0, -1, 'Future actual CI SERPS value of the spouse''s pension|%CIASVFCSL%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5510, 0, -1, 'Value of the actual past spouse''s pension|%CIASVPSPLS%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5520, 0, -1, 'Total value of the miner''s pension at the date of calculation|%CIASSTVCLP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5530, 0, -1, 'Total value of the spouse''s pension at the date of calculation|%CIASSTVSLP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5540, 0, -1, 'Total past actual CI SERPS|%CIASTSP%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5550, 0, -1, 'Total future actual CI SERPS|%CIASTSF%', 'ACISERPS', NULL, NULL, NULL, 0, 0),
  (1, 5560, 0, -1, 'Total actual CI SERPS|%CIASTS%', 'ACISERPS', NULL, NULL, NULL, 0, 0);

-- State basic pension
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5570, 0, -1, 'State basic pension', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 5580, 0, -1, 'State basic pension at the date of calculation, net of tax|%SBP%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 5590, 0, -1, 'Estimated state basic pension at the miner''s date of death, net of tax|%SBPD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5600, 0, -1, 'Impaired mortality loss on the state basic pension: pension x 50%% x multiplier|%IMBL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5610, 0, -1, 'Multiplier for the dependency claim on the state pension|%VDCSF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5620, 0, -1, 'Value of the state pension dependency claim at the date of death|%VDCSD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5630, 0, -1, 'Value of the state pension dependency claim at the date of calculation|%VDCSC%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5640, 0, -1, 'Multiplier for the dependency claim on the state pension, pre-1983 lost years|%VPCSF%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5650, 0, -1, 'Value of the state pension ''Lost Years'' claim at the date of death|%VLYCSD%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5660, 0, -1, 'Value of the state pension ''Lost Years'' claim at the date of calculation|%VLYCSC%', NULL, NULL, NULL, NULL, 0, 0);

-- Totals
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5670, 0, -1, 'Totals', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 5680, 0, -1, 'Miner''s total past loss before adjustment for negatives|%TPLC%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 5690, 0, -1, 'Miner''s total past loss adjusted for negatives|%TPLCA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5700, 0, -1, 'Overall total miner''s past loss (from the scheme, the state basic pension and SERPS)|%TLPAST%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5710, 0, -1, 'Total loss for the spouse from the scheme|%TLSP%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5720, 0, -1, 'Total loss for the spouse from SERPS|%TLSPS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5730, 0, -1, 'Total overall loss for the spouse|%TLSPOUSE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5740, 0, -1, 'Total past loss for the spouse|%TPLS%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5750, 0, -1, 'Total other loss from the scheme pension|%TLO%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5760, 0, -1, 'Total other loss from the state basic pension|%TLOB%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5770, 0, -1, 'Total ''other'' loss|%TLOTHER%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5780, 0, -1, 'Total loss due to the dependency claim|%TLDEPEND%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5790, 0, -1, 'Total loss due to the pre-1983 deceased claim|%TLPRE1983%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5820, 0, -1, 'Miner''s total future loss|%TFL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5830, 0, -1, 'Miner''s total future loss adjusted for negatives|%TFLA%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5840, 0, -1, 'Total future SERPS loss due to lost earnings|%TSFL%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5850, 0, -1, 'Miner''s total future loss, all heads|%TLFUTURE%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5860, 0, -1, 'Total loss due to the lost-years claim for impaired mortality|%TLIMPAIR%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 5870, 0, -1, 'Losses reduced to the recoverable quantum from the dust assessment|%DustAdjusted%', NULL, NULL, NULL, NULL, 0, 0);

-- Totals allowing for the lump sum offset
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5880, 0, -1, 'Totals allowing for the lump sum offset', 'LumpSumIssue', NULL, '100', 'Heading', 0, 0),
  (1, 5890, 0, -1, 'Miner''s total past loss before adjustment for negatives|%TPLCadj%', 'LumpSumIssue', NULL, '60|> 40', 'Normal', 0, 0),
  (1, 5900, 0, -1, 'Miner''s total past loss adjusted for negatives|%TPLCAadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 5910, 0, -1, 'Overall total miner''s past loss|%TLPASTadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 5920, 0, -1, 'Miner''s total future loss|%TFLadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 5930, 0, -1, 'Miner''s total future loss adjusted for negatives|%TFLAadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0),
  (1, 5940, 0, -1, 'Miner''s total future loss, all heads|%TLFUTUREadj%', 'LumpSumIssue', NULL, NULL, NULL, 0, 0);

-- The MPS loss year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5950, 0, -1, 'The MPS loss year by year', 'HaveMPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 5960, 0, -1, 'Years %MPSArrayStartYear% to %MPSArrayEndYear%, %MPSArraySize% rows counted from 0', 'HaveMPSArray', NULL, NULL, 'Note', 0, 0),
  (1, 5970, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveMPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 5980, 0, -1, '%arMPS1%|%arMPS2%|%arMPS3%|%arMPS4%|%arMPS5%|%arMPS6%|%arMPS7%|%arMPS8%', 'HaveMPSArray', 'MPSARRAY', NULL, NULL, 0, 0);

-- The MPS loss year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 5990, 0, -1, 'The MPS loss year by year, continued', 'HaveMPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6000, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveMPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6010, 0, -1, '%arMPS1%|%arMPS9%|%arMPS10%|%arMPS11%|%arMPS12%|%arMPS13%|%arMPS14%|%arMPS15%', 'HaveMPSArray', 'MPSARRAY', NULL, NULL, 0, 0);

-- The BCSSS loss year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6020, 0, -1, 'The BCSSS loss year by year', 'HaveBCSSSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6030, 0, -1, 'Years %BCSSSArrayStartYear% to %BCSSSArrayEndYear%, %BCSSSArraySize% rows counted from 0', 'HaveBCSSSArray', NULL, NULL, 'Note', 0, 0),
  (1, 6040, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveBCSSSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6050, 0, -1, '%arBCSSS1%|%arBCSSS2%|%arBCSSS3%|%arBCSSS4%|%arBCSSS5%|%arBCSSS6%|%arBCSSS7%|%arBCSSS8%', 'HaveBCSSSArray', 'BCSSSARRAY', NULL, NULL, 0, 0);

-- The BCSSS loss year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6060, 0, -1, 'The BCSSS loss year by year, continued', 'HaveBCSSSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6070, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveBCSSSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6080, 0, -1, '%arBCSSS1%|%arBCSSS9%|%arBCSSS10%|%arBCSSS11%|%arBCSSS12%|%arBCSSS13%|%arBCSSS14%|%arBCSSS15%', 'HaveBCSSSArray', 'BCSSSARRAY', NULL, NULL, 0, 0);

-- The CMCPS loss year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6090, 0, -1, 'The CMCPS loss year by year', 'HaveCMCPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6100, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveCMCPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6110, 0, -1, '%arCMCPS1%|%arCMCPS2%|%arCMCPS3%|%arCMCPS4%|%arCMCPS5%|%arCMCPS6%|%arCMCPS7%|%arCMCPS8%', 'HaveCMCPSArray', 'CMCPSARRAY', NULL, NULL, 0, 0);

-- The CMCPS loss year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6120, 0, -1, 'The CMCPS loss year by year, continued', 'HaveCMCPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6130, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveCMCPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6140, 0, -1, '%arCMCPS1%|%arCMCPS9%|%arCMCPS10%|%arCMCPS11%|%arCMCPS12%|%arCMCPS13%|%arCMCPS14%|%arCMCPS15%', 'HaveCMCPSArray', 'CMCPSARRAY', NULL, NULL, 0, 0);

-- The SERPS loss year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6150, 0, -1, 'The SERPS loss year by year', 'HaveSERPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6160, 0, -1, 'Years %SERPSArrayStartYear% to %SERPSArrayEndYear%, %SERPSArraySize% rows counted from 0', 'HaveSERPSArray', NULL, NULL, 'Note', 0, 0),
  (1, 6170, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveSERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6180, 0, -1, '%arSERPS1%|%arSERPS2%|%arSERPS3%|%arSERPS4%|%arSERPS5%|%arSERPS6%|%arSERPS7%|%arSERPS8%', 'HaveSERPSArray', 'SERPSARRAY', NULL, NULL, 0, 0);

-- The SERPS loss year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6190, 0, -1, 'The SERPS loss year by year, continued', 'HaveSERPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6200, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveSERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6210, 0, -1, '%arSERPS1%|%arSERPS9%|%arSERPS10%|%arSERPS11%|%arSERPS12%|%arSERPS13%|%arSERPS14%|%arSERPS15%', 'HaveSERPSArray', 'SERPSARRAY', NULL, NULL, 0, 0);

-- SERPS actually earned, year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6220, 0, -1, 'SERPS actually earned, year by year', 'HaveASERPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6230, 0, -1, 'Years %ASERPSArrayStartYear% to %ASERPSArrayEndYear%, %ASERPSArraySize% rows counted from 0', 'HaveASERPSArray', NULL, NULL, 'Note', 0, 0),
  (1, 6240, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveASERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6250, 0, -1, '%arASERPS1%|%arASERPS2%|%arASERPS3%|%arASERPS4%|%arASERPS5%|%arASERPS6%|%arASERPS7%|%arASERPS8%', 'HaveASERPSArray', 'ASERPSARRAY', NULL, NULL, 0, 0);

-- SERPS actually earned, year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6260, 0, -1, 'SERPS actually earned, year by year, continued', 'HaveASERPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6270, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveASERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6280, 0, -1, '%arASERPS1%|%arASERPS9%|%arASERPS10%|%arASERPS11%|%arASERPS12%|%arASERPS13%|%arASERPS14%|%arASERPS15%', 'HaveASERPSArray', 'ASERPSARRAY', NULL, NULL, 0, 0);

-- The CI SERPS loss year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6290, 0, -1, 'The CI SERPS loss year by year', 'HaveCISERPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6300, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveCISERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6310, 0, -1, '%arCISERPS1%|%arCISERPS2%|%arCISERPS3%|%arCISERPS4%|%arCISERPS5%|%arCISERPS6%|%arCISERPS7%|%arCISERPS8%', 'HaveCISERPSArray', 'CISERPSARRAY', NULL, NULL, 0, 0);

-- The CI SERPS loss year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6320, 0, -1, 'The CI SERPS loss year by year, continued', 'HaveCISERPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6330, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveCISERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6340, 0, -1, '%arCISERPS1%|%arCISERPS9%|%arCISERPS10%|%arCISERPS11%|%arCISERPS12%|%arCISERPS13%|%arCISERPS14%|%arCISERPS15%', 'HaveCISERPSArray', 'CISERPSARRAY', NULL, NULL, 0, 0);

-- CI SERPS actually earned, year by year
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6350, 0, -1, 'CI SERPS actually earned, year by year', 'HaveACISERPSArray', NULL, 'L 100', 'Heading', 0, 0),
  (1, 6360, 0, -1, 'Year|Increase in payment|Cash increase|Further increase|Extra increase, actual|Extra increase, expected|Pension, actual|Pension, expected', 'HaveACISERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6370, 0, -1, '%arACISERPS1%|%arACISERPS2%|%arACISERPS3%|%arACISERPS4%|%arACISERPS5%|%arACISERPS6%|%arACISERPS7%|%arACISERPS8%', 'HaveACISERPSArray', 'ACISERPSARRAY', NULL, NULL, 0, 0);

-- CI SERPS actually earned, year by year, continued
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6380, 0, -1, 'CI SERPS actually earned, year by year, continued', 'HaveACISERPSArray', NULL, '100', 'Heading', 0, 0),
  (1, 6390, 0, -1, 'Year|Pension paid, actual|Pension paid, expected|Claimant''s loss|Court interest|Loss at date of calculation|Spouse''s loss|Spouse''s loss at date of calculation', 'HaveACISERPSArray', NULL, '< 8|> 12|> 12|> 12|> 12|> 12|> 12|> 12', 'Normal', -1, 0),
  (1, 6400, 0, -1, '%arACISERPS1%|%arACISERPS9%|%arACISERPS10%|%arACISERPS11%|%arACISERPS12%|%arACISERPS13%|%arACISERPS14%|%arACISERPS15%', 'HaveACISERPSArray', 'ACISERPSARRAY', NULL, NULL, 0, 0);

-- Assumptions
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6410, 0, -1, 'Assumptions', NULL, NULL, 'P 100', 'Heading', 0, 0),
  (1, 6420, 0, -1, 'Court interest follows the rates for England and Wales.', 'EngWales', NULL, NULL, 'Note', 0, 0),
  (1, 6430, 0, -1, 'Dates are shown as day, month and year; amounts are in pounds, rounded to the pound.', NULL, NULL, NULL, 'Note', 0, 0);

-- About this calculation
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange) VALUES
  (1, 6440, 0, -1, 'About this calculation', NULL, NULL, '100', 'Heading', 0, 0),
  (1, 6450, 0, -1, 'Calculation engine|%EngineVersion%', NULL, NULL, '60|> 40', 'Normal', 0, 0),
  (1, 6460, 0, -1, 'Pension data|%PensionDataVersion%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6470, 0, -1, 'Release|%Release%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6480, 0, -1, 'Pension data file|%PensionDatabase%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6490, 0, -1, 'Result of the checks of the case|%ValidationResult%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6500, 0, -1, 'Errors found in the case|%ValidateMsg%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6510, 0, -1, 'Warnings about the case|%ValidateWarning%', NULL, NULL, NULL, NULL, 0, 0),
  (1, 6520, 0, -1, 'Grades known to the pension data|%GradeList%', NULL, NULL, NULL, NULL, 0, 0);

-- The three schemes share the statement's lines: the page header names the
-- scheme, and the sections of a scheme the claimant was not in are left out.
INSERT INTO OutputLine (Scheme, LineNo, InSummary, InDetailed, Label, Flags, "Repeat", "Columns", Style, Heading, InlineChange)
SELECT s.Scheme, o.LineNo, o.InSummary, o.InDetailed, o.Label, o.Flags, o."Repeat", o."Columns", o.Style, o.Heading, o.InlineChange
FROM OutputLine AS o CROSS JOIN (SELECT 2 AS Scheme UNION ALL SELECT 4) AS s
WHERE o.Scheme = 1;
