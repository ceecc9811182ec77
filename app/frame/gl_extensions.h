#pragma once

namespace texcube {

// Whether the space-separated extension list (GL's or GLX's) holds exactly
// this name (not merely a longer name that starts with it).
bool HasExtension(const char* extension_list, const char* name);

}  // namespace texcube
