#pragma once
// SIGTERM and SIGINT during a headless run: the handler only records the signal; the script runner
// stops before its next line or frame and the program shuts down as after its last line, so
// `timeout` and Ctrl-C end a long script cleanly. (The window leaves both to SDL, which makes them
// a quit event.)

namespace pv {

// Installs the handlers. Call once, after SDL_Init, for a headless run only.
void installStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
// The exit status of a run stopped by signal s: 128 + s, as a shell reports it.
inline int stopStatus(int s) { return 128 + s; }

}  // namespace pv
