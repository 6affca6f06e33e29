#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QTest>

// Files as bytes, for tests that build what a file must hold or compare what was written.

// The text in code page 932, the encoding of the result file and of the system's registry texts.
inline QByteArray Cp932(const QString &text)
{
    QStringEncoder encoder("CP932");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        qFatal("test text outside code page 932");
    return bytes;
}

// The file's bytes; none when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
