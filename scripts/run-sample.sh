#!/usr/bin/env bash
# Sets up, builds and runs a realistic case through the engine on the sample
# pension data, and prints what a case worker looks at: the claimant, the
# validation result in words and, where the engine can do it, the five loss
# totals and the statement it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
bash scripts/build.sh

probe=build/tools/pcprobe
case_file=engine/tests/cases/mps-deceased.case
statement=build/sample/QVRPENL.HTM

# The value of NAME in the probe's NAME=VALUE lines, its "\n"s as "; ".
value() {
  local line
  line=$(grep -m1 "^$1=" <<<"$2" || true)
  line=${line#*=}
  line=${line#\\n}
  printf '%s' "${line//\\n/; }"
}

# yyyy-mm-dd as dd/mm/yyyy, the way the program shows dates.
day() {
  if [ -n "$1" ] && [ "$1" != "<null>" ]; then printf '%s/%s/%s' "${1:8:2}" "${1:5:2}" "${1:0:4}"; fi
}

versions=$("$probe" version)
echo "Engine $(value EngineVersion "$versions"), pension data version" \
  "$(value PensionDataVersion "$versions")"
echo "$(value Release "$versions")"
echo

echo "Case file:        $case_file"
checked=$("$probe" case "$case_file" --validate --get DataInput.ClaimantName \
  --get DataInput.DoB --get DataInput.Grade --get DoC)
born=$(day "$(value DataInput.DoB "$checked")")
# A date of death is there only for a claimant who has died.
death=$("$probe" case "$case_file" --get DataInput.DoD 2>/dev/null || true)
died=$(day "$(value DataInput.DoD "$death")")
echo "Claimant:         $(value DataInput.ClaimantName "$checked"), $(value DataInput.Grade "$checked")," \
  "born $born${died:+, died $died}"
echo "Calculation date: $(day "$(value DoC "$checked")")"

# ValidationResult: 1 passed, 2 warnings, 4 errors.
case "$(value ValidationResult "$checked")" in
  1) echo "Validation:       passed" ;;
  2) echo "Validation:       passed with warnings: $(value ValidateWarning "$checked")" ;;
  4) echo "Validation:       failed: $(value ValidateMsg "$checked")"
     exit 1 ;;
  *) echo "Validation:       not run"
     exit 1 ;;
esac

# The calculation answers 438 while it is not built.
set +e
totals=$("$probe" case "$case_file" --calculate --get PASTLOSS --get PASTLOSSSPOUSE \
  --get FUTURELOSS --get TOTALLOSS --get TOTALLOSSA 2>&1)
status=$?
set -e
if [ $status -ne 0 ]; then
  if [[ $totals == "error 438:"* ]]; then
    echo "Calculation:      not built yet, so there are no loss totals or statement to show"
    exit 0
  fi
  echo "Calculation:      $totals"
  exit 1
fi
echo "Past loss:        $(value PASTLOSS "$totals")"
echo "Past loss, spouse: $(value PASTLOSSSPOUSE "$totals")"
echo "Future loss:      $(value FUTURELOSS "$totals")"
echo "Total loss:       $(value TOTALLOSS "$totals")"
echo "Total loss (A):   $(value TOTALLOSSA "$totals")"

mkdir -p "$(dirname "$statement")"
if "$probe" case "$case_file" --calculate --statement html "$statement" >/dev/null 2>&1; then
  echo "Statement:        $statement"
else
  echo "Statement:        not built yet"
fi
