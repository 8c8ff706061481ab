/*
 * Tests the helpers that build and save the report pages. They check where the web folder lies,
 * and that pages are written as private Windows-1252 files with character references. They also
 * check that the style sheet is rewritten only when absent, the page heads in each language, how
 * item text becomes HTML, and which outline items the three item builders choose and in what
 * markup. Each test gets a fresh temporary folder holding "app" and a language table loaded from
 * it, so pages land in app/web/. Trees come from text lines through outlineOnDay, and expected
 * markup is assembled by markupOf, so most tests compare whole strings.
 */
#include "../support/outline_text.h"
#include "base/errors.h"
#include "base/program_folder.h"
#include "document/outline_tree.h"
#include "document/unt_funciones.h"
#include "language/unt_idioma.h"
#include "reports/report_heads.h"
#include "reports/report_items.h"
#include "reports/unthtml_constantes.h"
#include "reports/unthtml_stylereports.h"
#include "reports/unthtml_utils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

// The day every test item falls on unless its line says otherwise; markupOf writes it as
// "(08/12/2026)", and dayOptions uses it as both ends of the range.
const QDate kDay(2026, 12, 8);

// Items dated kDay at midnight unless their line gives a date, as outlineOf
// reads them: "caption @ yyyy-MM-dd hh:mm:ss = percent | text".
OutlineTree outlineOnDay(const QStringList& lines) {
    // Template record handed to outlineOf, which gives its date to every line that carries none.
    Tnota record;
    // Midnight, so undated items sit at the very start of kDay and still fall inside a
    // kDay-to-kDay range.
    record.setFechaValue(packFecha(QDateTime(kDay, QTime(0, 0))));
    return outlineOf(lines, record);
}

// The markup of one item dated kDay as the page carries it; no text means the
// page shows no item texts.
QString markupOf(const QString& path, const QString& caption, int percent, bool completed,
                 const std::optional<QString>& text) {
    // A completed item gets an extra "completado" span, opened after the title span and closed
    // after the line break.
    QString html = QStringLiteral("<span class=\"titulo_item\">");
    if (completed)
        html += QStringLiteral("<span class=\"completado\">");
    // The path is the ancestors' captions, each followed by " - ". For C under B under A it is "A
    // - B - ", and the line reads "A - B - <b>C</b> - 0% (08/12/2026)".
    html += path + QStringLiteral("<b>") + caption + QStringLiteral("</b> - ") +
            QString::number(percent) + QStringLiteral("% (08/12/2026)</span><br>\r\n");
    if (completed)
        html += QStringLiteral("</span>");
    // An empty QString still yields an empty texto paragraph, which is what an item without text
    // shows when texts are on; std::nullopt yields a bare <br> instead.
    html += text ? QStringLiteral("<p class=\"texto\">") + *text + QStringLiteral("</p>\r\n")
                 : QStringLiteral("<br>");
    return html;
}

// The bytes every saved page head starts with: CR LF line ends and a windows-1252 charset,
// matching how f_guardarArchivoWeb encodes the file.
const QByteArray kCommonHead =
    "<html>\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Language\" content=\"es-ar\">\r\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\">\r\n"
    "<title>QUILLNEST</title>\r\n"
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"reports.css\">\r\n"
    "</head>\r\n"
    "<body>\r\n";

} // namespace

// Each test runs in its own temporary program folder with a language table made current for it;
// m_aux is the scratch tree the report functions may fill.
class TestReportPages : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_dir;
    // Built in init from app/ and made current with use(); reset in cleanup so no test inherits
    // another's texts.
    std::unique_ptr<LanguageTable> m_language;
    // Passed with every tree to the report functions; in subtree mode they put copies there (one
    // node for a selected leaf). It is cleared after each test.
    OutlineTree m_aux;

    // The web folder of the program under test, in its folder "app".
    QString webFolder() const {
        // The program is taken to live at app/quillnest, so its web folder is app/web/, with a
        // trailing slash.
        return f_carpetaWeb(ProgramFolder(m_dir->filePath(QStringLiteral("app/quillnest"))));
    }
    // Plain concatenation relies on webFolder ending in a slash.
    QString webFile(QLatin1StringView name) const { return webFolder() + name; }

    // The captions f_itemsEntreFechas chooses, in order.
    QStringList chosen(const OutlineTree& tree, OutlineNode* selected, bool sort, bool wholeTree,
                       QDate first, QDate last) {
        // The vector starts with a null entry so the loop below would fail unless
        // f_itemsEntreFechas clears it before filling it.
        std::vector<OutlineNode*> items{nullptr}; // emptied first
        f_itemsEntreFechas(items, sort, wholeTree, first, last, {tree, selected, m_aux});
        QStringList captions;
        for (const OutlineNode* node : items)
            captions << node->caption();
        return captions;
    }

    QString html(const OutlineTree& tree, const ReportOptions& options,
                 OutlineNode* selected = nullptr) {
        QByteArray markup;
        // The function hands the markup over in parts through the callback; joining them gives the
        // whole item list, read back as UTF-8.
        f_htmlItems(options, {tree, selected, m_aux}, [&](QByteArrayView part) { markup += part; });
        return QString::fromUtf8(markup);
    }

    // One day, tree order, no texts; every other field keeps its default, and tests change just
    // the one they examine.
    static ReportOptions dayOptions() {
        ReportOptions options;
        options.porFecha = false;
        options.conTexto = false;
        options.fechaDesde = kDay;
        options.fechaHasta = kDay;
        return options;
    }

private slots:
    // The expected dates in the heads are day/month/year, so the default locale is fixed for the
    // whole case and restored to C at the end.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }
    void init() {
        // A new folder per test keeps files such as the style sheet from leaking between tests;
        // styleSheetWrittenOnlyWhenMissing checks it starts absent.
        m_dir = std::make_unique<QTemporaryDir>();
        // The language table is read from app/, so the folder must exist first.
        QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("app")));
        m_language = std::make_unique<LanguageTable>(m_dir->filePath(QStringLiteral("app/")));
        m_language->use();
    }
    void cleanup() {
        m_aux.clear();
        m_language.reset();
    }

    void webFolderIsBesideTheExecutable() {
        QCOMPARE(webFolder(), m_dir->filePath(QStringLiteral("app/web/")));
        // The folder does not exist until f_crearCarpetaWeb makes it.
        QVERIFY(f_crearCarpetaWeb(webFolder()));
        QVERIFY(QFileInfo(webFolder()).isDir());
    }

    // Pages hold the user's item texts: they and their folder are the user's alone.
    void pagesArePrivate() {
        // The web folder does not exist yet, so this call also creates it.
        f_guardarArchivoWeb(webFolder(), QStringLiteral("p.htm"), "text");
        // 0x0077 covers the read, write and execute bits of both group and others.
        const auto others = QFile::Permissions(0x0077); // group and others
        QCOMPARE(QFileInfo(webFolder()).permissions() & others, QFile::Permissions());
        QCOMPARE(QFileInfo(webFile(QLatin1StringView("p.htm"))).permissions() & others,
                 QFile::Permissions());
    }

    // Pages are Windows-1252; what that code page lacks becomes a character reference.
    void pageFileIsWindows1252WithReferences() {
        // í and € exist in Windows-1252 and become the single bytes 0xED and 0x80. Ω (U+03A9)
        // becomes &#937;, and the emoji becomes one reference to its whole code point, &#128512;,
        // not one per UTF-16 half.
        f_guardarArchivoWeb(webFolder(), QStringLiteral("p.htm"),
                            QStringLiteral("d\u00eda \u20ac \u03a9 \U0001F600").toUtf8());
        QCOMPARE(readBytes(webFile(QLatin1StringView("p.htm"))),
                 QByteArray("d\xed"
                            "a \x80 &#937; &#128512;"));
        // Writing a shorter page over a longer one must leave no tail of the old file.
        f_guardarArchivoWeb(webFolder(), QStringLiteral("p.htm"), "short");
        QCOMPARE(readBytes(webFile(QLatin1StringView("p.htm"))), QByteArray("short"));
    }

    // A large page is converted in pieces; none may split a character.
    void largePageKeepsEveryCharacter() {
        QByteArray utf8, expected;
        // 9000 lines of two- and three-byte sequences make it likely that some piece boundary
        // falls inside a character.
        for (int line = 0; line < 9000; ++line) {
            utf8 += "l\xc3\xadnea \xe2\x82\xac \xce\xa9\r\n"; // "línea € Ω"
            expected += "l\xed"
                        "nea \x80 &#937;\r\n";
        }
        // 100 000 bytes without a line break, ending in a two-byte sequence, so a boundary cannot
        // be moved back to a line end.
        const QByteArray longLine = QByteArray(100'000, 'x') + "\xce\xa9";
        f_guardarArchivoWeb(webFolder(), QStringLiteral("big.htm"), utf8 + longLine + utf8);
        QCOMPARE(readBytes(webFile(QLatin1StringView("big.htm"))),
                 expected + QByteArray(100'000, 'x') + "&#937;" + expected);
    }

    void unwritablePageRaisesInOutError() {
        // A plain file named "web" blocks the folder from being created; the save must throw
        // EInOutError rather than fail quietly.
        QFile blocker(m_dir->filePath(QStringLiteral("app/web")));
        QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
        blocker.close();
        QVERIFY_THROWS_EXCEPTION(EInOutError,
                                 f_guardarArchivoWeb(webFolder(), QStringLiteral("p.htm"), "x"));
    }

    void styleSheetWrittenOnlyWhenMissing() {
        const QString css = webFile(Unthtml_constantes::hojaEstilos);
        QVERIFY(!QFile::exists(css));
        // Building the common head also writes the style sheet when it is absent.
        QCOMPARE(commonPageHead(webFolder()).toLatin1(), kCommonHead);
        // Kept to check that a later rewrite is byte for byte the same.
        const QByteArray written = readBytes(css);
        QCOMPARE(written,
                 QByteArray("body {\tfont-family: tahoma, Arial, Helvetica;\tmargin-top:-4; "
                            "margin-bottom:-4}\r\n"
                            ".texto       { text-align: justify; font-family: tahoma, arial, "
                            "helvetica; font-size: 8pt; margin-left: 10; }\r\n"
                            ".completado  {  font-style: italic; color: #999999; }\r\n"
                            ".titulo      { font-family: tahoma, arial, helvetica; font-size: "
                            "18pt; color: #000080; font-weight: bold }\r\n"
                            ".titulo_item { font-weight: 400; font-family: tahoma, arial, "
                            "helvetica; font-size: 11pt; border-left-width:1; "
                            "border-right-width:1; border-top-style:solid; border-top-width:1; "
                            "border-bottom-width:1 }\r\n"
                            ".cabecera    { font-weight: 400; font-family: tahoma, arial, "
                            "helvetica; font-size: 9pt; }\r\n"));

        QFile edited(css);
        QVERIFY(edited.open(QIODevice::WriteOnly));
        edited.write("body { color: red }");
        edited.close();
        // Neither of the other two head builders may overwrite the edited sheet either.
        todayPageHead(webFolder());
        perDayPageHead(dayOptions(), webFolder());
        QCOMPARE(readBytes(css), QByteArray("body { color: red }"));

        // Once the sheet is removed, the next head writes the default again.
        QVERIFY(QFile::remove(css));
        commonPageHead(webFolder());
        QCOMPARE(readBytes(css), written);
    }

    void heads_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("today");
        QTest::addColumn<QByteArray>("title");
        // An empty language means the texts built into the program; "espanol" loads a file whose
        // wording differs from them in colons and capitals.
        QTest::newRow("today, built-in texts")
            << "" << true
            << QByteArray("<span class=\"titulo\">Tareas del d\xed"
                          "a</span>\r\n");
        QTest::newRow("today, english")
            << "english" << true << QByteArray("<span class=\"titulo\">Today tasks</span>\r\n");
        QTest::newRow("per day, built-in texts")
            << "" << false
            << QByteArray(
                   "<span class=\"titulo\">Tareas</span>\r\n"
                   "<p><span class=\"cabecera\"><b>Periodo desde</b> 01/01/1980 "
                   "<b>hasta</b> 08/12/2026<br>\r\n"
                   "<b>Opciones - Ordenado por fecha: </b> s\xed<b> - Ver completados: "
                   "</b> no<b> - \r\n"
                   "Mostrar Texto: </b> no<b> - Solo Terminales:  - </b> s\xed</p></h4>\r\n");
        QTest::newRow("per day, spanish file")
            << "espanol" << false
            << QByteArray("<span class=\"titulo\">Tareas</span>\r\n"
                          "<p><span class=\"cabecera\"><b>Per\xedodo desde</b> 01/01/1980 "
                          "<b>hasta</b> 08/12/2026<br>\r\n"
                          "<b>Opciones - Ordenado por fecha</b> s\xed<b> - Ver completados</b> "
                          "no<b> - \r\n"
                          "Mostrar texto</b> no<b> - Solo terminales - </b> s\xed</p></h4>\r\n");
        QTest::newRow("per day, english")
            << "english" << false
            << QByteArray("<span class=\"titulo\">Tasks</span>\r\n"
                          "<p><span class=\"cabecera\"><b>From</b> 01/01/1980 <b>to</b> "
                          "08/12/2026<br>\r\n"
                          "<b>Options - Sort by date</b> yes<b> - View completed</b> no<b> - \r\n"
                          "View text</b> no<b> - Only terminals - </b> yes</p></h4>\r\n");
    }
    // The heads as the page file carries them, in Windows-1252.
    void heads() {
        QFETCH(QString, language);
        QFETCH(bool, today);
        QFETCH(QByteArray, title);
        // Switches the current language table, so the head's texts change with the row.
        f_setIdioma(language);
        ReportOptions options;
        options.porFecha = true;
        options.conCompletados = false;
        options.conTexto = false;
        options.fechaDesde = QDate(1980, 1, 1);
        options.fechaHasta = kDay;
        options.soloTerminales = true;
        // Only one head is built per row, and both are saved to the same page name.
        const QString head =
            today ? todayPageHead(webFolder()) : perDayPageHead(options, webFolder());
        // Saved through the page writer so the comparison sees the file's Windows-1252 bytes, such
        // as 0xED for í.
        f_guardarArchivoWeb(webFolder(), QString(Unthtml_constantes::reporteXDia), head.toUtf8());
        QCOMPARE(readBytes(webFile(Unthtml_constantes::reporteXDia)), kCommonHead + title);
    }

    void textConversion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("html");
        // CR LF, a lone CR and a lone LF each give one <BR>; LF followed by CR gives two, as the
        // fourth row shows.
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("CR LF") << "uno\r\ndos\r\n"
                               << "uno<BR>dos<BR>";
        QTest::newRow("lone CR and LF") << "a\rb\nc"
                                        << "a<BR>b<BR>c";
        QTest::newRow("LF CR is two breaks") << "a\n\rb"
                                             << "a<BR><BR>b";
        // Text is copied as it stands: markup and entities in it are not escaped.
        QTest::newRow("markup passes") << "<i>&amp;</i>"
                                       << "<i>&amp;</i>";
        QTest::newRow("beyond Latin-1") << "\u20ac\r\n\u03a9"
                                        << "\u20ac<BR>\u03a9";
    }
    void textConversion() {
        QFETCH(QString, text);
        QFETCH(QString, html);
        // The page already holds "<p>", which shows f_textoHtml appends to the buffer instead of
        // replacing it.
        QByteArray page("<p>");
        f_textoHtml(page, text.toUtf8());
        QCOMPARE(page, "<p>" + html.toUtf8());
    }

    // Leading spaces nest a line two per level, "= n" sets the percent, and "| text" the item
    // text. The written \r\n escape becomes a line break, hence "uno<BR>dos".
    void itemMarkup_data() {
        QTest::addColumn<QStringList>("outline");
        QTest::addColumn<bool>("conTexto");
        QTest::addColumn<QString>("expected");
        const QString texto = QStringLiteral("uno<BR>dos");
        QTest::newRow("child with text")
            << QStringList{"Trabajo", "  Informe = 40 | uno\\r\\ndos"} << true
            << markupOf("", "Trabajo", 0, false, QString()) +
                   markupOf("Trabajo - ", "Informe", 40, false, texto);
        // With texts off, C's text "hidden" is dropped and every item ends in a bare <br>.
        QTest::newRow("without text") << QStringList{"A", "  B", "    C | hidden"} << false
                                      << markupOf("", "A", 0, false, std::nullopt) +
                                             markupOf("A - ", "B", 0, false, std::nullopt) +
                                             markupOf("A - B - ", "C", 0, false, std::nullopt);
        // Captions go into the page unescaped, exactly as typed.
        QTest::newRow("caption unescaped")
            << QStringList{"a<b & c"} << false << markupOf("", "a<b & c", 0, false, std::nullopt);
    }
    void itemMarkup() {
        QFETCH(QStringList, outline);
        QFETCH(bool, conTexto);
        QFETCH(QString, expected);
        const OutlineTree tree = outlineOnDay(outline);
        ReportOptions options = dayOptions();
        options.conTexto = conTexto;
        QCOMPARE(html(tree, options), expected);
    }

    void completedItems_data() {
        QTest::addColumn<bool>("conCompletados");
        QTest::addColumn<QString>("expected");
        // At 100 percent an item counts as completed; 99 does not, so "almost" always shows.
        QTest::newRow("left out") << false << markupOf("", "almost", 99, false, std::nullopt);
        QTest::newRow("shown in grey") << true
                                       << markupOf("", "done", 100, true, std::nullopt) +
                                              markupOf("", "almost", 99, false, std::nullopt);
    }
    void completedItems() {
        QFETCH(bool, conCompletados);
        QFETCH(QString, expected);
        const OutlineTree tree = outlineOnDay({"done = 100", "almost = 99"});
        ReportOptions options = dayOptions();
        options.conCompletados = conCompletados;
        QCOMPARE(html(tree, options), expected);
    }

    // A parent is left out, but its children are judged on their own.
    void onlyLeavesKeepTheirPaths() {
        // P and Q have children and are dropped, yet C1 keeps the path "P - " and C2 "P - Q - ".
        const OutlineTree tree = outlineOnDay({"P", "  C1", "  Q", "    C2", "L"});
        ReportOptions options = dayOptions();
        options.soloTerminales = true;
        QCOMPARE(html(tree, options), markupOf("P - ", "C1", 0, false, std::nullopt) +
                                          markupOf("P - Q - ", "C2", 0, false, std::nullopt) +
                                          markupOf("", "L", 0, false, std::nullopt));
    }

    void subtreeMode_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no selection: whole tree")
            << ""
            << markupOf("", "Root", 0, false, std::nullopt) +
                   markupOf("Root - ", "Sel", 0, false, std::nullopt) +
                   markupOf("Root - Sel - ", "Kid", 0, false, std::nullopt) +
                   markupOf("", "Other", 0, false, std::nullopt);
        // With an item selected, Root and Other disappear and paths begin at Sel, so Kid's path is
        // "Sel - ".
        QTest::newRow("selected item and below, paths start there")
            << "Sel"
            << markupOf("", "Sel", 0, false, std::nullopt) +
                   markupOf("Sel - ", "Kid", 0, false, std::nullopt);
    }
    void subtreeMode() {
        QFETCH(QString, selected);
        QFETCH(QString, expected);
        const OutlineTree tree = outlineOnDay({"Root", "  Sel", "    Kid", "Other"});
        ReportOptions options = dayOptions();
        options.todoElArbol = false;
        QCOMPARE(html(tree, options, findNode(tree, selected)), expected);
    }

    // The scratch copy shares the records: rendering reads the document's items.
    void subtreeCopySharesRecords() {
        const OutlineTree tree = outlineOnDay({"Root", "  Sel"});
        OutlineNode* sel = findNode(tree, QStringLiteral("Sel"));
        std::vector<OutlineNode*> items;
        // Subtree mode with Sel selected: Sel has no children, so exactly one item comes back,
        // taken from m_aux.
        f_itemsEntreFechas(items, false, false, kDay, kDay, {tree, sel, m_aux});
        QCOMPARE(items.size(), size_t(1));
        // Same address: the copy in m_aux refers to the document's own record.
        QCOMPARE(&items[0]->nota(), &sel->nota());
        QCOMPARE(m_aux.count(), 1);
    }

    void dayRange_data() {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QStringList>("captions");
        // "late 7th" at 23:59:58 counts for the 7th only; "8th" is a child and is chosen on its
        // own date.
        QTest::newRow("both end days included")
            << QDate(2026, 12, 7) << QDate(2026, 12, 9) << QStringList{"late 7th", "8th", "9th"};
        QTest::newRow("one day") << kDay << kDay << QStringList{"8th"};
        QTest::newRow("first after last") << QDate(2026, 12, 9) << kDay << QStringList{};
        QTest::newRow("nothing in range")
            << QDate(2020, 1, 1) << QDate(2020, 1, 2) << QStringList{};
        // The 1980-to-2040 range takes "2040" at 18:30 on its last day but not "2041".
        QTest::newRow("no end date stops at 2040")
            << QDate(1980, 1, 1) << QDate(2040, 1, 1)
            << QStringList{"1980", "late 7th", "8th", "9th", "2040"};
    }
    // Whole days: the items' times of day do not matter; unreadable dates lie in no range.
    void dayRange() {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QStringList, captions);
        const OutlineTree tree = outlineOnDay({
            "1980 @ 1980-01-01",
            "late 7th @ 2026-12-07 23:59:58",
            "  8th @ 2026-12-08 12:00:00",
            "9th @ 2026-12-09",
            "2040 @ 2040-01-01 18:30:00",
            "2041 @ 2041-01-01",
            "garbage @ tomorrow",
            "zero @ 0",
        });
        QCOMPARE(chosen(tree, nullptr, false, true, first, last), captions);
    }

    // By stored date-time, tree order among equal values, dates past 2043 last.
    void sortByDateIsStable() {
        const OutlineTree tree = outlineOnDay({
            "evening @ 2026-12-08 20:00:00",
            "  first midnight @ 2026-12-08",
            "2050 @ 2050-06-01",
            "morning @ 2026-12-08 08:00:02",
            "second midnight @ 2026-12-08",
            "morning too @ 2026-12-08 08:00:02",
            "earlier day @ 2026-12-07 23:00:00",
        });
        // Both midnights share a value and keep tree order, the child of "evening" first; the two
        // 08:00:02 items do likewise.
        QCOMPARE(chosen(tree, nullptr, true, true, QDate(1980, 1, 1), QDate(2107, 12, 31)),
                 (QStringList{"earlier day", "first midnight", "second midnight", "morning",
                              "morning too", "evening", "2050"}));
        // Unsorted, the kDay range gives tree order and leaves out "earlier day" and "2050".
        QCOMPARE(chosen(tree, nullptr, false, true, kDay, kDay),
                 (QStringList{"evening", "first midnight", "morning", "second midnight",
                              "morning too"}));
    }

    // Today's page: tree order, open items with their texts, parents included.
    void todayItems() {
        const OutlineTree tree = outlineOnDay({"later @ 2026-12-08 10:00:00 | b", "P = 50 | a",
                                               "  done = 100", "  other day @ 2026-12-09"});
        const QString a = QStringLiteral("a");
        const QString b = QStringLiteral("b");
        QByteArray markup;
        // Today's builder is given the day twice and the whole tree (no selection).
        f_htmlItemsHoy(kDay, kDay, {tree, nullptr, m_aux},
                       [&](QByteArrayView part) { markup += part; });
        // "later" comes before "P" though it is timed 10:00 and P midnight, so the list is in tree
        // order. "done" at 100 percent and "other day" on the 9th are left out.
        QCOMPARE(QString::fromUtf8(markup),
                 markupOf("", "later", 0, false, b) + markupOf("", "P", 50, false, a));
    }
};

// Runs without a GUI application object; the moc include is needed because the Q_OBJECT class is
// defined in this file.
QTEST_GUILESS_MAIN(TestReportPages)
#include "tst_report_pages.moc"
