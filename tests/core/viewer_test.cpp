// The Viewer with its interfaces in memory: the start-up choice of the first
// picture, and every command, as the shell would send them.
#include "core/viewer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/mouse_interaction.h"
#include "image/float_picture.h"
#include "tests/core/memory_ports.h"

namespace texcube::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Three bytes a texel in R, G, B order: a red texel, then a blue one. The odd 2 x 1 shape makes
// this picture easy to tell from the others by its size, and fits none of the cube map layouts.
const TextureImage kRedBlue{2, 1, {0xFF, 0, 0, 0, 0, 0xFF}};
const TextureImage kGreen{1, 1, {0, 0xFF, 0}};

// A w x h picture of one grey.
TextureImage Grey(int width, int height) {
  // The cast makes the product a std::size_t before the height comes in. Grey(4, 4) holds 48
  // bytes, the number that the six-file start checks.
  return {width, height, std::vector<std::uint8_t>(3 * static_cast<std::size_t>(width) * height, 0x80)};
}

// A 2 x 1 picture of float values, its texels shown at exposure 0.
TextureImage FloatPicture() { return texcube::FloatPicture(2, 1, 3, {4, 0.25f, 0, 0, 0, 0}); }

// A 4 x 4 picture of BC1 blocks, no texels.
TextureImage BlockPictureOnly() {
  // A BC1 block packs 4 x 4 texels into 8 bytes, so a single block fills this level. The size is
  // set by hand below and texels stays empty, which is what marks the picture as one that has only
  // blocks.
  auto blocks = std::make_shared<BlockPicture>();
  blocks->levels.push_back({4, 4, LevelBlocks(8, 0)});
  TextureImage picture;
  picture.width = picture.height = 4;
  picture.blocks = blocks;
  return picture;
}

// The order is +X, -X, +Y, -Y, +Z, -Z. Uploads, slots and watched files are compared in this
// order, so rearranging the list would break those checks.
const std::vector<std::string> kSky = {"/sky/px.png", "/sky/nx.png", "/sky/py.png",
                                       "/sky/ny.png", "/sky/pz.png", "/sky/nz.png"};

// The start-up request for one picture on six faces; none for the dialog.
FaceRequest OnePicture(const std::string& path) {
  // An empty path leaves the list of files empty, and that is what sends ChooseFirstPicture to the
  // dialog at once.
  FaceRequest request;
  if (!path.empty()) request.files = {path};
  return request;
}

// A viewer over memory: a.bmp and b.png in /pics, good.bmp in the working
// folder.
struct ViewerRig {
  ViewerRig() {
    files.pictures["/pics/a.bmp"] = kRedBlue;
    files.pictures["/pics/b.png"] = kGreen;
    files.pictures["good.bmp"] = kRedBlue;
    files.pictures["/pics/cross.png"] = Grey(8, 6);
    files.pictures["/pics/sky.hdr"] = FloatPicture();
    for (const std::string& face : kSky) files.pictures[face] = Grey(4, 4);
    // The folder's listing is separate from the pictures that can be read. The search for a named
    // set of six goes by these names, and notes.png is there as a file that belongs to no set.
    files.folder = {"px.png", "nx.png", "py.png", "ny.png", "pz.png", "nz.png", "notes.png"};
  }

  // The viewer as start-up leaves it: a.bmp on the cube, a context.
  void Start() {
    StartInteraction(state, p.window);
    // A fatal assertion in a helper returns from the helper alone, so after a failure here the
    // calling test carries on with a viewer that has no picture.
    ASSERT_EQ(viewer.ChooseFirstPicture(OnePicture("/pics/a.bmp")), LoadOutcome::Loaded);
    state.hRC = &state;  // any non-null handle: the shell's context
    // Must follow the context handle above. For an ordinary picture such as a.bmp this adds no
    // entry to the renderer's uploads, and no frame or message is left over either, so the command
    // cases can count from zero.
    viewer.FirstPictureShown();
  }

  // A command, then every load it began finished, as the shell's workers
  // would finish them while the loop runs on.
  void Apply(const Command& command) {
    // Calling the viewer directly, as some cases do, leaves a load pending. This wrapper is for
    // commands whose loads should have ended before the next line runs.
    viewer.Apply(command);
    Settle();
  }
  // A finished load may start another, as when a broken neighbour is skipped. The loop therefore
  // asks again after each delivery and ends when the loader has nothing left to finish.
  void Settle() {
    while (const auto id = p.loader.Finish()) viewer.Apply({Action::PictureReady, *id});
  }

  // The order of these members matters: the reference binds to p, and the viewer is built from
  // both state and p, so it must come last. It is then also destroyed first, before the things it
  // works on.
  MemoryPorts p;
  MemoryFiles& files = p.files;
  ViewerState state;
  Viewer viewer{state, p.ports()};
};

TEST(Viewer, FirstPictureComesFromThePathOrTheDialogUntilOneLoadsOrCancel) {
  const struct {
    const char* name;
    std::string initial;
    // Handed out one a showing; once they run out, the dialog behaves as if cancelled. That is how
    // the case with a single bad answer ends in Cancelled after two showings.
    std::deque<std::string> answers;
    LoadOutcome outcome;
    std::vector<std::string> dialog_folders;  // one a showing
    std::vector<std::string> reported;
    std::string loaded;
  } cases[] = {
      {"cancel", "", {}, LoadOutcome::Cancelled, {""}, {}, ""},
      {"bad, then good", "", {"/pics/bad.bmp", "good.bmp"}, LoadOutcome::Loaded,
       {"", "/pics"}, {"/pics/bad.bmp"}, "good.bmp"},
      {"cancel after a failure", "", {"/x/sub/missing.qvx"}, LoadOutcome::Cancelled,
       {"", "/x/sub"}, {"/x/sub/missing.qvx"}, ""},
      {"initial path", "good.bmp", {}, LoadOutcome::Loaded, {}, {}, "good.bmp"},
      {"failing initial path", "relative/dir/gone.bmp", {"good.bmp"}, LoadOutcome::Loaded,
       {"relative/dir"}, {"relative/dir/gone.bmp"}, "good.bmp"},
      // A bare name's folder is the working one, where the dialog starts anyway.
      {"failing bare name", "bare-name.bmp", {}, LoadOutcome::Cancelled, {""},
       {"bare-name.bmp"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryPorts ports;
    ports.files.pictures["good.bmp"] = kRedBlue;
    ports.dialogs.answers = c.answers;
    ViewerState s;
    Viewer v(s, ports.ports());
    EXPECT_EQ(v.ChooseFirstPicture(OnePicture(c.initial)), c.outcome);
    // After a failure the dialog opens in the folder of the path that failed: "/x/sub/missing.qvx"
    // leads to "/x/sub". The first showing without an initial path gets an empty folder.
    EXPECT_EQ(ports.dialogs.folders, c.dialog_folders);
    std::vector<std::string> reported;
    // Reduced to file names, so the table need not spell out the reason for each failure.
    for (const FileError& e : ports.dialogs.errors) reported.push_back(e.file());
    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(s.TextureFileName, c.loaded);
    if (c.outcome == LoadOutcome::Loaded) {
      EXPECT_EQ(s.TextureData, kRedBlue.texels);
      EXPECT_EQ(s.TextureWidth, 2.0f);
      EXPECT_EQ(s.TextureHeight, 1.0f);
    } else {
      // A start that is cancelled must leave no pixels behind from the attempts that failed.
      EXPECT_TRUE(s.TextureData.empty());
    }
  }
}

TEST(Viewer, AStartOnBlocksOrFloatValuesLeavesTheRecordEmptyAndUploadsThePictureAsItIs) {
  // Both pictures lack something that the plain 8-bit path relies on, so they take the other
  // route: nothing for the scene set-up, then an upload of the picture itself once it is shown.
  for (const TextureImage& picture : {FloatPicture(), BlockPictureOnly()}) {
    ViewerRig t;
    t.files.pictures["/pics/first"] = picture;
    StartInteraction(t.state, t.p.window);
    ASSERT_EQ(t.viewer.ChooseFirstPicture(OnePicture("/pics/first")), LoadOutcome::Loaded);
    EXPECT_TRUE(t.state.TextureData.empty()) << "the scene set-up uploads nothing";
    EXPECT_EQ(t.state.TextureWidth, picture.width);
    // Choosing the picture must not touch the renderer, because the context does not exist until
    // the handle is set below.
    EXPECT_TRUE(t.p.renderer.uploads.empty());
    t.state.hRC = &t.state;
    t.viewer.FirstPictureShown();
    ASSERT_EQ(t.p.renderer.uploads.size(), 1u);
    const TextureImage& up = t.p.renderer.uploads[0].at(0);
    EXPECT_EQ(up.hdr, picture.hdr);
    // The blocks are shared through a pointer, so equality here means that the same block data was
    // passed on and not a copy of it.
    EXPECT_EQ(up.blocks, picture.blocks);
    EXPECT_EQ(up.texels, picture.texels);
  }
}

TEST(Viewer, AStartOnSixFilesPutsEachOnItsFaceAfterTheSceneShowsTheFirst) {
  ViewerRig t;
  StartInteraction(t.state, t.p.window);
  // The members are the files, the wish for a cube map, and the name of a forced layout, empty
  // here because six files need none.
  ASSERT_EQ(t.viewer.ChooseFirstPicture(FaceRequest{kSky, true, ""}), LoadOutcome::Loaded);
  EXPECT_EQ(t.state.TextureWidth, 4.0f) << "the record holds the +X face for the scene set-up";
  EXPECT_EQ(t.state.TextureFileName, "/sky/px.png");
  t.state.hRC = &t.state;
  t.viewer.FirstPictureShown();
  ASSERT_EQ(t.p.renderer.uploads.size(), 1u);
  // One upload that carries six pictures, as opposed to six uploads. The set reaches the renderer
  // whole.
  EXPECT_EQ(t.p.renderer.uploads[0].size(), 6u);
  EXPECT_EQ(t.p.renderer.uploads[0][0].texels.size(), 48u) << "the +X face's pixels came back";
  EXPECT_EQ(t.p.renderer.mapping, FaceMapping::CubeMap);
  EXPECT_EQ(t.p.watch.watched, kSky);
  EXPECT_TRUE(t.state.TextureData.empty());
}

TEST(Viewer, AForcedLayoutThePictureDoesNotHaveIsReportedAtStart) {
  ViewerRig t;
  t.Start();
  ViewerRig u;
  // 8 x 6 is 4:3, a horizontal cross, while "vstrip" asks for 1:6. The picture is reported and not
  // shown by its own layout; the dialog then has no answers, so the start ends in Cancelled.
  ASSERT_EQ(u.viewer.ChooseFirstPicture(FaceRequest{{"/pics/cross.png"}, true, "vstrip"}),
            LoadOutcome::Cancelled);
  ASSERT_EQ(u.p.dialogs.errors.size(), 1u);
  EXPECT_EQ(u.p.dialogs.errors[0].reason(),
            "its 8 x 6 picture is not a vertical strip: the layouts need 4:3 (horizontal cross), "
            "3:4 (vertical cross), 6:1 (horizontal strip), 1:6 (vertical strip) or 2:1 "
            "(panorama)");
}

TEST(Viewer, TheFirstPictureShownGoesOnAllSixFacesAndIsWatched) {
  ViewerRig t;
  t.Start();
  EXPECT_TRUE(t.state.TextureData.empty()) << "the GL holds the pixels now";
  EXPECT_EQ(t.viewer.faces().files, (std::vector<std::string>{"/pics/a.bmp"}));
  EXPECT_EQ(t.viewer.faces().mapping, FaceMapping::Repeated);
  // Six zeros: each face draws from slot 0, the one picture uploaded. A cube map has the slots 0
  // to 5 instead.
  EXPECT_EQ(t.viewer.faces().slots, (FaceSlots{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(t.p.watch.watched, (std::vector<std::string>{"/pics/a.bmp"}));
}

// The help panel's first row about the picture.
std::string PictureRow(const std::vector<HelpRow>& rows) {
  // Adding 1 to k, and not subtracting it from the size, keeps the test right for an empty list,
  // where an unsigned size() - 1 would wrap. It also guarantees that the row after the heading
  // exists.
  for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
    if (rows[k].heading && rows[k].what == "Picture") return rows[k + 1].what;
  }
  return "";
}

// One case a command: what is arranged first, the command, what must follow.
struct CommandCase {
  const char* name;
  // May be null, for cases that begin from the plain start; the loop at the end of the test checks
  // before calling it.
  std::function<void(ViewerRig&)> arrange;
  Command command;
  std::function<void(ViewerRig&)> check;
};

TEST(ViewerCommands, EveryCommandDoesWhatItSays) {
  // Builds the check for an ordinary successful open: the record, the faces and the watched file
  // agree, and there was exactly one upload. It does not suit a case whose arrangement already
  // uploads something.
  const auto shows = [](const std::string& path) {
    return [path](ViewerRig& t) {
      EXPECT_EQ(t.state.TextureFileName, path);
      EXPECT_EQ(t.viewer.faces().file, path);
      EXPECT_EQ(t.p.watch.watched, (std::vector<std::string>{path}));
      EXPECT_EQ(t.p.renderer.uploads.size(), 1u);
      EXPECT_GE(t.p.window.frames, 1);
    };
  };
  const auto says = [](const std::string& line) {
    return [line](ViewerRig& t) {
      // Fatal, because back() on an empty list is undefined.
      ASSERT_FALSE(t.p.overlay.messages.empty());
      EXPECT_EQ(t.p.overlay.messages.back(), line);
    };
  };
  const CommandCase cases[] = {
      {"nothing", nullptr, {Action::Nothing},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.window.frames, 0);
         EXPECT_TRUE(t.p.overlay.messages.empty());
       }},
      {"open a file", nullptr, {Action::OpenFile, std::string("/pics/b.png")},
       shows("/pics/b.png")},
      {"open a file that fails", nullptr, {Action::OpenFile, std::string("/pics/gone.bmp")},
       [](ViewerRig& t) {
         EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp") << "the picture stays";
         EXPECT_TRUE(t.p.renderer.uploads.empty());
         EXPECT_EQ(t.p.overlay.messages.back(),
                   "Could not open \"/pics/gone.bmp\": No such file or directory");
       }},
      {"the GL refuses the picture",
       [](ViewerRig& t) { t.p.renderer.refuse = true; },
       {Action::OpenFile, std::string("/pics/b.png")},
       [](ViewerRig& t) {
         // The file was read without trouble and the refusal came at the upload. The record must
         // therefore take the new name only after the renderer has accepted the picture, or it
         // would name a picture that is not on the cube.
         EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp");
         EXPECT_EQ(t.p.overlay.messages.back(),
                   "Could not open \"/pics/b.png\": the GL is out of memory");
       }},
      {"a drop", nullptr, {Action::OpenDrop, std::string("/pics/b.png")}, shows("/pics/b.png")},
      {"a drop without a file", nullptr, {Action::OpenDrop, std::string()},
       says("The drop held no local file")},
      {"the dialog's answer",
       [](ViewerRig& t) {
         t.p.dialogs.answers = {"/pics/b.png"};
       },
       {Action::OpenDialog},
       [](ViewerRig& t) {
         // The dialog opens in the folder of the picture shown, taken from "/pics/a.bmp".
         EXPECT_EQ(t.p.dialogs.folders, (std::vector<std::string>{"/pics"}));
         EXPECT_EQ(t.state.TextureFileName, "/pics/b.png");
       }},
      {"the dialog cancelled", nullptr, {Action::OpenDialog},
       [](ViewerRig& t) {
         EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp");
         EXPECT_TRUE(t.p.renderer.uploads.empty());
       }},
      {"the next picture, skipping a broken one",
       [](ViewerRig& t) {
         // broken.jpg has no entry among the pictures, so reading it fails and the step goes on to
         // the next neighbour.
         t.files.next = {"/pics/broken.jpg", "/pics/b.png"};
       },
       {Action::NextPicture},
       [](ViewerRig& t) {
         EXPECT_EQ(t.state.TextureFileName, "/pics/b.png");
         // Each failure passed on the way becomes a note with the full text, while the message at
         // the end is the short form with the bare file name.
         EXPECT_EQ(t.p.overlay.notes, (std::vector<std::string>{
                                             "Could not open \"/pics/broken.jpg\": No such file "
                                             "or directory"}));
         EXPECT_EQ(t.p.overlay.messages.back(),
                   "Skipped \"broken.jpg\": No such file or directory");
       }},
      {"a step while another is read goes on from the picture that one tries",
       [](ViewerRig& t) {
         t.files.next = {"/pics/x.bmp", "/pics/b.png"};
         // Start has already looked up neighbours for reading ahead. Clearing the record makes
         // index 0 the first step and index 1 the second.
         t.files.steps_from.clear();
         // Sent to the viewer directly, so the load of x.bmp is still pending when the case's own
         // command arrives.
         t.viewer.Apply({Action::NextPicture});
       },
       {Action::NextPicture},
       [](ViewerRig& t) {
         ASSERT_GE(t.files.steps_from.size(), 2u);
         // The picture shown is still a.bmp. The second step counts from x.bmp, the one being
         // tried, so that quick key presses move on instead of asking for the same neighbour
         // twice.
         EXPECT_EQ(t.files.steps_from[1], "/pics/x.bmp");
         EXPECT_EQ(t.p.renderer.uploads.size(), 1u) << "the first step was dropped, not queued";
         EXPECT_EQ(t.p.overlay.notes.size(), 1u) << "x.bmp once, by the second step";
         EXPECT_EQ(t.state.TextureFileName, "/pics/b.png");
       }},
      {"a close while a step is read ends it",
       [](ViewerRig& t) {
         t.files.next = {"/pics/x.bmp", "/pics/y.bmp", "/pics/b.png"};
         // Leaves x.bmp pending. After the close, Settle still delivers its failure, which in an
         // open viewer would be noted and followed by an attempt at y.bmp; one request in total
         // shows that the chain ended.
         t.viewer.Apply({Action::NextPicture});
       },
       {Action::Close},
       [](ViewerRig& t) {
         EXPECT_TRUE(t.p.controls.closed);
         EXPECT_TRUE(t.p.overlay.notes.empty()) << "nothing is reported after the close";
         EXPECT_TRUE(t.p.overlay.messages.empty());
         EXPECT_EQ(t.p.loader.requests, 1) << "nothing is tried after the close";
         EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp");
       }},
      {"a newer picture replaces one being read, whose late result is dropped",
       [](ViewerRig& t) {
         t.viewer.Apply({Action::OpenFile, std::string("/pics/b.png")});
         // Finish hands over the id of the load of b.png, but the viewer does not hear of it yet.
         // By the time the id is delivered, the cross has been asked for, so the result no longer
         // matches the load being waited for and must upload nothing.
         const int stale = *t.p.loader.Finish();
         t.viewer.Apply({Action::OpenFile, std::string("/pics/cross.png")});
         t.viewer.Apply({Action::PictureReady, stale});
         EXPECT_TRUE(t.p.renderer.uploads.empty());
       },
       {Action::Nothing},
       [](ViewerRig& t) {
         // The command of this case does nothing itself. It is there for the settling that
         // follows, which finishes the load of the cross.
         EXPECT_EQ(t.p.renderer.uploads.size(), 1u);
         EXPECT_EQ(t.state.TextureFileName, "/pics/cross.png");
       }},
      {"a rewrite while a step is read waits for the step",
       [](ViewerRig& t) {
         t.files.next = {"/pics/b.png"};
         t.viewer.Apply({Action::NextPicture});
       },
       {Action::FileChanged, std::string("/pics/a.bmp")},
       [](ViewerRig& t) {
         // A reload would have been a second request. The step wins, and it replaces the very
         // picture whose file was rewritten.
         EXPECT_EQ(t.p.loader.requests, 1);
         EXPECT_EQ(t.state.TextureFileName, "/pics/b.png");
       }},
      {"the previous picture", [](ViewerRig& t) {
         t.files.previous = {"/pics/b.png"};
       },
       {Action::PreviousPicture}, shows("/pics/b.png")},
      {"no other picture", nullptr, {Action::NextPicture}, says("No other picture in \"/pics\"")},
      {"no other picture that opens",
       [](ViewerRig& t) { t.files.next = {"/pics/x.bmp"}; },
       {Action::NextPicture},
       says("No other picture in \"/pics\" could be opened; the last: Could not open "
            "\"/pics/x.bmp\": No such file or directory")},
      {"a folder that cannot be read",
       [](ViewerRig& t) { t.files.folder_unreadable = true; },
       {Action::PreviousPicture}, says("/pics/a.bmp: the folder cannot be read")},
      {"reload", [](ViewerRig& t) {
         // Changed after the start, so the viewer still shows the old 2 x 1 picture until it reads
         // the file again. The new picture has width 1, which tells the two apart.
         t.files.pictures["/pics/a.bmp"] = kGreen;
       },
       {Action::Reload},
       [](ViewerRig& t) {
         ASSERT_EQ(t.p.renderer.uploads.size(), 1u);
         EXPECT_EQ(t.p.renderer.uploads[0][0].texels, kGreen.texels);
         EXPECT_EQ(t.viewer.faces().width, 1);
       }},
      {"a rewrite on disk", nullptr, {Action::FileChanged, std::string("/pics/a.bmp")},
       shows("/pics/a.bmp")},
      {"reset the view",
       [](ViewerRig& t) {
                  t.state.ScaleFactor = 3;
         t.state.Spinning = true;
       },
       {Action::ResetView},
       [](ViewerRig& t) {
         EXPECT_EQ(t.state.ScaleFactor, 1.0f);
         EXPECT_FALSE(t.state.Spinning);
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"turn", nullptr, {Action::TurnLeftFine},
       [](ViewerRig& t) {
         // Component 1 is the quaternion's y, and a turn to the left is about the vertical axis.
         // That it is not zero shows a turn about that axis; the angle is tested with the view
         // commands.
         EXPECT_NE(t.state.Orientation[1], 0.0f);
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"scale up", nullptr, {Action::ScaleUp},
       [](ViewerRig& t) { EXPECT_EQ(t.state.ScaleFactor, 1.1f); }},
      {"scale down", nullptr, {Action::ScaleDown},
       [](ViewerRig& t) {
         EXPECT_EQ(t.state.ScaleFactor, 1.0f / 1.1f);
       }},
      {"the wheel", nullptr, {Action::Wheel, 2},
       [](ViewerRig& t) {
         // Two notches as two multiplications, which matches the stepwise scaling exactly.
         EXPECT_EQ(t.state.ScaleFactor, 1.1f * 1.1f);
       }},
      {"fullscreen", nullptr, {Action::ToggleFullscreen},
       [](ViewerRig& t) { EXPECT_TRUE(t.p.controls.fullscreen); }},
      {"leave fullscreen",
       [](ViewerRig& t) { t.p.controls.fullscreen = true; },
       {Action::LeaveFullscreen},
       [](ViewerRig& t) {
         EXPECT_FALSE(t.p.controls.fullscreen);
       }},
      {"screenshot", nullptr, {Action::Screenshot},
       [](ViewerRig& t) {
         ASSERT_EQ(t.files.saved.size(), 1u);
         // The bytes are the frame as the renderer in memory returns it, so equal texels mean that
         // it reached the file unchanged.
         EXPECT_EQ(t.files.saved[0].texels, (Bytes{1, 2, 3, 4, 5, 6}));
         EXPECT_EQ(t.p.overlay.messages.back(), "Screenshot saved to /pics/a.bmp.shot.png");
       }},
      {"a screenshot that cannot be read back",
       [](ViewerRig& t) { t.p.renderer.frame_readable = false; },
       {Action::Screenshot}, says("Could not read the frame back for a screenshot")},
      {"a screenshot on a full disk",
       [](ViewerRig& t) { t.files.disk_full = true; },
       {Action::Screenshot},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.overlay.messages.back(),
                   "Could not save the screenshot: /pics/shot.png: No space left on device");
         // Besides the joined line, the overlay receives the error in parts, so the test checks
         // that neither part is lost in the joining.
         EXPECT_EQ(t.p.overlay.last.reason, "No space left on device") << "the reason apart";
         EXPECT_EQ(t.p.overlay.last.path, "/pics/shot.png") << "and the path";
       }},
      {"help", nullptr, {Action::ToggleHelp},
       [](ViewerRig& t) {
         ASSERT_TRUE(t.p.overlay.help_shown);
         EXPECT_EQ(PictureRow(t.p.overlay.help), "a.bmp, 2 x 1");
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"help, then another picture",
       [](ViewerRig& t) { t.Apply({Action::ToggleHelp}); },
       {Action::OpenFile, std::string("/pics/b.png")},
       [](ViewerRig& t) {
         // The panel was filled while a.bmp was shown. An open panel has to be filled again when
         // the picture changes, or it would go on describing the old one.
         EXPECT_EQ(PictureRow(t.p.overlay.help), "b.png, 1 x 1");
       }},
      {"help hidden again",
       [](ViewerRig& t) { t.Apply({Action::ToggleHelp}); },
       {Action::ToggleHelp},
       [](ViewerRig& t) { EXPECT_FALSE(t.p.overlay.help_shown); }},
      {"a message timing out",
       [](ViewerRig& t) { t.p.overlay.ShowMessage("old news"); },
       {Action::MessageTimedOut},
       [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.shown, ""); }},
      {"close", nullptr, {Action::Close},
       [](ViewerRig& t) {
         EXPECT_TRUE(t.state.QuitRequested);
         EXPECT_TRUE(t.p.controls.closed);
       }},
      {"C on a cross", [](ViewerRig& t) { t.Apply({Action::OpenFile, std::string("/pics/cross.png")}); },
       {Action::ToggleCubeMap},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.mapping, FaceMapping::CubeMap);
         EXPECT_EQ(t.p.renderer.faces, (FaceSlots{0, 1, 2, 3, 4, 5}));
         // back() and not the first entry, because opening the cross has already uploaded it once
         // as a single picture.
         ASSERT_EQ(t.p.renderer.uploads.back().size(), 6u);
         // The 8 x 6 cross is four faces wide and three high, so a face measures 8 / 4 = 2.
         EXPECT_EQ(t.p.renderer.uploads.back()[0].width, 2) << "faces a quarter of the width";
         EXPECT_EQ(t.viewer.faces().layout, CubeLayout::HorizontalCross);
         EXPECT_EQ(t.p.watch.watched, (std::vector<std::string>{"/pics/cross.png"}));
       }},
      {"C again: back to one picture",
       [](ViewerRig& t) {
         t.Apply({Action::OpenFile, std::string("/pics/cross.png")});
         t.Apply({Action::ToggleCubeMap});
       },
       {Action::ToggleCubeMap},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.mapping, FaceMapping::Repeated);
         // The full width of 8 shows that the whole picture is uploaded again, not one of the
         // faces cut from it.
         EXPECT_EQ(t.p.renderer.uploads.back()[0].width, 8);
       }},
      {"C on one face of a named set",
       [](ViewerRig& t) { t.Apply({Action::OpenFile, std::string("/sky/pz.png")}); },
       {Action::ToggleCubeMap},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.mapping, FaceMapping::CubeMap);
         // The set was found from pz.png, yet the files come in face order, starting with px.png.
         // The record goes on naming the file that was opened.
         EXPECT_EQ(t.viewer.faces().files, kSky);
         EXPECT_EQ(t.p.watch.watched, kSky) << "every file of the set is watched";
         EXPECT_EQ(t.state.TextureFileName, "/sky/pz.png");
       }},
      {"C on a picture that is no cube map", nullptr, {Action::ToggleCubeMap},
       says("Could not open \"/pics/a.bmp\": its 2 x 1 picture is none of the cube map shapes, "
            "4:3 (horizontal cross), 3:4 (vertical cross), 6:1 (horizontal strip), 1:6 "
            "(vertical strip) or 2:1 (panorama), and its name follows no naming scheme of six "
            "face files")},
      {"C on a set with a face missing",
       [](ViewerRig& t) {
         // ny.png is gone from the listing, although its picture could still be read. The message
         // therefore comes from the search by name, before any of the six files is needed.
         t.files.folder = {"px.png", "nx.png", "py.png", "pz.png", "nz.png"};
         t.Apply({Action::OpenFile, std::string("/sky/pz.png")});
       },
       {Action::ToggleCubeMap},
       says("Could not open \"/sky/pz.png\": the cube map's face file ny.* (-Y) under "
            "px/nx/py/ny/pz/nz is missing")},
      {"six faces of different sizes",
       [](ViewerRig& t) {
         // One face of 2 x 2 among five of 4 x 4. Each file can be read by itself; the set fails
         // when the sizes are compared, and the message lists all six so that the odd one can be
         // found.
         t.files.pictures["/sky/ny.png"] = Grey(2, 2);
         t.Apply({Action::OpenFile, std::string("/sky/pz.png")});
       },
       {Action::ToggleCubeMap},
       says("Could not open \"/sky/pz.png\": the cube map's faces are not square and all of one "
            "size: +X px.png 4 x 4, -X nx.png 4 x 4, +Y py.png 4 x 4, -Y ny.png 2 x 2, +Z pz.png "
            "4 x 4, -Z nz.png 4 x 4")},
      {"a step in cube-map mode to a picture that is none",
       [](ViewerRig& t) {
         t.Apply({Action::OpenFile, std::string("/pics/cross.png")});
         t.Apply({Action::ToggleCubeMap});
         t.files.next = {"/pics/b.png"};
       },
       {Action::NextPicture},
       [](ViewerRig& t) {
         // The step does not fail for want of a cube map. The picture goes on six faces and a
         // message says why.
         EXPECT_EQ(t.p.renderer.mapping, FaceMapping::Repeated);
         EXPECT_EQ(t.state.TextureFileName, "/pics/b.png");
         // rfind with position 0 can match at the start only, so this tests for a prefix and
         // leaves the rest of the sentence open.
         EXPECT_EQ(t.p.overlay.shown.rfind("\"b.png\" is shown on six faces: its 1 x 1 picture", 0), 0u)
             << t.p.overlay.shown;
       }},
      {"reload in cube-map mode reads the set again",
       [](ViewerRig& t) {
         t.Apply({Action::OpenFile, std::string("/sky/px.png")});
         t.Apply({Action::ToggleCubeMap});
         // Drops the uploads of the arrangement, so that the count below belongs to the reload.
         t.p.renderer.uploads.clear();
       },
       {Action::FileChanged, std::string("/sky/ny.png")},
       [](ViewerRig& t) {
         ASSERT_EQ(t.p.renderer.uploads.size(), 1u);
         EXPECT_EQ(t.p.renderer.uploads[0].size(), 6u);
       }},
      {"inside", nullptr, {Action::ToggleInside},
       [](ViewerRig& t) {
         EXPECT_TRUE(t.p.renderer.inside);
         EXPECT_EQ(t.p.renderer.fov_degrees, 75.0f);
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"the wheel inside narrows the field of view",
       [](ViewerRig& t) { t.Apply({Action::ToggleInside}); },
       {Action::Wheel, 2},
       [](ViewerRig& t) {
         // Two notches take 75 to 65, so a notch is worth 5 degrees. The next case turns the wheel
         // 64 notches the other way, which would give 75 + 320 = 395 degrees without the stop at
         // 120.
         EXPECT_EQ(t.p.renderer.fov_degrees, 65.0f);
         EXPECT_EQ(t.state.ScaleFactor, 1.0f) << "the size stays";
       }},
      {"the field of view stops at 120",
       [](ViewerRig& t) { t.Apply({Action::ToggleInside}); },
       {Action::Wheel, -64},
       [](ViewerRig& t) { EXPECT_EQ(t.p.renderer.fov_degrees, 120.0f); }},
      {"Home inside faces +Z at 75 degrees",
       [](ViewerRig& t) {
         t.Apply({Action::ToggleInside});
         // Inside the cube this changes the field of view and not the size, so the reset has both
         // an angle and an orientation to put back.
         t.Apply({Action::ScaleDown});
         t.Apply({Action::TurnLeft});
       },
       {Action::ResetView},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.fov_degrees, 75.0f);
         EXPECT_EQ(t.state.Orientation, (Float4{0, 0, 0, 1}));
       }},
      {"A: the background instead of the checkerboard", nullptr, {Action::CycleAlpha},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.display.alpha, AlphaView::Solid);
         EXPECT_EQ(t.p.overlay.messages.back(), "alpha: over the background");
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"A four times comes round",
       [](ViewerRig& t) {
         // Three presses here and one as the command make four, the length of the cycle, which
         // begins at the checkerboard.
         for (int k = 0; k < 3; ++k) t.Apply({Action::CycleAlpha});
       },
       {Action::CycleAlpha},
       [](ViewerRig& t) { EXPECT_EQ(t.p.renderer.display.alpha, AlphaView::Checkerboard); }},
      {"a channel alone", nullptr, {Action::ShowGreen},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.renderer.display.channel, ChannelView::Green);
         EXPECT_EQ(t.p.overlay.messages.back(), "channels: green alone");
       }},
      {"the same channel key again: all",
       [](ViewerRig& t) { t.Apply({Action::ShowAlpha}); }, {Action::ShowAlpha},
       [](ViewerRig& t) { EXPECT_EQ(t.p.renderer.display.channel, ChannelView::All); }},
      {"0: all channels", [](ViewerRig& t) { t.Apply({Action::ShowRed}); },
       {Action::ShowAllChannels},
       [](ViewerRig& t) { EXPECT_EQ(t.p.renderer.display.channel, ChannelView::All); }},
      {"N then M: trilinear", [](ViewerRig& t) { t.Apply({Action::ToggleFiltering}); },
       {Action::ToggleMipmaps},
       [](ViewerRig& t) {
         EXPECT_TRUE(t.p.renderer.display.linear);
         EXPECT_TRUE(t.p.renderer.display.mipmaps);
         EXPECT_EQ(t.p.overlay.messages.back(), "filtering: linear, trilinear mipmaps");
       }},
      {"T three times comes round to one copy",
       [](ViewerRig& t) {
         t.Apply({Action::CycleTiling});
         EXPECT_EQ(t.p.renderer.display.tiling, 2);
         t.Apply({Action::CycleTiling});
         EXPECT_EQ(t.p.renderer.display.tiling, 3);
       },
       {Action::CycleTiling}, [](ViewerRig& t) { EXPECT_EQ(t.p.renderer.display.tiling, 1); }},
      {"Home and a new picture keep the display settings",
       [](ViewerRig& t) {
         t.Apply({Action::ToggleFiltering});
         t.Apply({Action::CycleTiling});
         t.Apply({Action::ResetView});
         t.Apply({Action::ToggleHelp});
       },
       {Action::OpenFile, std::string("/pics/b.png")},
       [](ViewerRig& t) {
         std::vector<std::string> display;
         bool under = false;
         for (const HelpRow& row : t.p.overlay.help) {
           // The flag is set after this test, so the heading itself is not collected. Collection
           // runs to the end of the list, which means the Display section has to be the last one
           // in the panel.
           if (under) display.push_back(row.what);
           under = under || (row.heading && row.what == "Display");
         }
         EXPECT_EQ(display, (std::vector<std::string>{"alpha: over a checkerboard",
                                                      "channels: all",
                                                      "filtering: linear, no mipmaps",
                                                      "tiling: 2 x 2",
                                                      "exposure: 0 EV"}));
       }},
      {"E on a picture without float values: the setting, and a word that it shows nothing",
       nullptr, {Action::ExposureUp},
       [](ViewerRig& t) {
         // The setting moves even though this picture cannot show it, so that it is in force when
         // a picture with float values is opened. The words in brackets tell the user why nothing
         // changed.
         EXPECT_EQ(t.p.renderer.display.exposure, 1);
         EXPECT_EQ(t.p.overlay.messages.back(),
                   "exposure: +1 EV (no float values here)");
         EXPECT_EQ(t.p.window.frames, 1);
       }},
      {"Shift+E twice on a picture of float values",
       [](ViewerRig& t) {
         t.Apply({Action::OpenFile, std::string("/pics/sky.hdr")});
         t.Apply({Action::ExposureDown});
       },
       {Action::ExposureDown},
       [](ViewerRig& t) {
         // One step down in the arrangement and one from the command, each worth 1 EV.
         EXPECT_EQ(t.p.renderer.display.exposure, -2);
         EXPECT_EQ(t.p.overlay.messages.back(), "exposure: -2 EV");
       }},
      {"E back to the start says 0",
       [](ViewerRig& t) { t.Apply({Action::OpenFile, std::string("/pics/sky.hdr")});
                          t.Apply({Action::ExposureDown}); },
       {Action::ExposureUp},
       [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.messages.back(), "exposure: 0 EV"); }},
      {"the float values under the pointer",
       [](ViewerRig& t) { t.p.renderer.float_channels = 3; }, {Action::PointerMoved, 100, 50},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.overlay.readout, "face=all x=1 y=0 rgb=0.5,0,0 #010000");
       }},
      {"four float channels print with alpha",
       [](ViewerRig& t) {
         // With a fourth channel the line says rgba, and the hexadecimal form grows from six
         // digits to eight.
         t.p.renderer.float_channels = 4;
         t.Apply({Action::PointerMoved, 100, 50});
       },
       {Action::PrintTexel},
       [](ViewerRig& t) {
         EXPECT_EQ(t.p.overlay.printed,
                   (std::vector<std::string>{"face=all x=1 y=0 rgba=0.5,0,0,1 #010000ff"}));
       }},
      {"the texel under the pointer", nullptr, {Action::PointerMoved, 100, 50},
       [](ViewerRig& t) {
         // The front face's middle: column 1 of the 2 x 1 picture, its only row.
         EXPECT_EQ(t.p.overlay.readout, "face=all x=1 y=0 rgba=1,0,0,255 #010000ff");
       }},
      {"moving within one texel draws nothing new",
       [](ViewerRig& t) { t.Apply({Action::PointerMoved, 100, 50}); },
       {Action::PointerMoved, 101, 51},
       [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.readouts, 1); }},
      {"a spinning cube has no readout",
       [](ViewerRig& t) {
         t.Apply({Action::PointerMoved, 100, 50});
         // Set after a readout exists, so the empty line shows that the next movement takes the
         // old text away, not merely that no new text appears.
         t.state.Spinning = true;
       },
       {Action::PointerMoved, 110, 50}, [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.readout, ""); }},
      {"a turn leaves another texel under the pointer: the line goes",
       [](ViewerRig& t) { t.Apply({Action::PointerMoved, 100, 50}); }, {Action::TurnLeft},
       [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.readout, ""); }},
      {"off the cube the readout goes",
       [](ViewerRig& t) { t.Apply({Action::PointerMoved, 100, 50}); },
       {Action::PointerMoved, 2, 2}, [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.readout, ""); }},
      {"leaving the window takes it away",
       [](ViewerRig& t) { t.Apply({Action::PointerMoved, 100, 50}); },
       {Action::PointerLeft}, [](ViewerRig& t) { EXPECT_EQ(t.p.overlay.readout, ""); }},
      {"P prints the texel of a cube-map face after six presses of Right",
       [](ViewerRig& t) {
         t.Apply({Action::OpenFile, std::string("/sky/pz.png")});
         t.Apply({Action::ToggleCubeMap});
         // Six turns of 15 degrees make 90. A turn to the right carries the front face towards the
         // right edge, so the face that was on the left, -X, comes to the front.
         for (int k = 0; k < 6; ++k) t.Apply({Action::TurnRight});
         t.Apply({Action::PointerMoved, 100, 50});
       },
       {Action::PrintTexel},
       [](ViewerRig& t) {
         // -X in front. Pixel (100, 50)'s centre is half a pixel right of and
         // below the window's middle: column 2 of its 4 x 4 picture, row 1
         // from the bottom, y 2 from the top.
         const std::string line = "face=-X x=2 y=2 rgba=2,1,1,255 #020101ff";
         EXPECT_EQ(t.p.overlay.printed, (std::vector<std::string>{line}));
         // The clipboard gets the same line that was printed.
         EXPECT_EQ(t.p.controls.clipboard, line);
       }},
      {"P off the cube prints nothing",
       [](ViewerRig& t) { t.Apply({Action::PointerMoved, 1, 1}); }, {Action::PrintTexel},
       [](ViewerRig& t) {
         EXPECT_TRUE(t.p.overlay.printed.empty());
         EXPECT_EQ(t.p.controls.clipboard, "");
       }},
      {"a picture after the close",
       [](ViewerRig& t) { t.Apply({Action::Close}); },
       {Action::OpenFile, std::string("/pics/b.png")},
       [](ViewerRig& t) {
         // The close is final: a later request to open must neither reach the renderer, whose
         // context may be going away, nor change the name on record.
         EXPECT_TRUE(t.p.renderer.uploads.empty());
         EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp");
       }},
  };
  for (const CommandCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig for every case, so no upload, message or setting carries over and the order of the
    // table does not matter.
    ViewerRig t;
    t.Start();
    if (c.arrange) c.arrange(t);
    // Settles as well, so the checks also see the outcome of loads that the arrangement left
    // pending.
    t.Apply(c.command);
    c.check(t);
  }
}

TEST(ViewerLoading, ALoadPastAFractionOfASecondShowsItsProgressUntilItsPictureComes) {
  ViewerRig t;
  t.Start();
  t.viewer.Apply({Action::OpenFile, std::string("/pics/b.png")});
  // Kept to address the progress reports below. They go to the viewer directly, because the rig's
  // wrapper would finish the load.
  const int id = t.p.loader.waiting->id;
  // The file, the percentage and the seconds since the load began. At 0.1 seconds the line is held
  // back, at 0.5 it is shown, so that quick loads do not make it flicker.
  t.p.loader.progress = {"/pics/b.png", 42, 0.1};
  t.viewer.Apply({Action::PictureProgress, id});
  EXPECT_TRUE(t.p.overlay.progress.empty()) << "too soon to say";
  t.p.loader.progress.seconds = 0.5;
  // By now the load is old enough to be reported, so the id alone keeps this report silent.
  t.viewer.Apply({Action::PictureProgress, id - 1});
  EXPECT_TRUE(t.p.overlay.progress.empty()) << "an older load says nothing";
  t.viewer.Apply({Action::PictureProgress, id});
  EXPECT_EQ(t.p.overlay.progress, (std::vector<std::string>{"loading b.png... 42%"}));
  EXPECT_TRUE(t.p.overlay.messages.empty()) << "not on stderr";
  t.Settle();
  EXPECT_EQ(t.p.overlay.shown, "") << "the picture replaces the line";
}

TEST(ViewerLoading, TheNeighboursOfThePictureShownAreReadAhead) {
  ViewerRig t;
  // Set before Start, because the reading ahead begins as soon as the first picture is shown.
  t.files.next = {"/pics/b.png", "/pics/cross.png"};
  t.files.previous = {"/pics/cross.png", "/pics/b.png"};
  t.Start();
  // One neighbour each way, the first entry of either list; the second entries are left alone.
  EXPECT_EQ(t.p.loader.prefetched, (std::vector<std::string>{"/pics/b.png", "/pics/cross.png"}));
  // A folder of one other picture: it is next and previous both.
  t.files.next = t.files.previous = {"/pics/b.png"};
  t.Apply({Action::NextPicture});
  EXPECT_EQ(t.p.loader.prefetched, (std::vector<std::string>{"/pics/b.png"}))
      << "one neighbour both ways is read once";
  // Reading ahead is an extra: when the folder cannot be listed, the open below must still
  // succeed, with nothing prefetched.
  t.files.folder_unreadable = true;
  t.Apply({Action::OpenFile, std::string("/pics/a.bmp")});
  EXPECT_TRUE(t.p.loader.prefetched.empty()) << "a folder that cannot be read has none";
  EXPECT_EQ(t.state.TextureFileName, "/pics/a.bmp");
}

}  // namespace
}  // namespace texcube::test
