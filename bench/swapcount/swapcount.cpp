// LD_PRELOAD shim that counts glXSwapBuffers calls, so the viewer needs no
// benchmark mode of its own. With SWAPCOUNT_FILE set, the counters live in
// that file through a shared mapping: the benchmark driver reads them at any
// moment while the program runs, without a signal or a handshake, and they
// survive the program's exit or kill.
//
// File layout, little-endian, 8 bytes each:
//   swaps           frames presented so far
//   first_swap_ns   CLOCK_MONOTONIC after the first swap returned (0: none yet)
//   last_swap_ns    CLOCK_MONOTONIC after the latest swap returned
//   longest_gap_ns  the longest time between two swaps returning since the
//                   driver last wrote 0 here
// The clock is the one Python's time.monotonic_ns() reads, so the driver can
// subtract its own exec time from first_swap_ns.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

#include <GL/glx.h>

namespace {

struct SwapCounters {
  std::atomic<std::uint64_t> swaps;
  std::atomic<std::int64_t> first_swap_ns;
  std::atomic<std::int64_t> last_swap_ns;
  std::atomic<std::int64_t> longest_gap_ns;
};
static_assert(sizeof(SwapCounters) == 32, "the driver reads four 8-byte fields");

using SwapFn = void (*)(Display*, GLXDrawable);

SwapCounters* counters = nullptr;
SwapFn real_swap = nullptr;

std::int64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000000000 + ts.tv_nsec;
}

// Runs at load, before main: the mapping must exist before the first frame,
// and nothing in the frame path may open files.
__attribute__((constructor)) void MapCounterFile() {
  real_swap = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  const char* path = std::getenv("SWAPCOUNT_FILE");
  if (path == nullptr || *path == '\0') return;
  int fd = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (ftruncate(fd, sizeof(SwapCounters)) == 0) {
    void* p = mmap(nullptr, sizeof(SwapCounters), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (p != MAP_FAILED) counters = static_cast<SwapCounters*>(p);
  }
  close(fd);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(Display* dpy,
                                                                      GLXDrawable drawable) {
  // A program that resolved the real function before the constructor ran
  // (another preloaded library) still reaches it.
  if (real_swap == nullptr) real_swap = reinterpret_cast<SwapFn>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
  real_swap(dpy, drawable);
  if (counters == nullptr) return;
  const std::int64_t now = MonotonicNs();
  if (counters->first_swap_ns.load(std::memory_order_relaxed) == 0) {
    counters->first_swap_ns.store(now, std::memory_order_relaxed);
  } else {
    const std::int64_t gap = now - counters->last_swap_ns.load(std::memory_order_relaxed);
    if (gap > counters->longest_gap_ns.load(std::memory_order_relaxed)) {
      counters->longest_gap_ns.store(gap, std::memory_order_relaxed);
    }
  }
  // The time goes first so that a reader who sees the new count also sees a
  // time at least as new.
  counters->last_swap_ns.store(now, std::memory_order_release);
  counters->swaps.fetch_add(1, std::memory_order_release);
}
