#pragma once

// The program's entry point and main loop; answers the process's exit status.
int WinMain();
