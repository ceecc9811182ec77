// What the Viewer does to the way pictures are shown (alpha, channels,
// filtering, mipmaps, tiling, exposure) and for the texel under the pointer.
#include <algorithm>

#include "core/texel_pick.h"
#include "core/texel_readout.h"
#include "core/viewer.h"

namespace texcube {
namespace {

// 32 stops either way is far past the range of light any picture holds.
constexpr int kMostStops = 32;

AlphaView NextAlpha(AlphaView alpha) {
  switch (alpha) {
    case AlphaView::Checkerboard: return AlphaView::Solid;
    case AlphaView::Solid: return AlphaView::Ignored;
    case AlphaView::Ignored: return AlphaView::AlphaAsGrey;
    case AlphaView::AlphaAsGrey: break;
  }
  return AlphaView::Checkerboard;
}

}  // namespace

void Viewer::ApplyDisplayCommand(const Command& command) {
  DisplaySettings next = display_;
  switch (command.action) {
    case Action::CycleAlpha:
      next.alpha = NextAlpha(display_.alpha);
      return ChangeDisplay(next, AlphaWords(next.alpha));
    case Action::ShowRed: return ShowChannel(ChannelView::Red);
    case Action::ShowGreen: return ShowChannel(ChannelView::Green);
    case Action::ShowBlue: return ShowChannel(ChannelView::Blue);
    case Action::ShowAlpha: return ShowChannel(ChannelView::Alpha);
    case Action::ShowAllChannels: return ShowChannel(ChannelView::All);
    case Action::ToggleFiltering:
      next.linear = !display_.linear;
      return ChangeDisplay(next, FilteringWords(next));
    case Action::ToggleMipmaps:
      next.mipmaps = !display_.mipmaps;
      return ChangeDisplay(next, FilteringWords(next));
    case Action::CycleTiling:
      next.tiling = display_.tiling % 3 + 1;
      return ChangeDisplay(next, "tiling: " + std::to_string(next.tiling) + " x " +
                                     std::to_string(next.tiling));
    case Action::ExposureUp: return ChangeExposure(1);
    case Action::ExposureDown: return ChangeExposure(-1);
    case Action::PointerMoved:
      pointer_ = std::array<int, 2>{command.x, command.y};
      return UpdateReadout();
    case Action::PointerLeft:
      pointer_.reset();
      return UpdateReadout();
    case Action::PrintTexel:
      return PrintTexel();
    default:
      return;
  }
}

// The same channel key again goes back to all of them.
void Viewer::ShowChannel(ChannelView channel) {
  DisplaySettings next = display_;
  next.channel = display_.channel == channel ? ChannelView::All : channel;
  ChangeDisplay(next, ChannelWords(next.channel));
}

// The setting changes on any picture, so that the next one with float
// values shows at it; the line says when this one has none.
void Viewer::ChangeExposure(int stops) {
  DisplaySettings next = display_;
  next.exposure = std::clamp(display_.exposure + stops, -kMostStops, kMostStops);
  std::string words = ExposureWords(next.exposure);
  if (!faces_.stored.float_values) words += " (no float values here)";
  ChangeDisplay(next, words);
}

void Viewer::ChangeDisplay(const DisplaySettings& settings, const std::string& words) {
  display_ = settings;
  ports_.renderer.SetDisplay(display_);
  ports_.overlay.ShowMessage(words);
  RefreshHelp();
  ports_.window.DrawFrame();
}

// What the readout says about the texel under the pointer, or "" off the cube.
std::string Viewer::TexelUnderPointer() {
  if (!pointer_ || faces_.files.empty()) return "";
  PickScene scene;
  scene.width = static_cast<int>(ports_.window.ClientWidth());
  scene.height = static_cast<int>(ports_.window.ClientHeight());
  scene.eye = ports_.renderer.Eye();
  scene.orientation = state_.Orientation;
  scene.scale = state_.ScaleFactor;
  scene.mapping = faces_.mapping;
  scene.tiling = display_.tiling;
  scene.slots = faces_.slots;
  const int pictures = faces_.mapping == FaceMapping::CubeMap ? 6 : 1;
  for (int k = 0; k < pictures; ++k) scene.sizes[k] = {faces_.width, faces_.height};
  const auto texel = PickTexel(scene, static_cast<float>((*pointer_)[0]),
                               static_cast<float>((*pointer_)[1]));
  if (!texel) return "";
  const auto value = ports_.renderer.TexelAt(texel->picture, texel->column, texel->row);
  if (!value) return "";
  const char* face = faces_.mapping == FaceMapping::CubeMap ? FaceName(texel->face) : "all";
  return ReadoutLine(face, texel->x, texel->y, *value);
}

// A frame is drawn only when the line changes: moving over one texel, or
// off the cube, costs nothing. While a drag turns or scales the cube, or it
// spins, the texel under the pointer changes every frame: there is no line
// until the next move after.
void Viewer::UpdateReadout() {
  const bool moving = state_.Spinning || state_.Dragging;
  std::string line = moving ? std::string() : TexelUnderPointer();
  if (line == readout_) return;
  readout_ = std::move(line);
  ports_.overlay.ShowReadout(readout_);
}

// A turn, a scale or a new eye leaves another texel under the pointer than
// the line says: it goes until the pointer moves again.
void Viewer::ForgetReadout() {
  if (readout_.empty()) return;
  readout_.clear();
  ports_.overlay.ShowReadout(readout_);
}

// P: the line on standard output and on the clipboard; nothing off the cube.
void Viewer::PrintTexel() {
  const std::string line = TexelUnderPointer();
  if (line.empty()) return;
  ports_.overlay.Print(line);
  ports_.controls.CopyToClipboard(line);
}

}  // namespace texcube
