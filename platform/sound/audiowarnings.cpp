// Holds back the audio stack's warnings unless the player asks for them.
#include "audiowarnings.h"

#include <QByteArrayView>
#include <QtGlobal>

#include <mutex>

namespace {

thread_local bool audioThread = false;
QtMessageHandler passOn = nullptr;
std::once_flag installed;

bool fromAudioStack(const QMessageLogContext &context)
{
    return audioThread
           || (context.category && QByteArrayView(context.category).startsWith("qt.multimedia"));
}

void holdBackAudio(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg || !fromAudioStack(context))
        passOn(type, context, message);
}

} // namespace

void HoldBackAudioWarningsOnThisThread()
{
    if (qEnvironmentVariableIntValue("QUORBEL_SOUND_WARNINGS") == 1)
        return;
    audioThread = true;
    // Installed once and never taken away: the module that holds it is never unloaded.
    std::call_once(installed, [] { passOn = qInstallMessageHandler(holdBackAudio); });
}
