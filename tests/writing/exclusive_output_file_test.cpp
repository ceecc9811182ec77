// The file that takes only a free name: the bytes appear whole under that
// name, whatever holds a name already is left alone, and failures leave
// nothing behind. Every case runs twice: with hard links, and as on a file
// system that refuses them (the O_EXCL way).
#include "writing/exclusive_output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/file_contents.h"
#include "tests/support/temp_dir.h"
#include "writing/write_error.h"

namespace {

// Global because the code under test calls link itself and cannot pass a setting along. The
// fixture sets it for each case.
bool refuse_links = false;
int refused_links = 0;

}  // namespace

// Stands in for libc's link(2) in this test program, to refuse it as FAT
// does.
extern "C" int link(const char* from, const char* to) noexcept {
  if (refuse_links) {
    ++refused_links;
    errno = EPERM;
    return -1;
  }
  // Calling link here would recurse into this function. linkat with both paths relative to the
  // working directory and no flags does the same job.
  return ::linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

namespace texcube::test {
namespace {

namespace fs = std::filesystem;
using texcube::testing::ReadBytes;
using texcube::testing::TempDir;

const std::vector<std::uint8_t> kBytes = {'p', 'n', 'g'};

// The parameter is true when hard links work and false when link refuses every call.
class ExclusiveOutputFileTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    refuse_links = !GetParam();
    refused_links = 0;
  }
  void TearDown() override {
    if (refuse_links) {
      // In the refusing run each case must reach link at least once, so a new TEST_P that never
      // tries to take a name fails here.
      EXPECT_GT(refused_links, 0) << "the fallback was not what ran";
    }
    refuse_links = false;
  }

  // The result holds its bytes but has no final name until TakeName. The path given here does not
  // bind it: one test goes on to take shot-2.png instead.
  std::unique_ptr<ExclusiveOutputFile> Committed() const {
    auto file = std::make_unique<ExclusiveOutputFile>(dir_.File("shot.png"));
    file->Write(kBytes.data(), kBytes.size());
    file->Commit();
    return file;
  }

  // Lists whatever is in the folder, leftover temporary files included. Sorted because directory
  // iteration has no fixed order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir dir_;
};

TEST_P(ExclusiveOutputFileTest, TakesAFreeNameWithTheUmasksModeAndLeavesNoTemporaryFile) {
  // Set before the file is created, so the mask holds through creation and naming alike. It
  // belongs to the whole process, hence the restore before any check.
  const mode_t old_mask = ::umask(027);
  const bool taken = Committed()->TakeName(dir_.File("shot.png"));
  ::umask(old_mask);
  EXPECT_TRUE(taken);
  EXPECT_EQ(ReadBytes(dir_.File("shot.png")), kBytes);
  EXPECT_EQ(Names(), std::vector<std::string>{"shot.png"});
  struct stat st {};
  ASSERT_EQ(::stat(dir_.File("shot.png").c_str(), &st), 0);
  // 0666 without the bits of 027 is 0640. A private temporary file's 0600 showing through would
  // fail here.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_P(ExclusiveOutputFileTest, LeavesWhateverHasTheNameAsItIsAndTakesTheNextOne) {
  const std::string file = dir_.Write("file.png", {'o', 'l', 'd'});
  const std::string folder = dir_.File("folder.png");
  fs::create_directory(folder);
  const std::string dangling = dir_.File("dangling.png");
  // A check that follows links would find nothing here and call the name free, and a plain create
  // would then make nowhere.png.
  fs::create_symlink(dir_.File("nowhere.png"), dangling);

  const auto shot = Committed();
  // The same object is tried on each name, so a refusal must leave its bytes ready for the next
  // attempt.
  for (const std::string& taken : {file, folder, dangling}) {
    EXPECT_FALSE(shot->TakeName(taken)) << taken;
  }
  EXPECT_TRUE(shot->TakeName(dir_.File("shot-2.png")));

  EXPECT_EQ(ReadBytes(file), (std::vector<std::uint8_t>{'o', 'l', 'd'}));
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_TRUE(fs::is_symlink(dangling));
  EXPECT_FALSE(fs::exists(dir_.File("nowhere.png"))) << "the link was followed";
  EXPECT_EQ(ReadBytes(dir_.File("shot-2.png")), kBytes);
}

TEST_P(ExclusiveOutputFileTest, AFailureNamesTheFileAndLeavesNothing) {
  const std::string in_missing_folder = dir_.File("gone/shot.png");
  try {
    // The temporary object is destroyed while the exception unwinds, so its cleanup is over before
    // the folder is checked at the end.
    Committed()->TakeName(in_missing_folder);
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.file(), in_missing_folder);
    EXPECT_NE(error.reason().find("No such file"), std::string::npos) << error.reason();
  }
  {
    // Neither committed nor named, so the destructor at the end of this block has to remove what
    // was written.
    ExclusiveOutputFile never_committed(dir_.File("shot.png"));
    never_committed.Write(kBytes.data(), kBytes.size());
  }
  EXPECT_TRUE(Names().empty());
}

// The constructor itself throws, before a name could be taken. Under the fixture, TearDown would
// wait in vain for a refused link.
TEST(ExclusiveOutputFile, CannotStartInAMissingFolder) {
  const TempDir dir;
  const std::string name = dir.File("gone/shot.png");
  try {
    ExclusiveOutputFile file(name);
    FAIL() << "no error";
  } catch (const WriteError& error) {
    EXPECT_EQ(error.file(), name);
  }
}

INSTANTIATE_TEST_SUITE_P(HardLinks, ExclusiveOutputFileTest, ::testing::Bool(),
                         [](const auto& info) {
                           return info.param ? "Linked" : "WithoutLinks";
                         });

}  // namespace
}  // namespace texcube::test
