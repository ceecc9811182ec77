/*
 * Starts an Xvfb child process, learns its display number through a pipe, and returns from the
 * constructor only after a test connection has succeeded. The server's stderr goes to a log file
 * named after this process's id, which the startup errors quote. The destructor stops the child,
 * then deletes that log.
 */
#include "tests/app/private_xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <chrono>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/support/file_contents.h"

extern char** environ;

namespace texcube::test {

PrivateXvfb::PrivateXvfb(const std::string& extra_args)
    : log_path_("/tmp/texcube-xvfb-" + std::to_string(getpid()) + ".log") {
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                "1024x768x24", "-nolisten", "tcp", "-noreset"};
  std::istringstream extra(extra_args);
  // Splits on whitespace alone, with no quoting: "-extension GLX" adds two arguments.
  for (std::string word; extra >> word;) args.push_back(word);
  std::vector<char*> argv;
  // These pointers refer into the strings of args, so args must not change until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, log_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  const int error = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The child holds its own copy of the write end. Were this one left open, a server that died
  // early would give no end-of-file, and the read loop would wait out its 20-second poll.
  close(fds[1]);
  if (error != 0) {
    close(fds[0]);
    throw std::runtime_error("cannot start Xvfb");
  }
  // Xvfb writes the display number and a newline once it accepts clients.
  std::string number;
  pollfd ready{fds[0], POLLIN, 0};
  char c = 0;
  while (poll(&ready, 1, 20000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb " + extra_args + " did not start: " + Log());
  display_ = ":" + number;
  if (!AcceptsClients()) {
    throw std::runtime_error("Xvfb on " + display_ + " accepts no client: " + Log());
  }
}

bool PrivateXvfb::AcceptsClients() const {
  // Up to 500 tries 20 ms apart, so about 10 seconds of sleeping before giving up.
  for (int attempt = 0; attempt < 500; ++attempt) {
    if (Display* x = XOpenDisplay(display_.c_str())) {
      XCloseDisplay(x);
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

std::string PrivateXvfb::Log() const { return testing::ReadText(log_path_); }

PrivateXvfb::~PrivateXvfb() {
  kill(pid_, SIGTERM);
  int status = 0;
  // Reaps the child, so no zombie stays behind.
  waitpid(pid_, &status, 0);
  unlink(log_path_.c_str());
}

}  // namespace texcube::test
