#pragma once
// The engine's main thread: the thread that loaded the program, or the one that made the frame driver.
// Any thread may ask while the driver is being made.

#include <thread>

namespace engine {

bool IsMainThread();
std::thread::id MainThreadId();
// Makes the calling thread the main thread (the frame driver does this when it is made).
void SetMainThread();

} // namespace engine
