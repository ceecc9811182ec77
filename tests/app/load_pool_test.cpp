// The loader's threads with pictures in memory: the newest request wins and
// stops the one under way, a close stops everything, prefetched pictures
// are handed over unless their file changed, a request that must decode
// stops the read-ahead, and what prefetching refuses is read by the
// request itself. Run under ThreadSanitizer too.
#include "app/loading/load_pool.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "texture/decode_watch.h"

namespace texcube::test {
namespace {

using namespace std::chrono_literals;

constexpr int kEndlessRows = 20000;  // a millisecond each: stopped long before the end

// Pictures by name, read row by row as the decoders report them. "endless"
// takes 20 s unless stopped; "huge" asks for more than a prefetch may hold;
// "broken" fails. Every picture is 1 x 1, its red the number of reads of it.
class SlowPictures final : public PictureSource {
 public:
  TextureImage Read(const std::string& path) override {
    const int read = Count(path);
    if (path == "broken") throw FileError(path, "broken on purpose");
    if (path == "huge") CheckDecodeBudget(std::uint64_t{300} << 20);
    const int rows = path == "endless" ? kEndlessRows : 10;
    for (int y = 0; y < rows; ++y) {
      RowsDone(y, rows);
      Set(rows_done_, y + 1);
      if (path == "endless") std::this_thread::sleep_for(1ms);
    }
    return {1, 1, {static_cast<std::uint8_t>(read), 0, 0}};
  }
  std::vector<std::string> FolderPictures(const std::string&) override { return {}; }

  FileStamp Stamp(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return {1, 1, stamps_[path], 0, 0};
  }
  void Rewrite(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    ++stamps_[path];
  }
  int Reads(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    return reads_[path];
  }
  int RowsDoneOfLast() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return rows_done_;
  }

 private:
  int Count(const std::string& path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    rows_done_ = 0;
    return ++reads_[path];
  }
  void Set(int& field, int value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    field = value;
  }

  std::mutex mutex_;
  std::map<std::string, int> reads_;
  std::map<std::string, std::int64_t> stamps_;
  int rows_done_ = 0;
};

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

struct PoolRig {
  SlowPictures pictures;
  std::mutex mutex;
  std::vector<int> ready;
  std::unique_ptr<LoadPool> pool = std::make_unique<LoadPool>(
      pictures, [this](const std::string& path) { return pictures.Stamp(path); },
      [this](int id) {
        const std::lock_guard<std::mutex> lock(mutex);
        ready.push_back(id);
      });

  std::vector<int> Ready() {
    const std::lock_guard<std::mutex> lock(mutex);
    return ready;
  }
  // The result of request id, once it is ready.
  std::optional<LoadResult> Load(int id, const std::string& path) {
    pool->Request(id, {{path}, false, ""}, {});
    if (!Eventually([&] { return !Ready().empty() && Ready().back() == id; })) return std::nullopt;
    return pool->Take(id);
  }
  int RedOf(const LoadResult& result) { return result.faces.images.at(0).texels.at(0); }
};

TEST(LoadPool, ANewerRequestStopsTheOneUnderWayWhoseResultNeverComes) {
  PoolRig t;
  t.pool->Request(1, {{"endless"}, false, ""}, {});
  ASSERT_TRUE(Eventually([&] { return t.pictures.RowsDoneOfLast() > 5; }));
  const LoadProgress progress = t.pool->Progress(1);
  EXPECT_EQ(progress.file, "endless");
  EXPECT_GT(progress.seconds, 0.0);
  EXPECT_TRUE(t.pool->Progress(7).file.empty()) << "no such request";
  const auto result = t.Load(2, "quick");
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->error);
  EXPECT_EQ(t.Ready(), (std::vector<int>{2}));
  EXPECT_FALSE(t.pool->Take(1));
  EXPECT_LT(t.pictures.Reads("endless"), 2);
}

TEST(LoadPool, ACloseStopsTheDecodeUnderWay) {
  PoolRig t;
  t.pool->Prefetch({"endless"});
  t.pool->Request(1, {{"endless"}, false, ""}, {});
  ASSERT_TRUE(Eventually([&] { return t.pictures.RowsDoneOfLast() > 5; }));
  t.pool.reset();
  EXPECT_LT(t.pictures.RowsDoneOfLast(), kEndlessRows);
  EXPECT_TRUE(t.Ready().empty());
}

TEST(LoadPool, APrefetchedPictureIsHandedOverOnceAndNotAfterItsFileChanged) {
  PoolRig t;
  t.pool->Prefetch({"a", "broken"});
  ASSERT_TRUE(Eventually([&] { return t.pictures.Reads("a") == 1 && t.pictures.Reads("broken") == 1; }));
  auto result = t.Load(1, "a");
  ASSERT_TRUE(result);
  EXPECT_EQ(t.RedOf(*result), 1) << "the prefetched read";
  result = t.Load(2, "broken");
  ASSERT_TRUE(result && result->error);
  EXPECT_EQ(result->error->reason(), "broken on purpose");
  EXPECT_EQ(t.pictures.Reads("broken"), 1) << "its failure was kept too";

  result = t.Load(3, "a");
  ASSERT_TRUE(result);
  EXPECT_EQ(t.RedOf(*result), 2) << "handed over once: read again";
  t.pool->Prefetch({"a"});
  ASSERT_TRUE(Eventually([&] { return t.pictures.Reads("a") == 3; }));
  t.pictures.Rewrite("a");
  result = t.Load(4, "a");
  ASSERT_TRUE(result);
  EXPECT_EQ(t.RedOf(*result), 4) << "the rewritten file read anew";
}

// The request decodes a picture nobody read ahead: the read-ahead still
// under way stops, so it reads alone, and the finished one stays.
TEST(LoadPool, ARequestThatMustDecodeStopsTheUnfinishedReadAhead) {
  PoolRig t;
  t.pool->Prefetch({"a", "endless"});
  ASSERT_TRUE(Eventually([&] { return t.pictures.Reads("a") == 1 && t.pictures.Reads("endless") == 1; }));
  ASSERT_TRUE(t.Load(1, "quick"));
  t.pool->Request(2, {{"endless"}, false, ""}, {});
  EXPECT_TRUE(Eventually([&] { return t.pictures.Reads("endless") == 2; }))
      << "its read ahead was dropped, so the request reads it itself";
  const auto result = t.Load(3, "a");
  ASSERT_TRUE(result);
  EXPECT_EQ(t.RedOf(*result), 1) << "the finished read ahead was kept";
}

TEST(LoadPool, APictureOverThePrefetchBudgetIsLeftToTheRequest) {
  PoolRig t;
  t.pool->Prefetch({"huge", "b", "c"});
  ASSERT_TRUE(Eventually([&] { return t.pictures.Reads("huge") == 1 && t.pictures.Reads("b") == 1; }));
  EXPECT_EQ(t.pictures.Reads("c"), 0) << "two at most";
  const auto result = t.Load(1, "huge");
  ASSERT_TRUE(result);
  EXPECT_FALSE(result->error);
  EXPECT_EQ(t.pictures.Reads("huge"), 2);
}

}  // namespace
}  // namespace texcube::test
