#pragma once
// The statement's values beyond its heading and loss tables, by family:
// strike and lighter work, BCSSS, membership and heads of loss, the loss
// period, the engine's texts, scheme leaving values, actual SERPS, and the
// spouse assumptions with the case flags.
#include "engine/output/ActualSERPSValueList.h"
#include "engine/output/BCSSSValueList.h"
#include "engine/output/EngineTextValueList.h"
#include "engine/output/LeavingValueList.h"
#include "engine/output/LossPeriodValueList.h"
#include "engine/output/MembershipValueList.h"
#include "engine/output/SpouseValueList.h"
#include "engine/output/StrikeValueList.h"

#define PC_OUTPUT_DETAIL_VALUES(X) \
  PC_OUTPUT_STRIKE_VALUES(X)       \
  PC_OUTPUT_BCSSS_VALUES(X)        \
  PC_OUTPUT_MEMBERSHIP_VALUES(X)   \
  PC_OUTPUT_LOSS_PERIOD_VALUES(X)  \
  PC_OUTPUT_ENGINE_TEXT_VALUES(X)  \
  PC_OUTPUT_LEAVING_VALUES(X)      \
  PC_OUTPUT_ACTUAL_SERPS_VALUES(X) \
  PC_OUTPUT_SPOUSE_VALUES(X)
