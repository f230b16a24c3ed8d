// Building the program's windows and wiring them to each other.
#pragma once

namespace tiravel {

// Creates the task-bar entry's window, then the six windows in their order, each running its creation handler (a
// failure is shown and creation goes on with the next window); the reverse destroys them.
void CreateWindowSet();
void DestroyWindowSet();

}  // namespace tiravel
