// texcube-convert as a user runs it: exit status, the one stderr line, and no
// output file left behind on failure. Runs the real program with no X display.
#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/converter/convert_run.h"
#include "tests/support/file_contents.h"
#include "tests/support/independent_decode.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ReadBytes;
using testing::TempDir;
using test::Listing;
using Outcome = test::ConvertOutcome;

// Gives no directory, so the program runs in the test's own working directory, from which the
// relative samples/ names are resolved.
Outcome Convert(const std::vector<std::string>& args) { return test::RunConvert(args); }

TEST(TexcubeConvert, WritesTheQvxTwinOfTheSample) {
  TempDir dir;
  const Outcome run = Convert({"samples/texcube.bmp", dir.File("out.qvx")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  // The two samples hold the same texture, so the converted BMP must equal the QVX sample byte for
  // byte, header included.
  EXPECT_TRUE(ReadBytes(dir.File("out.qvx")) == ReadBytes("samples/texcube.qvx"));
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"out.qvx"}));

  struct stat info {};
  ASSERT_EQ(stat(dir.File("out.qvx").c_str(), &info), 0);
  // The umask can only be read by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  // A new file gets the usual mode, such as 0644 under umask 022. An output first written to a
  // private temporary file of mode 0600 and then renamed would fail here unless its mode was set.
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(TexcubeConvert, RawIsThePixelBlockAlone) {
  TempDir dir;
  const Outcome run = Convert({"--raw", "samples/texcube.qvx", dir.File("out.rgb")});
  EXPECT_EQ(run.status, 0);
  const Bytes qvx = ReadBytes("samples/texcube.qvx");
  // The first 8 bytes are the QVX header; the rest is what --raw must write.
  EXPECT_TRUE(ReadBytes(dir.File("out.rgb")) == Bytes(qvx.begin() + 8, qvx.end()));
}

// A name ending in .png (any case) gets a PNG that PIL reads back as the
// very texture, unless --raw asks for the bare bytes.
TEST(TexcubeConvert, PngOutputByName) {
  TempDir dir;
  const Bytes qvx = ReadBytes("samples/texcube.qvx");
  const Bytes texture(qvx.begin() + 8, qvx.end());
  for (const char* name : {"out.png", "OUT.PNG"}) {
    const Outcome run = Convert({"samples/texcube.bmp", dir.File(name)});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // PIL shares no code with the converter, so an error made alike in the project's own PNG
    // writing and reading cannot hide.
    const testing::IndependentPicture png = testing::DecodeWithPil({dir.File(name)})[0];
    EXPECT_EQ(png.width, 256);
    EXPECT_EQ(png.height, 256);
    EXPECT_TRUE(png.rgb == texture) << name;
  }
  // The option outweighs the name: raw.png holds bare texels and no PNG.
  EXPECT_EQ(Convert({"--raw", "samples/texcube.bmp", dir.File("raw.png")}).status, 0);
  EXPECT_TRUE(ReadBytes(dir.File("raw.png")) == texture);
  // Sorted by byte value, so the capitals of OUT.PNG come first.
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"OUT.PNG", "out.png", "raw.png"}));
}

// A picture with alpha keeps it in a PNG and in the raw texels; a QVX
// texture, RGB only, drops it.
TEST(TexcubeConvert, AlphaGoesToPngAndRawButNotQvx) {
  TempDir dir;
  // 2 x 1, top row first as PNG stores it: red half see-through, blue opaque.
  const std::string in = dir.Write("in.png", testing::EncodePng({2, 1, 8, 6, {255, 0, 0, 128, 0, 0, 255, 255}, {}}));
  // One input goes to each of the three output forms, so the differences checked below come from
  // the form alone.
  const std::vector<std::vector<std::string>> runs = {
      {in, dir.File("out.png")}, {in, dir.File("out.qvx")}, {"--raw", in, dir.File("out.rgba")}};
  for (const std::vector<std::string>& args : runs) {
    const Outcome run = Convert(args);
    EXPECT_EQ(run.status, 0) << run.err;
  }
  const testing::IndependentRgbaPicture png = testing::DecodeRgbaWithPil({dir.File("out.png")})[0];
  EXPECT_EQ(png.rgba, (Bytes{255, 0, 0, 128, 0, 0, 255, 255}));
  const Bytes qvx = ReadBytes(dir.File("out.qvx"));
  // Two RGB pixels, 6 bytes. The half see-through red stays 255, 0, 0: alpha is dropped, not
  // blended into the colour.
  EXPECT_EQ(Bytes(qvx.begin() + 8, qvx.end()), (Bytes{255, 0, 0, 0, 0, 255}));
  // Four bytes a pixel, the alpha of 128 kept. With a single row, the order of rows plays no part
  // in the comparison.
  EXPECT_EQ(ReadBytes(dir.File("out.rgba")), (Bytes{255, 0, 0, 128, 0, 0, 255, 255}));
}

TEST(TexcubeConvert, FailureIsOneLineAndLeavesNoOutput) {
  TempDir dir;
  Bytes broken_png = testing::EncodePng({4, 4, 8, 2, Bytes(48, 0x55), {}});
  // A PNG ends with the 12-byte IEND chunk, and the chunk before it ends with a 4-byte CRC. The
  // 17th byte from the end is thus the last data byte of that chunk, and flipping it makes the CRC
  // disagree while the file keeps its length.
  broken_png[broken_png.size() - 17] ^= 0xFF;
  const std::string png = dir.Write("broken.png", broken_png);
  const Bytes jpeg_bytes = testing::EncodeJpeg(32, 32, 3, Bytes(32 * 32 * 3, 0x70));
  // Cut short at the end, so the header is still read as a JPEG and the fault only shows while
  // decoding.
  const std::string jpeg = dir.Write("cut.jpg", Bytes(jpeg_bytes.begin(), jpeg_bytes.end() - 40));
  const Bytes webp_bytes = testing::EncodeWebp(32, 32, 3, Bytes(32 * 32 * 3, 0x70), false);
  // The RIFF header still promises the full length, 10 bytes more than the file now holds.
  const std::string webp = dir.Write("cut.webp", Bytes(webp_bytes.begin(), webp_bytes.end() - 10));
  const std::string missing = dir.File("missing.bmp");
  const std::string output = dir.File("out.qvx");
  // The first two cases give the whole line with its newline; the broken pictures give only its
  // start, since the rest of the reason is not pinned here.
  struct Case {
    std::string input;
    std::string line_start;
  } const cases[] = {
      {missing, "texcube-convert: " + missing + ": cannot be opened: No such file or directory\n"},
      {dir.path(), "texcube-convert: " + dir.path() + ": cannot be read: Is a directory\n"},
      {png, "texcube-convert: " + png + ": the PNG picture is broken"},
      {jpeg, "texcube-convert: " + jpeg + ": the JPEG picture is broken"},
      {webp, "texcube-convert: " + webp + ": the WebP picture is broken"},
  };
  for (const Case& c : cases) {
    const Outcome run = Convert({c.input, output});
    EXPECT_EQ(run.status, 1) << c.input;
    // rfind from position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind(c.line_start, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    // Checked after each run, so neither out.qvx nor a temporary file may remain even for a moment
    // between cases.
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"broken.png", "cut.jpg", "cut.webp"}));
  }
}

TEST(TexcubeConvert, FailureKeepsAnExistingOutput) {
  TempDir dir;
  // The input does not exist, so the run fails; the old bytes survive only if the output is not
  // truncated before the input has been read.
  const std::string output = dir.Write("keep.qvx", {1, 2, 3});
  const Outcome run = Convert({dir.File("missing.qvx"), output});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(ReadBytes(output), (Bytes{1, 2, 3}));
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"keep.qvx"}));
}

TEST(TexcubeConvert, UnwritableOutputNamesTheOutput) {
  TempDir dir;
  // The directory is missing, so nothing can be created there. The message must give OUTPUT as the
  // user typed it, not the name of a temporary file.
  const std::string output = dir.File("no-such-dir/out.qvx");
  const Outcome run = Convert({"samples/texcube.bmp", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "texcube-convert: " + output + ": cannot be created: No such file or directory\n");
}

// The same form as texcube --version: the program's name and the version.
TEST(TexcubeConvert, VersionPrintsTheVersion) {
  const Outcome version = Convert({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("texcube-convert ") + TEXCUBE_VERSION + "\n");
  EXPECT_EQ(version.err, "");
}

TEST(TexcubeConvert, HelpAndBadUsage) {
  const Outcome help = Convert({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: texcube-convert [--raw] INPUT OUTPUT\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find(" as a QVX\ntexture, any other as a BMP, PNG, JPEG, WebP, GIF, TIFF, TGA, DDS, KTX,\n"
                          "Radiance HDR or OpenEXR picture by its content) and writes"),
            std::string::npos)
      << help.out;
  EXPECT_EQ(help.err, "");

  // No argument, one, three, and an unknown option. None of the named files exist in the test, and
  // status 2 instead of 1 shows that the usage is judged before any file is opened.
  const std::vector<std::vector<std::string>> bad = {
      {}, {"only-input.bmp"}, {"a.bmp", "b.qvx", "c.qvx"}, {"--quiet", "a.bmp", "b.qvx"}};
  for (const auto& args : bad) {
    const Outcome run = Convert(args);
    EXPECT_EQ(run.status, 2) << args.size() << " arguments";
    EXPECT_EQ(run.out, "");
    // The same text as --help, but on standard error, so nothing reaches a pipe reading the
    // standard output.
    EXPECT_EQ(run.err, help.out);
  }
}

}  // namespace
}  // namespace texcube
