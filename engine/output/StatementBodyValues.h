#pragma once
// The values of the statement's body, family by family: case facts and the
// miner's loss, the schemes' Actual and Expected figures, death and spouse,
// the state pension, and the loss totals.
#include "engine/output/CaseFactValueList.h"
#include "engine/output/DeathSpouseValueList.h"
#include "engine/output/LossTotalValueList.h"
#include "engine/output/SchemeValueList.h"
#include "engine/output/StatePensionValueList.h"

#define PC_OUTPUT_STATEMENT_BODY_VALUES(X) \
  PC_OUTPUT_CASE_FACT_VALUES(X)            \
  PC_OUTPUT_SCHEME_VALUES(X)               \
  PC_OUTPUT_DEATH_SPOUSE_VALUES(X)         \
  PC_OUTPUT_STATE_PENSION_VALUES(X)        \
  PC_OUTPUT_LOSS_TOTAL_VALUES(X)
