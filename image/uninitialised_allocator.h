#pragma once

#include <memory>
#include <new>
#include <utility>

namespace texcube {

// std::allocator, except that a vector grown by resize() or by its size
// alone leaves the new elements uninitialised: bytes read from a file
// straight into them would otherwise cost a pass of zeroes first, as much as
// copying them from a buffer does. Copies and values given still construct
// as always.
template <typename T>
struct UninitialisedAllocator : std::allocator<T> {
  template <typename U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <typename U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* at) {
    ::new (static_cast<void*>(at)) U;
  }
  template <typename U, typename... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

}  // namespace texcube
