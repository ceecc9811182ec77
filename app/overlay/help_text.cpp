/*
 * Builds the rows of the help panel: a fixed table of keys and mouse gestures, copied first, then
 * a heading and one row for the picture at hand. The rows carry text alone; HelpPanel measures and
 * places them.
 */
#include "app/overlay/help_text.h"

#include "files/folder_listing.h"

namespace texcube {
namespace {

const HelpRow kKeysAndMouse[] = {
    {true, "Keys", ""},
    {false, "Ctrl+O, O", "open another picture"},
    {false, "PageDown, Space", "next picture in the folder"},
    {false, "PageUp, BackSpace", "previous picture"},
    {false, "F5", "reload the picture"},
    {false, "Home, R", "reset the view"},
    {false, "Arrows", "turn 15 degrees (Shift: 1)"},
    {false, "Wheel, +, -", "larger, smaller"},
    {false, "F11, F", "fullscreen; Escape leaves it"},
    {false, "F12", "save a screenshot"},
    {false, "F1, ?", "show or hide this help"},
    {true, "Mouse", ""},
    {false, "Drag", "turn; let go moving to spin"},
    {false, "Click", "stop the spin"},
    {false, "Shift+drag", "up larger, down smaller"},
};

}  // namespace

std::vector<HelpRow> HelpText(const std::string& picture_path, int picture_width,
                              int picture_height) {
  std::vector<HelpRow> rows(std::begin(kKeysAndMouse), std::end(kKeysAndMouse));
  rows.push_back({true, "Picture", ""});
  // Name and size share the first field and the action stays empty, so HelpPanel leaves a long
  // file name out when it sets the action column.
  rows.push_back({false,
                  NameOf(picture_path) + ", " + std::to_string(picture_width) + " x " +
                      std::to_string(picture_height),
                  ""});
  return rows;
}

}  // namespace texcube
