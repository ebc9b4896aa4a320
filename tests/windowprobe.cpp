// A plugin the package test has Qt load into the installed game: it reports the first window
// the game shows and the game's own paths on stdout, then closes that window as a player would.
#include <QCoreApplication>
#include <QEvent>
#include <QGenericPlugin>
#include <QWindow>

#include <cstdio>

namespace {

class WindowProbe : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (!m_done && event->type() == QEvent::Expose && window && window->isExposed()) {
            m_done = true;
            report("window", window->title());
            report("executable", QCoreApplication::applicationFilePath());
            report("folder", QCoreApplication::applicationDirPath());
            // Queued, so the window finishes its expose before it is asked to close.
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report(const char *what, const QString &value)
    {
        std::printf("%s=%s\n", what, qUtf8Printable(value));
        std::fflush(stdout);
    }

    bool m_done = false;
};

} // namespace

class WindowProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "windowprobe.json")

public:
    QObject *create(const QString &, const QString &) override
    {
        // The application deletes the objects its plugins make.
        auto *probe = new WindowProbe;
        QCoreApplication::instance()->installEventFilter(probe);
        return probe;
    }
};

#include "windowprobe.moc"
