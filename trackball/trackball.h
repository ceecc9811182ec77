#pragma once

#include "trackball/float4.h"

// The virtual trackball: a ball of radius 0.8 (in window units where the
// client area spans -1..1 on each axis, y up) that blends into a hyperbolic
// sheet away from the centre, so far and off-window points keep a finite depth.
namespace texcube {

constexpr float TrackballRadius = 0.8f;

// q := rotation of the drag from (p1x, p1y) to (p2x, p2y): axis p2 x p1,
// angle from the chord between the two surface points. Coinciding points,
// or points so close that the axis cancels in float, give (0, 0, 0, 1).
void TrackballRotation(Float4& q, float p1x, float p1y, float p2x, float p2y);

// Depth of the ball's surface under (x, y).
float ProjectToSphere(float r, float x, float y);

// q := rotation by phi radians about a; a is normalised in place.
void AxisToQuaternion(Float4& a, float phi, Float4& q);

// Arcsine of x in [0, 1], in double; exactly 1 needs no division by zero.
double ArcSin(float x);

}  // namespace texcube
