#pragma once

// Turns SIGTERM, SIGINT and SIGHUP into a normal quit of the event loop, so a
// session logout or a terminal's Ctrl+C closes the application cleanly.
void installQuitOnSignals();
