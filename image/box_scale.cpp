/*
 * Shrinks a picture by averaging boxes of whole source pixels. BoxScaled first maps each source
 * column to its box, then adds the source rows into one row of sums, and WriteMeans turns those
 * sums into output texels whenever a row of boxes is complete.
 */
#include "image/box_scale.h"

#include <cstddef>

namespace texcube {
namespace {

// Where source index i of n goes among to: the box it falls in.
int BoxOf(std::int64_t i, int n, int to) { return static_cast<int>(i * to / n); }

// The rounded means of one output row's boxes, sums holding `rows` source
// rows' worth; `columns` the source columns of each box.
void WriteMeans(const std::vector<std::uint64_t>& sums, const std::vector<int>& columns, int rows,
                std::size_t channels, std::uint8_t* out) {
  for (std::size_t box = 0; box < columns.size(); ++box) {
    const std::uint64_t count = static_cast<std::uint64_t>(columns[box]) * static_cast<unsigned>(rows);
    for (std::size_t c = 0; c < channels; ++c) {
      // Adding half the count rounds to the nearest value: a sum of 10 over 4 pixels gives (10 +
      // 2) / 4 = 3.
      out[channels * box + c] =
          static_cast<std::uint8_t>((sums[channels * box + c] + count / 2) / count);
    }
  }
}

}  // namespace

std::vector<std::uint8_t> BoxScaled(const std::uint8_t* texels, int width, int height, int to_width,
                                    int to_height, int channels) {
  const auto n = static_cast<std::size_t>(channels);
  const auto out_row = n * static_cast<std::size_t>(to_width);
  std::vector<std::uint8_t> scaled(out_row * static_cast<std::size_t>(to_height));
  std::vector<int> box_of(static_cast<std::size_t>(width));
  std::vector<int> columns(static_cast<std::size_t>(to_width), 0);
  for (int x = 0; x < width; ++x) {
    // Five columns made into two go to boxes 0, 0, 0, 1, 1, so columns ends as 3 and 2. No box may
    // stay empty, since WriteMeans divides by its count; that holds while to_width is at most
    // width.
    box_of[static_cast<std::size_t>(x)] = BoxOf(x, width, to_width);
    ++columns[static_cast<std::size_t>(box_of[static_cast<std::size_t>(x)])];
  }
  std::vector<std::uint64_t> sums(out_row, 0);
  int rows = 0;
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = texels + n * static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
    for (int x = 0; x < width; ++x) {
      std::uint64_t* sum = &sums[n * static_cast<std::size_t>(box_of[static_cast<std::size_t>(x)])];
      for (std::size_t c = 0; c < n; ++c) sum[c] += row[n * static_cast<std::size_t>(x) + c];
    }
    ++rows;
    const int box_row = BoxOf(y, height, to_height);
    if (y + 1 == height || BoxOf(y + 1, height, to_height) != box_row) {
      WriteMeans(sums, columns, rows, n, scaled.data() + out_row * static_cast<std::size_t>(box_row));
      // The next row of boxes must start from zero, or it would include this one's values.
      sums.assign(out_row, 0);
      rows = 0;
    }
  }
  return scaled;
}

}  // namespace texcube
