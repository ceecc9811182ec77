#pragma once

#include <string>

// texcube-convert's cube-map outputs. IN is anything the viewer opens as a
// cube map from one file: a picture in a layout (a cross, a strip, a
// panorama) or one file of a set of six named by a common scheme.
namespace texcube {

// The six faces as PNG pictures PREFIX_px.png, PREFIX_nx.png, PREFIX_py.png,
// PREFIX_ny.png, PREFIX_pz.png and PREFIX_nz.png, each written as the
// converter writes any OUTPUT.
void WriteFaces(const std::string& input, const std::string& prefix);

// The six faces laid out as a horizontal cross, written to output.
void WriteCross(const std::string& input, const std::string& output);

}  // namespace texcube
