#pragma once
// Types that cross a component boundary (interfaces, the error type) keep
// default visibility so that exceptions and dynamic_cast match across libraries.
#define PC_EXPORT __attribute__((visibility("default")))
