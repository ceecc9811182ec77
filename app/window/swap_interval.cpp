#include "app/window/swap_interval.h"

#include <cstring>

namespace texcube {
namespace {

using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
using SwapIntervalMesa = int (*)(unsigned);

template <typename Fn>
Fn Lookup(const char* name) {
  return reinterpret_cast<Fn>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

bool HasExtension(const char* extension_list, const char* name) {
  if (extension_list == nullptr) return false;
  const std::size_t length = std::strlen(name);
  if (length == 0) return false;
  for (const char* p = std::strstr(extension_list, name); p != nullptr;
       p = std::strstr(p + 1, name)) {
    const bool starts_word = p == extension_list || p[-1] == ' ';
    const bool ends_word = p[length] == ' ' || p[length] == '\0';
    if (starts_word && ends_word) return true;
  }
  return false;
}

void RequestSwapInterval(Display* display, int screen, GLXDrawable drawable) {
  const char* extensions = glXQueryExtensionsString(display, screen);
  if (HasExtension(extensions, "GLX_EXT_swap_control")) {
    if (const auto set = Lookup<SwapIntervalExt>("glXSwapIntervalEXT")) set(display, drawable, 1);
  } else if (HasExtension(extensions, "GLX_MESA_swap_control")) {
    if (const auto set = Lookup<SwapIntervalMesa>("glXSwapIntervalMESA")) set(1);
  }
}

}  // namespace texcube
