/*
 * Tests the list of the nine most recently opened documents, newest first, and how it is written
 * to and read back from the settings file as ultimo1 to ultimo9 under archivos. StoredList pairs
 * the list with a settings store on the same file, storing after changes as the program does, so a
 * test can check both what the list holds and what the file holds. The file's path is one global
 * that init sets, removing the file, before each test.
 */
#include "../support/stored_settings.h"
#include "base/program_folder.h"
#include "document/unt_ultimosarchivos.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The settings file of the test run.
QString settingsFile;

// Builds /docs/from.qnf up to /docs/to.qnf with both ends included, so numbered(2, 10) gives nine
// paths.
QStringList numbered(int from, int to) {
    QStringList paths;
    for (int i = from; i <= to; ++i)
        paths << QStringLiteral("/docs/%1.qnf").arg(i);
    return paths;
}

// The nine places as the file holds them now.
QStringList stored() {
    SettingsStore settings(settingsFile);
    QStringList values;
    // A missing key reads as ?, so a place written empty shows as an empty string while one never
    // written shows as ?.
    for (int place = 1; place <= 9; ++place)
        values << settings.storedText(QStringLiteral("archivos"),
                                      QStringLiteral("ultimo%1").arg(place), QStringLiteral("?"));
    return values;
}

// The list as the program keeps it: stored after each change that asks for it.
struct StoredList {
    SettingsStore settings{settingsFile};
    RecentFiles recent;

    // Writes the whole current list over the stored places in one edit.
    void store() {
        settings.update([this](SettingsEdit& edit) { edit.setRecentFiles(recent.paths()); });
    }
    // Stores only when the list reports a change, so adding the path already on top, or an empty
    // path, leaves the file as it was.
    void f_agregarUltimo(const QString& path) {
        if (recent.f_agregarUltimo(path))
            store();
    }
    // Removing and clearing store every time, whether or not anything changed.
    void f_quitarUltimo(const QString& path) {
        recent.f_quitarUltimo(path);
        store();
    }
    void f_borrarHistorial() {
        recent.f_borrarHistorial();
        store();
    }
    const QStringList& paths() const { return recent.paths(); }
};
} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void init() {
        settingsFile = m_dir.filePath(QStringLiteral("quillnest.ini"));
        QFile::remove(settingsFile);
    }

    void openingTenFilesKeepsTheLastNine() {
        StoredList recent;
        for (const QString& path : numbered(1, 10))
            recent.f_agregarUltimo(path);
        // Adding 1 to 10 pushes out 1.qnf, the oldest, and leaves 10.qnf on top.
        QStringList expected = numbered(2, 10);
        std::reverse(expected.begin(), expected.end());
        QCOMPARE(recent.paths(), expected);
        QCOMPARE(stored(), expected);
    }

    void reopeningMovesToTheTop() {
        StoredList recent;
        for (const QString& path : numbered(1, 9))
            recent.f_agregarUltimo(path);
        // Place 5 holds 5.qnf: it moves to place 1, places 1..4 move down, 6..9 stay.
        recent.f_agregarUltimo(QStringLiteral("/docs/5.qnf"));
        QCOMPARE(recent.paths(), QStringList({"/docs/5.qnf", "/docs/9.qnf", "/docs/8.qnf",
                                              "/docs/7.qnf", "/docs/6.qnf", "/docs/4.qnf",
                                              "/docs/3.qnf", "/docs/2.qnf", "/docs/1.qnf"}));
    }

    void samePathAtTheTopWritesNothing() {
        StoredList recent;
        recent.f_agregarUltimo(QStringLiteral("/docs/a.qnf"));
        // The file is removed so that its absence after the next two calls proves neither one
        // stored.
        QFile::remove(settingsFile);
        QSignalSpy spy(&recent.recent, &RecentFiles::changed);
        recent.f_agregarUltimo(QStringLiteral("/docs/a.qnf"));
        recent.f_agregarUltimo(QString());
        QVERIFY(!QFile::exists(settingsFile));
        QCOMPARE(spy.count(), 0);
        // Letter case makes another entry.
        recent.f_agregarUltimo(QStringLiteral("/docs/A.qnf"));
        QCOMPARE(recent.paths(), QStringList({"/docs/A.qnf", "/docs/a.qnf"}));
    }

    void removingFromAFullList() {
        StoredList recent;
        for (const QString& path : numbered(1, 9))
            recent.f_agregarUltimo(path);
        recent.f_quitarUltimo(QStringLiteral("/docs/4.qnf"));
        QCOMPARE(recent.paths().size(), 8);
        QVERIFY(!recent.paths().contains(QStringLiteral("/docs/4.qnf")));
        // With eight paths left, the ninth place is written empty rather than left as it was.
        QCOMPARE(stored().last(), QString());
        // Positions count from 1, and this call goes to the list alone, so nothing is stored:
        // after 4.qnf went, place 1 held 9.qnf, and now 8.qnf moves up.
        recent.recent.f_quitarPosicion(1);
        QCOMPARE(recent.paths().first(), QStringLiteral("/docs/8.qnf"));
        recent.f_borrarHistorial();
        QVERIFY(recent.paths().isEmpty());
        QCOMPARE(stored(), QStringList(9, QString()));
    }

    void loadingStopsAtTheFirstGap() {
        SettingsStore settings(settingsFile);
        // Place 2 is never written, so loading ends after place 1 and /c is not read.
        writeStored(settings, QStringLiteral("archivos"), QStringLiteral("ultimo1"),
                    QStringLiteral("/a"));
        writeStored(settings, QStringLiteral("archivos"), QStringLiteral("ultimo3"),
                    QStringLiteral("/c"));
        RecentFiles recent;
        recent.f_cargarUltimos(settings.recentFiles());
        QCOMPARE(recent.paths(), QStringList({"/a"}));
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recent_files.moc"
