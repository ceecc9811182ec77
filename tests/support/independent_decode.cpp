/*
 * Runs a Python script that decodes picture files with PIL, then turns its raw output into
 * pictures that tests can compare with. The public functions differ in the Form they ask for and
 * in row order: DecodeAll starts one child process for the whole list, ReadDecoded parses each
 * file it leaves in a temporary directory, and BottomRowFirst flips the rows for the RGB and
 * texture results. A failed run or malformed output ends in std::runtime_error, so no partial list
 * comes back.
 */
#include "tests/support/independent_decode.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::testing {
namespace {

// What pil_decode.py writes: the size (and with --texture the channels),
// then the pixels top row first.
struct Decoded {
  int width = 0;
  int height = 0;
  int channels = 3;
  std::vector<std::uint8_t> pixels;
};

enum class Form { kRgb, kRgba, kTexture };

Decoded ReadDecoded(const std::string& path, Form form) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  Decoded picture;
  // The pixels may start with bytes that look like white space, so the
  // header ends at its newline, not where sscanf stops skipping.
  const std::string text(bytes.begin(), bytes.end());
  const std::size_t newline = text.find('\n');
  const int fields = form == Form::kTexture ? 3 : 2;
  // The count must match exactly: only the texture form has a third number, so a header of three
  // numbers is refused for the other two forms.
  if (newline == std::string::npos ||
      std::sscanf(text.substr(0, newline).c_str(), "%d %d %d", &picture.width, &picture.height,
                  &picture.channels) != fields) {
    throw std::runtime_error("no size in " + path);
  }
  if (form == Form::kRgba) picture.channels = 4;
  const std::size_t header = newline + 1;
  const std::size_t row_bytes = picture.channels * static_cast<std::size_t>(picture.width);
  // Extra bytes are refused as well as missing ones: a 2 x 3 RGB picture needs exactly 2 * 3 * 3 =
  // 18 after the newline.
  if (bytes.size() - header != row_bytes * picture.height) throw std::runtime_error("short " + path);
  picture.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(header), bytes.end());
  return picture;
}

std::vector<Decoded> DecodeAll(const std::vector<std::string>& paths, Form form) {
  const TempDir out;
  std::vector<std::string> args = {TEXCUBE_PIL_DECODE};
  if (form == Form::kRgba) args.push_back("--rgba");
  if (form == Form::kTexture) args.push_back("--texture");
  // Each output is named by its position, 0.raw, 1.raw and so on, so inputs with equal names can't
  // collide and the loop below finds result i for paths[i].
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
    pictures.push_back(ReadDecoded(out.File(std::to_string(i) + ".raw"), form));
  }
  return pictures;
}

std::vector<std::uint8_t> BottomRowFirst(const Decoded& d) {
  std::vector<std::uint8_t> flipped;
  const std::size_t row_bytes = d.channels * static_cast<std::size_t>(d.width);
  for (int y = d.height - 1; y >= 0; --y) {
    const auto row = d.pixels.begin() + static_cast<std::ptrdiff_t>(y * row_bytes);
    flipped.insert(flipped.end(), row, row + static_cast<std::ptrdiff_t>(row_bytes));
  }
  return flipped;
}

}  // namespace

std::vector<IndependentPicture> DecodeWithPil(const std::vector<std::string>& paths) {
  std::vector<IndependentPicture> pictures;
  for (const Decoded& d : DecodeAll(paths, Form::kRgb)) pictures.push_back({d.width, d.height, BottomRowFirst(d)});
  return pictures;
}

std::vector<IndependentRgbaPicture> DecodeRgbaWithPil(const std::vector<std::string>& paths) {
  std::vector<IndependentRgbaPicture> pictures;
  // The rows stay top first here, so the pixels can be moved instead of copied, which needs d to
  // be non-const.
  for (Decoded& d : DecodeAll(paths, Form::kRgba)) pictures.push_back({d.width, d.height, std::move(d.pixels)});
  return pictures;
}

std::vector<IndependentTexture> DecodeTexturesWithPil(const std::vector<std::string>& paths) {
  std::vector<IndependentTexture> textures;
  for (const Decoded& d : DecodeAll(paths, Form::kTexture)) {
    textures.push_back({d.width, d.height, d.channels, BottomRowFirst(d)});
  }
  return textures;
}

}  // namespace texcube::testing
