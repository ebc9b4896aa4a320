// On Linux the probe is preloaded into the program (LD_PRELOAD) and starts with its application.
#include "firstframeprobe.h"

#include <QCoreApplication>

namespace {

void installProbe()
{
    // Owned by the application, so it goes with it and a leak check at exit finds nothing.
    if (QObject *probe = InstallFirstFrameProbe())
        probe->setParent(QCoreApplication::instance());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
