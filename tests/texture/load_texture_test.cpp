/*
 * Drives LoadTexture with a scripted file dialog and a recording error reporter, so that its loop
 * runs without a window. LoadTexture tries the initial path if there is one, then asks the chooser
 * until a file loads or the answer is empty, and each failure goes to the reporter. The tests then
 * look at how often the dialog was shown, what was reported, and the ViewerState that a successful
 * load fills in.
 */
#include "texture/load_texture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/support/bmp_builder.h"
#include "tests/support/temp_dir.h"

namespace texcube {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Answers with the queued paths, then with cancel; records the folder each
// showing was asked to start in.
class ScriptedChooser final : public FileChooser {
 public:
  explicit ScriptedChooser(std::deque<std::string> answers) : answers_(std::move(answers)) {}
  std::string Choose() override {
    ++shown;
    // Noted before the answer is given, so a cancelled showing counts too. The folder is empty
    // until StartIn has set one.
    folders.push_back(folder_);
    // An empty path means cancel. A used-up queue keeps giving it, so LoadTexture's loop comes to
    // an end.
    if (answers_.empty()) return "";
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  void StartIn(const std::string& folder) override { folder_ = folder; }
  int shown = 0;
  std::vector<std::string> folders;

 private:
  std::deque<std::string> answers_;
  std::string folder_;
};

class RecordingReporter final : public LoadErrorReporter {
 public:
  void Report(const TextureError& error) override { errors.push_back(error); }
  std::vector<TextureError> errors;
};

class LoadTextureTest : public ::testing::Test {
 protected:
  std::string GoodBitmap() {
    testing::BmpParts parts;
    parts.width = 2;
    parts.height = 1;
    // One row with blue first in each pixel: red is 0, 0, FF and blue is FF, 0, 0. The two zeros
    // at the end pad 6 bytes to the 8 that a BMP row needs.
    parts.pixels = {0, 0, 0xFF, 0xFF, 0, 0, 0, 0};
    return dir.Write("good.bmp", testing::BuildBmp(parts));
  }
  void ExpectRedBlue() const {
    EXPECT_EQ(state.TextureData, (Bytes{0xFF, 0, 0, 0, 0, 0xFF}));
    EXPECT_EQ(state.TextureWidth, 2.0f);
    EXPECT_EQ(state.TextureHeight, 1.0f);
  }

  testing::TempDir dir;
  RecordingReporter reporter;
  ViewerState state;
};

TEST_F(LoadTextureTest, CancelLoadsNothingAndReportsNothing) {
  ScriptedChooser chooser({});
  EXPECT_EQ(LoadTexture(state, chooser, reporter), LoadOutcome::Cancelled);
  EXPECT_EQ(chooser.shown, 1);
  EXPECT_TRUE(reporter.errors.empty());
  EXPECT_TRUE(state.TextureData.empty());
  EXPECT_EQ(state.TextureFileName, "");
  EXPECT_EQ(state.TextureWidth, 0.0f);
}

TEST_F(LoadTextureTest, BadFileIsReportedAndTheDialogOpensAgain) {
  const std::string bad = dir.Write("bad.bmp", {'n', 'o', 'p', 'e'});
  const std::string good = GoodBitmap();
  ScriptedChooser chooser({bad, good});
  EXPECT_EQ(LoadTexture(state, chooser, reporter), LoadOutcome::Loaded);
  EXPECT_EQ(chooser.shown, 2);
  ASSERT_EQ(reporter.errors.size(), 1u);
  EXPECT_EQ(reporter.errors[0].file(), bad);
  EXPECT_EQ(state.TextureFileName, good);
  ExpectRedBlue();
}

TEST_F(LoadTextureTest, CancelAfterAFailureEndsTheLoop) {
  // The one answer fails and the queue is then empty, so the second showing is the cancel.
  ScriptedChooser chooser({dir.File("missing.qvx")});
  EXPECT_EQ(LoadTexture(state, chooser, reporter), LoadOutcome::Cancelled);
  EXPECT_EQ(chooser.shown, 2);
  EXPECT_EQ(reporter.errors.size(), 1u);
  EXPECT_TRUE(state.TextureData.empty());
}

TEST_F(LoadTextureTest, InitialPathIsTriedWithoutTheDialog) {
  ScriptedChooser chooser({});
  // GoodBitmap writes the file while the arguments are evaluated, before LoadTexture starts.
  EXPECT_EQ(LoadTexture(state, chooser, reporter, GoodBitmap()), LoadOutcome::Loaded);
  EXPECT_EQ(chooser.shown, 0);
  EXPECT_TRUE(reporter.errors.empty());
  ExpectRedBlue();
}

TEST_F(LoadTextureTest, FailingInitialPathFallsBackToTheDialog) {
  const std::string good = GoodBitmap();
  ScriptedChooser chooser({good});
  EXPECT_EQ(LoadTexture(state, chooser, reporter, dir.File("nothing-here.bmp")),
            LoadOutcome::Loaded);
  EXPECT_EQ(chooser.shown, 1);
  ASSERT_EQ(reporter.errors.size(), 1u);
  EXPECT_EQ(reporter.errors[0].file(), dir.File("nothing-here.bmp"));
  EXPECT_EQ(state.TextureFileName, good);
}

// The dialog after a failure opens where the failed file is; a bare name
// leaves it in the working folder, where it started.
TEST_F(LoadTextureTest, DialogAfterAFailureOpensInTheFailedFilesFolder) {
  const struct {
    std::string failing;
    std::string folder;
  } cases[] = {
      {dir.File("bad.bmp"), dir.path()},
      {dir.File("sub/missing.qvx"), dir.File("sub")},
      {"relative/dir/gone.bmp", "relative/dir"},
      {"bare-name.bmp", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failing);
    // A new chooser for each case, as the list of folders and the folder last set would otherwise
    // carry over.
    ScriptedChooser chooser({c.failing});
    RecordingReporter errors;
    EXPECT_EQ(LoadTexture(state, chooser, errors), LoadOutcome::Cancelled);
    // The first entry is the showing before the failure, the second the one after it.
    EXPECT_EQ(chooser.folders, (std::vector<std::string>{"", c.folder}));
  }
}

}  // namespace
}  // namespace texcube
