// Work that may wait until a window has shown its first frame.
#pragma once

#include <functional>

class QWidget;

// Runs work once, from the event loop, right after the window's first frame has been painted
// and put on the screen; never, when the window goes away before that.
void AfterFirstFrame(QWidget *window, std::function<void()> work);
