/*
 * Collects a decoder's float rows and tone maps them to bytes while the decode goes on. RowsDone
 * queues finished row ranges under the mutex, and the thread swaps the queue out and maps them
 * outside the lock, so the decoder hardly waits. Finish joins the thread before it touches the
 * shared buffers, maps the rows that were not handed over, and moves both buffers into the image.
 * Which rows were handed over is recorded on the decoder's side alone, so that needs no lock.
 */
#include "texture/hdr_picture.h"

#include <memory>
#include <system_error>

#include "image/core_bands.h"
#include "image/tone_map.h"
#include "texture/decode_watch.h"
#include "texture/image_limits.h"

namespace texcube {
namespace {

// Below this many values a thread costs more than it saves.
constexpr std::size_t kLeastValuesBehind = std::size_t{1} << 18;

std::size_t Count(std::int64_t width, std::int64_t height, int channels) {
  return static_cast<std::size_t>(channels) * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

HdrPicture::HdrPicture(std::int64_t width, std::int64_t height, int channels, const std::string& file)
    : width_(static_cast<int>(width)), height_(static_cast<int>(height)), channels_(channels) {
  CheckTextureSize(width, height, file);
  count_ = Count(width, height, channels);
  // Each value costs 5 bytes, a float and its texel byte: 1000 x 1000 x 3 asks for 15000000.
  CheckDecodeBudget(count_ * (sizeof(float) + 1));
  // Both allocated here, where a failure can be thrown; the texels' pages
  // are first touched by the thread.
  values_.reserve(count_);
  texels_.reserve(count_);
  // The thread reads through this pointer, not through values_, whose size AppendRows changes
  // meanwhile; the reserve above keeps the address fixed.
  base_ = values_.data();
  handed_.resize(static_cast<std::size_t>(height));
}

HdrPicture::~HdrPicture() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A range the thread has already taken is still finished before the join.
    pending_.clear();  // nobody will see them
  }
  Stop();
}

std::size_t HdrPicture::RowValues() const {
  return static_cast<std::size_t>(width_) * static_cast<std::size_t>(channels_);
}

float* HdrPicture::values() {
  values_.resize(count_);
  return values_.data();
}

void HdrPicture::AppendRows(const float* rows, std::int64_t count) {
  // The values stored so far give the next row: with 24 values a row, 48 stored means row 2.
  const std::int64_t first = static_cast<std::int64_t>(values_.size() / RowValues());
  values_.insert(values_.end(), rows, rows + static_cast<std::size_t>(count) * RowValues());
  RowsDone(first, count);
}

bool HdrPicture::Behind() {
  if (thread_.joinable()) return true;
  if (count_ < kLeastValuesBehind || alone_) return false;
  try {
    thread_ = std::thread([this] { MakeTexels(); });
  } catch (const std::system_error&) {
    // Remembered, so that later rows don't try to start a thread again.
    alone_ = true;
  }
  return !alone_;
}

void HdrPicture::RowsDone(std::int64_t first, std::int64_t count) {
  if (!Behind()) return;
  for (std::int64_t row = first; row < first + count; ++row) handed_[static_cast<std::size_t>(row)] = true;
  // Hand each row over once: Finish takes a count that reaches height_ to mean that no row is
  // left.
  handed_rows_ += count;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    pending_.emplace_back(first, count);
  }
  wake_.notify_one();
}

void HdrPicture::MakeTexels() {
  texels_.resize(count_);  // within what is reserved: nothing to throw
  std::vector<std::pair<std::int64_t, std::int64_t>> taken;
  while (true) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return closing_ || !pending_.empty(); });
      // Checked instead of closing_, so ranges queued before Stop are still mapped before the
      // thread ends.
      if (pending_.empty()) return;
      taken.swap(pending_);
    }
    for (const auto& [first, count] : taken) {
      const std::size_t at = static_cast<std::size_t>(first) * RowValues();
      ToneMapRun(base_ + at, static_cast<std::size_t>(count) * RowValues(), channels_, 0, texels_.data() + at);
    }
    taken.clear();
  }
}

void HdrPicture::Stop() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

TextureImage HdrPicture::Finish(std::string pixel_format) {
  Stop();
  values_.resize(count_);  // rows a decoder never appended stay black
  texels_.resize(count_);
  const std::size_t row_values = RowValues();
  // With every row handed over the range is empty; otherwise the bands skip the rows the thread
  // has made.
  InCoreBands(handed_rows_ < height_ ? height_ : 0, 0, [&](std::int64_t first, std::int64_t last) {
    for (std::int64_t row = first; row < last; ++row) {
      if (handed_[static_cast<std::size_t>(row)]) continue;
      const std::size_t at = static_cast<std::size_t>(row) * row_values;
      ToneMapRun(values_.data() + at, row_values, channels_, 0, texels_.data() + at);
    }
  });
  TextureImage image(width_, height_, std::move(texels_), channels_);
  image.hdr = std::make_shared<const std::vector<float>>(std::move(values_));
  image.pixel_format = std::move(pixel_format);
  return image;
}

}  // namespace texcube
