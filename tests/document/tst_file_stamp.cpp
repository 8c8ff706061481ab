#include "base/whole_file.h"
#include "document/file_stamp.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// Whether another program changed the document's file since the program last
// read or wrote it, when that program took care to leave the size and the
// modification time as they were.
class TestFileStamp : public QObject {
    Q_OBJECT

    static void write(const QString& path, const QByteArray& bytes, const QDateTime& modified) {
        QString reason;
        QVERIFY2(writeWholeFile(path, bytes, reason), qPrintable(reason));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

private slots:
    void changedOnDisk_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("untouched") << "none" << false;
        QTest::newRow("read by another program") << "read" << false;
        QTest::newRow("rewritten, same size and time") << "rewrite" << true;
        QTest::newRow("replaced, same size and time") << "replace" << true;
        QTest::newRow("deleted") << "delete" << true;
    }
    void changedOnDisk() {
        QFETCH(QString, change);
        QFETCH(bool, changed);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("doc.qnf"));
        // Old enough that the stamp keeps no hash of the contents.
        const QDateTime modified = QDateTime::currentDateTime().addSecs(-3600);
        write(path, "mine", modified);
        const FileStamp stamp = FileStamp::of(path);
        // The system's clock for file times moves in steps of a few
        // milliseconds; a person's change comes later than that.
        QThread::msleep(30);

        if (change == u"read") {
            QByteArray bytes;
            QString reason;
            QVERIFY(readWholeFile(path, bytes, reason));
        } else if (change == u"rewrite") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write("them"), 4);
            QVERIFY(file.flush()); // before the time is set back
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        } else if (change == u"replace") {
            const QString other = dir.filePath(QStringLiteral("other"));
            write(other, "them", modified);
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::rename(other, path));
        } else if (change == u"delete") {
            QVERIFY(QFile::remove(path));
        }
        QCOMPARE(stamp.changedOnDisk(path), changed);
    }
};

QTEST_GUILESS_MAIN(TestFileStamp)
#include "tst_file_stamp.moc"
