#include "../support/full_disk.h"
#include "base/whole_file.h"

#include <QDir>
#include <QFileInfo>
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

    // Private files are the user's alone whatever the umask and whatever the
    // file they replace allowed; shared ones keep what the system gives.
    void privateFilesAndFolders() {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("private"));
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7755)));
        QVERIFY(makePrivateFolder(folder));
        QVERIFY(makePrivateFolder(dir.filePath(QStringLiteral("new/deeper"))));
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        for (const QString& made : {folder, dir.filePath(QStringLiteral("new/deeper"))})
            QCOMPARE(QFileInfo(made).permissions() & ~QFile::Permissions(0x0700), ownerOnly);

        const QString replaced = folder + QStringLiteral("/replaced");
        QString reason;
        QVERIFY(writeWholeFile(replaced, "old", reason));
        QVERIFY(QFile::setPermissions(replaced, QFile::Permissions(0x6644)));
        const QString made = folder + QStringLiteral("/made");
        for (const QString& file : {replaced, made}) {
            QVERIFY(writeWholeFile(file, "mine", reason, FileAccess::Private));
            QCOMPARE(QFileInfo(file).permissions() & ~QFile::Permissions(0x0700),
                     QFile::ReadOwner | QFile::WriteOwner);
        }
        // A shared file replacing another keeps what that one allowed.
        QVERIFY(QFile::setPermissions(made, QFile::Permissions(0x6644)));
        QVERIFY(writeWholeFile(made, "doc", reason));
        QCOMPARE(QFileInfo(made).permissions() & ~QFile::Permissions(0x0700),
                 QFile::Permissions(0x6044));
    }

    // On a full disk a write fails with the system's reason and the old file
    // stays whole, also for a file small enough to sit in QSaveFile's buffer
    // until commit (under 16 KB), whose failure commit() used to lose.
    void fullDiskKeepsTheOldFile_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("409 bytes over a file") << 409 << true;
        QTest::newRow("14 KB over a file") << 14 * 1024 << true;
        QTest::newRow("40 KB over a file") << 40 * 1024 << true;
        QTest::newRow("409 bytes, a new file") << 409 << false;
    }
    void fullDiskKeepsTheOldFile() {
        QFETCH(int, size);
        QFETCH(bool, replacing);
        const FullDisk disk;
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath(QStringLiteral("doc.qnf"));
        const QByteArray old("the old contents\r\n");
        QString reason;
        if (replacing)
            QVERIFY(writeWholeFile(path, old, reason));
        disk.fill();

        QVERIFY(!writeWholeFile(path, QByteArray(size, 'n'), reason));
        QVERIFY2(!reason.isEmpty(), "no reason given");
        QByteArray bytes;
        QCOMPARE(::readWholeFile(path, bytes, reason), replacing);
        QCOMPARE(bytes, replacing ? old : QByteArray());
        // Nothing is left behind: no temporary file takes the space.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files),
                 replacing ? QStringList({"doc.qnf", "filler"}) : QStringList({"filler"}));
    }
};

QTEST_APPLESS_MAIN(TestWholeFile)
#include "tst_whole_file.moc"
