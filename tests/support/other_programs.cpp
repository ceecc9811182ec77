#include "tests/support/other_programs.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"

namespace texcube::testing {
namespace {

constexpr const char* kConvert = "/usr/bin/convert";

void Run(const std::string& program, const std::vector<std::string>& args) {
  test::ChildProcess child(program, args);
  if (child.WaitForExit(std::chrono::seconds(60)) != 0) {
    throw std::runtime_error(program + " failed: " + child.Stderr());
  }
}

// A PAM file as convert writes it for TrueColorAlpha: a text header up to
// ENDHDR naming WIDTH, HEIGHT and DEPTH 4, then the RGBA bytes.
IndependentRgbaPicture ReadPam(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadBytes(path);
  const std::string text(bytes.begin(), bytes.end());
  const std::string end = "ENDHDR\n";
  const std::size_t at = text.find(end);
  if (at == std::string::npos) throw std::runtime_error("no PAM header in " + path);
  std::istringstream header(text.substr(0, at));
  IndependentRgbaPicture picture;
  int depth = 0;
  for (std::string key; header >> key;) {
    if (key == "WIDTH") header >> picture.width;
    if (key == "HEIGHT") header >> picture.height;
    if (key == "DEPTH") header >> depth;
  }
  picture.rgba.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at + end.size()), bytes.end());
  if (depth != 4 || picture.rgba.size() != 4 * static_cast<std::size_t>(picture.width) * picture.height) {
    throw std::runtime_error("not an RGBA PAM: " + path);
  }
  return picture;
}

}  // namespace

void WriteWithPil(const TempDir& dir, const std::vector<std::string>& lines) {
  const std::string listing = dir.File("pil-list.txt");
  std::ofstream(listing) << [&] {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }();
  Run("/usr/bin/python3", {TEXCUBE_PIL_WRITE, dir.path(), listing});
}

void WriteWithImageMagick(const std::string& in, const std::vector<std::string>& args, const std::string& out) {
  std::vector<std::string> all{in};
  all.insert(all.end(), args.begin(), args.end());
  all.push_back(out);
  Run(kConvert, all);
}

std::vector<IndependentRgbaPicture> DecodeWithImageMagick(const std::vector<std::string>& paths,
                                                          const std::vector<std::vector<std::string>>& steps) {
  // A run for each: in one run, the settings given for one file (-type,
  // -depth) hold for the reading of the next and change its values.
  const TempDir out;
  std::vector<IndependentRgbaPicture> pictures;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    std::vector<std::string> args{paths[i] + "[0]", "-auto-orient"};
    args.insert(args.end(), steps[i].begin(), steps[i].end());
    const std::string pam = out.File(std::to_string(i) + ".pam");
    args.insert(args.end(), {"-alpha", "on", "-type", "TrueColorAlpha", "-depth", "8", "pam:" + pam});
    Run(kConvert, args);
    pictures.push_back(ReadPam(pam));
  }
  return pictures;
}

std::vector<float> DecodeValuesWithImageMagick(const std::string& path) {
  const TempDir out;
  const std::string raw = out.File("values.rgb");
  // Read as linear, the values would be turned into sRGB on the way out.
  Run(kConvert, {path, "-set", "colorspace", "sRGB", "-depth", "16", "-endian", "MSB", "rgb:" + raw});
  const std::vector<std::uint8_t> bytes = ReadBytes(raw);
  std::vector<float> values;
  for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) values.push_back(((bytes[k] << 8) | bytes[k + 1]) / 65535.0f);
  return values;
}

}  // namespace texcube::testing
