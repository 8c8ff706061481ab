/*
 * Builds the window that every report shares: a sunken frame holding a browser made by the
 * context's factory, and a row of four buttons whose clicks, like Escape, run through
 * connectCommand with the context's dialogs. Save, preview and print hand a command to the
 * browser, and closing destroys the window. A derived window supplies the head and the items and
 * calls showPage. showPage streams the head and the item markup into a page file, commits it, and
 * only then points the browser at it.
 */
#include "reports/widgets/unt_f_customreportes.h"

#include "document/outline_tree.h"
#include "language/unt_idioma.h"
#include "services/widgets/command_guard.h"
#include "services/widgets/control_texts.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {
const QString kSection = QStringLiteral("f_customreportes");

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* result = new QPushButton(caption, parent);
    result->setObjectName(QLatin1StringView(name));
    result->setFixedSize(75, 25);
    result->setAutoDefault(false);
    return result;
}
} // namespace

Tf_customreportes::Tf_customreportes(const ReportContext& context, const QString& caption)
    : QWidget(context.host.reportOwner(), Qt::Window), m_context(context) {
    setWindowTitle(caption);
    resize(395, 433);
    pn_reporte = new QFrame(this);
    pn_reporte->setObjectName(QStringLiteral("pn_reporte"));
    pn_reporte->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The browser sits inside the frame, so the frame's 2-pixel margins and sunken panel surround
    // the page; the window owns the browser object through wb_reporte.
    wb_reporte = m_context.browsers(pn_reporte, m_context.dialogs, m_context.folders);
    auto* frameLayout = new QGridLayout(pn_reporte);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(wb_reporte->widget());

    bt_guardar = button(this, "bt_guardar", QStringLiteral("Guardar"));
    bt_preview = button(this, "bt_preview", QStringLiteral("Vista Previa"));
    bt_print = button(this, "bt_print", QStringLiteral("Imprimir"));
    bt_cerrar = button(this, "bt_cerrar", QStringLiteral("Cerrar"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(5);
    buttons->addStretch();
    for (QPushButton* b : {bt_guardar, bt_preview, bt_print, bt_cerrar})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 12, 7, 6);
    layout->setSpacing(11);
    // Stretch 1 gives all extra height to the page, and the button row keeps its own height below
    // it.
    layout->addWidget(pn_reporte, 1);
    layout->addLayout(buttons);

    UserDialogs& dialogs = m_context.dialogs;
    connectCommand(bt_cerrar, &QPushButton::clicked, this, dialogs,
                   &Tf_customreportes::bt_cerrarClick);
    connectCommand(bt_print, &QPushButton::clicked, this, dialogs,
                   &Tf_customreportes::bt_printClick);
    connectCommand(bt_preview, &QPushButton::clicked, this, dialogs,
                   &Tf_customreportes::bt_previewClick);
    connectCommand(bt_guardar, &QPushButton::clicked, this, dialogs,
                   &Tf_customreportes::bt_guardarClick);
    connectCommand(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                   dialogs, &Tf_customreportes::bt_cerrarClick);
    // Applies this base section's texts; Tf_today, for one, calls its own f_setTextos afterwards
    // and so replaces the title.
    f_setTextos();
}

Tf_customreportes::~Tf_customreportes() = default;

void Tf_customreportes::f_setTextos() {
    applyWindowTitle(kSection, this);
    for (QPushButton* b : {bt_cerrar, bt_guardar, bt_preview, bt_print})
        applyCaptionAndHint(kSection, b);
    assignMnemonics(this);
}

void Tf_customreportes::bt_cerrarClick() {
    // close() alone would only hide the window; deleteLater destroys it once control is back in
    // the event loop, which clears any QPointer to it in ReportWindows, so the next request builds
    // a new window.
    close();
    deleteLater();
}

void Tf_customreportes::bt_printClick() {
    runBrowserCommand(bt_print, ReportBrowser::Command::Print);
}

void Tf_customreportes::bt_previewClick() {
    runBrowserCommand(bt_preview, ReportBrowser::Command::Preview);
}

void Tf_customreportes::bt_guardarClick() {
    runBrowserCommand(bt_guardar, ReportBrowser::Command::SaveAs);
}

// An unsupported command leaves its button disabled for good, and still runs,
// so that the browser's refusal reaches the user as an error.
void Tf_customreportes::runBrowserCommand(QPushButton* button, ReportBrowser::Command command) {
    if (!wb_reporte->isSupported(command))
        button->setEnabled(false);
    wb_reporte->exec(command, this);
}

void Tf_customreportes::showPage(
    const QString& name,
    const std::function<void(const ReportSource& source, const MarkupOutput& output)>& items) {
    // The head is produced before the file is opened and before the editor text is committed, so a
    // throw here leaves the folder untouched.
    const QString head = f_cabecera();
    WebPageFile page(m_context.webFolder, name);
    page.write(head.toUtf8());
    ReportHost& host = m_context.host;
    // Done before the tree is read, so the items carry the text the user is editing.
    host.commitEditorText();
    // Lives only for this call, and the source handed to `items` refers to it, so no copied
    // subtree outlasts the page.
    OutlineTree scratch;
    // Each piece of markup goes straight into the file, so the whole page is never held in memory.
    items({host.reportedTree(), host.reportedSelection(), scratch},
          [&page](QByteArrayView markup) { page.write(markup); });
    // Only a complete write reaches the folder: if anything above throws, the page object is
    // destroyed without a commit, QSaveFile drops its temporary file, and navigate is never
    // reached.
    page.commit();
    wb_reporte->navigate(m_context.webFolder + name);
}

void bringToFront(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
