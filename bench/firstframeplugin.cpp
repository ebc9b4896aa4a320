// Windows has no preloading: there Qt loads the probe as a generic plugin, named in
// QT_QPA_GENERIC_PLUGINS, from the generic folder beside the program, before any window is made.
#include "firstframeprobe.h"

#include <QGenericPlugin>

class FirstFramePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "firstframeplugin.json")

public:
    // The application deletes the objects its generic plugins make.
    QObject *create(const QString &, const QString &) override { return InstallFirstFrameProbe(); }
};

#include "firstframeplugin.moc"
