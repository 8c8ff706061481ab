/*
 * Runs the dialog that sets up the per-day report. It offers two optional date pickers, an order
 * choice, three show boxes and a root choice, restores them from the settings, and stores each
 * change back as the user makes it. A picker left unticked stands for a fixed sentinel day, both
 * in the settings and in the report's range. The controls are connected before they are restored,
 * so restored states pass through the same store path, where they are gathered into one settings
 * write. "Mostrar" reads the controls into ReportOptions and hands them to the single per-day
 * report window, creating that window when none exists.
 */
#include "reports/widgets/unt_f_defreportexdia.h"

#include "base/errors.h"
#include "document/unt_funciones.h"
#include "language/unt_idioma.h"
#include "reports/widgets/optional_date_edit.h"
#include "reports/widgets/unt_f_reportexdia.h"
#include "services/widgets/command_guard.h"
#include "services/widgets/control_texts.h"
#include "services/widgets/user_dialogs.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reportes = Settings::reportes;

namespace {

const QString kSection = QStringLiteral("f_defreportexdia");

// An unticked picker stands for these days.
QDate sinFechaInicial() {
    return primerDiaFecha();
}
QDate sinFechaFinal() {
    return QDate(2040, 1, 1);
}

qint32 fechaForm(const QDate& day) {
    // The settings hold packed date-times, and a day is stored as its midnight, so reading it back
    // with f_diaDeFecha gives the same day.
    return packFecha(QDateTime(day, QTime(0, 0)));
}

// The day of a stored date. A damaged value is reported and counts as
// missing, so that it cannot keep the dialog from opening.
QDate storedDay(UserDialogs& dialogs, const QString& value, const QDate& fallback) {
    try {
        return f_diaDeFecha(value);
    } catch (const QuillnestError& error) {
        reportError(dialogs, error.message());
        return fallback;
    }
}

// A stored sentinel leaves the picker unticked, today waiting for its tick.
void restorePicker(OptionalDateEdit* picker, QDate& recordada, const QDate& day,
                   const QDate& sentinel) {
    // An unticked picker shows its sentinel, the same day storePicker stores and pickedDay returns
    // for it; any other stored day, today included, comes back ticked.
    const bool inUse = day != sentinel;
    // This is what a later tick brings back: the stored day itself, or today when the picker
    // starts unticked.
    recordada = inUse ? day : QDate::currentDate();
    picker->setDate(inUse ? day : sentinel);
    picker->setChecked(inUse);
}

void storePicker(SettingsStore& settings, const FechaSetting& setting,
                 const OptionalDateEdit* picker, const QDate& sentinel) {
    settings.update([&](SettingsEdit& edit) {
        // The stored value follows the tick, not the day on display: an unticked picker always
        // stores its sentinel, which restorePicker turns back into an unticked picker.
        edit.setFecha(setting, fechaForm(picker->isChecked() ? picker->date() : sentinel));
    });
}

// Ticking brings the remembered date back; clearing remembers the date shown.
void clickPicker(OptionalDateEdit* picker, QDate& recordada, const QDate& sentinel) {
    // Example: a picker showing 5 March is cleared, so 5 March is remembered and the sentinel is
    // shown; ticking it again shows 5 March once more.
    if (picker->isChecked()) {
        picker->setDate(recordada);
    } else {
        recordada = picker->date();
        picker->setDate(sentinel);
    }
}

QDate pickedDay(const OptionalDateEdit* picker, const QDate& sentinel) {
    // An unticked picker gives its sentinel, so that side of the report's range reaches to the
    // sentinel day.
    return picker->isChecked() ? picker->date() : sentinel;
}

template <typename T> T* named(T* control, const char* name, const QString& hint = {}) {
    control->setObjectName(QLatin1StringView(name));
    control->setToolTip(hint);
    return control;
}

// The group's controls one under the other.
void stack(QGroupBox* group, std::initializer_list<QWidget*> controls) {
    auto* column = new QVBoxLayout(group);
    for (QWidget* control : controls)
        column->addWidget(control);
}

} // namespace

Tf_defreportexdia::Tf_defreportexdia(const ReportContext& context)
    : QDialog(context.host.reportOwner(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_context(context), m_settings(context.settings) {
    setObjectName(QStringLiteral("f_defreportexdia"));
    setWindowTitle(QStringLiteral("Reportes"));
    // The order matters: the controls must exist before their texts apply, and they are connected
    // before f_open restores them, so the restored states reach the settings through store.
    createControls();
    f_setTextos();
    connectControls();
    f_open();
}

void Tf_defreportexdia::createControls() {
    gb_fecha = named(new QGroupBox(QStringLiteral("Fechas"), this), "gb_fecha");
    lb_fechaini = named(new QLabel(QStringLiteral("Fecha desde:"), gb_fecha), "lb_fechaini");
    dt_fechaini = named(new OptionalDateEdit(gb_fecha), "dt_fechaini",
                        QStringLiteral("Si no esta checkeado, sin fecha inicial"));
    lb_fechafin = named(new QLabel(QStringLiteral("Fecha hasta:"), gb_fecha), "lb_fechafin");
    dt_fechafin = named(new OptionalDateEdit(gb_fecha), "dt_fechafin",
                        QStringLiteral("Si no esta checkeado, sin fecha final"));
    auto* dates = new QGridLayout(gb_fecha);
    dates->addWidget(lb_fechaini, 0, 0);
    dates->addWidget(dt_fechaini, 0, 1);
    dates->addWidget(lb_fechafin, 1, 0);
    dates->addWidget(dt_fechafin, 1, 1);

    gb_orden = named(new QGroupBox(QStringLiteral("Ordenar por:"), this), "gb_orden");
    rb_fecha = named(new QRadioButton(QStringLiteral("Fecha"), gb_orden), "rb_fecha",
                     QStringLiteral("Ordenar por fecha"));
    rb_noorden = named(new QRadioButton(QStringLiteral("Mantener orden del arbol"), gb_orden),
                       "rb_noorden", QStringLiteral("Sin ordenar"));
    rb_fecha->setChecked(true);

    gb_mostrar = named(new QGroupBox(QStringLiteral("Mostrar:"), this), "gb_mostrar");
    cb_completados = named(new QCheckBox(QStringLiteral("Completados"), gb_mostrar),
                           "cb_completados", QStringLiteral("Mostrar los items completados"));
    cb_texto = named(new QCheckBox(QStringLiteral("Texto"), gb_mostrar), "cb_texto",
                     QStringLiteral("Mostrar el texto asociado a cada item"));
    cb_terminales =
        named(new QCheckBox(QStringLiteral("Solo terminales"), gb_mostrar), "cb_terminales",
              QStringLiteral("Mostrar solo los items que no tienen items asociados"));

    gb_raiz = named(new QGroupBox(QStringLiteral("Raiz"), this), "gb_raiz");
    rb_Completo = named(new QRadioButton(QStringLiteral("Todo el arbol"), gb_raiz), "rb_Completo");
    rb_seleccion =
        named(new QRadioButton(QStringLiteral("A partir del item seleccionado"), gb_raiz),
              "rb_seleccion");
    rb_Completo->setChecked(true);

    stack(gb_orden, {rb_fecha, rb_noorden});
    stack(gb_mostrar, {cb_completados, cb_texto, cb_terminales});
    stack(gb_raiz, {rb_Completo, rb_seleccion});

    bt_mostrar = named(new QPushButton(QStringLiteral("Mostrar"), this), "bt_mostrar");
    bt_cerrar = named(new QPushButton(QStringLiteral("Cerrar"), this), "bt_cerrar");
    bt_mostrar->setDefault(true);
    // In a dialog a focused auto-default button takes Enter; turning that off for Cerrar leaves
    // Enter on Mostrar, the default button.
    bt_cerrar->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bt_mostrar);
    buttons->addWidget(bt_cerrar);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    for (QGroupBox* group : {gb_fecha, gb_orden, gb_mostrar, gb_raiz})
        layout->addWidget(group);
    layout->addLayout(buttons);

    // Dates, order and what to show, then the buttons, and the root choice last.
    QWidget* const tabOrder[] = {dt_fechaini,    dt_fechafin, rb_fecha,      rb_noorden,
                                 cb_completados, cb_texto,    cb_terminales, bt_mostrar,
                                 bt_cerrar,      rb_Completo, rb_seleccion};
    // Links each control to the one listed after it, so the eleven controls form one tab chain in
    // the listed order.
    for (size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // At least 199 by 335 pixels, larger when the layout's size hint needs more, and fixed so the
    // user cannot resize it.
    setFixedSize(QSize(199, 335).expandedTo(sizeHint()));
}

// The check boxes and radio buttons store what they show whenever their state
// changes, also when f_open restores it; the pickers only on the user's actions.
void Tf_defreportexdia::connectControls() {
    // Each stores a choice in the settings file, which may fail to be written.
    UserDialogs& dialogs = m_context.dialogs;
    connectCommand(dt_fechaini, &OptionalDateEdit::changed, this, dialogs,
                   &Tf_defreportexdia::dt_fechainiChange);
    connectCommand(dt_fechafin, &OptionalDateEdit::changed, this, dialogs,
                   &Tf_defreportexdia::dt_fechafinChange);
    connectCommand(dt_fechaini, &OptionalDateEdit::clicked, this, dialogs,
                   &Tf_defreportexdia::dt_fechainiClick);
    connectCommand(dt_fechafin, &OptionalDateEdit::clicked, this, dialogs,
                   &Tf_defreportexdia::dt_fechafinClick);
    // toggled fires on both buttons of a group when the choice moves, so each slot first checks
    // that its own button is now the checked one, and only that one stores.
    connectCommand(rb_fecha, &QRadioButton::toggled, this, dialogs,
                   &Tf_defreportexdia::rb_fechaClick);
    connectCommand(rb_noorden, &QRadioButton::toggled, this, dialogs,
                   &Tf_defreportexdia::rb_noordenClick);
    connectCommand(rb_Completo, &QRadioButton::toggled, this, dialogs,
                   &Tf_defreportexdia::rb_CompletoClick);
    connectCommand(rb_seleccion, &QRadioButton::toggled, this, dialogs,
                   &Tf_defreportexdia::rb_seleccionClick);
    connectCommand(cb_completados, &QCheckBox::toggled, this, dialogs,
                   &Tf_defreportexdia::cb_completadosClick);
    connectCommand(cb_texto, &QCheckBox::toggled, this, dialogs, &Tf_defreportexdia::cb_textoClick);
    connectCommand(cb_terminales, &QCheckBox::toggled, this, dialogs,
                   &Tf_defreportexdia::cb_textoClick);
    connectCommand(bt_mostrar, &QPushButton::clicked, this, dialogs,
                   &Tf_defreportexdia::bt_mostrarClick);
    connectCommand(bt_cerrar, &QPushButton::clicked, this, dialogs,
                   &Tf_defreportexdia::bt_cerrarClick);
}

void Tf_defreportexdia::f_setTextos() {
    applyWindowTitle(kSection, this);
    for (QWidget* control :
         std::initializer_list<QWidget*>{bt_cerrar, bt_mostrar, gb_fecha, gb_mostrar, gb_orden,
                                         gb_raiz, lb_fechaini, lb_fechafin})
        applyCaptionAndHint(kSection, control);
    applyHint(kSection, dt_fechaini);
    applyHint(kSection, dt_fechafin);
    for (QWidget* control :
         std::initializer_list<QWidget*>{rb_fecha, rb_noorden, cb_completados, cb_texto,
                                         cb_terminales, rb_Completo, rb_seleccion})
        applyCaptionAndHint(kSection, control);
    assignMnemonics(this);
}

void Tf_defreportexdia::f_open() {
    // Placed by its outer frame, which the platform knows once the window exists.
    create();
    // Aligns the dialog's bottom edge with the owner's: its top is the owner's bottom minus its
    // own frame height. Example: an owner frame at top 100 and 600 high, with a dialog frame 360
    // high, puts the dialog's top at 340.
    const QRect main = m_context.host.reportOwner()->frameGeometry();
    move(main.left(), main.top() + main.height() - frameGeometry().height());

    const QDate today = QDate::currentDate();
    // With no stored start the start sentinel is read, so a first run opens with the start
    // unticked; a damaged value falls back to the same day.
    const QString desde = m_settings.fecha(reportes::fechadesde, fechaForm(sinFechaInicial()));
    restorePicker(dt_fechaini, fechaIniRecordada,
                  storedDay(m_context.dialogs, desde, sinFechaInicial()), sinFechaInicial());
    // With no stored end today is read, so a first run opens with the end ticked at today; only a
    // stored sentinel leaves it unticked.
    const QString hasta = m_settings.fecha(reportes::fechahasta, fechaForm(today));
    restorePicker(dt_fechafin, fechaFinRecordada, storedDay(m_context.dialogs, hasta, today),
                  sinFechaFinal());
    // The choices that differ from the controls' first state store themselves
    // as they are restored, all in one write.
    m_restored.emplace();
    (m_settings.flag(reportes::orden) ? rb_noorden : rb_fecha)->setChecked(true);
    // Each setChecked that changes a box fires toggled, and the store call of its slot lands in
    // the list instead of writing.
    cb_completados->setChecked(m_settings.flag(reportes::mostrarcompletados));
    cb_texto->setChecked(m_settings.flag(reportes::mostrartexto));
    (m_settings.flag(reportes::completo) ? rb_Completo : rb_seleccion)->setChecked(true);
    // The list is taken out and collecting ends before the single write, so later changes are
    // written at once again; when nothing toggled, no write happens.
    const QList<std::function<void(SettingsEdit&)>> restored = std::move(*m_restored);
    m_restored.reset();
    if (!restored.isEmpty())
        m_settings.update([&](SettingsEdit& edit) {
            for (const auto& change : restored)
                change(edit);
        });
}

void Tf_defreportexdia::store(const std::function<void(SettingsEdit&)>& change) {
    // Outside f_open's restore, each control change is written at once, as one settings update of
    // its own.
    if (m_restored)
        m_restored->append(change);
    else
        m_settings.update(change);
}

void Tf_defreportexdia::dt_fechainiChange() {
    storePicker(m_settings, reportes::fechadesde, dt_fechaini, sinFechaInicial());
}

void Tf_defreportexdia::dt_fechafinChange() {
    storePicker(m_settings, reportes::fechahasta, dt_fechafin, sinFechaFinal());
}

void Tf_defreportexdia::dt_fechainiClick() {
    clickPicker(dt_fechaini, fechaIniRecordada, sinFechaInicial());
}

void Tf_defreportexdia::dt_fechafinClick() {
    clickPicker(dt_fechafin, fechaFinRecordada, sinFechaFinal());
}

void Tf_defreportexdia::rb_fechaClick() {
    if (rb_fecha->isChecked())
        store([](SettingsEdit& edit) { edit.setFlag(reportes::orden, false); });
}

void Tf_defreportexdia::rb_noordenClick() {
    if (rb_noorden->isChecked())
        store([](SettingsEdit& edit) { edit.setFlag(reportes::orden, true); });
}

void Tf_defreportexdia::rb_CompletoClick() {
    if (rb_Completo->isChecked())
        store([](SettingsEdit& edit) { edit.setFlag(reportes::completo, true); });
}

void Tf_defreportexdia::rb_seleccionClick() {
    if (rb_seleccion->isChecked())
        store([](SettingsEdit& edit) { edit.setFlag(reportes::completo, false); });
}

void Tf_defreportexdia::cb_completadosClick() {
    const bool on = cb_completados->isChecked();
    // The state is captured at toggle time, because during f_open the change runs only later, when
    // the gathered list is applied.
    store([on](SettingsEdit& edit) { edit.setFlag(reportes::mostrarcompletados, on); });
}

// "Solo terminales" is never stored; a click on it stores "Texto" again.
void Tf_defreportexdia::cb_textoClick() {
    const bool on = cb_texto->isChecked();
    store([on](SettingsEdit& edit) { edit.setFlag(reportes::mostrartexto, on); });
}

void Tf_defreportexdia::bt_mostrarClick() {
    QPointer<Tf_reportexdia>& f_reportexdia = m_context.windows.f_reportexdia;
    // A report window that still exists is raised and reused; otherwise a new one is made, and the
    // QPointer tracks it until it is destroyed.
    if (f_reportexdia)
        bringToFront(f_reportexdia);
    else
        f_reportexdia = new Tf_reportexdia(m_context);
    // The options come from the controls at click time, not from the settings, so "Solo
    // terminales" takes effect even though it is never stored.
    ReportOptions opciones;
    opciones.fechaDesde = pickedDay(dt_fechaini, sinFechaInicial());
    opciones.fechaHasta = pickedDay(dt_fechafin, sinFechaFinal());
    opciones.porFecha = rb_fecha->isChecked();
    opciones.conCompletados = cb_completados->isChecked();
    opciones.conTexto = cb_texto->isChecked();
    opciones.soloTerminales = cb_terminales->isChecked();
    opciones.todoElArbol = rb_Completo->isChecked();
    f_reportexdia->setOpciones(opciones);
    f_reportexdia->f_Show();
}

void Tf_defreportexdia::bt_cerrarClick() {
    // Hidden, then destroyed on a later pass of the event loop, which clears any QPointer to it,
    // such as the one in ReportWindows.
    hide();
    deleteLater();
}

void Tf_defreportexdia::reject() {
    // Escape, and any other rejection, destroys the dialog the way Cerrar does, instead of only
    // hiding it as QDialog::reject would.
    bt_cerrarClick();
}
