// SIGTERM, SIGINT and SIGHUP end the program the way destroying the main window does: the
// handler only sets a flag, and the message loop destroys the window when it next looks.
// SIGXFSZ is ignored, so a write past the file-size limit fails and is reported.
#pragma once

namespace lume::platform {

void InstallShutdownSignals();
bool ShutdownSignalled();

}  // namespace lume::platform
