// The rules every store keeps for reading a value back, as one table of cases that the tests of
// the file store and of the registry both run.
#pragma once

#include "registry.h"
#include "registrycalls.h"

#include <QTest>
#include <QVariant>

enum class Stored { Missing, Dword, String, ExpandString };
enum class ReadAs { Integer, String };

inline void AddReadRules()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<ReadAs>("readAs");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("missing, as string") << Stored::Missing << ReadAs::String << false
                                        << QVariant(QString());
    QTest::newRow("missing, as integer") << Stored::Missing << ReadAs::Integer << true << QVariant();
    QTest::newRow("string, as string") << Stored::String << ReadAs::String << false
                                       << QVariant(QStringLiteral("12"));
    QTest::newRow("string, as integer") << Stored::String << ReadAs::Integer << true << QVariant();
    QTest::newRow("expandable string, as string, unexpanded")
        << Stored::ExpandString << ReadAs::String << false << QVariant(QStringLiteral("%HOME%\\12"));
    QTest::newRow("expandable string, as integer")
        << Stored::ExpandString << ReadAs::Integer << true << QVariant();
    QTest::newRow("integer, as string") << Stored::Dword << ReadAs::String << true << QVariant();
    QTest::newRow("integer, as integer") << Stored::Dword << ReadAs::Integer << false
                                         << QVariant(12);
}

// Writes the case's value into the key at `keyPath`, which the registry has open, and reads it
// back as the case says.
inline void CheckReadRule(TRegistry &registry, const QString &keyPath)
{
    QFETCH(Stored, stored);
    QFETCH(ReadAs, readAs);
    QFETCH(bool, fails);
    QFETCH(QVariant, expected);

    const QString name = QStringLiteral("Value");
    switch (stored) {
    case Stored::Missing:
        break;
    case Stored::Dword:
        registry.WriteInteger(name, 12);
        break;
    case Stored::String:
        registry.WriteString(name, QStringLiteral("12"));
        break;
    case Stored::ExpandString:
        QVERIFY(WriteExpandString(registry, keyPath, name, QStringLiteral("%HOME%\\12")));
        break;
    }
    QCOMPARE(registry.ValueExists(name), stored != Stored::Missing);

    QVariant read;
    bool failed = false;
    try {
        switch (readAs) {
        case ReadAs::Integer:
            read = registry.ReadInteger(name);
            break;
        case ReadAs::String:
            read = registry.ReadString(name);
            break;
        }
    } catch (const ERegistryException &) {
        failed = true;
    }
    QCOMPARE(failed, fails);
    if (!fails)
        QCOMPARE(read, expected);
}
