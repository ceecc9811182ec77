#pragma once

#include <string>

namespace texcube {

// The formats as the usage texts and messages name them, made from the
// format table so that a new entry shows up in every one of them.

// "BMP, PNG, JPEG or WebP": the formats recognised by their content.
std::string ContentFormatNames();

// "BMP, PNG, JPEG, WebP or QVX": every format.
std::string AllFormatNames();

// Why bytes that no format recognises are refused: "is not a picture texcube
// can read (a BMP, PNG, JPEG or WebP file, or a QVX texture named *.qvx)".
std::string NotAPictureReason();

}  // namespace texcube
