// The main window: construction, language texts, fonts, shortcuts, status bar
// and start-up.
#include "mainwindow/widgets/unt_f_main.h"

#include "reports/widgets/Unt_f_today.h"
#include "reports/widgets/unt_f_defreportexdia.h"
#include "reports/widgets/unt_f_reportexdia.h"

#include "base/errors.h"
#include "base/unt_constantes.h"
#include "document/document_file.h"
#include "document/document_session.h"
#include "document/outline_document.h"
#include "language/messages.h"
#include "language/unt_idioma.h"
#include "mainwindow/widgets/date_field.h"
#include "mainwindow/widgets/main_actions.h"
#include "mainwindow/widgets/outline_model.h"
#include "mainwindow/widgets/outline_view.h"
#include "mainwindow/widgets/plain_text_editor.h"
#include "services/widgets/command_guard.h"
#include "services/widgets/control_texts.h"
#include "services/widgets/program_services.h"
#include "services/widgets/qt_translations.h"
#include "services/widgets/screen_place.h"
#include "services/widgets/user_dialogs.h"
#include "settings/settings_keys.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <utility>

namespace {
// The section under which this window's language texts are looked up, shared by every apply call
// in f_setTextos and applyAccessibleNames.
const QString kSection = QStringLiteral("frm_ppal");
} // namespace

// The order of the steps matters: the model needs the session's document, createEditorRow and
// createLayout take actions by name so createActions comes first, connectHistory needs re_texto
// from createLayout, and FormCreate runs only once every control and connection exists.
Tfrm_ppal::Tfrm_ppal(ProgramServices& services, const QString& startupDocument, QWidget* parent)
    : QMainWindow(parent), m_services(services) {
    setObjectName(QStringLiteral("frm_ppal"));
    setWindowTitle(QString(Unt_constantes::producto));
    setMinimumSize(620, 240);
    // m_document is taken from the session, so the session has to exist before the model or any
    // connection that uses the document.
    m_session = new DocumentSession(m_services.recoveryFolder(), this);
    m_document = &m_session->document();
    m_model = new OutlineModel(m_document, this);
    createActions();
    createActionLists();
    createLayout();
    connectEditor();
    connectTimers();
    connectSettings();
    connectHistory();
    connectSession();
    FormCreate(startupDocument);
}

Tfrm_ppal::~Tfrm_ppal() {
    // While the window's children go, the fields still see the focus leave
    // them; by then there is no window left to take an edit.
    for (QObject* control :
         std::initializer_list<QObject*>{lb_porc, me_fecha, re_texto, tb_cumplido, cb_cumplido})
        control->blockSignals(true);
    // The report windows go while the state they share is still here.
    delete m_reportWindows.f_reportexdia.data();
    // Each report window is held by a QPointer, so one that is already gone yields null from
    // data() and its delete does nothing.
    delete m_reportWindows.f_defreportexdia.data();
    delete m_reportWindows.f_today.data();
}

// The same flag that connectHistory mirrors into the window's modified marker through
// modifiedChanged.
bool Tfrm_ppal::docModificado() const {
    return m_document->isModified();
}

// Keeps the commands' enabled states and undo captions in step with both histories: updateActions
// reruns on every document change or reset, whenever the editor's own undo or redo comes or goes,
// and whenever its selection starts or stops allowing a copy.
void Tfrm_ppal::connectHistory() {
    connect(m_document, &OutlineDocument::modifiedChanged, this, &QWidget::setWindowModified);
    connect(m_document, &OutlineDocument::changed, this, &Tfrm_ppal::updateActions);
    connect(m_document, &OutlineDocument::resetDone, this, &Tfrm_ppal::updateActions);
    QTextDocument* text = re_texto->document();
    connect(text, &QTextDocument::undoAvailable, this, &Tfrm_ppal::updateActions);
    connect(text, &QTextDocument::redoAvailable, this, &Tfrm_ppal::updateActions);
    connect(re_texto, &QPlainTextEdit::copyAvailable, this, &Tfrm_ppal::updateActions);
}

// One QAction per entry of mainActions, kept by name in m_actions so that action(), the lists and
// updateActions can find it; an empty hint leaves the caption as tooltip, and an entry with no
// execute gets no triggered handler. The lambda captures the entry by reference.
void Tfrm_ppal::createActions() {
    for (const ActionSpec& entry : mainActions()) {
        auto* action = new QAction(entry.caption, this);
        action->setObjectName(entry.name);
        action->setStatusTip(entry.hint);
        action->setToolTip(entry.hint.isEmpty() ? entry.caption : entry.hint);
        action->setShortcuts(entry.shortcuts);
        action->setCheckable(entry.checkable);
        action->setVisible(entry.visible);
        if (entry.image)
            action->setIcon(entry.image());
        if (entry.execute)
            connect(action, &QAction::triggered, this,
                    [this, &entry, action] { runAction(entry, *action); });
        m_actions.insert(entry.name, action);
        addAction(action); // shortcuts work wherever the focus is in the window
    }
}

// Commands marked idle do nothing while the text editor has the focus; the others run through
// runCommand, which is given the dialogs service and this window.
void Tfrm_ppal::runAction(const ActionSpec& entry, QAction& action) {
    if (entry.whileEditing == WhileEditing::idle && editing())
        return;
    runCommand(m_services.dialogs(), this, [&] { entry.execute(*this, action); });
}

// Recomputes every command: an entry with no enabled test stays enabled, and while the editor has
// the focus, each entry not marked works loses its shortcuts so the editor gets those keys. For
// example, an idle command bound to a key has an empty shortcut list while editing and gets the
// list back on focus out. Captions and mnemonics are refreshed last, since the enabled states and
// undo names they depend on may have changed.
void Tfrm_ppal::updateActions() {
    const bool editorFocused = editing();
    for (const ActionSpec& entry : mainActions()) {
        QAction* command = action(entry.name);
        command->setEnabled(!entry.enabled || entry.enabled(*this));
        const bool keysToEditor = editorFocused && entry.whileEditing != WhileEditing::works;
        const QList<QKeySequence> shortcuts =
            keysToEditor ? QList<QKeySequence>() : entry.shortcuts;
        // Shortcuts are set only when they differ, since this runs on every document change and
        // every focus move of the editor.
        if (command->shortcuts() != shortcuts)
            command->setShortcuts(shortcuts);
    }
    showUndoCaptions();
    assignMenuMnemonics();
}

// tm_init fires once; its timeout runs tm_initTimer through connectCommand with the dialogs
// service. FormCreate gives it its interval and starts it.
void Tfrm_ppal::connectTimers() {
    tm_init.setObjectName(QStringLiteral("tm_init"));
    tm_init.setSingleShot(true);
    connectCommand(&tm_init, &QTimer::timeout, this, m_services.dialogs(),
                   &Tfrm_ppal::tm_initTimer);
}

namespace {
// Each entry is either kSeparator, which adds a new separator action owned by the target, or an
// action name looked up in the given table.
void fill(QWidget* target, const QStringList& entries, const QHash<QString, QAction*>& actions) {
    for (const QString& entry : entries) {
        if (entry == kSeparator) {
            auto* separator = new QAction(target);
            separator->setSeparator(true);
            target->addAction(separator);
        } else {
            target->addAction(actions.value(entry));
        }
    }
}
} // namespace

// Builds every list in the order actionLists gives them: menus are added to the menu bar, popups
// are menus owned by the window, tool bars are added to it. The four named lists are then cast
// statically, so the kind declared for each of those names must match the type it is cast to.
void Tfrm_ppal::createActionLists() {
    for (const ActionList& entry : actionLists()) {
        QWidget* list = nullptr;
        switch (entry.kind) {
        case ActionList::Kind::menu: {
            // Lets the actions' hints show as tooltips while hovering over menu entries.
            QMenu* menu = menuBar()->addMenu(entry.caption);
            menu->setToolTipsVisible(true);
            list = menu;
            break;
        }
        case ActionList::Kind::popup:
            list = new QMenu(this);
            break;
        case ActionList::Kind::toolBar: {
            // Untitled until the language gives the titles: a bar's accessible
            // name keeps the title it had when first asked for.
            QToolBar* bar = addToolBar(QString());
            // Bars stay fixed in place and show their icons at 16 by 16 pixels.
            bar->setMovable(false);
            bar->setFloatable(false);
            bar->setIconSize(QSize(16, 16));
            list = bar;
            break;
        }
        }
        list->setObjectName(entry.name);
        fill(list, entry.entries, m_actions);
        m_actionLists.insert(entry.name, list);
    }
    pm_tv_lista = static_cast<QMenu*>(m_actionLists.value(ActionListName::pm_tv_lista));
    pm_re_texto = static_cast<QMenu*>(m_actionLists.value(ActionListName::pm_re_texto));
    tb_edit = static_cast<QToolBar*>(m_actionLists.value(ActionListName::tb_edit));
    tb_treeview = static_cast<QToolBar*>(m_actionLists.value(ActionListName::tb_treeview));
}

// The menu bar and every menu or popup list are passed together, tool bars left out, so
// assignActionMnemonics sees all menu texts at once; updateActions calls this after captions may
// have changed.
void Tfrm_ppal::assignMenuMnemonics() {
    QList<QWidget*> containers{menuBar()};
    for (const ActionList& entry : actionLists())
        if (entry.kind != ActionList::Kind::toolBar)
            containers << m_actionLists.value(entry.name);
    assignActionMnemonics(containers);
}

// The row of item fields above the text editor: date, done state, percent and priority. The
// tristate check box and the slider start disabled; the slider runs 0 to 100, so a page step of 10
// moves it by ten percent.
QWidget* Tfrm_ppal::createEditorRow() {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("Panel1"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(4, 2, 4, 2);
    lb_fecha = new QLabel(QStringLiteral("Fecha:"));
    lb_fecha->setObjectName(QStringLiteral("lb_fecha"));
    me_fecha = new DateField;
    me_fecha->setObjectName(QStringLiteral("me_fecha"));
    lb_cumplido = new QLabel(QStringLiteral("Cumplido:"));
    lb_cumplido->setObjectName(QStringLiteral("lb_cumplido"));
    cb_cumplido = new QCheckBox;
    cb_cumplido->setObjectName(QStringLiteral("cb_cumplido"));
    cb_cumplido->setTristate(true);
    cb_cumplido->setEnabled(false);
    tb_cumplido = new QSlider(Qt::Horizontal);
    tb_cumplido->setObjectName(QStringLiteral("tb_cumplido"));
    tb_cumplido->setRange(0, 100);
    tb_cumplido->setPageStep(10);
    tb_cumplido->setTickPosition(QSlider::TicksBelow);
    tb_cumplido->setTickInterval(1); // a tick at every unit
    tb_cumplido->setMinimumWidth(141);
    tb_cumplido->setEnabled(false);
    lb_porc = new QLineEdit;
    lb_porc->setObjectName(QStringLiteral("lb_porc"));
    // The mask takes up to three digits followed by a literal " %", with a space as the blank
    // shown for digits not yet typed.
    lb_porc->setInputMask(QStringLiteral("000 %; "));
    lb_porc->setText(QStringLiteral("0"));
    // Wide enough for the widest value "000 %" in the field's own font, plus 16 pixels.
    lb_porc->setFixedWidth(lb_porc->fontMetrics().horizontalAdvance(QStringLiteral("000 %")) + 16);
    lb_prioridad = new QLabel(QStringLiteral("Prioridad:"));
    lb_prioridad->setObjectName(QStringLiteral("lb_prioridad"));
    tb_prioralta = new QToolButton;
    tb_prioralta->setObjectName(QStringLiteral("tb_prioralta"));
    // The buttons take text, icon, enabled state and triggering from the prioridadalta and
    // prioridadbaja actions, which is why the actions are created before the layout.
    tb_prioralta->setDefaultAction(action(ActionName::prioridadalta));
    tb_priorbaja = new QToolButton;
    tb_priorbaja->setObjectName(QStringLiteral("tb_priorbaja"));
    tb_priorbaja->setDefaultAction(action(ActionName::prioridadbaja));
    for (QToolButton* button : {tb_prioralta, tb_priorbaja})
        button->setAutoRaise(true);
    // A label's mnemonic moves the focus to its buddy, so the done label leads to the slider, not
    // the check box.
    lb_fecha->setBuddy(me_fecha);
    lb_cumplido->setBuddy(tb_cumplido);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lb_fecha, me_fecha, lb_cumplido, cb_cumplido, tb_cumplido,
                                         lb_porc, lb_prioridad, tb_prioralta, tb_priorbaja})
        layout->addWidget(w);
    // Keeps the row's controls packed to the left when the window widens.
    layout->addStretch();
    return row;
}

// The tree sits in the left panel and the editor row plus the text editor in the right one, side
// by side in a splitter that is the central widget; the status bar gets a stretching message label
// and a fixed version label.
void Tfrm_ppal::createLayout() {
    tv_lista = new OutlineView;
    tv_lista->setObjectName(QStringLiteral("tv_lista"));
    // Delete deletes the selected item, asking first, while the tree has the
    // focus; everywhere else the key keeps deleting text.
    auto* deleteKey = new QShortcut(QKeySequence::Delete, tv_lista);
    // WidgetShortcut limits the Delete key to times when the tree itself has the focus.
    deleteKey->setContext(Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, action(ActionName::borrarnodo), &QAction::trigger);
    tv_lista->setModel(m_model);
    tv_lista->setMinimumWidth(100);
    pn_tv = new QWidget;
    pn_tv->setObjectName(QStringLiteral("pn_tv"));
    auto* treeLayout = new QVBoxLayout(pn_tv);
    treeLayout->setContentsMargins(0, 0, 0, 0);
    treeLayout->addWidget(tv_lista);

    re_texto = new PlainTextEditor;
    re_texto->setObjectName(QStringLiteral("re_texto"));
    // Tab inserts a tab into the text instead of moving the focus.
    re_texto->setTabChangesFocus(false);
    re_texto->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter claim the window's shortcuts and react to the editor's focus
    // changes; the custom menu policy routes right clicks to pm_re_textoPopup.
    re_texto->installEventFilter(this);
    pn_texto = new QWidget;
    pn_texto->setObjectName(QStringLiteral("pn_texto"));
    auto* textLayout = new QVBoxLayout(pn_texto);
    textLayout->setContentsMargins(0, 0, 0, 0);
    textLayout->setSpacing(0);
    textLayout->addWidget(createEditorRow());
    textLayout->addWidget(re_texto);

    Splitter1 = new QSplitter(Qt::Horizontal);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    Splitter1->addWidget(pn_tv);
    Splitter1->addWidget(pn_texto);
    Splitter1->setHandleWidth(8);
    Splitter1->setOpaqueResize(true);
    // Neither panel can be dragged to zero width, and the stretch factor on index 1 gives any
    // added width to the text panel.
    Splitter1->setChildrenCollapsible(false);
    Splitter1->setStretchFactor(1, 1);
    setCentralWidget(Splitter1);

    sb_status0 = new QLabel;
    sb_status0->setObjectName(QStringLiteral("sb_status0"));
    sb_status1 = new QLabel(QStringLiteral("version:"));
    sb_status1->setObjectName(QStringLiteral("sb_status1"));
    // Its placeholder text is replaced in FormCreate with the version text in the chosen language.
    sb_status1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    sb_status1->setFixedWidth(50);
    statusBar()->addWidget(sb_status0, 1);
    statusBar()->addPermanentWidget(sb_status1);

    connect(tv_lista, &OutlineView::itemDropped, this, &Tfrm_ppal::tv_listaEndDrag);
    connect(tv_lista, &OutlineView::popupRequested, this, &Tfrm_ppal::tv_listaContextPopup);
    connect(re_texto, &QWidget::customContextMenuRequested, this, &Tfrm_ppal::pm_re_textoPopup);
}

// Language and texts come before show, so the window first appears already translated; the stored
// settings, font, file type registration and geometry follow. m_ventanaIniciada stays false until
// the end, and cumplidoAlNodo and clickCumplidoActivo are set true only after the startup document
// is chosen.
void Tfrm_ppal::FormCreate(const QString& startupDocument) {
    m_ventanaIniciada = false;
    // Every step runs: a settings file that cannot be read is reported once,
    // and the steps that need it go on with the defaults.
    QString idioma = Settings::opciones::idioma.defaultValue;
    settingsStep([&] { idioma = m_services.settings().text(Settings::opciones::idioma); });
    f_setIdioma(idioma);
    installQtTranslations(f_getIdioma());
    sb_status1->setText(f_getTexto(Messages::version) + Unt_constantes::version);
    f_setTextos();
    show();
    // The language problem is taken once and reported only after the window is shown; an empty
    // text means there was none.
    if (const QString problem = f_takeLanguageProblem(); !problem.isEmpty())
        m_services.reportError(problem);
    settingsStep([this] { applySettings(); });
    settingsStep([this] { applyStoredFont(); });
    settingsStep([this] { registerFileTypeAtStart(); });
    settingsStep([this] { applyStoredGeometry(); });
    // Unsaved work of a run that ended comes before any document.
    if (!offerRecovery())
        chooseStartupDocument(startupDocument);
    // The timer fires 100 ms after it starts, once control has returned to the event loop.
    tm_init.setInterval(100);
    tm_init.start();
    cumplidoAlNodo = true;
    clickCumplidoActivo = true;
    m_ventanaIniciada = true;
}

// Reapplies every language text; only actions with a designed caption and only lists of the menu
// kind get texts here, and updateActions at the end refreshes undo captions and mnemonics.
void Tfrm_ppal::f_setTextos() {
    applyWindowTitle(kSection, this);
    // An action designed without a caption takes its texts elsewhere: the
    // recent documents show their paths, undo and redo name the change.
    for (const ActionSpec& entry : mainActions())
        if (!entry.caption.isEmpty())
            applyActionTexts(kSection, action(entry.name));
    for (const ActionList& entry : actionLists())
        if (entry.kind == ActionList::Kind::menu)
            applyMenuTexts(kSection, static_cast<QMenu*>(m_actionLists.value(entry.name)),
                           entry.name);
    for (QLabel* label : {lb_prioridad, lb_fecha, lb_cumplido})
        applyCaption(kSection, label);
    applyAccessibleNames();
    updateActions();
}

// Each control is paired with its message; the texts are looked up anew on every call, so a change
// of language renames them all.
void Tfrm_ppal::applyAccessibleNames() {
    const std::pair<QWidget*, const NewText&> names[] = {
        {tv_lista, Messages::nombreArbol},
        {re_texto, Messages::nombreTexto},
        {cb_cumplido, Messages::nombreCumplido},
        {tb_cumplido, Messages::nombreDeslizadorCumplido},
        {lb_porc, Messages::nombrePorcentaje},
        {tb_prioralta, Messages::nombrePrioridadAlta},
        {tb_priorbaja, Messages::nombrePrioridadBaja},
        {Splitter1, Messages::nombreDivisor},
        {tb_edit, Messages::nombreBarraEdicion},
        {tb_treeview, Messages::nombreBarraArbol},
    };
    for (const auto& [control, text] : names)
        control->setAccessibleName(f_getTexto(text));
    // In a QSplitter, handle 0 is never shown, so handle 1 is the one between the tree and the
    // text panels.
    Splitter1->handle(1)->setAccessibleName(Splitter1->accessibleName());
    // The date field gets one name for its text part and one for its calendar.
    me_fecha->setAccessibleNames(f_getTexto(Messages::nombreFecha),
                                 f_getTexto(Messages::nombreCalendario));
    // A tool bar's title is what the window's menu of bars shows too.
    tb_edit->setWindowTitle(tb_edit->accessibleName());
    tb_treeview->setWindowTitle(tb_treeview->accessibleName());
}

// The editor-focus rule, in one place: while the item's text editor has the
// focus, the commands the action table marks so leave their keys to it, or
// do nothing (see updateActions and runAction), and undo and redo take back
// its typing first.
bool Tfrm_ppal::editing() const {
    return re_texto->hasFocus();
}

// True only while the editor's cursor holds a non-empty selection.
bool Tfrm_ppal::editorHasSelection() const {
    return re_texto->textCursor().hasSelection();
}

// Decides for eventFilter which key presses go to the window's commands instead of the focused
// control.
bool Tfrm_ppal::windowShortcutWins(QObject* control, const QKeyEvent& key) const {
    if (control == re_texto) {
        // Every command's keys, which the editor would otherwise take for its
        // own (Ctrl+Insert to copy, Ctrl+Delete to delete a word, Ctrl+Z):
        // the commands that concern the text act on the editor themselves.
        const QKeySequence pressed(key.keyCombination());
        for (const QAction* command : m_actions)
            if (command->isEnabled() && command->shortcuts().contains(pressed))
                return true;
        return false;
    }
    // In the percent field and the date picker, cut, copy and paste are the
    // window's: they act on the text editor, not on the field.
    return (control == lb_porc || control == me_fecha->lineEdit()) &&
           (key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Copy) ||
            key.matches(QKeySequence::Paste));
}

// Ignoring a ShortcutOverride tells Qt the control does not want the key, so the shortcut system
// fires the window's action; returning true keeps the control from seeing the override.
bool Tfrm_ppal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        windowShortcutWins(watched, *static_cast<QKeyEvent*>(event))) {
        event->ignore(); // the window's command takes the key
        return true;
    }
    // Focus in and out flip editing(), so the commands' shortcuts and enabled states are redone.
    if (watched == re_texto &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        updateActions(); // the editor-focus rule (see editing)
    return QMainWindow::eventFilter(watched, event);
}

// Only the tree and the text editor take the font. With save, the family, point size, bold and
// italic are written together in one settings update.
void Tfrm_ppal::f_applyFont(const QFont& font, bool save) {
    tv_lista->setFont(font);
    re_texto->setFont(font);
    if (!save)
        return;
    namespace fuentes = Settings::fuentes;
    m_services.settings().update([&](SettingsEdit& edit) {
        edit.setText(fuentes::nombre, font.family());
        edit.setNumber(fuentes::size, font.pointSize());
        edit.setFlag(fuentes::bold, font.bold());
        edit.setFlag(fuentes::italic, font.italic());
    });
}

// The dialog opens on m_dialogFont; a chosen font is applied and saved through the callback.
void Tfrm_ppal::fuentesExecute() {
    m_services.dialogs().chooseFont(this, m_dialogFont,
                                    [this](const QFont& font) { f_applyFont(font, true); });
}

// With no stored family the current font stays. Starting from the tree's font keeps whatever is
// not stored; a stored size of zero or less keeps the current size, e.g. -1, which Qt's pointSize
// gives for a font set in pixels.
void Tfrm_ppal::applyStoredFont() {
    namespace fuentes = Settings::fuentes;
    const QString name = m_services.settings().text(fuentes::nombre);
    if (name.isEmpty())
        return;
    QFont font = tv_lista->font();
    font.setFamily(name);
    const int points = m_services.settings().number(fuentes::size);
    if (points > 0)
        font.setPointSize(points);
    font.setItalic(m_services.settings().flag(fuentes::italic));
    font.setBold(m_services.settings().flag(fuentes::bold));
    f_applyFont(font, false);
}

// The window is placed first, so width() is the placed width when the splitter is set: with a
// window width of 800 and a stored split of 250 the panels get 250 and 550; a split of 1000 gives
// 1000 and 1, never less than 1 for the text panel.
void Tfrm_ppal::applyStoredGeometry() {
    namespace posicion = Settings::posicion;
    const int top = m_services.settings().number(posicion::maintop);
    const int left = m_services.settings().number(posicion::mainleft);
    const int w = m_services.settings().number(posicion::width);
    const int h = m_services.settings().number(posicion::height);
    placeOnAScreen(*this, QRect(left, top, w, h));
    const int split = m_services.settings().number(posicion::mainsplit);
    Splitter1->setSizes({split, std::max(1, width() - split)});
}

// Position is in the viewport's coordinates. A mouse click with x above 0 first selects the item
// under it, if any; from the keyboard the menu opens at the bottom left of the current row, or at
// the viewport's top left when there is no current row.
void Tfrm_ppal::tv_listaContextPopup(const QPoint& position, bool byMouse) {
    if (byMouse && position.x() > 0) {
        const QModelIndex index = tv_lista->indexAt(position);
        if (index.isValid())
            selectNode(m_model->nodeOf(index));
    }
    QPoint where = position;
    if (!byMouse) {
        const QRect current = tv_lista->visualRect(tv_lista->currentIndex());
        where = current.isValid() ? current.bottomLeft() : QPoint(0, 0);
    }
    pm_tv_lista->popup(tv_lista->viewport()->mapToGlobal(where));
}

// Refreshing first makes the menu's enabled states match the editor's current selection and focus.
void Tfrm_ppal::pm_re_textoPopup(const QPoint& position) {
    updateActions();
    pm_re_texto->popup(re_texto->viewport()->mapToGlobal(position));
}
