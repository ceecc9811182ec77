/*
 * Keeps one pointer per thread to the watch in force; the reporting functions read it and do
 * nothing when it is null.
 */
#include "texture/decode_watch.h"

namespace texcube {
namespace {

thread_local const DecodeWatch* current = nullptr;

bool StopSet() {
  return current != nullptr && current->stop != nullptr &&
         current->stop->load(std::memory_order_relaxed);
}

}  // namespace

WatchedDecodes::WatchedDecodes(const DecodeWatch& watch) : watch_(watch), outer_(current) {
  // The outer watch is saved before this one replaces it, so nested watches must end in reverse
  // order, on their own thread.
  current = &watch_;
}

WatchedDecodes::~WatchedDecodes() { current = outer_; }

bool KeepDecoding(std::int64_t done, std::int64_t total) {
  if (current == nullptr) return true;
  if (current->percent != nullptr && total > 0) {
    // Multiplying first keeps the fraction: 1 of 3 rows gives 33, not 0.
    current->percent->store(static_cast<int>(100 * done / total), std::memory_order_relaxed);
  }
  return !StopSet();
}

void RowsDone(std::int64_t done, std::int64_t total) {
  if (!KeepDecoding(done, total)) throw DecodeStopped();
}

void StopIfTold() {
  if (StopSet()) throw DecodeStopped();
}

void CheckDecodeBudget(std::uint64_t bytes) {
  if (current != nullptr && current->most_bytes != 0 && bytes > current->most_bytes) {
    throw DecodeStopped();
  }
}

}  // namespace texcube
