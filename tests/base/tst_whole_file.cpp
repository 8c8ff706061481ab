#include "base/whole_file.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Every whole-file reader relies on these: the bytes exactly as on disk, and
// for a path that cannot be read, false with the system's reason and no bytes
// left over from before.
class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void readWholeFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<bool>("read");
        QTest::newRow("bytes as stored") << "file" << QByteArray("a\r\n\0\xF1\r", 6) << true;
        QTest::newRow("empty file") << "file" << QByteArray() << true;
        QTest::newRow("missing") << "missing" << QByteArray() << false;
        QTest::newRow("folder") << "folder" << QByteArray() << false;
    }

    void readWholeFile() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(bool, read);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data"));
        QString reason;
        if (kind == u"file")
            QVERIFY(writeWholeFile(path, contents, reason));
        else if (kind == u"folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));

        QByteArray bytes = "left over";
        QCOMPARE(::readWholeFile(path, bytes, reason), read);
        QCOMPARE(bytes, contents);
        QCOMPARE(reason.isEmpty(), read);
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
