// Checks of the Debian package the way Debian checks packages: the desktop entry, the
// AppStream data and the package itself pass their validators.
#include "unpackedpackage.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

// Runs outside validators over the Debian package and compares the version in its AppStream data
// with the build's own. initTestCase prepares the package once, and the later tests share it
// through m_package; if that step fails, Qt Test skips them. Each row from validators_data is one
// run of validators, giving the program, its options and the file to check.
class TestPackageLint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void validators_data();
    void validators();
    void metainfoNamesThisRelease();

private:
    std::unique_ptr<UnpackedPackage> m_package;
};

namespace {

const QString AppId = QStringLiteral(QUORBEL_APP_ID);

} // namespace

void TestPackageLint::initTestCase()
{
    m_package = std::make_unique<UnpackedPackage>(QStringLiteral(QUORBEL_PACKAGE_DIR),
                                                  QStringLiteral(QUORBEL_VERSION));
    // The constructor's outcome is known only through error(), where an empty text means success.
    QVERIFY2(m_package->error().isEmpty(), qPrintable(m_package->error()));
}

void TestPackageLint::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");

    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList()
                                   << QStringLiteral("usr/share/applications/%1.desktop").arg(AppId);
    QTest::newRow("AppStream") << QStringLiteral("appstreamcli")
                               << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net"),
                                              QStringLiteral("--pedantic")}
                               << QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId);
    // No file: lintian checks the .deb itself. Its overrides ship in it, each with its reason.
    QTest::newRow("lintian") << QStringLiteral("lintian")
                             << QStringList{QStringLiteral("--fail-on"), QStringLiteral("error,warning")}
                             << QString();
}

void TestPackageLint::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);

    QProcess validator;
    // Merging both channels puts everything the validator prints into the failure message.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    // The target goes last, after the options. An empty file column, as in the lintian row,
    // selects the .deb instead of an unpacked file.
    validator.start(program, arguments << (file.isEmpty() ? m_package->packageFile() : m_package->path(file)));
    // This also returns false when the program cannot start, so a validator that isn't installed
    // fails the test rather than skipping it.
    QVERIFY2(validator.waitForFinished(300000), qPrintable(validator.errorString()));
    const QString output = QString::fromLocal8Bit(validator.readAll());
    // An exit code means something only after a normal exit, so a crash is ruled out first.
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, qPrintable(output));
}

void TestPackageLint::metainfoNamesThisRelease()
{
    QFile metainfo(m_package->path(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId)));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&metainfo);
    // A parse error also ends this loop, so malformed XML met before any release reaches the QFAIL
    // below.
    while (!xml.atEnd()) {
        // The newest release comes first.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"release") {
            QCOMPARE(xml.attributes().value(QLatin1String("version")), QStringLiteral(QUORBEL_VERSION));
            return;
        }
    }
    QFAIL("the AppStream data names no release");
}

QTEST_GUILESS_MAIN(TestPackageLint)
#include "tst_package_lint.moc"
