#pragma once
// Moved: the loss tables have a folder of their own.
#include "engine/losstables/LossArray.h"
