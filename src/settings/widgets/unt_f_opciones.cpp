/*
 * Runs a modal options dialog that edits a draft copy of the settings taken when it is built.
 * Controls write into the draft as they change: the start document, the autosave interval and the
 * flags. Accept then applies the language and extension registration, clears history if asked, and
 * commits the draft as a whole. Cancel, Esc and closing the window only reject, so the draft is
 * dropped. Every caption is looked up under `kSection`, with the designed text as the fallback.
 */
#include "settings/widgets/unt_f_opciones.h"

#include "base/errors.h"
#include "language/messages.h"
#include "language/unt_idioma.h"
#include "services/widgets/command_guard.h"
#include "services/widgets/control_texts.h"
#include "services/widgets/program_services.h"
#include "services/widgets/user_dialogs.h"
#include "settings/settings_keys.h"
#include "settings/unt_extensiones.h"
#include "settings/widgets/unt_help_ui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kSection = QStringLiteral("f_opciones");
constexpr HelpTopic kHelpTopic = HelpTopic::options;
// When the stored language equals the setting's default, no language has been chosen, and
// `FormCreate` shows no list row selected.
const QString kNoLanguage = Settings::opciones::idioma.defaultValue;
const QString kEspanol = kIdiomaEspanol;
const QString kEnglish = kIdiomaEnglish;

// A window's texts default to the texts it was designed with.
QString itemKey(const QString& name, int index) {
    // For example, `itemKey("rg_archivos", 1)` gives `rg_archivos.Items[1]`.
    return name + QStringLiteral(".Items[%1]").arg(index);
}

} // namespace

// The window hints give the dialog a title bar but leave out the other buttons. `m_draft` copies
// the settings here and is only written back on accept.
Tf_opciones::Tf_opciones(QWidget* parent, ProgramServices& services)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint),
      m_services(services), m_draft(services.settings()) {
    setObjectName(QStringLiteral("f_opciones"));
    setModal(true);
    createControls();
    FormCreate();
    // Sized once its texts are in, so that no language's texts are cut.
    setFixedSize(QSize(335, 436).expandedTo(sizeHint()));
    // These connections come after `FormCreate`, so putting the stored values into the controls
    // does not fire the handlers; `FormCreate` calls the interval handler itself.
    connect(rg_archivosItems, &QButtonGroup::idClicked, this, &Tf_opciones::rg_archivosClick);
    connect(ud_autoguardado, &QSpinBox::valueChanged, this, &Tf_opciones::ed_autoguardadoChange);
    // Accepting writes the settings file, which may fail.
    connectCommand(sb_aceptar, &QPushButton::clicked, this, m_services.dialogs(),
                   &Tf_opciones::sb_aceptarClick);
    connect(sb_cancelar, &QPushButton::clicked, this, &Tf_opciones::sb_cancelarClick);
    // F1 reaches the dialog whichever of its controls has the focus.
    connectCommand(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
                   m_services.dialogs(), [this] { f_mostrarAyuda(m_services, kHelpTopic, this); });
}

void Tf_opciones::createControls() {
    setWindowTitle(QStringLiteral("Quillnest - Opciones"));
    pc_opciones = new QTabWidget;
    pc_opciones->setObjectName(QStringLiteral("pc_opciones"));
    pc_opciones->addTab(createGeneralTab(), QStringLiteral("Opciones generales"));

    sb_aceptar = new QPushButton(QStringLiteral("&Aceptar"));
    sb_aceptar->setObjectName(QStringLiteral("sb_aceptar"));
    sb_cancelar = new QPushButton(QStringLiteral("&Cancelar"));
    sb_cancelar->setObjectName(QStringLiteral("sb_cancelar"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {sb_aceptar, sb_cancelar}) {
        // Enter does not press a button by surprise; Esc still cancels.
        button->setAutoDefault(false);
        button->setMinimumWidth(105);
        buttons->addWidget(button);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 8);
    layout->addWidget(pc_opciones);
    layout->addLayout(buttons);
}

// Builds the general tab and its controls. The default texts set here are the fallbacks that
// `f_setTextos` looks up against.
QWidget* Tf_opciones::createGeneralTab() {
    ts_generales = new QWidget;
    ts_generales->setObjectName(QStringLiteral("ts_generales"));

    rg_archivos = new QGroupBox(QStringLiteral("Documento por defecto"));
    rg_archivos->setObjectName(QStringLiteral("rg_archivos"));
    rg_archivos->setToolTip(
        QStringLiteral("Determina el documento que se va a mostrar al abrir la aplicación."));
    rg_archivosItems = new QButtonGroup(rg_archivos);
    rg_archivosItems->setObjectName(QStringLiteral("rg_archivosItems"));
    auto* archivosLayout = new QVBoxLayout(rg_archivos);
    for (const QString& item :
         {QStringLiteral("Ultimo usado"), QStringLiteral("Documento en blanco")}) {
        auto* radio = new QRadioButton(item);
        // Each radio button's id is the count before it is added, so "Ultimo usado" is 0 and
        // "Documento en blanco" is 1. The `docinicio` flag is true exactly for id 1.
        rg_archivosItems->addButton(radio, int(rg_archivosItems->buttons().size()));
        archivosLayout->addWidget(radio);
    }

    gb_autoguardado = new QGroupBox(QStringLiteral("Guardado automático"));
    gb_autoguardado->setObjectName(QStringLiteral("gb_autoguardado"));
    lb_intervalo = new QLabel(QStringLiteral("Intervalo de guardado automático:"));
    lb_intervalo->setObjectName(QStringLiteral("lb_intervalo"));
    ud_autoguardado = new MinutesSpinBox;
    ud_autoguardado->setObjectName(QStringLiteral("ud_autoguardado"));
    // The interval is in minutes from 0 to 1000 and does not wrap past either end.
    ud_autoguardado->setRange(0, 1000);
    ud_autoguardado->setWrapping(false);
    // The interval is stored as it shows: plain digits, whatever the locale.
    ud_autoguardado->setLocale(QLocale::c());
    ed_autoguardado = ud_autoguardado->lineEdit();
    // The text cannot be typed into, so the value changes only through the spin box's steps and
    // always stays in range.
    ed_autoguardado->setReadOnly(true);
    lb_intervalo->setBuddy(ud_autoguardado);
    lb_min = new QLabel(QStringLiteral("Minutos"));
    lb_min->setObjectName(QStringLiteral("lb_min"));
    auto* autoguardadoLayout = new QHBoxLayout(gb_autoguardado);
    autoguardadoLayout->addWidget(lb_intervalo);
    autoguardadoLayout->addWidget(ud_autoguardado);
    autoguardadoLayout->addWidget(lb_min);
    autoguardadoLayout->addStretch();

    gb_idioma = new QGroupBox(QStringLiteral("Idioma"));
    gb_idioma->setObjectName(QStringLiteral("gb_idioma"));
    lb_idiomas = new QListWidget;
    lb_idiomas->setObjectName(QStringLiteral("lb_idiomas"));
    lb_idiomas->setSelectionMode(QAbstractItemView::SingleSelection);
    // The row order is part of the mapping: row 0 is Spanish and row 1 English in `FormCreate`,
    // `languageIndex` and `f_setearIdioma`.
    lb_idiomas->addItems({QStringLiteral("Español"), QStringLiteral("English")});
    auto* idiomaLayout = new QVBoxLayout(gb_idioma);
    idiomaLayout->addWidget(lb_idiomas);

    cb_extension = new QCheckBox(QStringLiteral("Registrar extensión QNF"));
    cb_extension->setObjectName(QStringLiteral("cb_extension"));
    // This box is not loaded from the settings, so it always starts unchecked and acts only on
    // accept.
    cb_borrarhistorial = new QCheckBox(QStringLiteral("Borrar historial"));
    cb_borrarhistorial->setObjectName(QStringLiteral("cb_borrarhistorial"));
    cb_copiaseguridad = new QCheckBox(f_getTexto(Messages::opcionCopiaSeguridad));
    cb_copiaseguridad->setObjectName(QStringLiteral("cb_copiaseguridad"));

    auto* layout = new QVBoxLayout(ts_generales);
    layout->addWidget(rg_archivos);
    layout->addWidget(gb_autoguardado);
    layout->addWidget(gb_idioma, 1);
    layout->addWidget(cb_extension);
    layout->addWidget(cb_borrarhistorial);
    layout->addWidget(cb_copiaseguridad);
    return ts_generales;
}

void Tf_opciones::FormCreate() {
    namespace opciones = Settings::opciones;
    rg_archivosItems->button(m_draft.flag(opciones::docinicio) ? 1 : 0)->setChecked(true);

    const QString language = f_getIdioma();
    // Only three cases arise: the default value gives -1, Spanish gives row 0, and any other
    // language gives row 1.
    m_initialLanguageIndex = language == kNoLanguage ? -1 : language == kEspanol ? 0 : 1;
    lb_idiomas->setCurrentRow(m_initialLanguageIndex);

    // A stored interval that is no number shows as 0, and is stored as shown.
    ud_autoguardado->setValue(m_draft.number(opciones::autoguardado));
    // Called by hand because `valueChanged` is not connected yet. This writes the value as shown
    // back into the draft, for example 0 for a stored interval that was no number.
    ed_autoguardadoChange();
    cb_extension->setChecked(m_draft.flag(opciones::regexts));
    cb_copiaseguridad->setChecked(m_draft.flag(opciones::copiaseguridad));
    // The texts come last so that the looked-up translations replace the designed defaults set
    // while building the controls.
    f_setTextos();
}

void Tf_opciones::f_setTextos() {
    applyWindowTitle(kSection, this);
    applyCaptionAndHint(kSection, sb_aceptar);
    applyCaptionAndHint(kSection, sb_cancelar);
    // A tab is no widget with its own caption, so its text and tooltip are looked up under the
    // page's object name.
    const int tab = pc_opciones->indexOf(ts_generales);
    pc_opciones->setTabText(
        tab, captionText(kSection, QStringLiteral("ts_generales"), pc_opciones->tabText(tab)));
    pc_opciones->setTabToolTip(
        tab, hintText(kSection, QStringLiteral("ts_generales"), pc_opciones->tabToolTip(tab)));
    applyCaptionAndHint(kSection, rg_archivos);
    // List and radio items are keyed by their id or row, since they have no object names.
    for (QAbstractButton* item : rg_archivosItems->buttons()) {
        const QString key = itemKey(QStringLiteral("rg_archivos"), rg_archivosItems->id(item));
        item->setText(f_getTexto(kSection, key, item->text()));
    }
    applyCaptionAndHint(kSection, cb_extension);
    applyCaptionAndHint(kSection, cb_borrarhistorial);
    applyCaptionAndHint(kSection, lb_intervalo);
    applyCaptionAndHint(kSection, lb_min);
    applyCaptionAndHint(kSection, gb_autoguardado);
    applyCaptionAndHint(kSection, gb_idioma);
    for (int row = 0; row < lb_idiomas->count(); ++row) {
        QListWidgetItem* item = lb_idiomas->item(row);
        item->setText(
            f_getTexto(kSection, itemKey(QStringLiteral("lb_idiomas"), row), item->text()));
    }
    // Mnemonics are assigned after the texts change, so the shortcuts follow the language in use.
    assignMnemonics(this);
}

void Tf_opciones::rg_archivosClick() {
    m_draft.edit().setFlag(Settings::opciones::docinicio, rg_archivosItems->checkedId() == 1);
}

void Tf_opciones::ed_autoguardadoChange() {
    m_draft.edit().setNumber(Settings::opciones::autoguardado, ud_autoguardado->value());
}

// This is -1 when the user has cleared the selection, and `sb_aceptarClick` then leaves the
// language alone.
int Tf_opciones::languageIndex() const {
    const QList<QListWidgetItem*> selected = lb_idiomas->selectedItems();
    return selected.isEmpty() ? -1 : lb_idiomas->row(selected.first());
}

// The language goes first, because `f_setearIdioma` writes into the draft. The `regexts` flag is
// stored even when registration fails. Unchecking the box calls nothing, so an earlier
// registration stays. If `commit` throws, `accept` is not reached and the dialog stays open.
void Tf_opciones::sb_aceptarClick() {
    namespace opciones = Settings::opciones;
    // A language whose selection was cleared stays as it is; it does not
    // become English.
    const int language = languageIndex();
    // The language is reapplied only when the selected row differs from the row shown on opening.
    if (language >= 0 && language != m_initialLanguageIndex)
        f_setearIdioma();
    m_draft.edit().setFlag(opciones::regexts, cb_extension->isChecked());
    if (cb_extension->isChecked()) {
        try {
            f_registrarExtension(m_services.folder(), m_services.startCommand());
        } catch (const QuillnestError& error) {
            // The other choices are still kept.
            m_services.dialogs().showError(this, error.message());
        }
    }
    if (cb_borrarhistorial->isChecked())
        m_draft.edit().setRecentFiles({});
    m_draft.edit().setFlag(opciones::copiaseguridad, cb_copiaseguridad->isChecked());
    m_services.settings().commit(m_draft);
    QDialog::accept();
}

void Tf_opciones::f_setearIdioma() {
    // Row 0 selects Spanish and any other row English. The draft then stores what `f_getIdioma`
    // reports, so the saved value is the language actually in effect.
    f_setIdioma(languageIndex() == 0 ? kEspanol : kEnglish);
    m_draft.edit().setText(Settings::opciones::idioma, f_getIdioma());
    m_services.dialogs().inform(this, f_getTexto(Messages::debeCerrarIdioma));
}

void Tf_opciones::sb_cancelarClick() {
    QDialog::reject();
}

// Esc and closing the window both come here, so every way out other than accept goes through
// `sb_cancelarClick` and discards the draft.
void Tf_opciones::reject() {
    sb_cancelarClick();
}
