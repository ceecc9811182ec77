#pragma once

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace texcube {

// Runs work(first, last) over [0, total) cut into one band a thread, the
// threads given or one a core when 0, and returns when every band is done.
template <typename Work>
void InCoreBands(std::int64_t total, int threads, const Work& work) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const int bands = static_cast<int>(std::min<std::int64_t>(threads > 0 ? threads : cores,
                                                            std::max<std::int64_t>(total, 1)));
  std::vector<std::thread> workers;
  for (int band = 1; band < bands; ++band) {
    workers.emplace_back([&, band] { work(total * band / bands, total * (band + 1) / bands); });
  }
  work(0, total / bands);
  for (std::thread& worker : workers) worker.join();
}

}  // namespace texcube
