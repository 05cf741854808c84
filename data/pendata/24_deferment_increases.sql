-- Increases in deferment by calendar year, 1900-2035, in per cent.
-- StandardPct, the standard increase of deferred pensions, follows the price
-- inflation of the year before; Section148Pct, the revaluation of earnings,
-- follows the growth of the reference grade's pay into the year (see
-- 20_earnings.sql). Neither is ever negative. Illustrative.

INSERT INTO DeferIncrease (Year, StandardPct, Section148Pct)
SELECT r.Year,
       coalesce(max(0.0, p.Pct), 0.0),
       coalesce(max(0.0, round((r.WeeklyPay / prev.WeeklyPay - 1) * 100, 1)), 0.0)
FROM ReferencePay AS r
LEFT JOIN PriceInflation AS p ON p.Year = r.Year - 1
LEFT JOIN ReferencePay AS prev ON prev.Year = r.Year - 1;
