#pragma once

#include <cstddef>

namespace texcube::test {

// How many times operator new has run in this test binary so far; linking
// allocation_counter.cpp replaces the global allocation functions to count.
long AllocationCount();

// The largest single request to operator new since the last reset (or the
// start), in bytes.
std::size_t LargestAllocation();
void ResetLargestAllocation();

}  // namespace texcube::test
