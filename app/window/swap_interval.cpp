/*
 * Picks the swap interval call by the screen's GLX extension string, EXT before MESA.
 */
#include "app/window/swap_interval.h"

#include "app/frame/gl_extensions.h"

namespace texcube {
namespace {

using SwapIntervalExt = void (*)(Display*, GLXDrawable, int);
using SwapIntervalMesa = int (*)(unsigned);

template <typename Fn>
Fn Lookup(const char* name) {
  // A non-null pointer does not prove support, so callers check the extension string first.
  return reinterpret_cast<Fn>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}

}  // namespace

void RequestSwapInterval(Display* display, int screen, GLXDrawable drawable) {
  const char* extensions = glXQueryExtensionsString(display, screen);
  if (HasExtension(extensions, "GLX_EXT_swap_control")) {
    if (const auto set = Lookup<SwapIntervalExt>("glXSwapIntervalEXT")) set(display, drawable, 1);
  } else if (HasExtension(extensions, "GLX_MESA_swap_control")) {
    // This form names no drawable: it acts on the current context.
    if (const auto set = Lookup<SwapIntervalMesa>("glXSwapIntervalMESA")) set(1);
  }
}

}  // namespace texcube
