// texcube-convert's OUTPUT: a file is replaced whole, keeping its mode, and
// through a symbolic link; standard output, a FIFO and a character device
// are written straight into and stay what they are; a name or a file it does
// not write is refused as bad usage, with nothing touched. The device cases
// use /dev/null and /dev/full only, which any writer may write.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/converter/convert_run.h"
#include "tests/support/child_process.h"
#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"

namespace texcube::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ReadBytes;
using testing::TempDir;

// Absolute, because some runs start in the temporary directory, where the relative name would not
// be found.
const std::string kBmp = std::filesystem::absolute("samples/texcube.bmp");
const std::string kQvx = std::filesystem::absolute("samples/texcube.qvx");

// The expected --raw output of the sample: a QVX file is an 8-byte header followed by the texels.
Bytes Pixels() {
  const Bytes qvx = ReadBytes(kQvx);
  return Bytes(qvx.begin() + 8, qvx.end());
}

// The file type of path itself, a link not followed.
mode_t TypeOf(const std::string& path) {
  struct stat info {};
  // 0 equals none of the S_IF types, so a path that is gone fails the comparison in the caller.
  if (lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & S_IFMT;
}

// Looks at the path itself and at its device number, so a regular file, a link or another device
// put in the place of the expected one gives false.
bool IsDevice(const std::string& path, unsigned major_number, unsigned minor_number) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
         major(info.st_rdev) == major_number && minor(info.st_rdev) == minor_number;
}

// ConvertOutcome and FifoRun hold their bytes as strings, so file contents are turned into one to
// be compared with them.
std::string Text(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// What a reader of the FIFO at path gets from one run of the converter into
// it. The reader opens first, without waiting, so the converter's open never
// waits either; a converter that replaces the FIFO instead gives nothing.
struct FifoRun {
  // Stays -1 when the converter gives no exit status in time, which no test here accepts.
  int status = -1;
  std::string read;
};

FifoRun ConvertIntoFifo(const std::string& input, const std::string& fifo) {
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  EXPECT_GE(reader, 0) << std::strerror(errno);
  ChildProcess convert(TEXCUBE_CONVERT, {input, fifo}, {"DISPLAY="});
  FifoRun run;
  // Bounds the loop, so a converter that hangs fails the test instead of stopping the whole run.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (bool running = true; reader >= 0 && std::chrono::steady_clock::now() < deadline;) {
    pollfd ready = {reader, POLLIN, 0};
    // Waits up to 50 ms for data so the loop does not spin while the converter works. The result
    // is not needed, as the read below does not block and tells the cases apart.
    poll(&ready, 1, 50);
    char chunk[65536];
    // Gives -1 while a writer has the FIFO open but nothing is there yet, and 0 when it is empty
    // and no writer has it open. The latter is also true before the converter opens it, so 0 alone
    // does not mean the end.
    const ssize_t got = read(reader, chunk, sizeof chunk);
    if (got > 0) run.read.append(chunk, static_cast<std::size_t>(got));
    // Nothing to read and no writer: done once the converter has ended.
    if (got == 0 && !running) break;
    // Asked after the read, so an exit noticed here is followed by at least one more pass. Bytes
    // written between that read and the exit are still fetched, chunk by chunk, until a read gives
    // 0.
    running = convert.Running();
  }
  // Closed before the wait: past the deadline a converter still writing then meets a broken pipe
  // and cannot stay blocked on a full FIFO.
  if (reader >= 0) close(reader);
  run.status = convert.WaitForExit(std::chrono::seconds(5)).value_or(-1);
  return run;
}

// Leaves a socket file at path: bind creates it, and it stays in the directory after the
// descriptor is closed.
void MakeSocket(const std::string& path) {
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  // Strictly less, to leave room for the terminating zero that strcpy adds.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0)
      << std::strerror(errno);
  close(fd);
}

TEST(ConvertOutput, StreamsAreWrittenStraightIntoAndStayStreams) {
  TempDir dir;
  ASSERT_EQ(RunConvert({kBmp, dir.File("file.png")}).status, 0);
  const std::string png = Text(ReadBytes(dir.File("file.png")));

  // Runs in dir, so a converter that took - for a file name would leave that file where the
  // listing at the end shows it.
  const ConvertOutcome to_stdout = RunConvert({kBmp, "-"}, dir.path());
  EXPECT_EQ(to_stdout.status, 0) << to_stdout.err;
  EXPECT_EQ(to_stdout.err, "");
  // Compared inside EXPECT_TRUE, so a mismatch reports a size and does not print the whole
  // picture.
  EXPECT_TRUE(to_stdout.out == png) << to_stdout.out.size() << " bytes on stdout";
  const ConvertOutcome raw = RunConvert({"--raw", kBmp, "-"}, dir.path());
  EXPECT_EQ(raw.status, 0) << raw.err;
  EXPECT_TRUE(raw.out == Text(Pixels())) << raw.out.size() << " bytes on stdout";

  const std::string fifo = dir.File("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const FifoRun piped = ConvertIntoFifo(kBmp, fifo);
  EXPECT_EQ(piped.status, 0);
  EXPECT_TRUE(piped.read == png) << piped.read.size() << " bytes through the FIFO";
  EXPECT_EQ(TypeOf(fifo), S_IFIFO);

  // Run as root, a rename over /dev/null would succeed and leave a file.
  const ConvertOutcome null = RunConvert({kBmp, "/dev/null"});
  EXPECT_EQ(null.status, 0) << null.err;
  EXPECT_EQ(null.err, "");
  EXPECT_TRUE(IsDevice("/dev/null", 1, 3)) << "/dev/null is no longer the null device";

  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"file.png", "pipe"}));
}

TEST(ConvertOutput, AFullDeviceIsAWriteFailure) {
  // Told by device number and not by name, so a system that lacks the device skips the test.
  if (!IsDevice("/dev/full", 1, 7)) GTEST_SKIP() << "no /dev/full here";
  // The -- only ends the options, so the second pass makes the same call without --raw and both
  // output forms meet the full device.
  for (const char* option : {"--raw", "--"}) {
    const ConvertOutcome run = RunConvert({option, kBmp, "/dev/full"});
    EXPECT_EQ(run.status, 1) << option;
    EXPECT_EQ(run.err, "texcube-convert: /dev/full: cannot be written: No space left on device\n");
    EXPECT_TRUE(IsDevice("/dev/full", 1, 7)) << "/dev/full is no longer the full device";
  }
}

TEST(ConvertOutput, AFileKeepsItsModeAndALinkItsTarget) {
  TempDir dir;
  const Bytes qvx = ReadBytes(kQvx);
  const std::string secret = dir.Write("secret.QVX", {1, 2, 3});
  // 0600 differs from the 0644 that a new file gets under the common umask 022, so a replacement
  // that forgets the old mode is noticed.
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string target = dir.Write("target.qvx", {1, 2, 3});
  // The link's target is relative to the link's own directory. The converter runs elsewhere here,
  // so resolving it against the working directory would miss target.qvx.
  ASSERT_EQ(symlink("target.qvx", dir.File("link.qvx").c_str()), 0);
  // made.qvx does not exist yet: the run has to create it through the link and leave the link in
  // place.
  ASSERT_EQ(symlink("made.qvx", dir.File("dangling.qvx").c_str()), 0);
  for (const char* name : {"secret.QVX", "link.qvx", "dangling.qvx"}) {
    const ConvertOutcome run = RunConvert({kBmp, dir.File(name)});
    EXPECT_EQ(run.status, 0) << name << ": " << run.err;
  }

  struct stat info {};
  ASSERT_EQ(stat(secret.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(ReadBytes(secret) == qvx);
  EXPECT_EQ(TypeOf(dir.File("link.qvx")), S_IFLNK);
  EXPECT_TRUE(ReadBytes(target) == qvx);
  EXPECT_EQ(TypeOf(dir.File("dangling.qvx")), S_IFLNK);
  EXPECT_TRUE(ReadBytes(dir.File("made.qvx")) == qvx);
  // The full listing also shows that no temporary file is left from replacing the outputs.
  EXPECT_EQ(Listing(dir), (std::vector<std::string>{"dangling.qvx", "link.qvx", "made.qvx",
                                                    "secret.QVX", "target.qvx"}));
}

TEST(ConvertOutput, OutputsItDoesNotWriteAreBadUsage) {
  TempDir dir;
  const Bytes bmp = ReadBytes(kBmp);
  const Bytes qvx = ReadBytes(kQvx);
  const std::string picture = dir.Write("picture.bmp", bmp);
  const std::string texture = dir.Write("texture.qvx", qvx);
  ASSERT_EQ(symlink("texture.qvx", dir.File("alias.qvx").c_str()), 0);
  // A hard link is a second name of the same file, with no link to follow, so comparing resolved
  // paths cannot reveal that it is INPUT; the file's identity has to be compared.
  ASSERT_EQ(link(texture.c_str(), dir.File("hard.qvx").c_str()), 0);
  ASSERT_EQ(mkdir(dir.File("folder.png").c_str(), 0755), 0);
  MakeSocket(dir.File("socket.qvx"));
  const std::vector<std::string> before = Listing(dir);

  const std::string writes = " (OUTPUT is a .png or .qvx name, -, a FIFO or a character device)\n";
  const std::string raw_writes =
      " (with --raw, OUTPUT is a file, -, a FIFO or a character device)\n";
  const std::string no_form = ": is neither a .png nor a .qvx name" + writes;
  const std::string folder = dir.File("folder.png");
  // The name is judged before the identity: picture.bmp onto itself is refused for its ending, and
  // only with --raw, where any name will do, for being INPUT. The expected text ends with the list
  // of outputs allowed in that mode.
  struct Case {
    std::vector<std::string> args;
    std::string err;
  } const cases[] = {
      {{kBmp, dir.File("out.bmp")}, dir.File("out.bmp") + no_form},
      {{kBmp, dir.File("out.jpg")}, dir.File("out.jpg") + no_form},
      {{kBmp, dir.File("out.png.part")}, dir.File("out.png.part") + no_form},
      {{kBmp, dir.File("out")}, dir.File("out") + no_form},
      {{picture, picture}, picture + no_form},
      {{"--raw", picture, picture}, picture + ": is INPUT itself" + raw_writes},
      {{texture, texture}, texture + ": is INPUT itself" + writes},
      {{texture, dir.File("alias.qvx")}, dir.File("alias.qvx") + ": is INPUT itself" + writes},
      {{dir.File("hard.qvx"), texture}, texture + ": is INPUT itself" + writes},
      {{kBmp, folder}, folder + ": is a directory" + writes},
      {{"--raw", kBmp, folder}, folder + ": is a directory" + raw_writes},
      {{kBmp, dir.File("socket.qvx")}, dir.File("socket.qvx") + ": is a socket" + writes},
  };
  for (const Case& c : cases) {
    const ConvertOutcome run = RunConvert(c.args, dir.path());
    // 2 is bad usage, told apart from the 1 of a conversion that was tried and failed.
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, "texcube-convert: " + c.err);
    EXPECT_EQ(run.out, "");
  }
  // The earlier listing was taken once all the test's own files were in place, so a difference
  // comes from the runs.
  EXPECT_EQ(Listing(dir), before);
  EXPECT_TRUE(ReadBytes(picture) == bmp);
  EXPECT_TRUE(ReadBytes(texture) == qvx);
  EXPECT_EQ(TypeOf(dir.File("alias.qvx")), S_IFLNK);
  EXPECT_EQ(TypeOf(folder), S_IFDIR);
  // Listing does not look into subdirectories, so a file written inside the folder needs its own
  // check.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(TypeOf(dir.File("socket.qvx")), S_IFSOCK);
}

}  // namespace
}  // namespace texcube::test
