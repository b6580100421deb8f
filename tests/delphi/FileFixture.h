#pragma once
// A temporary folder to write test files into and read them back.

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TFileFixture : public ::testing::Test {
protected:
    // Writes BYTES to NAME in the folder; its path.
    QString Write(const char *name, const QByteArray &bytes)
    {
        const QString path = FDir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The bytes of PATH; none when it cannot be read.
    static QByteArray Read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir;
};
