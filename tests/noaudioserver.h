// The environment of a program that finds no audio server anywhere.
#pragma once

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <optional>

// This process's environment with no audio server anywhere: a socket in runtime that does not
// exist, and no daemon started on demand, as runtime's client.conf tells the client. Nothing
// when that file cannot be written.
inline std::optional<QProcessEnvironment> noAudioServer(const QTemporaryDir &runtime)
{
    QFile clientConfig(runtime.filePath(QStringLiteral("client.conf")));
    if (!clientConfig.open(QIODevice::WriteOnly))
        return std::nullopt;
    clientConfig.write("autospawn = no\n");
    clientConfig.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime.filePath(QStringLiteral("none")));
    env.insert(QStringLiteral("PULSE_CLIENTCONFIG"), clientConfig.fileName());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.remove(QStringLiteral("QUORBEL_TEST_SINK"));
    return env;
}
