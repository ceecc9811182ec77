#pragma once

namespace texcube::test {

// How many times operator new has run in this test binary so far; linking
// allocation_counter.cpp replaces the global allocation functions to count.
long AllocationCount();

}  // namespace texcube::test
