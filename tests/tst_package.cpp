// Tests of the Debian package as a player gets it: its files where Debian expects them, and
// the installed game starting from its command, finding its sounds and help file beside it,
// and keeping its store where the player's store lives.
#include "advicetable.h"
#include "bestplay.h"
#include "builtfile.h"
#include "chmfile.h"
#include "gamefont.h"
#include "helpviewer.h"
#include "settings.h"
#include "storedgroups.h"
#include "unpackedpackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <memory>

class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void commandIsRelativeLinkToGame();
    void filesStayInTheirPlaces();
    void removalLeavesPlayersFilesAlone();
    void installedGameShowsMainWindow();
    void installedGameRunsFromItsFolder();
    void defaultSoundsAreInstalled();
    void helpFileHoldsIntroduction();
    void adviceIsInstalled();
    void ownFilesPassTheirCheck_data();
    void ownFilesPassTheirCheck();
    void dependsOnTheGamesFace();

private:
    // What the window probe reported from inside the installed game ("window", "folder" …).
    QString reported(const char *what) const { return m_report.value(QString::fromLatin1(what)); }

    std::unique_ptr<UnpackedPackage> m_package;
    QTemporaryDir m_configHome;
    QHash<QString, QString> m_report;
};

void TestPackage::initTestCase()
{
    m_package = std::make_unique<UnpackedPackage>(QStringLiteral(QUORBEL_PACKAGE_DIR),
                                                  QStringLiteral(QUORBEL_VERSION));
    QVERIFY2(m_package->error().isEmpty(), qPrintable(m_package->error()));

    // The game and this test share a private store, so the player's own is never touched.
    QVERIFY(m_configHome.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configHome.path()));

    // The game takes no command line; a plugin Qt loads into it reports from inside and closes
    // its window the way a player does, which also makes the game save its position.
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(WINDOW_PROBE_PLUGIN_PATH));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("windowprobe"));
    game.setProcessEnvironment(environment);
    game.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    game.start(m_package->path(QStringLiteral("usr/games/quorbel")), QStringList());
    QVERIFY2(game.waitForStarted(), qPrintable(game.errorString()));
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        QFAIL("the installed game did not close its window within a minute");
    }
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);

    for (const QByteArray &line : game.readAllStandardOutput().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            m_report.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
}

void TestPackage::commandIsRelativeLinkToGame()
{
    const std::filesystem::path command =
        QFile::encodeName(m_package->path(QStringLiteral("usr/games/quorbel"))).toStdString();
    QVERIFY(std::filesystem::is_symlink(command));
    QCOMPARE(QString::fromStdString(std::filesystem::read_symlink(command).string()),
             QStringLiteral("../lib/quorbel/Quorbel"));
    QVERIFY(QFileInfo(m_package->path(QStringLiteral("usr/lib/quorbel/Quorbel"))).isExecutable());
}

void TestPackage::filesStayInTheirPlaces()
{
    const QString id = QRegularExpression::escape(QStringLiteral(QUORBEL_APP_ID));
    const QRegularExpression allowed(QStringLiteral(
        "^usr/(games/quorbel"
        "|lib/quorbel/.+"
        "|share/applications/%1\\.desktop"
        "|share/metainfo/%1\\.metainfo\\.xml"
        "|share/icons/hicolor/(scalable/apps/%1\\.svg|(?<size>\\d+)x\\k<size>/apps/%1\\.png)"
        "|share/man/((de|es|fr)/)?man6/quorbel\\.6\\.gz"
        "|share/doc/quorbel/(copyright|changelog\\.gz)"
        "|share/lintian/overrides/quorbel)$").arg(id));

    const QDir root(m_package->path(QString()));
    QDirIterator files(root.path(), QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext())
        found << root.relativeFilePath(files.next());
    QVERIFY(!found.isEmpty());
    for (const QString &file : std::as_const(found))
        QVERIFY2(allowed.match(file).hasMatch(), qPrintable(file + QStringLiteral(" is out of place")));
}

void TestPackage::removalLeavesPlayersFilesAlone()
{
    // Only maintainer scripts could reach into a player's home; the package carries none.
    QTemporaryDir control;
    QProcess dpkgDeb;
    dpkgDeb.setProcessChannelMode(QProcess::ForwardedChannels);
    const QString controlDir = control.filePath(QStringLiteral("DEBIAN"));
    dpkgDeb.start(QStringLiteral("dpkg-deb"), {QStringLiteral("-e"), m_package->packageFile(), controlDir});
    QVERIFY(dpkgDeb.waitForFinished(60000));
    QCOMPARE(dpkgDeb.exitCode(), 0);
    QCOMPARE(QDir(controlDir).entryList(QDir::Files, QDir::Name),
             QStringList({QStringLiteral("control"), QStringLiteral("md5sums")}));
}

void TestPackage::installedGameShowsMainWindow()
{
    QCOMPARE(reported("window"), QStringLiteral("Quorbel Deluxe"));
    // Saved by the main window's close, into the private store.
    QVERIFY(LoadWindowPosition().has_value());
}

void TestPackage::installedGameRunsFromItsFolder()
{
    const QString folder = QFileInfo(m_package->path(QStringLiteral("usr/lib/quorbel"))).canonicalFilePath();
    QCOMPARE(reported("folder"), folder);
    QCOMPARE(reported("executable"), folder + QStringLiteral("/Quorbel"));
}

void TestPackage::defaultSoundsAreInstalled()
{
    // Nothing was chosen in the store, so the game falls back to the sounds beside it.
    TConfigRec config;
    LoadSoundSettings(config, reported("folder") + u'/');
    const QString sounds = reported("folder") + QStringLiteral("/Sounds/");
    for (const QString &file : {config.RollSoundFile, config.QuorbelSoundFile, config.HighScoreSoundFile,
                                config.GameFinishedSoundFile}) {
        QVERIFY2(file.startsWith(sounds), qPrintable(file));
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(file + QStringLiteral(" is missing")));
    }
}

void TestPackage::helpFileHoldsIntroduction()
{
    const QString helpFile = HelpFileFor(reported("executable"));
    QCOMPARE(helpFile, reported("folder") + QStringLiteral("/Quorbel.chm"));
    const ChmFile help(helpFile);
    QVERIFY2(help.isOpen(), qPrintable(helpFile));
    const auto introduction = help.read(QStringLiteral("Introduction.htm"));
    QVERIFY(introduction.has_value());
    QVERIFY(introduction->contains("<h1>Welcome to Quorbel Deluxe</h1>"));
}

void TestPackage::adviceIsInstalled()
{
    QString whyNot;
    QVERIFY2(AdviceTable::load(reported("folder") + QStringLiteral("/Quorbel.advice"), AdviceRules::WithBonusRow, &whyNot),
             qPrintable(whyNot));
    // Best play's figures, for the Statistics window, lie beside the table.
    QFile bestPlay(BestPlayFileIn(reported("folder") + QLatin1Char('/')));
    QVERIFY2(bestPlay.open(QIODevice::ReadOnly), qPrintable(bestPlay.errorString()));
    QVERIFY2(ReadBestPlay(bestPlay.readAll(), &whyNot), qPrintable(whyNot));
    QVERIFY(QFileInfo::exists(reported("folder") + QStringLiteral("/modules/quorbel-statistics.so")));
}

void TestPackage::ownFilesPassTheirCheck_data()
{
    QTest::addColumn<QString>("file");
    QStringList files;
    for (const char *module : {"quorbel-sound.so", "quorbel-help.so", "quorbel-statistics.so"})
        files << QStringLiteral("modules/") + QLatin1String(module);
    for (const char *language : {"de", "fr", "es"}) {
        files << QStringLiteral("translations/quorbel_%1.qm").arg(QLatin1String(language))
              << QStringLiteral("Quorbel.%1.chm").arg(QLatin1String(language));
    }
    for (const QString &file : std::as_const(files))
        QTest::newRow(qPrintable(file)) << file;
}

// Packing strips the modules and may change their search path: the digest beside each is the
// one of the file as installed, or the game would refuse it.
void TestPackage::ownFilesPassTheirCheck()
{
    QFETCH(QString, file);
    const QString path = reported("folder") + u'/' + file;
    QCOMPARE(CheckBuiltFile(path, qint64(1) << 30), BuiltFileState::Intact);
}

// The face the game draws in comes from the package it depends on, and the system's font
// configuration gives that face for the family the game asks for.
void TestPackage::dependsOnTheGamesFace()
{
    const auto run = [](const QString &program, const QStringList &arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished() && process.exitCode() == 0
                   ? QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed()
                   : QString();
    };
    const QString depends = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), m_package->packageFile(),
                                                             QStringLiteral("Depends")});
    QVERIFY2(depends.contains(QStringLiteral("fonts-liberation2")), qPrintable(depends));
    const QStringList match = run(QStringLiteral("fc-match"), {QStringLiteral("-f"), QStringLiteral("%{family[0]}"),
                                                               GameFontFamily()})
                                  .split(u'\n');
    QCOMPARE(match, QStringList{GameFontFamily()});
    // Some of the files the system has for that family are that package's.
    const QStringList faces = run(QStringLiteral("fc-list"), {GameFontFamily(), QStringLiteral("file")})
                                  .remove(u':')
                                  .split(u'\n', Qt::SkipEmptyParts);
    const QStringList packaged = run(QStringLiteral("dpkg"), {QStringLiteral("-L"), QStringLiteral("fonts-liberation2")})
                                     .split(u'\n');
    QVERIFY2(std::any_of(faces.cbegin(), faces.cend(), [&](const QString &face) { return packaged.contains(face.trimmed()); }),
             qPrintable(faces.join(u' ')));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
