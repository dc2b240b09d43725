#pragma once
// The host's side of a benchmark on a private X server: a grey 900 x 700 window mapped on it, as a
// host's window that an editor opens in. Include after the Xlib header.
#include "Support/XvfbServer.h"

// The host's connection (null without a server), its window in window.
inline Display* OpenXvfbHostWindow(const CXvfbServer& server, unsigned long* window) {
    if (!server.Available()) return nullptr;
    Display* host = XOpenDisplay(server.Name());
    if (host == nullptr) return nullptr;
    *window = XCreateSimpleWindow(host, DefaultRootWindow(host), 0, 0, 900, 700, 0, 0, 0x808080);
    XMapWindow(host, *window);
    XSync(host, False);
    return host;
}
