#include "tests/support/independent_decode.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::testing {
namespace {

IndependentPicture ReadDecoded(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  IndependentPicture picture;
  // The pixels may start with bytes that look like white space, so the
  // header ends at its newline, not where sscanf stops skipping.
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t newline = text.find('\n');
  if (newline == std::string::npos ||
      std::sscanf(text.substr(0, newline).c_str(), "%d %d", &picture.width, &picture.height) != 2) {
    throw std::runtime_error("no size in " + path);
  }
  const std::size_t header = newline + 1;
  const std::size_t row_bytes = 3 * static_cast<std::size_t>(picture.width);
  if (bytes.size() - header != row_bytes * picture.height) throw std::runtime_error("short " + path);
  for (int y = picture.height - 1; y >= 0; --y) {
    const auto row = bytes.begin() + header + static_cast<std::ptrdiff_t>(y * row_bytes);
    picture.rgb.insert(picture.rgb.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
  }
  return picture;
}

}  // namespace

std::vector<IndependentPicture> DecodeWithPil(const std::vector<std::string>& paths) {
  const TempDir out;
  std::vector<std::string> args = {TEXCUBE_PIL_DECODE};
  for (std::size_t i = 0; i < paths.size(); ++i) {
    args.push_back(paths[i]);
    args.push_back(out.File(std::to_string(i) + ".rgb"));
  }
  test::ChildProcess python("/usr/bin/python3", args);
  const auto status = python.WaitForExit(std::chrono::seconds(60));
  if (status != 0) {
    throw std::runtime_error("PIL could not decode the pictures (python3-pil installed?): " +
                             python.Stderr());
  }
  std::vector<IndependentPicture> pictures;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    pictures.push_back(ReadDecoded(out.File(std::to_string(i) + ".rgb")));
  }
  return pictures;
}

}  // namespace texcube::testing
