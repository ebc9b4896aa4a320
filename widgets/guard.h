// Runs an event handler so that no exception escapes into the event loop.
#pragma once

#include <functional>

class QWidget;

// A failure is shown in a message box owned by the window, the store's in the words for its reason
// with its detail beneath; the program then goes on.
void RunGuarded(QWidget *owner, const std::function<void()> &handler);
