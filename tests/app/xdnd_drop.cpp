/*
 * Plays the source side of an XDND drag against a window of another client. DropUriList opens the
 * connection and runs one Session, whose inner block makes its destructor destroy the source
 * window before the connection closes. Run sends the protocol messages in order and blocks in
 * WaitFor for the target's replies; WaitFor also serves the data, since the target asks for it
 * before it reports that it has finished. One deadline, set when the Session is built, covers the
 * whole exchange.
 */
#include "tests/app/xdnd_drop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>

namespace texcube::test {
namespace {

// The highest version offered; Run announces the lower of this and the target's own.
constexpr long kXdndVersion = 5;

// Atom numbers belong to one X server, so they are looked up anew for each Session. False makes
// the server create a name it doesn't know yet.
struct Atoms {
  explicit Atoms(Display* x)
      : aware(XInternAtom(x, "XdndAware", False)),
        selection(XInternAtom(x, "XdndSelection", False)),
        enter(XInternAtom(x, "XdndEnter", False)),
        position(XInternAtom(x, "XdndPosition", False)),
        status(XInternAtom(x, "XdndStatus", False)),
        leave(XInternAtom(x, "XdndLeave", False)),
        drop(XInternAtom(x, "XdndDrop", False)),
        finished(XInternAtom(x, "XdndFinished", False)),
        copy(XInternAtom(x, "XdndActionCopy", False)),
        uri_list(XInternAtom(x, "text/uri-list", False)) {}
  Atom aware, selection, enter, position, status, leave, drop, finished, copy, uri_list;
};

// The XDND version the window speaks, 0 when it takes no drops.
long AwareVersion(Display* x, Window window, Atom aware) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long rest = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(x, window, aware, 0, 1, False, XA_ATOM, &type, &format, &count, &rest,
                         &data) != Success ||
      data == nullptr) {
    return 0;
  }
  // Xlib hands out 32-bit items as longs, so the value is read through Atom, not a 32-bit type. A
  // property of another type yields a count of 0, and so version 0.
  const long version = count == 1 ? static_cast<long>(*reinterpret_cast<Atom*>(data)) : 0;
  XFree(data);
  return version;
}

void SendMessage(Display* x, Window target, Atom type, long l0, long l1, long l2, long l3, long l4) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = target;
  event.xclient.message_type = type;
  event.xclient.format = 32;
  event.xclient.data.l[0] = l0;
  event.xclient.data.l[1] = l1;
  event.xclient.data.l[2] = l2;
  event.xclient.data.l[3] = l3;
  event.xclient.data.l[4] = l4;
  XSendEvent(x, target, False, NoEventMask, &event);
  XFlush(x);
}

// Hands the data over in whatever target the drop asks for.
void AnswerSelectionRequest(Display* x, const XSelectionRequestEvent& request,
                            const std::string& data) {
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  // Older requestors may name no property; the convention is then to use the target atom as the
  // property, and the reply must name the one really written.
  reply.xselection.property = request.property == None ? request.target : request.property;
  // The data is stored before the notification goes out, so it is there when the requestor reacts.
  // Format 8 makes the length a count of bytes.
  XChangeProperty(x, request.requestor, reply.xselection.property, request.target, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                  static_cast<int>(data.size()));
  XSendEvent(x, request.requestor, False, NoEventMask, &reply);
  XFlush(x);
}

class Session {
 public:
  Session(Display* x, Window target, const std::string& data, std::chrono::milliseconds timeout)
      : x_(x), atoms_(x), target_(target), data_(data),
        deadline_(std::chrono::steady_clock::now() + timeout) {
    source_ = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 1, 1, 0, 0, 0);
  }
  ~Session() { XDestroyWindow(x_, source_); }

  std::string Run() {
    const long version = AwareVersion(x_, target_, atoms_.aware);
    if (version < 2) return "the window takes no drops (no XdndAware)";
    // Ownership has to come before the messages: the target asks the server for XdndSelection, and
    // the server passes the request to the owner, our source window.
    XSetSelectionOwner(x_, atoms_.selection, source_, CurrentTime);
    // A real drag carries the pointer along: FLTK hands the drop to the
    // widget below the pointer, so a pointer left elsewhere loses it.
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_, target_, &attributes);
    XWarpPointer(x_, None, target_, 0, 0, 0, 0, attributes.width / 2, attributes.height / 2);
    XSync(x_, False);
    const long src = static_cast<long>(source_);
    // The version sits in the top byte, so 5 becomes 0x05000000. Bit 0 stays clear, which says
    // that the types fit in the last three fields; only the first of them is used.
    SendMessage(x_, target_, atoms_.enter, src, std::min(version, kXdndVersion) << 24,
                static_cast<long>(atoms_.uri_list), 0, 0);
    SendMessage(x_, target_, atoms_.position, src, 0, MiddleOnRoot(), CurrentTime,
                static_cast<long>(atoms_.copy));
    XEvent event{};
    if (!WaitFor(atoms_.status, &event)) return "no XdndStatus after the position";
    // Bit 0 of the status tells whether the target would accept a drop at this position. After a
    // refusal, leave ends the drag on the target's side.
    if ((event.xclient.data.l[1] & 1) == 0) {
      SendMessage(x_, target_, atoms_.leave, src, 0, 0, 0, 0);
      return "the window refused the drop";
    }
    SendMessage(x_, target_, atoms_.drop, src, 0, CurrentTime, 0, 0);
    if (!WaitFor(atoms_.finished, &event)) return "no XdndFinished after the drop";
    // A target can finish without ever fetching the data, which counts as a failure here.
    return served_ ? "" : "finished without asking for the data";
  }

 private:
  long MiddleOnRoot() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x_, target_, &attributes);
    int root_x = 0;
    int root_y = 0;
    Window child = None;
    XTranslateCoordinates(x_, target_, DefaultRootWindow(x_), attributes.width / 2,
                          attributes.height / 2, &root_x, &root_y, &child);
    // XDND packs root coordinates with x in the high 16 bits and y in the low. A 640 x 480 window
    // at (100, 50) has its middle at (420, 290), giving 420 * 65536 + 290 = 27525410.
    return (static_cast<long>(root_x) << 16) | root_y;
  }

  // Answers selection requests meanwhile; true once the message came.
  bool WaitFor(Atom message, XEvent* event) {
    while (std::chrono::steady_clock::now() < deadline_) {
      // XPending comes first because poll sees only the socket and would miss events Xlib has
      // already queued. It also flushes our requests. The 20 ms limit lets the loop check the
      // deadline again.
      if (XPending(x_) == 0) {
        pollfd fd{ConnectionNumber(x_), POLLIN, 0};
        poll(&fd, 1, 20);
        continue;
      }
      // Events that are neither a selection request nor the awaited message are dropped. The
      // caller's event is overwritten each time, so it holds the message only when true is
      // returned.
      XNextEvent(x_, event);
      if (event->type == SelectionRequest) {
        AnswerSelectionRequest(x_, event->xselectionrequest, data_);
        served_ = true;
      } else if (event->type == ClientMessage && event->xclient.message_type == message) {
        return true;
      }
    }
    return false;
  }

  Display* x_;
  Atoms atoms_;
  Window target_;
  Window source_ = None;
  std::string data_;
  std::chrono::steady_clock::time_point deadline_;
  bool served_ = false;
};

}  // namespace

std::string DropUriList(WindowId window, const std::string& uri_list,
                        std::chrono::milliseconds timeout, const std::string& display) {
  Display* x = XOpenDisplay(display.empty() ? nullptr : display.c_str());
  if (x == nullptr) return "cannot open the X display";
  std::string failure;
  {
    Session session(x, window, uri_list, timeout);
    failure = session.Run();
  }
  XCloseDisplay(x);
  return failure;
}

}  // namespace texcube::test
