// Waits for a shown top-level window with the given title, prints its size ("920x680")
// and asks it to close the way a window manager does (WM_DELETE_WINDOW).
// cerrar_ventana TITLE SECONDS; exits 1 when no such window shows up in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Reads the UTF-8 title from _NET_WM_NAME and falls back to the legacy WM_NAME through XFetchName;
// returns an empty string when neither is set.
std::string titulo_de(Display* d, Window w) {
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom nombre = XInternAtom(d, "_NET_WM_NAME", False);
  Atom tipo;
  int formato;
  unsigned long n, resto;
  unsigned char* datos = nullptr;
  std::string t;
  if (XGetWindowProperty(d, w, nombre, 0, 1024, False, utf8, &tipo, &formato, &n, &resto, &datos) == Success &&
      datos) {
    // The property is read as 8-bit items, so n is its length in bytes.
    t.assign(reinterpret_cast<char*>(datos), n);
    XFree(datos);
    return t;
  }
  char* viejo = nullptr;
  if (XFetchName(d, w, &viejo) && viejo) {
    t = viejo;
    XFree(viejo);
  }
  return t;
}

// Searches the window tree depth-first and returns the first viewable window whose title matches,
// or 0. Children are searched only when a window does not match itself.
Window buscar(Display* d, Window raiz, const std::string& titulo) {
  Window r, padre, *hijos = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(d, raiz, &r, &padre, &hijos, &n)) return 0;
  Window hallada = 0;
  for (unsigned int i = 0; i < n && !hallada; ++i) {
    XWindowAttributes a;
    if (XGetWindowAttributes(d, hijos[i], &a) && a.map_state == IsViewable && titulo_de(d, hijos[i]) == titulo) {
      hallada = hijos[i];
    } else {
      hallada = buscar(d, hijos[i], titulo);
    }
  }
  // XQueryTree allocated this list, and the recursive calls are done with it by now.
  if (hijos) XFree(hijos);
  return hallada;
}

}  // namespace

// Exits with 2 on wrong arguments or no X display, with 1 when no matching window shows up in
// time, and with 0 once the close request is sent.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: cerrar_ventana TITULO SEGUNDOS\n");
    return 2;
  }
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 2;
  // A non-numeric SECONDS reads as 0, so exactly one search is made before giving up.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
  Window w = 0;
  while (!(w = buscar(d, DefaultRootWindow(d), argv[1]))) {
    if (std::chrono::steady_clock::now() > limite) return 1;
    // Polls every 100 ms, which makes about 50 searches for a 5-second limit.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  XWindowAttributes a;
  XGetWindowAttributes(d, w, &a);
  std::printf("%dx%d\n", a.width, a.height);
  std::fflush(stdout);

  // An ICCCM close request: a WM_PROTOCOLS client message in 32-bit format with WM_DELETE_WINDOW
  // in its first slot. The client then decides how to close.
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = w;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, w, False, NoEventMask, &e);
  XFlush(d);
  XCloseDisplay(d);
  return 0;
}
