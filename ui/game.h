#pragma once

// The program: checks what it carries, shows the main window, and runs
// the message loop until the window closes. Returns the exit status.
int RunGame(int argc, char **argv);
