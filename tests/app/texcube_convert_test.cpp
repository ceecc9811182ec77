// texcube-convert as a user runs it: exit status, the one stderr line, and no
// output file left behind on failure. Runs the real program without DISPLAY.
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/file_contents.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

// Each test makes its own temporary directory, runs the converter there through one spawning
// helper, and judges the returned status and captured text together with the files left in that
// directory. The helper sends both output streams to files in the same directory, so the directory
// listing has to skip them. Sample paths are relative, so the tests need a working directory that
// holds samples/.
extern char** environ;

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ReadBytes;
using testing::TempDir;

struct Outcome {
  // Stays -1 when the program could not be spawned, which matches no status the tests expect.
  int status = -1;
  std::string out;
  std::string err;
};

std::string Text(const std::string& path) {
  const Bytes bytes = ReadBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

Outcome Convert(const TempDir& dir, const std::vector<std::string>& args) {
  std::vector<std::string> argv_text = {TEXCUBE_CONVERT};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers borrow from argv_text, so that vector must not change before the spawn.
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> env;
  for (char** e = environ; *e != nullptr; ++e) {
    // Only a match at position 0 drops the entry; a variable that merely contains DISPLAY= further
    // on is kept.
    if (std::string(*e).rfind("DISPLAY=", 0) != 0) env.push_back(*e);
  }
  env.push_back(nullptr);

  const std::string out = dir.File("stdout.txt"), err = dir.File("stderr.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opened in the child only, so the test's own streams stay as they are. Truncation matters where
  // one test converts repeatedly: a shorter output would otherwise keep the tail of the previous
  // one.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Outcome run;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()) == 0) {
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    // Death by a signal is reported as a shell does, for example 139 for signal 11, so a crash
    // cannot pass for exit status 1 or 2.
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = Text(out);
  run.err = Text(err);
  return run;
}

// Everything in dir besides the captured output streams.
std::vector<std::string> Listing(const TempDir& dir) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.path().c_str());
  while (const dirent* entry = readdir(d)) {
    const std::string name = entry->d_name;
    if (name != "." && name != ".." && name != "stdout.txt" && name != "stderr.txt") names.push_back(name);
  }
  closedir(d);
  // readdir promises no order, so sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(TexcubeConvert, WritesTheQvxTwinOfTheSample) {
  TempDir dir;
  const Outcome run = Convert(dir, {"samples/texcube.bmp", dir.File("out.qvx")});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(ReadBytes(dir.File("out.qvx")) == ReadBytes("samples/texcube.qvx"));
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"out.qvx"}));

  struct stat info {};
  ASSERT_EQ(stat(dir.File("out.qvx").c_str(), &info), 0);
  // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
  // output must have mode 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(TexcubeConvert, RawIsThePixelBlockAlone) {
  TempDir dir;
  const Outcome run = Convert(dir, {"--raw", "samples/texcube.qvx", dir.File("out.rgb")});
  EXPECT_EQ(run.status, 0);
  const Bytes qvx = ReadBytes("samples/texcube.qvx");
  EXPECT_TRUE(ReadBytes(dir.File("out.rgb")) == Bytes(qvx.begin() + 8, qvx.end()));
}

TEST(TexcubeConvert, FailureIsOneLineAndLeavesNoOutput) {
  TempDir dir;
  // 4 x 4 pixels of 3 bytes each give the 48 bytes.
  Bytes broken_png = testing::EncodePng({4, 4, 8, 2, Bytes(48, 0x55), {}});
  // The closing IEND chunk takes 12 bytes and the checksum before it 4, so this flips the last
  // data byte of the preceding chunk, which then fails its checksum.
  broken_png[broken_png.size() - 17] ^= 0xFF;
  const std::string png = dir.Write("broken.png", broken_png);
  const std::string missing = dir.File("missing.bmp");
  const std::string output = dir.File("out.qvx");
  struct Case {
    std::string input;
    std::string line_start;
  } const cases[] = {
      {missing, "texcube-convert: " + missing + ": cannot be opened: No such file or directory\n"},
      {dir.path(), "texcube-convert: " + dir.path() + ": cannot be read: Is a directory\n"},
      {png, "texcube-convert: " + png + ": the PNG picture is broken"},
  };
  for (const Case& c : cases) {
    const Outcome run = Convert(dir, {c.input, output});
    EXPECT_EQ(run.status, 1) << c.input;
    // The first two expected texts include the newline and so fix the whole line; the PNG one
    // leaves the ending open.
    EXPECT_EQ(run.err.rfind(c.line_start, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(Listing(dir), (std::vector<std::string>{"broken.png"}));
  }
}

TEST(TexcubeConvert, FailureKeepsAnExistingOutput) {
  TempDir dir;
  const std::string output = dir.Write("keep.qvx", {1, 2, 3});
  const Outcome run = Convert(dir, {dir.File("missing.qvx"), output});
  EXPECT_EQ(run.status, 1);
  // Truncating the output before the input has been opened would fail here.
  EXPECT_EQ(ReadBytes(output), (Bytes{1, 2, 3}));
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"keep.qvx"}));
}

TEST(TexcubeConvert, UnwritableOutputNamesTheOutput) {
  TempDir dir;
  const std::string output = dir.File("no-such-dir/out.qvx");
  const Outcome run = Convert(dir, {"samples/texcube.bmp", output});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "texcube-convert: " + output + ": cannot be created: No such file or directory\n");
}

TEST(TexcubeConvert, HelpAndBadUsage) {
  TempDir dir;
  const Outcome help = Convert(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: texcube-convert [--raw] INPUT OUTPUT\n", 0), 0u) << help.out;
  EXPECT_EQ(help.err, "");

  const std::vector<std::vector<std::string>> bad = {
      {}, {"only-input.bmp"}, {"a.bmp", "b.qvx", "c.qvx"}, {"--quiet", "a.bmp", "b.qvx"}};
  for (const auto& args : bad) {
    const Outcome run = Convert(dir, args);
    // Status 2 rather than 1 shows that the arguments are rejected before a file is tried.
    EXPECT_EQ(run.status, 2) << args.size() << " arguments";
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, help.out);
  }
}

}  // namespace
}  // namespace texcube
