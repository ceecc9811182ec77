// Screenshots saved into one folder in the same second, as by several
// viewers at once: every save gets a file of its own, under the path it
// reports, holding its own picture.
#include "app/disk/screenshot_file.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"
#include "texture/texture_file.h"

namespace texcube::test {
namespace {

constexpr Timestamp kOneSecond{2026, 12, 22, 7, 5, 3};
constexpr int kSavers = 12;
constexpr int kShotsEach = 5;

// Lets the savers go at the same moment, so their saves overlap.
class StartLine {
 public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (++waiting_ == kSavers) go_.notify_all();
    go_.wait(lock, [this] { return waiting_ == kSavers; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable go_;
  int waiting_ = 0;
};

// One pixel whose colour says which save it is.
TextureImage Shot(int saver, int shot) {
  return {1, 1, {static_cast<std::uint8_t>(saver), static_cast<std::uint8_t>(shot), 77}};
}

TEST(ScreenshotFile, SaversInOneFolderInOneSecondEachGetAFileOfTheirOwn) {
  const testing::TempDir dir;
  std::vector<std::vector<std::string>> paths(kSavers);
  StartLine start;
  std::vector<std::thread> savers;
  for (int saver = 0; saver < kSavers; ++saver) {
    savers.emplace_back([&, saver] {
      start.Wait();
      for (int shot = 0; shot < kShotsEach; ++shot) {
        paths[saver].push_back(SaveScreenshotFile(Shot(saver, shot), dir.path(), kOneSecond));
      }
    });
  }
  for (std::thread& saver : savers) saver.join();

  std::set<std::string> reported;
  for (int saver = 0; saver < kSavers; ++saver) {
    for (int shot = 0; shot < kShotsEach; ++shot) {
      const std::string& path = paths[saver][shot];
      reported.insert(path);
      EXPECT_EQ(ReadTextureFile(path).texels, Shot(saver, shot).texels) << path << " was overwritten";
    }
  }
  std::set<std::string> numbered_one_on;
  for (int n = 1; n <= kSavers * kShotsEach; ++n) {
    numbered_one_on.insert(ScreenshotName(dir.path(), kOneSecond, n));
  }
  EXPECT_EQ(reported, numbered_one_on);
  std::set<std::string> on_disk;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    on_disk.insert(entry.path().string());
  }
  EXPECT_EQ(on_disk, numbered_one_on) << "a save was lost, or a temporary file left behind";
}

}  // namespace
}  // namespace texcube::test
