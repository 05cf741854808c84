#pragma once
#include <cstddef>
#include <functional>

namespace pc::pensiondata::testing {

// Runs `action` in a child process whose address space may grow by at most
// `headroom` bytes past what it had when it started, and returns the exit
// code the action gave (2 when it threw std::bad_alloc, -1 when the child
// died by a signal). Under AddressSanitizer, whose shadow memory needs a
// vast address space, the child runs without the limit.
int exitCodeUnderMemoryLimit(std::size_t headroom, const std::function<int()>& action);

// True when the child runs without the address-space limit.
bool memoryLimitIsSkipped();

// The memory the calling process holds now, and the most it has held since
// it started (a forked child: since the fork), in bytes.
std::size_t residentBytes();
std::size_t peakResidentBytes();

}  // namespace pc::pensiondata::testing
