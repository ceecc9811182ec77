#pragma once

#include <cstdint>
#include <vector>

#include "trackball/float4.h"

// The viewer's frame, rewritten from scratch so the benchmark compares the
// viewer against a program that shares none of its window or renderer code,
// only the GL calls, in the same order and with the same arguments.
namespace texcube::reference {

// The fixed state, the texture upload and the start-up projection; the
// context must be current. rgb holds width * height RGB pixels, bottom row
// first, rows unpadded.
void SetUpScene(const std::vector<std::uint8_t>& rgb, int width, int height, int client_width,
                int client_height);

// What the viewer's resize handler does to the projection and viewport.
void ResizeProjection(int client_width, int client_height);

// Model-view := base translation x rotation(orientation) x scale.
void RebuildModelView(const Float4& orientation, float scale);

// Clears and draws the cube: compiles display list 1 on the first call and
// replays it afterwards.
void DrawCube(bool& list_built);

}  // namespace texcube::reference
