// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// wxWidgets started in this process on the display, for the programs that drive the windows
// without being the program (the GUI tests, the benchmarks under Xvfb): its log goes to
// standard error and its application opens nothing by itself.

// False, the reason on standard error, when it cannot start: most often, no display.
bool arrancar_wx(int& argc, char** argv);
// Ends what arrancar_wx started.
void terminar_wx();
