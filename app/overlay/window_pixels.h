#pragma once

namespace texcube {

// Both matrices pushed and set so that one unit is one window pixel, y up
// from the bottom edge, for text and panels over the cube; Pop puts the
// renderer's matrices back and leaves model-view as the current mode.
void PushWindowPixels(int width, int height);
void PopWindowPixels();

}  // namespace texcube
