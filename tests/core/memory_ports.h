#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/viewer.h"
#include "tests/core/fake_window.h"

// The Viewer's interfaces held in memory, each recording what it was asked,
// so that every command can be driven without a display.
namespace texcube::test {

class MemoryRenderer final : public Renderer {
 public:
  std::optional<std::string> Upload(std::vector<TextureImage>&& images,
                                    const FaceSlots& slots, FaceMapping how) override {
    if (refuse) return std::string("the GL is out of memory");
    uploads.push_back(std::move(images));
    faces = slots;
    mapping = how;
    return std::nullopt;
  }
  void SetInside(bool in, float fov) override {
    inside = in;
    fov_degrees = fov;
  }
  void SetDisplay(const DisplaySettings& settings) override { display = settings; }
  // Every texel of every picture reads as its own place: R its column, G
  // its row, B the picture, A 255; with float_channels set, the same as
  // floats, R and G halved.
  std::optional<TexelValue> TexelAt(int picture, int column, int row) override {
    TexelValue value;
    value.rgba = {std::uint8_t(column), std::uint8_t(row), std::uint8_t(picture), 255};
    value.float_channels = float_channels;
    value.floats = {column / 2.0f, row / 2.0f, float(picture), 1.0f};
    return value;
  }
  PickEye Eye() const override { return eye; }
  std::optional<TextureImage> ReadFrame() override {
    ++frames_read;
    if (!frame_readable) return std::nullopt;
    return TextureImage{2, 1, {1, 2, 3, 4, 5, 6}};
  }
  bool refuse = false;
  int float_channels = 0;
  bool frame_readable = true;
  int frames_read = 0;
  std::vector<std::vector<TextureImage>> uploads;
  FaceSlots faces{};
  FaceMapping mapping = FaceMapping::Repeated;
  bool inside = false;
  float fov_degrees = 0;
  DisplaySettings display;
  PickEye eye;
};

class MemoryOverlay final : public Overlay {
 public:
  void ShowMessage(const Message& m) override {
    messages.push_back(m.Text());
    shown = m.Text();
    last = m;
  }
  void ClearMessage() override { shown.clear(); }
  void ShowProgress(const Message& m) override {
    progress.push_back(m.Text());
    shown = m.Text();
  }
  void Note(const std::string& line) override { notes.push_back(line); }
  void ShowHelp(const std::vector<HelpRow>& r) override { help = r; help_shown = true; }
  void HideHelp() override { help_shown = false; }
  void ShowReadout(const std::string& line) override {
    readout = line;
    ++readouts;
  }
  void Print(const std::string& line) override { printed.push_back(line); }
  std::vector<std::string> messages;
  std::vector<std::string> notes;
  std::vector<std::string> progress;
  std::string shown;
  Message last{""};
  std::vector<HelpRow> help;
  bool help_shown = false;
  std::string readout;
  int readouts = 0;
  std::vector<std::string> printed;
};

class MemoryWatch final : public FileWatch {
 public:
  void Watch(const std::vector<std::string>& paths) override { watched = paths; }
  std::vector<std::string> watched;
};

// Answers with the queued paths, then with cancel; records the folder each
// showing was asked to start in.
class ScriptedDialogs final : public Dialogs {
 public:
  std::string ChooseFile(const std::string& folder) override {
    folders.push_back(folder);
    if (answers.empty()) return "";
    std::string answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void ReportLoadError(const FileError& error) override { errors.push_back(error); }
  std::deque<std::string> answers;
  std::vector<std::string> folders;
  std::vector<FileError> errors;
};

class MemoryControls final : public WindowControls {
 public:
  void ToggleFullscreen() override { fullscreen = !fullscreen; }
  void LeaveFullscreen() override { fullscreen = false; }
  void Close() override { closed = true; }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  bool fullscreen = false;
  bool closed = false;
  std::string clipboard;
};

// Pictures by path; any other path fails as a missing file would.
class MemoryFiles final : public PictureFiles {
 public:
  TextureImage Read(const std::string& path) override {
    const auto it = pictures.find(path);
    if (it == pictures.end()) throw FileError(path, "No such file or directory");
    return it->second;
  }
  std::vector<std::string> StepCandidates(const std::string& current,
                                          StepDirection direction) override {
    steps_from.push_back(current);
    if (folder_unreadable) throw FileError(current, "the folder cannot be read");
    return direction == StepDirection::Next ? next : previous;
  }
  std::vector<std::string> FolderPictures(const std::string&) override { return folder; }
  std::string SaveScreenshot(const TextureImage& frame, const std::string& picture) override {
    if (disk_full) throw FileError("/pics/shot.png", "No space left on device");
    saved.push_back(frame);
    return picture + ".shot.png";
  }
  std::map<std::string, TextureImage> pictures;
  std::vector<std::string> next, previous;
  std::vector<std::string> folder;  // the names FolderPictures gives
  bool folder_unreadable = false;
  bool disk_full = false;
  std::vector<std::string> steps_from;  // current, for every StepCandidates
  std::vector<TextureImage> saved;
};

// Holds a request until the test finishes it, then reads it from the files
// as the shell's workers would; a newer request drops the one waiting.
class MemoryLoader final : public PictureLoader {
 public:
  explicit MemoryLoader(PictureSource& files) : files_(files) {}
  void Request(int id, const FaceRequest& request, const LoadRules& rules) override {
    waiting = Waiting{id, request, rules};
    ++requests;
  }
  // Reads the request waiting; its id, for Action::PictureReady, or nothing
  // when none waits.
  std::optional<int> Finish() {
    if (!waiting) return std::nullopt;
    const Waiting w = *waiting;
    waiting.reset();
    LoadResult result;
    try {
      result.faces = LoadFaces(files_, w.request, w.rules);
    } catch (const FileError& error) {
      result.error = error;
    }
    done.emplace(w.id, std::move(result));
    return w.id;
  }
  std::optional<LoadResult> Take(int id) override {
    const auto it = done.find(id);
    if (it == done.end()) return std::nullopt;
    LoadResult result = std::move(it->second);
    done.erase(it);
    return result;
  }
  LoadProgress Progress(int) const override { return progress; }
  void Prefetch(const std::vector<std::string>& paths) override { prefetched = paths; }

  struct Waiting {
    int id;
    FaceRequest request;
    LoadRules rules;
  };
  std::optional<Waiting> waiting;
  std::map<int, LoadResult> done;
  int requests = 0;
  LoadProgress progress;
  std::vector<std::string> prefetched;

 private:
  PictureSource& files_;
};

struct MemoryPorts {
  FakeWindow window{200, 100};
  MemoryRenderer renderer;
  MemoryOverlay overlay;
  MemoryWatch watch;
  ScriptedDialogs dialogs;
  MemoryControls controls;
  MemoryFiles files;
  MemoryLoader loader{files};
  ViewerPorts ports() {
    return {window, renderer, overlay, watch, dialogs, controls, files, loader};
  }
};

}  // namespace texcube::test
