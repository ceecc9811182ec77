#pragma once

#include <atomic>
#include <cstdint>
#include <exception>

// A decode on a worker thread can be stopped half-way and watched: the
// thread sets a watch over the decodes it runs, and the decoders report
// their rows to it as they go. A thread without a watch decodes as always.
namespace texcube {

struct DecodeWatch {
  // Once set, the decode under way ends with DecodeStopped within a few rows.
  const std::atomic<bool>* stop = nullptr;
  // The rows done of the picture being decoded, in percent.
  std::atomic<int>* percent = nullptr;
  // A picture whose texels would take more bytes is stopped before they
  // are allocated; 0 for no limit.
  std::uint64_t most_bytes = 0;
};

// Not a failure of the file: the decode was told to stop.
class DecodeStopped : public std::exception {
 public:
  const char* what() const noexcept override { return "the decode was stopped"; }
};

// The watch over this thread's decodes while it lives (a copy: the one given
// may be a temporary).
class WatchedDecodes {
 public:
  explicit WatchedDecodes(const DecodeWatch& watch);
  ~WatchedDecodes();
  WatchedDecodes(const WatchedDecodes&) = delete;
  WatchedDecodes& operator=(const WatchedDecodes&) = delete;

 private:
  const DecodeWatch watch_;
  const DecodeWatch* outer_;
};

// For the decoders: done of total rows (or passes, or bytes) are decoded.
// KeepDecoding answers false when the watch says stop, for code that must
// leave a C library first; RowsDone throws DecodeStopped then.
bool KeepDecoding(std::int64_t done, std::int64_t total);
void RowsDone(std::int64_t done, std::int64_t total);

// For the allocation of a picture: throws DecodeStopped when bytes is over
// the watch's limit.
void CheckDecodeBudget(std::uint64_t bytes);
// For work before the first row: throws DecodeStopped when the watch says
// stop.
void StopIfTold();

}  // namespace texcube
