#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "image/texture_image.h"

namespace texcube {

// A picture of float values being decoded, and the texels that show them at
// exposure 0. A big picture's texels are made on a thread of its own as the
// decoder hands over finished rows, so that they cost the decode next to
// nothing; rows never handed over are done by Finish, on all cores.
//
// The values are filled one of two ways: placed anywhere in values() (all
// of them zeroed first), or appended a row at a time from the bottom row up
// with AppendRows, never zeroed, each written once.
class HdrPicture {
 public:
  // For width x height pixels of channels (3 or 4) floats. The size is
  // checked against the texture limits, and the values with their texels
  // against the decode budget, before anything is allocated.
  HdrPicture(std::int64_t width, std::int64_t height, int channels, const std::string& file);
  // A decode that ends early stops the thread.
  ~HdrPicture();
  HdrPicture(const HdrPicture&) = delete;
  HdrPicture& operator=(const HdrPicture&) = delete;

  // All the values, zeroed, bottom row first, laid out as texels.
  float* values();
  // Rows [first, first + count) of values() (bottom row first) are final.
  void RowsDone(std::int64_t first, std::int64_t count);

  // The next count rows from the bottom up, at rows; handed over at once.
  void AppendRows(const float* rows, std::int64_t count);

  // The texture image, once every row's texels are made.
  TextureImage Finish(std::string pixel_format);

 private:
  std::size_t RowValues() const;
  // Starts the thread when the picture is worth one; false when there is
  // none, and Finish makes every texel.
  bool Behind();
  void MakeTexels();
  void Stop();

  int width_;
  int height_;
  int channels_;
  std::size_t count_;          // of values
  std::vector<float> values_;  // reserved whole: appending never moves it
  const float* base_;
  std::vector<std::uint8_t> texels_;  // the thread's, or Finish's when there is none
  std::vector<bool> handed_;          // rows whose texels the thread makes
  std::int64_t handed_rows_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<std::pair<std::int64_t, std::int64_t>> pending_;  // first row, count
  bool closing_ = false;
  bool alone_ = false;  // no thread could be started
  std::thread thread_;
};

}  // namespace texcube
