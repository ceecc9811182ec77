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

// Answers with the queued paths, then with cancel.
class ScriptedChooser final : public FileChooser {
 public:
  explicit ScriptedChooser(std::deque<std::string> answers) : answers_(std::move(answers)) {}
  std::string Choose() override {
    ++shown;
    if (answers_.empty()) return "";
    std::string answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  int shown = 0;

 private:
  std::deque<std::string> answers_;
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
  ScriptedChooser chooser({dir.File("missing.qvx")});
  EXPECT_EQ(LoadTexture(state, chooser, reporter), LoadOutcome::Cancelled);
  EXPECT_EQ(chooser.shown, 2);
  EXPECT_EQ(reporter.errors.size(), 1u);
  EXPECT_TRUE(state.TextureData.empty());
}

TEST_F(LoadTextureTest, InitialPathIsTriedWithoutTheDialog) {
  ScriptedChooser chooser({});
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

}  // namespace
}  // namespace texcube
