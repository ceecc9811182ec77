/*
 * Replaces the global allocation functions so that each request passes through Count before malloc
 * or aligned_alloc serves it. The array forms forward to the single-object ones, so a request is
 * counted once. Two atomics shared by all threads hold the tally and the largest size; freeing a
 * block changes neither.
 */
#include "tests/app/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialised, so ready for allocations made during static initialisation.
std::atomic<long> allocations{0};
std::atomic<std::size_t> largest{0};

void Count(std::size_t size) {
  ++allocations;
  std::size_t seen = largest.load();
  // A failed exchange reloads seen, so the loop ends once another thread has stored a size as
  // large.
  while (size > seen && !largest.compare_exchange_weak(seen, size)) {
  }
}
}  // namespace

long texcube::test::AllocationCount() { return allocations.load(); }
std::size_t texcube::test::LargestAllocation() { return largest.load(); }
void texcube::test::ResetLargestAllocation() { largest = 0; }

void* operator new(std::size_t size) {
  Count(size);
  // malloc(0) may return null, which would read as failure here.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

// Every form is replaced, so that no block made by one allocator reaches the
// other's delete (AddressSanitizer reports that as a mismatch).
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Count(size);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void* operator new(std::size_t size, std::align_val_t align) {
  Count(size);
  const auto alignment = static_cast<std::size_t>(align);
  // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become 128, though
  // Count saw 100.
  if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) {
    return p;
  }
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) { return operator new(size, align); }
// free takes blocks from malloc and aligned_alloc alike, so every delete can share it.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
