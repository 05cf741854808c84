#pragma once
// Moved: the scheme calculators' shared base lives beside them.
#include "engine/scheme/SchemeCalculator.h"
