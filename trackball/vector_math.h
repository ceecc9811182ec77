#pragma once

#include "trackball/float4.h"

// Vector and quaternion routines on Float4. Every product, sum and difference
// of elements is a 32-bit float operation; double precision appears only in
// the square roots and in the reciprocal of NormalizeVector, so results are
// reproducible to the last bit (the build forbids FMA contraction).
//
// Vector routines touch elements 0..2 only, except CopyVector (all four) and
// CrossProduct (sets element 3 to 0). Outputs may alias inputs everywhere.
namespace texcube {

void ZeroVector(Float4& v);
void SetVector(Float4& v, float x, float y, float z);
void SubtractVectors(const Float4& a, const Float4& b, Float4& d);
void CopyVector(const Float4& s, Float4& d);
void CrossProduct(const Float4& a, const Float4& b, Float4& d);
double VectorLength(const Float4& v);
void ScaleVector(Float4& v, float s);
// A zero vector is left as it is: there is no direction to keep.
void NormalizeVector(Float4& v);
float DotProduct(const Float4& a, const Float4& b);
void AddVectors(const Float4& a, const Float4& b, Float4& d);

// d := q2 * q1 (Hamilton product), renormalised. d may be q1 or q2.
void ComposeRotations(const Float4& q1, const Float4& q2, Float4& d);
// A zero quaternion is left as it is rather than filled with NaN.
void NormalizeQuaternion(Float4& q);
// The transpose of the textbook matrix of q, i.e. the rotation by q's
// conjugate; paired with the p2 x p1 trackball axis this makes the cube
// follow the pointer.
void RotationMatrix(Matrix16& m, const Float4& q);

}  // namespace texcube
