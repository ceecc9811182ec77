// Preloaded into the viewer by the gui tests: appends one line to the file
// named by TEXCUBE_GLX_LOG for every GLX context the program creates, then
// creates it as asked. Lets a test tell whether a run ever had a context.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <GL/glx.h>

namespace {

void Log(const char* what) {
  const char* path = std::getenv("TEXCUBE_GLX_LOG");
  if (path == nullptr) return;
  const int fd = open(path, O_WRONLY | O_APPEND | O_CREAT, 0644);
  if (fd < 0) return;
  const ssize_t written = write(fd, what, std::strlen(what));
  (void)written;
  close(fd);
}

template <typename Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

GLXContext glXCreateContext(Display* display, XVisualInfo* visual, GLXContext share, Bool direct) {
  Log("glXCreateContext\n");
  using Fn = GLXContext (*)(Display*, XVisualInfo*, GLXContext, Bool);
  return Next<Fn>("glXCreateContext")(display, visual, share, direct);
}

GLXContext glXCreateNewContext(Display* display, GLXFBConfig config, int type, GLXContext share,
                               Bool direct) {
  Log("glXCreateNewContext\n");
  using Fn = GLXContext (*)(Display*, GLXFBConfig, int, GLXContext, Bool);
  return Next<Fn>("glXCreateNewContext")(display, config, type, share, direct);
}

GLXContext glXCreateContextAttribsARB(Display* display, GLXFBConfig config, GLXContext share,
                                      Bool direct, const int* attributes) {
  Log("glXCreateContextAttribsARB\n");
  using Fn = GLXContext (*)(Display*, GLXFBConfig, GLXContext, Bool, const int*);
  return Next<Fn>("glXCreateContextAttribsARB")(display, config, share, direct, attributes);
}

}  // extern "C"
