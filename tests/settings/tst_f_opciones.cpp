/*
 * Tests the options dialog Tf_opciones together with the main window Tfrm_ppal, both built on the
 * shared services of the MainWindowTest fixture, and checks what reaches the settings file on
 * disk. Each test writes raw settings bytes, starts the window through start or
 * startWithoutFirstRun, and opens a new dialog with openOptions. It then drives the controls
 * reached through controls() and compares the file bytes, the window's timers and recent files,
 * the messages recorded in m_dialogs->asked and the commands recorded in m_started. Modal dialogs
 * that the program runs by itself are answered in order by the callbacks queued in
 * m_dialogs->modalDialogs. Because init points XDG_DATA_HOME into the temporary folder, file-type
 * registration happens there, and a file put at that path makes it fail.
 */
#include "../support/window_controls.h"
#include "../support/window_fixture.h"
#include "base/detached_command.h"
#include "base/program_folder.h"
#include "document/unt_funciones.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/main_actions.h"
#include "mainwindow/widgets/unt_f_main.h"
#include "settings/settings_store.h"
#include "settings/unt_extensiones.h"
#include "settings/unt_help.h"
#include "settings/widgets/unt_f_opciones.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Settings holding only the language. Several expected file contents begin with these exact bytes,
// so those checks also prove the existing entries are written back unchanged before any new ones.
const QByteArray kSpanish = "[opciones]\r\nidioma=espanol\r\n";

// A change of state that writes the settings.
enum Change { Close, RecentList, Font, OptionsAccepted, OptionsCancelled };

} // namespace

// The fixture members m_services, m_settings, m_dialogs, m_started, m_dir and m_window are made
// anew for each test by setUpWindowTest in init.
class TestOpciones : public MainWindowTest {
    Q_OBJECT

    QString dataHome() const { return m_dir->filePath(QStringLiteral("data")); }

    // The main window started on these settings; no settings file when null.
    Tfrm_ppal* start(const QByteArray& settings) {
        // Only a null array skips the file: an empty but non-null array would still write an empty
        // settings file, which is a different start from no file at all.
        if (!settings.isNull())
            writeBytes(f_nombreIni(m_services->folder()), settings);
        // The first-run question is not asked during construction
        // (firstRunAsksForALanguageThenEnds sees zero modal runs right after start); it comes
        // later from the event loop.
        m_window = std::make_unique<Tfrm_ppal>(*m_services);
        return m_window.get();
    }
    // Each call builds a new dialog on the current window and services, so start must have run
    // first; the unique_ptr ends the dialog when the test or statement is over.
    std::unique_ptr<Tf_opciones> openOptions() {
        return std::make_unique<Tf_opciones>(m_window.get(), *m_services);
    }
    // Keeps the first-run question out of tests about other things.
    Tfrm_ppal* startWithoutFirstRun(const QByteArray& settings) {
        Tfrm_ppal* w = start(settings);
        // This must follow construction directly, before any event processing lets tm_init fire.
        controls(w).tm_init->stop();
        return w;
    }
    // A page of the manual in place, in its language's folder.
    static void writeHelpPage(const QString& page) {
        // The language folder must exist before the page is written. The page only needs to exist,
        // so a bare html shell is enough.
        QVERIFY(QDir().mkpath(QFileInfo(page).absolutePath()));
        writeBytes(page, "<html></html>");
    }

private slots:
    void init() {
        // The fixture comes first, since dataHome is built from the m_dir that it creates.
        setUpWindowTest();
        QVERIFY(m_dir->isValid());
        // This is set before any window starts, because starting may register the file type under
        // the data folder.
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    }
    void cleanup() {
        tearDownWindowTest();
        // Unsetting it keeps the data folder of one test's temporary directory from leaking into
        // the next test.
        qunsetenv("XDG_DATA_HOME");
    }

    // Chosen is the list row picked before accepting, and -1 accepts with nothing picked. The test
    // expects no stored language then, read back as "XXX", and no message; picking English stores
    // "english" and gives the restart notice in Spanish.
    void firstRunAsksForALanguageThenEnds_data() {
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("none chosen") << -1 << "XXX" << QStringList();
        QTest::newRow("English")
            << 1 << "english"
            << QStringList{"Debe cerrar la aplicacion para que los cambios surtan efecto"};
    }
    void firstRunAsksForALanguageThenEnds() {
        QFETCH(int, chosen);
        QFETCH(QString, storedLanguage);
        QFETCH(QStringList, messages);
        bool noneSelected = false;
        // This answers the one modal run. It records whether the list opened with nothing
        // selected, picks the row when one is chosen, and always accepts.
        m_dialogs->modalDialogs.push_back([&](QDialog& dialog) {
            auto* options = qobject_cast<Tf_opciones*>(&dialog);
            noneSelected = options && controls(options).lb_idiomas->selectedItems().isEmpty();
            if (chosen >= 0)
                controls(options).lb_idiomas->setCurrentRow(chosen);
            controls(options).sb_aceptar->click();
        });
        // With no settings file the window treats this as a first run and asks for a language.
        Tfrm_ppal* w = start(QByteArray());
        // The question comes by itself once start-up is over.
        QCOMPARE(m_dialogs->modalRuns, 0);
        // QTRY_VERIFY spins the event loop, which is what lets the queued question run and the
        // program close the window.
        QTRY_VERIFY(!w->isVisible());
        QCOMPARE(m_dialogs->modalRuns, 1);
        QVERIFY(noneSelected);
        // The program ends without asking about the new document.
        QCOMPARE(m_dialogs->asked, messages);
        // Both the stored value and the language in use are checked, so accepting must update
        // both.
        QCOMPARE(m_settings->text(Settings::opciones::idioma), storedLanguage);
        QCOMPARE(f_getIdioma(), storedLanguage);
    }

    // Leaving by the Cancelar button and leaving by the Escape key must behave alike.
    void leavingChangesNothing_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Cancelar") << false;
        QTest::newRow("Esc") << true;
    }
    void leavingChangesNothing() {
        QFETCH(bool, byEscape);
        // Section and key names in mixed case must still be read: autoguardado=2 gives a timer of
        // 2 × 60000 = 120000 ms below.
        Tfrm_ppal* w = startWithoutFirstRun("[OPCIONES]\r\nidioma=espanol\r\nAutoGuardado=2\r\n\r\n"
                                            "[archivos]\r\nultimo1=/docs/a.qnf\r\n\r\n");
        // This is a byte snapshot, so any rewrite of the file, even one with the same values,
        // would fail the comparison.
        const QByteArray before = readBytes(f_nombreIni(m_services->folder()));
        auto options = openOptions();
        // Every kind of control is changed: start-up choice, autosave, language, registration and
        // clearing the recent list.
        controls(options).rg_archivosItems->button(1)->click();
        controls(options).ud_autoguardado->stepBy(3);
        controls(options).lb_idiomas->setCurrentRow(1);
        controls(options).cb_extension->setChecked(false);
        controls(options).cb_borrarhistorial->setChecked(true);
        if (byEscape)
            QTest::keyClick(options.get(), Qt::Key_Escape);
        else
            controls(options).sb_cancelar->click();
        QVERIFY(!options->isVisible());
        // Nothing reached the disk and the running state is as before: same timer, language and
        // recent list, and no message asked.
        QCOMPARE(readBytes(f_nombreIni(m_services->folder())), before);
        QCOMPARE(controls(w).tm_autoguardado->interval(), 2 * 60000);
        QCOMPARE(f_getIdioma(), QStringLiteral("espanol"));
        QCOMPARE(w->recentFiles().paths(), QStringList{"/docs/a.qnf"});
        QVERIFY(m_dialogs->asked.isEmpty());
        // Single calls after the dialog reach the file again.
        writeStored(*m_settings, Settings::opciones::docinicio, QStringLiteral("1"));
        QVERIFY(readBytes(f_nombreIni(m_services->folder())).contains("docinicio=1"));
    }

    // An untouched dialog, once accepted, still writes the four values it read as defaults. They
    // are appended to the [opciones] section after idioma, although the file held only the
    // language before.
    void acceptWritesTheDefaultsItRead() {
        startWithoutFirstRun(kSpanish);
        controls(openOptions()).sb_aceptar->click();
        QCOMPARE(readBytes(f_nombreIni(m_services->folder())),
                 kSpanish +
                     "docinicio=0\r\nautoguardado=0\r\nregexts=1\r\ncopiaseguridad=1\r\n\r\n");
    }

    // Each change of state reaches the settings file in one write of it, and
    // a dialog that is cancelled in none.
    void settingsFileWrites_data() {
        // Writes is the expected count of fileWritten signals, and written is a byte run the file
        // must contain afterwards.
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("writes");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("window closes")
            << int(Close) << 1 << QByteArray("[archivos]\r\nultimo=\r\n");
        QTest::newRow("recent list") << int(RecentList) << 1 << QByteArray("ultimo2=\r\n");
        QTest::newRow("font") << int(Font) << 1
                              << QByteArray("[fuentes]\r\nnombre=Sans\r\nsize=13\r\nbold=1\r\n"
                                            "italic=0\r\n\r\n");
        // One write carries the dialog's autosave 4 and start-up 1, the font set while it was
        // open, and the cleared recent slot ultimo1.
        QTest::newRow("options accepted")
            << int(OptionsAccepted) << 1
            << kSpanish + "docinicio=1\r\nautoguardado=4\r\nregexts=1\r\ncopiaseguridad=1\r\n"
                          "\r\n[fuentes]\r\nnombre=Sans\r\nsize=13\r\nbold=0\r\nitalic=0\r\n"
                          "\r\n[archivos]\r\nultimo1=\r\n";
        // A cancelled dialog writes nothing; only the font change made while it was open is
        // counted, and that is cleared from the spy before the click.
        QTest::newRow("options cancelled") << int(OptionsCancelled) << 0 << kSpanish;
    }
    void settingsFileWrites() {
        QFETCH(int, change);
        QFETCH(int, writes);
        QFETCH(QByteArray, written);
        Tfrm_ppal* w = startWithoutFirstRun(kSpanish);
        // Without this, closing or opening a document could ask about the unsaved new document and
        // add a message.
        w->document()->markSaved(); // no question about the new document
        // This counts writes of the shared store from here on, so writes made during start-up are
        // not counted.
        QSignalSpy spy(m_settings, &SettingsStore::fileWritten);
        switch (change) {
        case Close:
            QVERIFY(w->close());
            break;
        case RecentList: {
            // A real one-item outline is saved first so that opening it succeeds and enters the
            // recent list.
            const QString doc = m_dir->filePath(QStringLiteral("doc.qnf"));
            OutlineTree tree;
            tree.addLastTopLevel(QStringLiteral("A"), newItemRecord());
            f_guardarNodos(tree, doc);
            w->f_abrirarchivoultimo(doc);
            // The opened path takes slot 1 and pushes the rest down, so the file must hold
            // "ultimo1=<path>" directly before the empty "ultimo2=".
            written.prepend("ultimo1=" + doc.toLocal8Bit() + "\r\n");
            break;
        }
        case Font: {
            QFont font(QStringLiteral("Sans"), 13);
            font.setBold(true);
            w->f_applyFont(font, true);
            break;
        }
        case OptionsAccepted:
        case OptionsCancelled: {
            auto options = openOptions();
            controls(options).rg_archivosItems->button(1)->click();
            controls(options).ud_autoguardado->stepBy(4);
            controls(options).cb_borrarhistorial->setChecked(true);
            // The rest of the program keeps writing at once meanwhile.
            w->f_applyFont(QFont(QStringLiteral("Sans"), 13), true);
            // The font change reaches the file at once, in one write, while the dialog is still
            // open; the spy is then cleared so only the dialog's own write is counted.
            QCOMPARE(spy.count(), 1);
            spy.clear();
            (change == OptionsAccepted ? controls(options).sb_aceptar
                                       : controls(options).sb_cancelar)
                ->click();
            break;
        }
        }
        // Any message at all fails the test; the joined messages are shown on failure.
        QVERIFY2(m_dialogs->asked.isEmpty(), qPrintable(m_dialogs->asked.join(u'\n')));
        QCOMPARE(spy.count(), writes);
        QVERIFY2(readBytes(f_nombreIni(m_services->folder())).contains(written),
                 readBytes(f_nombreIni(m_services->folder())).constData());
    }

    // Stored docinicio "1" shows button 1 (blank document). Any other text, such as "7" or "x",
    // shows button 0. Accepting writes the id of the clicked button, e.g. "7" shown as 0, then
    // clicked 1, is written as "1".
    void startupChoice_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("clicked");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("blank document") << QByteArray("1") << 1 << 0 << QByteArray("0");
        QTest::newRow("last used") << QByteArray("0") << 0 << 1 << QByteArray("1");
        QTest::newRow("other number") << QByteArray("7") << 0 << 1 << QByteArray("1");
        QTest::newRow("no number") << QByteArray("x") << 0 << 0 << QByteArray("0");
    }
    void startupChoice() {
        QFETCH(QByteArray, stored);
        QFETCH(int, shown);
        QFETCH(int, clicked);
        QFETCH(QByteArray, written);
        // No blank line separates the key from kSpanish, so docinicio lands in the [opciones]
        // section.
        startWithoutFirstRun(kSpanish + "docinicio=" + stored + "\r\n");
        auto options = openOptions();
        QCOMPARE(controls(options).rg_archivosItems->checkedId(), shown);
        controls(options).rg_archivosItems->button(clicked)->click();
        controls(options).sb_aceptar->click();
        QVERIFY(
            readBytes(f_nombreIni(m_services->folder())).contains("docinicio=" + written + "\r\n"));
    }

    // A stored start-up choice means the same at start and in the dialog: only
    // "1" asks for a blank document, as the dialog has always shown it.
    void startupChoiceAgreesWithStart_data() {
        // Blank says whether start-up must open a new document instead of the last one; only "1"
        // does. An empty value and a non-number are both treated as last used.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("blank");
        QTest::newRow("last used") << QByteArray("0") << false;
        QTest::newRow("blank document") << QByteArray("1") << true;
        QTest::newRow("other number") << QByteArray("2") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("no number") << QByteArray("x") << false;
    }
    void startupChoiceAgreesWithStart() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, blank);
        // A saved one-item outline, so that starting with the last used document really opens it.
        const QString last = m_dir->filePath(QStringLiteral("last.qnf"));
        OutlineTree tree;
        tree.addLastTopLevel(QStringLiteral("A"), newItemRecord());
        f_guardarNodos(tree, last);
        // The settings name this outline as the last document, so only docinicio decides what
        // opens.
        Tfrm_ppal* w =
            startWithoutFirstRun(kSpanish + "docinicio=" + stored +
                                 "\r\n\r\n[archivos]\r\nultimo=" + last.toLocal8Bit() + "\r\n");
        // For example, stored "2" gives no new document, the file last.qnf is open, and the dialog
        // shows button 0.
        QCOMPARE(w->docNuevo(), blank);
        QCOMPARE(w->archivoActual() == last, !blank);
        QCOMPARE(controls(openOptions()).rg_archivosItems->checkedId(), blank ? 1 : 0);
    }

    // Minutes are stored and shown; the running timer's interval is minutes × 60000 ms, e.g. 5
    // gives 300000 and 1000 gives 60000000. The field keeps 0 to 1000: "5000" shows 1000, while
    // "-3" and "abc" show 0. Steps past either end stay put, and 0 stops the timer.
    void autosaveInterval_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("interval");
        QTest::newRow("five minutes") << QByteArray("5") << 0 << "5" << true << 300000;
        QTest::newRow("off") << QByteArray("0") << 0 << "0" << false << 0;
        QTest::newRow("switched off") << QByteArray("1") << -1 << "0" << false << 0;
        QTest::newRow("stepped up") << QByteArray("4") << 1 << "5" << true << 300000;
        QTest::newRow("no step below zero") << QByteArray("0") << -1 << "0" << false << 0;
        QTest::newRow("no step above 1000")
            << QByteArray("1000") << 1 << "1000" << true << 60000000;
        QTest::newRow("no number") << QByteArray("abc") << 0 << "0" << false << 0;
        QTest::newRow("too large") << QByteArray("5000") << 0 << "1000" << true << 60000000;
        QTest::newRow("negative") << QByteArray("-3") << 0 << "0" << false << 0;
    }
    void autosaveInterval() {
        QFETCH(QByteArray, stored);
        QFETCH(int, steps);
        QFETCH(QString, shown);
        QFETCH(bool, running);
        QFETCH(int, interval);
        // The locale must not bring separators or other digits into the field.
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
        // The guard restores the C locale even when a failed check returns early, so later tests
        // are not run in this locale.
        const auto restoreLocale = qScopeGuard([] { QLocale::setDefault(QLocale::c()); });
        Tfrm_ppal* w = startWithoutFirstRun(kSpanish + "autoguardado=" + stored + "\r\n");
        auto options = openOptions();
        // The steps go through the spin box, so its range limits apply before the text is read.
        controls(options).ud_autoguardado->stepBy(steps);
        QCOMPARE(controls(options).ed_autoguardado->text(), shown);
        controls(options).sb_aceptar->click();
        QCOMPARE(controls(w).tm_autoguardado->isActive(), running);
        // The interval is checked only while the timer runs, since a stopped timer's interval is
        // not used.
        if (running)
            QCOMPARE(controls(w).tm_autoguardado->interval(), interval);
        // The file gets the same text as the field, in Latin digits, e.g. "autoguardado=1000".
        QVERIFY(readBytes(f_nombreIni(m_services->folder()))
                    .contains("autoguardado=" + shown.toLatin1() + "\r\n"));
    }

    // The restart notice is in the language being left: Spanish when leaving espanol, English when
    // leaving english. Choosing the language already in use, or clearing the selection, keeps it
    // and asks nothing. A language not in the list, "mine", opens on row 1 and is kept.
    void languageChoice_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("choice"); // -2 leaves the list alone, -1 clears it
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("messages");
        const QStringList spanishMessage{
            "Debe cerrar la aplicaci\u00f3n para que el cambios de idioma surta efecto"};
        QTest::newRow("Spanish kept") << "espanol" << 0 << -2 << "espanol" << QStringList();
        QTest::newRow("Spanish to English") << "espanol" << 0 << 1 << "english" << spanishMessage;
        QTest::newRow("English to Spanish")
            << "english" << 1 << 0 << "espanol"
            << QStringList{"You must restart application to see your changes"};
        QTest::newRow("English chosen again") << "english" << 1 << 1 << "english" << QStringList();
        QTest::newRow("user's own language") << "mine" << 1 << -2 << "mine" << QStringList();
        QTest::newRow("selection cleared") << "espanol" << 0 << -1 << "espanol" << QStringList();
    }
    void languageChoice() {
        QFETCH(QString, language);
        QFETCH(int, selected);
        QFETCH(int, choice);
        QFETCH(QString, result);
        QFETCH(QStringList, messages);
        startWithoutFirstRun("[opciones]\r\nidioma=" + language.toLatin1() + "\r\n");
        auto options = openOptions();
        // The list opens on the stored language's row before anything is changed.
        QCOMPARE(controls(options).lb_idiomas->currentRow(), selected);
        if (choice == -1)
            controls(options).lb_idiomas->clearSelection();
        else if (choice >= 0)
            controls(options).lb_idiomas->setCurrentRow(choice);
        controls(options).sb_aceptar->click();
        QCOMPARE(m_dialogs->asked, messages);
        QCOMPARE(m_settings->text(Settings::opciones::idioma), result);
        QCOMPARE(f_getIdioma(), result);
        // Help follows the new language at once.
        QVERIFY(helpFileName(m_services->folder(), HelpTopic::options)
                    .endsWith("/help/" + result + "/opciones.htm"));
        // The dialog opened again in the same run shows the choice.
        if (result != language)
            QCOMPARE(controls(openOptions()).lb_idiomas->currentRow(), choice);
    }

    // Ticking registers the file type again and stores regexts=1. Unticking stores 0 and does not
    // re-create the registration removed below, while the existing mime package is left in place.
    void registrationOnAccept_data() {
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("ticked registers again") << true << QByteArray("1");
        QTest::newRow("unticked keeps the registration") << false << QByteArray("0");
    }
    void registrationOnAccept() {
        QFETCH(bool, ticked);
        QFETCH(QByteArray, stored);
        startWithoutFirstRun(kSpanish);
        // With no regexts entry the start registers the file type, so there is a registration to
        // remove.
        QVERIFY(f_extensionRegistrada(m_services->folder().executablePath()));
        // The desktop entry is removed so that only a new registration on accept can make the
        // check below pass.
        QFile::remove(desktopEntryPath());
        auto options = openOptions();
        // The box shows the stored choice, not the state on disk, since it stays ticked after the
        // entry is removed.
        QVERIFY(controls(options).cb_extension->isChecked());
        controls(options).cb_extension->setChecked(ticked);
        controls(options).sb_aceptar->click();
        QVERIFY(
            readBytes(f_nombreIni(m_services->folder())).contains("regexts=" + stored + "\r\n"));
        QCOMPARE(f_extensionRegistrada(m_services->folder().executablePath()), ticked);
        QVERIFY(QFile::exists(mimePackagePath()));
    }

    void failedRegistrationKeepsTheOtherChoices() {
        startWithoutFirstRun(kSpanish + "regexts=0\r\n");
        // A plain file where the data folder should be makes the registration fail.
        writeBytes(dataHome(), "a file where a folder should be");
        auto options = openOptions();
        controls(options).cb_extension->setChecked(true);
        controls(options).ud_autoguardado->setValue(3);
        controls(options).sb_aceptar->click();
        // The failure gives exactly one message, but the dialog still closes and the other values
        // are stored and applied, e.g. 3 minutes gives an interval of 180000 ms.
        QCOMPARE(m_dialogs->asked.size(), 1);
        QVERIFY(!options->isVisible());
        QVERIFY(readBytes(f_nombreIni(m_services->folder())).contains("autoguardado=3\r\n"));
        QCOMPARE(controls(m_window).tm_autoguardado->interval(), 3 * 60000);
    }

    void clearingTheRecentDocuments() {
        Tfrm_ppal* w = startWithoutFirstRun(
            kSpanish + "\r\n[archivos]\r\nultimo1=/docs/a.qnf\r\nultimo2=/docs/b.qnf\r\n");
        // Both stored entries are loaded at start.
        QCOMPARE(w->recentFiles().paths().size(), 2);
        auto options = openOptions();
        QVERIFY(!controls(options).cb_borrarhistorial->isChecked());
        controls(options).cb_borrarhistorial->setChecked(true);
        controls(options).sb_aceptar->click();
        QVERIFY(w->recentFiles().paths().isEmpty());
        // Every recent-document action in the menu is hidden once the list is empty.
        for (const QString& name : recentActionNames())
            QVERIFY(!w->action(name)->isVisible());
        // Cleared slots are written as empty entries rather than removed.
        QVERIFY(readBytes(f_nombreIni(m_services->folder())).contains("ultimo1=\r\n"));
    }

    void optionsActionOpensAFreshDialog() {
        Tfrm_ppal* w = startWithoutFirstRun(kSpanish);
        QStringList shown;
        // Each call makes a callback for one modal run. It records the autosave text shown,
        // requires the dialog to be modal, sets the given minutes and accepts; minutes is copied
        // because the outer call returns before the run.
        const auto setInterval = [&](int minutes) {
            return [&shown, minutes](QDialog& dialog) {
                auto* options = qobject_cast<Tf_opciones*>(&dialog);
                shown << controls(options).ed_autoguardado->text();
                QVERIFY(options->isModal());
                controls(options).ud_autoguardado->setValue(minutes);
                controls(options).sb_aceptar->click();
            };
        };
        // The callbacks answer the runs in order, one each.
        m_dialogs->modalDialogs = {setInterval(7), setInterval(8)};
        w->action(QStringLiteral("opciones"))->trigger();
        w->action(QStringLiteral("opciones"))->trigger();
        // The second run shows 7, the value the first one stored, so each run reads the settings
        // anew.
        QCOMPARE(shown, QStringList({"0", "7"}));
        // No dialog is left as a child of the window after both runs.
        QVERIFY(w->findChildren<Tf_opciones*>().isEmpty());
    }

    // F1 on the dialog opens its help page through a started command, or reports a missing page.
    // With no language chosen the path uses "XXX" and the message has no second sentence. Shift+F1
    // neither starts anything nor reports. The %1 is filled with the temporary folder's path.
    void helpKey_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<bool>("helpFileExists");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("started");
        QTest::newRow("no language chosen yet")
            << QByteArray() << false << int(Qt::NoModifier)
            << "No se encuentra el archivo de ayuda %1/help/XXX/opciones.htm" << false;
        QTest::newRow("Spanish help missing")
            << kSpanish << false << int(Qt::NoModifier)
            << QString::fromUtf8(
                   "No se encuentra el archivo de ayuda %1/help/espanol/opciones.htm. "
                   "Revise su instalación")
            << false;
        QTest::newRow("help file present") << kSpanish << true << int(Qt::NoModifier) << "" << true;
        QTest::newRow("with Shift") << kSpanish << true << int(Qt::ShiftModifier) << "" << false;
    }
    void helpKey() {
        QFETCH(QByteArray, settings);
        QFETCH(bool, helpFileExists);
        QFETCH(int, modifiers);
        QFETCH(QString, message);
        QFETCH(bool, started);
        startWithoutFirstRun(settings);
        m_started.clear(); // the desktop's tools after the registration at start
        const QString page = helpFileName(m_services->folder(), HelpTopic::options);
        if (helpFileExists)
            writeHelpPage(page);
        auto options = openOptions();
        // The dialog must be shown and active, so that the key goes through it as it would for a
        // user.
        options->show();
        QVERIFY(QTest::qWaitForWindowActive(options.get()));
        // The key is sent to a control inside the dialog, not to the dialog itself.
        QTest::keyClick(controls(options).ud_autoguardado, Qt::Key_F1,
                        Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_dialogs->asked,
                 message.isEmpty() ? QStringList() : QStringList{message.arg(m_dir->path())});
        // A present page starts exactly one command, equal to helpCommand for that page.
        QCOMPARE(m_started.size(), started ? 1 : 0);
        if (started)
            QCOMPARE(m_started.first(), helpCommand(page));
    }

    // The help command and F1 in the main window open the manual's start page.
    void helpActionOpensTheStartPage() {
        Tfrm_ppal* w = startWithoutFirstRun(kSpanish);
        // Commands started at start-up are cleared, so only the help command is compared.
        m_started.clear();
        const QString page = helpFileName(m_services->folder(), HelpTopic::start);
        // The start page is index.htm in the folder of the language in use.
        QVERIFY(page.endsWith(QStringLiteral("/help/espanol/index.htm")));
        writeHelpPage(page);
        w->action(QStringLiteral("help"))->trigger();
        QCOMPARE(m_started, QList<DetachedCommand>{helpCommand(page)});
    }

    // Regexts 1 registers at start and 0 does not. A blocked data folder makes the registration
    // fail with one message, and start-up must still finish.
    void registrationAtStart_data() {
        QTest::addColumn<QByteArray>("regexts");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("messages");
        QTest::newRow("asked for") << QByteArray("1") << false << true << 0;
        QTest::newRow("not asked for") << QByteArray("0") << false << false << 0;
        QTest::newRow("failing") << QByteArray("1") << true << false << 1;
    }
    void registrationAtStart() {
        QFETCH(QByteArray, regexts);
        QFETCH(bool, blocked);
        QFETCH(bool, registered);
        QFETCH(int, messages);
        // The blocking file is written before the window starts, because registration happens
        // during start-up.
        if (blocked)
            writeBytes(dataHome(), "a file where a folder should be");
        Tfrm_ppal* w = startWithoutFirstRun(kSpanish + "regexts=" + regexts + "\r\n");
        QCOMPARE(f_extensionRegistrada(m_services->folder().executablePath()), registered);
        QCOMPARE(m_dialogs->asked.size(), messages);
        // Start-up carried on to the end.
        QVERIFY(w->ventanaIniciada());
        QVERIFY(!w->archivoActual().isEmpty());
    }
};

// QTEST_MAIN builds a QApplication, which the widgets under test need.
QTEST_MAIN(TestOpciones)
#include "tst_f_opciones.moc"
