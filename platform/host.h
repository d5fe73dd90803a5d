// What the headless and the windowed host share: the repaint and the handling
// of one event. Private to the platform folder.
#pragma once

#include "platform/platform.h"

// The framebuffer of the repaint in progress (nullptr between repaints).
extern Framebuffer* gPaintFb;

// One repaint of the view into fb: an empty fb first gets the default client
// size, the client size becomes fb's size, the background is erased to white, OnDraw draws, and the view is clean again
// (an invalidation made while drawing is dropped, so one repaint stays one).
void RepaintView(CWinApp* app, Framebuffer& fb);

// Runs one event as the window runs it: the input handler (or timer, about
// box, resize), then one repaint if the view is dirty. 1 when it repainted.
int DispatchHostEvent(CWinApp* app, Framebuffer& fb, const HostEvent& ev);

// New size for fb keeping the pixels that still fit; the rest white.
void ResizeKeeping(Framebuffer& fb, int w, int h);
// The framebuffer at its new size, drawn again by the view at once.
void ResizeAndRepaint(CWinApp* app, Framebuffer& fb, int w, int h);

// Reads the event file of a host run into evs, telling on standard error what
// is wrong with it (unreadable, lines that are not events). 1 when all of it
// was read, 0 when something was told.
int LoadEventFile(const std::string& path, std::vector<HostEvent>& evs);

int RunHeadless(CWinApp* app, const HostOptions& opt);
int RunWindow(CWinApp* app, const HostOptions& opt);
