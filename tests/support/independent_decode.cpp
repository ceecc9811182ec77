#include "tests/support/independent_decode.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::testing {
namespace {

// What pil_decode.py writes: the size, then the pixels top row first.
struct Decoded {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

Decoded ReadDecoded(const std::string& path, int channels) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  Decoded picture;
  // The pixels may start with bytes that look like white space, so the
  // header ends at its newline, not where sscanf stops skipping.
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t newline = text.find('\n');
  if (newline == std::string::npos ||
      std::sscanf(text.substr(0, newline).c_str(), "%d %d", &picture.width, &picture.height) != 2) {
    throw std::runtime_error("no size in " + path);
  }
  const std::size_t header = newline + 1;
  const std::size_t row_bytes = channels * static_cast<std::size_t>(picture.width);
  if (bytes.size() - header != row_bytes * picture.height) throw std::runtime_error("short " + path);
  picture.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end());
  return picture;
}

std::vector<Decoded> DecodeAll(const std::vector<std::string>& paths, bool with_alpha) {
  const TempDir out;
  std::vector<std::string> args = {TEXCUBE_PIL_DECODE};
  if (with_alpha) args.push_back("--rgba");
  for (std::size_t i = 0; i < paths.size(); ++i) {
    args.push_back(paths[i]);
    args.push_back(out.File(std::to_string(i) + ".raw"));
  }
  test::ChildProcess python("/usr/bin/python3", args);
  const auto status = python.WaitForExit(std::chrono::seconds(60));
  if (status != 0) {
    throw std::runtime_error("PIL could not decode the pictures (python3-pil installed?): " +
                             python.Stderr());
  }
  std::vector<Decoded> pictures;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    pictures.push_back(ReadDecoded(out.File(std::to_string(i) + ".raw"), with_alpha ? 4 : 3));
  }
  return pictures;
}

}  // namespace

std::vector<IndependentPicture> DecodeWithPil(const std::vector<std::string>& paths) {
  std::vector<IndependentPicture> pictures;
  for (const Decoded& d : DecodeAll(paths, false)) {
    IndependentPicture picture{d.width, d.height, {}};
    const std::size_t row_bytes = 3 * static_cast<std::size_t>(d.width);
    for (int y = d.height - 1; y >= 0; --y) {
      const auto row = d.pixels.begin() + static_cast<std::ptrdiff_t>(y * row_bytes);
      picture.rgb.insert(picture.rgb.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
    }
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::vector<IndependentRgbaPicture> DecodeRgbaWithPil(const std::vector<std::string>& paths) {
  std::vector<IndependentRgbaPicture> pictures;
  for (Decoded& d : DecodeAll(paths, true)) pictures.push_back({d.width, d.height, std::move(d.pixels)});
  return pictures;
}

}  // namespace texcube::testing
