/*
 * Tests SettingsStore, which reads and writes the program's ini file, by comparing what it reads
 * and writes against raw bytes on disk. Each test writes exact bytes to a file in a temporary
 * folder, builds a store with fresh(), and checks reads, the file bytes and the fileWritten
 * signal. Single calls such as text, number, flag, write and update go to the file at once. A
 * SettingsDraft reads and edits apart from it until store.commit merges the draft into the file.
 * The expected output uses CRLF lines with a blank line after each section, and names are matched
 * whatever their letter case.
 */
#include "../support/outline_text.h"
#include "base/errors.h"
#include "base/program_folder.h"
#include "settings/settings_store.h"

#include <QSignalSpy>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

// QTEST_APPLESS_MAIN runs these tests without an application object, since only the store and
// files are used.
class TestIniFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void settingsFileName_data();
    void settingsFileName();

    void singleCallReadLeavesFileUnchanged();
    void singleCallWriteRewritesWholeFile();
    void namesMatchInAnyLetterCase();
    void draftDroppedLeavesFileUnchanged();
    void draftCommittedWritesDefaultsItRead();
    void draftWritesWaitForTheCommit();
    void settingsFileIsPrivate();
    void commitKeepsWhatChangedMeanwhile();
    void committingTwiceKeepsFile();
    void oneWritePerUpdate();
    void unwritableFileRaisesAndKeepsContents();
    void readOnlyFolderKeepsOldFile();
    void unreadableFileRaisesInsteadOfBeingReplaced();
    void valueWithLineBreakStaysOneLine();
    void textOutsideWindows1252IsWrittenAsUtf8();

    void readSettingNumber_data();
    void readSettingNumber();
    void flagsReadByTheirRule_data();
    void flagsReadByTheirRule();

private:
    QByteArray fileBytes() const;
    void writeFileBytes(const QByteArray& bytes) const;
    // A store that reads the file as it is now.
    SettingsStore& fresh();

    std::unique_ptr<QTemporaryDir> m_dir;
    // It is reset in init and changed by unwritableFileRaisesAndKeepsContents for that test only.
    QString m_file; // the settings file of the program under test
    std::unique_ptr<SettingsStore> m_store;
};

void TestIniFile::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The program path points into the temporary folder, so by the naming rule tested below the
    // settings file is quillnest.ini there; the file does not exist until a test writes it.
    m_file = f_nombreIni(ProgramFolder(m_dir->filePath(QStringLiteral("quillnest"))));
}

void TestIniFile::cleanup() {
    // The store is destroyed after each test, before the next init replaces the temporary folder.
    m_store.reset();
}

SettingsStore& TestIniFile::fresh() {
    m_store = std::make_unique<SettingsStore>(m_file);
    return *m_store;
}

QByteArray TestIniFile::fileBytes() const {
    return readBytes(m_file);
}

void TestIniFile::writeFileBytes(const QByteArray& bytes) const {
    writeBytes(m_file, bytes);
}

// The settings name replaces the last extension of the file name only: a dot in a folder name is
// ignored, and a name starting with a dot keeps its whole name.
void TestIniFile::settingsFileName_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("settings");
    QTest::newRow("no extension") << "/opt/q/quillnest"
                                  << "/opt/q/quillnest.ini";
    QTest::newRow("extension replaced") << "/opt/q/quillnest.exe"
                                        << "/opt/q/quillnest.ini";
    QTest::newRow("dot in folder only") << "/opt/q.d/quillnest"
                                        << "/opt/q.d/quillnest.ini";
    QTest::newRow("hidden name") << "/opt/q/.quillnest"
                                 << "/opt/q/.quillnest.ini";
}

void TestIniFile::settingsFileName() {
    QFETCH(QString, executable);
    QFETCH(QString, settings);
    QCOMPARE(f_nombreIni(ProgramFolder(executable)), settings);
}

void TestIniFile::singleCallReadLeavesFileUnchanged() {
    // A missing file is created empty and stays empty.
    QCOMPARE(fresh().number(Settings::posicion::maintop), 173);
    // Creating the empty file leaves zero bytes, since the reads add no sections or defaults.
    QCOMPARE(fileBytes(), QByteArray());

    const QByteArray before = "[opciones]\r\nidioma=english\r\n";
    writeFileBytes(before);
    SettingsStore& store = fresh();
    QCOMPARE(store.text(Settings::opciones::idioma), QStringLiteral("english"));
    // With no regexts entry the flag reads true.
    QCOMPARE(store.flag(Settings::opciones::regexts), true);
    QCOMPARE(fileBytes(), before);
}

void TestIniFile::singleCallWriteRewritesWholeFile() {
    // The hand-made file has a comment, LF endings and spaces around "=". The rewrite drops the
    // comment and the spaces, uses CRLF, keeps existing sections in their order and appends the
    // new [posicion] section last.
    writeFileBytes("; hand-made\n[opciones]\nidioma = espanol\n[fuentes]\nsize=12\n");
    SettingsStore& store = fresh();
    store.update([](SettingsEdit& edit) { edit.setNumber(Settings::posicion::width, 800); });
    store.write(Settings::opciones::idioma, QStringLiteral("english"));
    QCOMPARE(fileBytes(), QByteArray("[opciones]\r\nidioma=english\r\n\r\n"
                                     "[fuentes]\r\nsize=12\r\n\r\n"
                                     "[posicion]\r\nwidth=800\r\n\r\n"));
}

void TestIniFile::namesMatchInAnyLetterCase() {
    // Two spellings of one section and of one key: the later value 7 wins, and the later section's
    // regexts is read too.
    writeFileBytes("[OPCIONES]\r\nAutoGuardado=5\r\nautoguardado=7\r\n[Opciones]\r\nregexts=0\r\n");
    SettingsStore& store = fresh();
    QCOMPARE(store.number(Settings::opciones::autoguardado), 7);
    QCOMPARE(store.flag(Settings::opciones::regexts), false);

    // A write updates the entry as spelled in the file instead of adding a twin.
    store.update([](SettingsEdit& edit) { edit.setNumber(Settings::opciones::autoguardado, 9); });
    // The write merges both sections into the first spelling and keeps the key as spelled there,
    // dropping the duplicate.
    QCOMPARE(fileBytes(), QByteArray("[OPCIONES]\r\nAutoGuardado=9\r\nregexts=0\r\n\r\n"));
}

void TestIniFile::draftDroppedLeavesFileUnchanged() {
    const QByteArray before = "[opciones]\r\nidioma=espanol\r\n";
    writeFileBytes(before);
    SettingsStore& store = fresh();
    {
        // The draft sees its own edit, while the file and the store do not.
        SettingsDraft draft(store);
        QCOMPARE(draft.flag(Settings::opciones::docinicio), false);
        draft.edit().setFlag(Settings::opciones::docinicio, true);
        QCOMPARE(draft.flag(Settings::opciones::docinicio), true);
        QCOMPARE(fileBytes(), before);
    }
    // Dropping the draft without a commit discards the edit.
    QCOMPARE(fileBytes(), before);
    QCOMPARE(store.flag(Settings::opciones::docinicio), false);
}

void TestIniFile::draftCommittedWritesDefaultsItRead() {
    writeFileBytes("[opciones]\r\nidioma=espanol\r\n");
    SettingsStore& store = fresh();
    SettingsDraft draft(store);
    // Defaults read through the draft are recorded and written on commit in the order read;
    // copiaseguridad, never read, is not written.
    draft.flag(Settings::opciones::docinicio);
    draft.number(Settings::opciones::autoguardado);
    draft.flag(Settings::opciones::regexts);
    store.commit(draft);
    QCOMPARE(fileBytes(), QByteArray("[opciones]\r\nidioma=espanol\r\ndocinicio=0\r\n"
                                     "autoguardado=0\r\nregexts=1\r\n\r\n"));
}

void TestIniFile::draftWritesWaitForTheCommit() {
    SettingsStore& store = fresh();
    SettingsDraft draft(store);
    draft.edit().setText(Settings::archivos::recientes[0], QStringLiteral("/docs/a.qnf"));
    QCOMPARE(fileBytes(), QByteArray());
    QCOMPARE(draft.text(Settings::archivos::recientes[0]), QStringLiteral("/docs/a.qnf"));
    // The store keeps reading the file until the commit.
    QCOMPARE(store.text(Settings::archivos::recientes[0]), QString());
    store.commit(draft);
    QCOMPARE(fileBytes(), QByteArray("[archivos]\r\nultimo1=/docs/a.qnf\r\n\r\n"));
}

// The settings name the user's documents and folders: the file is the user's
// alone, also when it replaces one that others could read.
void TestIniFile::settingsFileIsPrivate() {
    writeFileBytes("[opciones]\r\nidioma=english\r\n");
    // In QFileDevice terms this grants the owner read and write and gives group and others read
    // access.
    QVERIFY(QFile::setPermissions(m_file, QFile::Permissions(0x6644)));
    SettingsStore& store = fresh();
    store.update([](SettingsEdit& edit) { edit.setNumber(Settings::opciones::autoguardado, 5); });
    // The 0x0077 mask selects every group and other bit, so none of them may survive the rewrite.
    QCOMPARE(QFileInfo(m_file).permissions() & QFile::Permissions(0x0077), QFile::Permissions());
}

// A value the program stores while a draft is open stays when the draft is
// committed, unless the draft set it itself; a default the draft read gives
// way to a value stored meanwhile.
void TestIniFile::commitKeepsWhatChangedMeanwhile() {
    writeFileBytes("[opciones]\r\nidioma=espanol\r\n");
    SettingsStore& store = fresh();
    SettingsDraft draft(store);
    // The draft reads autoguardado's default 0 and sets idioma itself. The update then stores
    // autoguardado 5, font Sans and idioma x, and the commit gives idioma=english from the draft,
    // autoguardado=5 from the store, and keeps Sans.
    draft.number(Settings::opciones::autoguardado);
    draft.edit().setText(Settings::opciones::idioma, QStringLiteral("english"));
    store.update([](SettingsEdit& edit) {
        edit.setNumber(Settings::opciones::autoguardado, 5);
        edit.setText(Settings::fuentes::nombre, QStringLiteral("Sans"));
        edit.setText(Settings::opciones::idioma, QStringLiteral("x"));
    });
    store.commit(draft);
    QCOMPARE(fileBytes(), QByteArray("[opciones]\r\nidioma=english\r\nautoguardado=5\r\n\r\n"
                                     "[fuentes]\r\nnombre=Sans\r\n\r\n"));
}

void TestIniFile::committingTwiceKeepsFile() {
    const QByteArray before = "[opciones]\r\nidioma=english\r\n";
    writeFileBytes(before);
    SettingsStore& store = fresh();
    SettingsDraft draft(store);
    store.commit(draft);
    const QByteArray saved = fileBytes();
    // A second commit of the same draft must not empty the file.
    store.commit(draft);
    // The second commit leaves the bytes as the first one wrote them, with the language still
    // readable by a new store.
    QCOMPARE(fileBytes(), saved);
    QCOMPARE(fresh().text(Settings::opciones::idioma), QStringLiteral("english"));
}

void TestIniFile::oneWritePerUpdate() {
    SettingsStore& store = fresh();
    QSignalSpy written(&store, &SettingsStore::fileWritten);
    store.update([](SettingsEdit& edit) {
        edit.setText(Settings::fuentes::nombre, QStringLiteral("Sans"));
        edit.setNumber(Settings::fuentes::size, 12);
        edit.setFlag(Settings::fuentes::bold, true);
        edit.setFlag(Settings::fuentes::italic, false);
        // Setting the recent list writes all nine slots, the unused ones as empty entries.
        edit.setRecentFiles({QStringLiteral("/a"), QStringLiteral("/b")});
    });
    QCOMPARE(written.count(), 1);
    QCOMPARE(fileBytes(), QByteArray("[fuentes]\r\nnombre=Sans\r\nsize=12\r\nbold=1\r\n"
                                     "italic=0\r\n\r\n[archivos]\r\nultimo1=/a\r\n"
                                     "ultimo2=/b\r\nultimo3=\r\nultimo4=\r\nultimo5=\r\n"
                                     "ultimo6=\r\nultimo7=\r\nultimo8=\r\nultimo9=\r\n\r\n"));
    // A new store reads back only the non-empty slots.
    QCOMPARE(fresh().recentFiles(), QStringList({"/a", "/b"}));
    // Reading writes nothing.
    QSignalSpy none(m_store.get(), &SettingsStore::fileWritten);
    m_store->text(Settings::opciones::idioma);
    m_store->number(Settings::fuentes::size);
    QCOMPARE(none.count(), 0);
}

void TestIniFile::unwritableFileRaisesAndKeepsContents() {
    // The program folder's parent does not exist, so the file cannot be created.
    m_file =
        f_nombreIni(ProgramFolder(m_dir->filePath(QStringLiteral("missing-folder/quillnest"))));
    SettingsStore& store = fresh();
    // Reading still works, with the defaults.
    QCOMPARE(store.number(Settings::fuentes::size), 10);

    SettingsDraft draft(store);
    try {
        store.commit(draft);
        QFAIL("writing into a missing folder succeeded");
    } catch (const EInOutError& error) {
        // The error message must name the file that failed.
        QVERIFY2(error.message().contains(m_file), qPrintable(error.message()));
    }
    QVERIFY_THROWS_EXCEPTION(EInOutError, store.update([](SettingsEdit& edit) {
        edit.setNumber(Settings::fuentes::size, 12);
    }));
    // What could not be written is not kept either, as if never changed.
    QCOMPARE(store.number(Settings::fuentes::size), 10);

    // Once the folder is there, writes reach the disk.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("missing-folder")));
    store.update([](SettingsEdit& edit) { edit.setNumber(Settings::fuentes::size, 12); });
    QCOMPARE(fileBytes(), QByteArray("[fuentes]\r\nsize=12\r\n\r\n"));
}

void TestIniFile::readOnlyFolderKeepsOldFile() {
    const QByteArray before = "[opciones]\r\nidioma=espanol\r\n";
    writeFileBytes(before);
    // The folder is made read-only; the guard restores write access so the temporary folder can be
    // removed.
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([this] {
        QFile::setPermissions(m_dir->path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    // When the folder stays writable, e.g. for a superuser, the failure cannot be produced and the
    // test is skipped.
    if (QFileInfo(m_dir->path()).isWritable())
        QSKIP("permissions do not bind this user");
    // A write that cannot replace the file must raise and leave the old bytes in place.
    QVERIFY_THROWS_EXCEPTION(EInOutError,
                             fresh().write(Settings::opciones::idioma, QStringLiteral("english")));
    QCOMPARE(fileBytes(), before);
}

void TestIniFile::unreadableFileRaisesInsteadOfBeingReplaced() {
    // A folder in place of the file stands for a file that cannot be read.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("quillnest.ini")));
    SettingsStore& store = fresh();
    // Building a draft already reads the file, so it raises too.
    QVERIFY_THROWS_EXCEPTION(EInOutError, SettingsDraft{store});
    QVERIFY_THROWS_EXCEPTION(EInOutError, store.text(Settings::opciones::idioma));
    QVERIFY_THROWS_EXCEPTION(EInOutError, store.update([](SettingsEdit& edit) {
        edit.setNumber(Settings::fuentes::size, 12);
    }));
    // The folder in the file's place is not removed or replaced.
    QVERIFY(QFileInfo(m_file).isDir());
}

void TestIniFile::valueWithLineBreakStaysOneLine() {
    // Each CR and each LF becomes a space, so "\n" gives one space and "\r\n" two, and the
    // injected section never becomes real.
    fresh().write(Settings::archivos::ultimo, QStringLiteral("/docs/a\n[opciones]\r\nidioma=x"));
    SettingsStore& store = fresh();
    // Idioma reads as it does with no language stored, proving the injected line was not parsed.
    QCOMPARE(store.text(Settings::opciones::idioma), QStringLiteral("XXX"));
    QCOMPARE(store.text(Settings::archivos::ultimo),
             QStringLiteral("/docs/a [opciones]  idioma=x"));
}

void TestIniFile::textOutsideWindows1252IsWrittenAsUtf8() {
    SettingsStore& store = fresh();
    store.write(Settings::archivos::ultimo, QStringLiteral("/docs/año.qnf"));
    // A name that fits Windows-1252 is written in it, with ñ as the single byte 0xF1.
    QCOMPARE(fileBytes(), QByteArray("[archivos]\r\nultimo=/docs/a\xF1o.qnf\r\n\r\n"));

    const QString greek = QStringLiteral("/docs/λόγος.qnf");
    store.write(Settings::archivos::ultimo, greek);
    // Greek does not fit, so the whole value is written as UTF-8, and a new store reads it back
    // unchanged.
    QCOMPARE(fileBytes(), "[archivos]\r\nultimo=" + greek.toUtf8() + "\r\n\r\n");
    QCOMPARE(fresh().text(Settings::archivos::ultimo), greek);
}

// Maintop reads as 173 when absent, empty, not a number or beyond int range, e.g. 99999999999;
// negative numbers are kept.
void TestIniFile::readSettingNumber_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected");
    QTest::newRow("number") << QByteArray("maintop=40") << 40;
    QTest::newRow("negative") << QByteArray("maintop=-8") << -8;
    QTest::newRow("letters") << QByteArray("maintop=abc") << 173;
    QTest::newRow("empty") << QByteArray("maintop=") << 173;
    QTest::newRow("too large") << QByteArray("maintop=99999999999") << 173;
    QTest::newRow("missing") << QByteArray() << 173;
}

void TestIniFile::readSettingNumber() {
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);
    writeFileBytes("[posicion]\r\n" + stored + "\r\n");
    QCOMPARE(fresh().number(Settings::posicion::maintop), expected);
}

// One written text feeds both flags, whose rules differ: "yes" gives bold false but backup true.
void TestIniFile::flagsReadByTheirRule_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("bold");   // set only by "1"
    QTest::addColumn<bool>("backup"); // set unless "0"
    QTest::newRow("one") << QByteArray("1") << true << true;
    QTest::newRow("zero") << QByteArray("0") << false << false;
    QTest::newRow("other") << QByteArray("yes") << false << true;
    QTest::newRow("empty") << QByteArray("") << false << true;
}

void TestIniFile::flagsReadByTheirRule() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, bold);
    QFETCH(bool, backup);
    writeFileBytes("[fuentes]\r\nbold=" + stored + "\r\n[opciones]\r\ncopiaseguridad=" + stored +
                   "\r\n");
    SettingsStore& store = fresh();
    QCOMPARE(store.flag(Settings::fuentes::bold), bold);
    QCOMPARE(store.flag(Settings::opciones::copiaseguridad), backup);
}

QTEST_APPLESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
