/*
 * Describes the main window's commands as data. build fills one ActionSpec per command with its
 * name, Spanish caption and hint, shortcuts, image function and what it runs. actionLists places
 * those names, with separators, in menus, pop-up menus and toolbars. The table holds the file
 * commands, then one hidden slot per recent-file place, then the rest, in that order. mainActions
 * builds the table once and returns the same vector after that. The lists refer to actions only by
 * name, and recentActionName gives both sides the same recent names.
 */
#include "mainwindow/widgets/main_actions.h"

#include "document/unt_funciones.h"
#include "document/unt_ultimosarchivos.h"
#include "mainwindow/widgets/action_images.h"
#include "mainwindow/widgets/unt_f_main.h"

#include <QAction>

namespace {

// Wraps one key combination as a sequence, so each shortcuts entry reads alike.
QKeySequence keys(QKeyCombination combination) {
    return QKeySequence(combination);
}

// The one source of the recent slots' names, shared by build and recentActionNames so the table
// and the File menu agree; place 3 gives Ultimo3.
QString recentActionName(int place) {
    return QStringLiteral("Ultimo%1").arg(place);
}

// A command that is one of the window's member functions.
template <auto command> void call(Tfrm_ppal& window, QAction&) {
    (window.*command)();
}

} // namespace

// A friend of the window: the table names the window's own commands.
struct MainActionTable {
    static std::vector<ActionSpec> build();
};

std::vector<ActionSpec> MainActionTable::build() {
    using Qt::Key;
    using W = Tfrm_ppal;
    const auto ctrl = Qt::ControlModifier;
    // The commands before the recent-file slots. Designated initializers must follow ActionSpec's
    // member order, so fields may be left out but never reordered.
    std::vector<ActionSpec> actions{
        // Beside the designed keys, the ones people expect of any desktop
        // program: Ctrl+N, Ctrl+Shift+S, Ctrl+F and F1.
        {.name = ActionName::nuevodoc,
         .caption = "Nuevo...",
         .hint = "Nuevo documento",
         .shortcuts = {keys(ctrl | Key::Key_N)},
         .image = ActionImages::newDocument,
         .execute = call<&W::nuevodocExecute>},
        {.name = ActionName::recuperar,
         .caption = "&Abrir",
         .hint = "Abrir un documento",
         .shortcuts = {keys(ctrl | Key::Key_O)},
         .image = ActionImages::open,
         .execute = call<&W::recuperarExecute>},
        {.name = ActionName::guardar,
         .caption = "Guardar",
         .hint = "Guardar los cambios",
         .shortcuts = {keys(ctrl | Key::Key_S)},
         .image = ActionImages::save,
         .execute = call<&W::guardarExecute>},
        {.name = ActionName::guardarcomo,
         .caption = "Guardar como...",
         .hint = "Guardar con otro nombre",
         .shortcuts = {keys(ctrl | Qt::ShiftModifier | Key::Key_S)},
         .image = ActionImages::saveAs,
         .execute = call<&W::guardarcomoExecute>},
        {.name = ActionName::guardarnodo,
         .caption = "Crear nuevo documento desde nodo",
         .image = ActionImages::saveItem,
         .execute = call<&W::guardarnodoExecute>},
    };
    // Their captions are the paths of the list.
    for (int place = 1; place <= RecentFiles::kPlaces; ++place)
        actions.push_back({.name = recentActionName(place),
                           .image = [place] { return ActionImages::recentPlace(place); },
                           .visible = false,
                           .execute =
                               [](W& window, QAction& recent) {
                                   // The path is read from the action's data, not its caption, so
                                   // the slot opens whatever path has been stored there.
                                   window.f_abrirarchivoultimo(recent.data().toString());
                               }});
    // The commands after the recent slots form a second vector, since the loop above cannot sit
    // inside a braced list. This vector is moved onto the end below.
    std::vector<ActionSpec> rest{
        {.name = ActionName::salir,
         .caption = "Salir",
         .hint = "Cerrar la aplicación",
         .shortcuts = {keys(ctrl | Key::Key_Q)},
         .image = ActionImages::exit,
         .execute = call<&W::close>},
        {.name = ActionName::cortar,
         .caption = "Cortar",
         .hint = "Cortar",
         .shortcuts = {keys(ctrl | Key::Key_X)},
         .image = ActionImages::cut,
         .execute = call<&W::cortarExecute>},
        {.name = ActionName::copiar,
         .caption = "Copiar",
         .hint = "Copiar",
         .shortcuts = {keys(ctrl | Key::Key_C)},
         .image = ActionImages::copy,
         .execute = call<&W::copiarExecute>},
        {.name = ActionName::pegar,
         .caption = "Pegar",
         .hint = "Pegar",
         .shortcuts = {keys(ctrl | Key::Key_V)},
         .image = ActionImages::paste,
         .execute = call<&W::pegarExecute>},
        // Their captions and hints come from the language at start-up (see
        // Messages::deshacer) and name the change they take back.
        {.name = ActionName::deshacer,
         .shortcuts = {keys(ctrl | Key::Key_Z)},
         .image = ActionImages::undo,
         .execute = call<&W::deshacerExecute>,
         .enabled = [](const W& window) { return window.canUndo(); }},
        {.name = ActionName::rehacer,
         .shortcuts = {keys(ctrl | Key::Key_Y), keys(ctrl | Qt::ShiftModifier | Key::Key_Z)},
         .image = ActionImages::redo,
         .execute = call<&W::rehacerExecute>,
         .enabled = [](const W& window) { return window.canRedo(); }},
        {.name = ActionName::buscar,
         .caption = "Buscar...",
         .hint = "Buscar texto dentro del documento",
         .shortcuts = {keys(Key::Key_F3), keys(ctrl | Key::Key_F)},
         .image = ActionImages::find,
         .execute = call<&W::buscarExecute>},
        // The find dialog's own button finds the next one.
        {.name = ActionName::buscarsiguiente,
         .caption = "Buscar siguiente",
         .hint = "Buscar la siguiente aparicion del ultimo texto buscado",
         .visible = false,
         .enabled = [](const W&) { return false; }},
        {.name = ActionName::fuentes,
         .caption = "Fuentes",
         .hint = "Configurar la fuente del programa",
         .image = ActionImages::fonts,
         .execute = call<&W::fuentesExecute>},
        {.name = ActionName::opciones,
         .caption = "Opciones",
         .hint = "Ver las opciones del programa",
         .image = ActionImages::options,
         .execute = call<&W::opcionesExecute>},
        {.name = ActionName::agregarnodo,
         .caption = "Agregar",
         .hint = "Insertar un nuevo item",
         .shortcuts = {keys(ctrl | Key::Key_Return), keys(ctrl | Key::Key_Insert)},
         .image = ActionImages::add,
         .execute = call<&W::agregarnodoExecute>},
        {.name = ActionName::borrarnodo,
         .caption = "Borrar",
         .hint = "Borrar el item seleccionado",
         .shortcuts = {keys(ctrl | Key::Key_Delete)},
         .image = ActionImages::remove,
         .execute = call<&W::borrarnodoExecute>},
        {.name = ActionName::nombrarnodo,
         .caption = "Renombrar",
         .hint = "Renombrar el item seleccionado",
         .shortcuts = {keys(Key::Key_F2)},
         .image = ActionImages::rename,
         .execute = call<&W::nombrarnodoExecute>},
        {.name = ActionName::arriba,
         .caption = "Arriba",
         .hint = "Mover el item hacia arriba",
         .shortcuts = {keys(ctrl | Key::Key_Up)},
         .image = ActionImages::up,
         .whileEditing = WhileEditing::keysToEditor,
         .execute = call<&W::arribaExecute>},
        {.name = ActionName::abajo,
         .caption = "Abajo",
         .hint = "Mover el item hacia abajo",
         .shortcuts = {keys(ctrl | Key::Key_Down)},
         .image = ActionImages::down,
         .whileEditing = WhileEditing::keysToEditor,
         .execute = call<&W::abajoExecute>},
        {.name = ActionName::izquierda,
         .caption = "Izquierda",
         .hint = "Mover el item a la izquierda",
         .shortcuts = {keys(ctrl | Key::Key_Left)},
         .image = ActionImages::left,
         .whileEditing = WhileEditing::idle,
         .execute = call<&W::izquierdaExecute>},
        {.name = ActionName::derecha,
         .caption = "Derecha",
         .hint = "Mover el item a la derecha",
         .shortcuts = {keys(ctrl | Key::Key_Right)},
         .image = ActionImages::right,
         .whileEditing = WhileEditing::idle,
         .execute = call<&W::derechaExecute>},
        {.name = ActionName::prioridadalta,
         .caption = "Prioridad alta",
         .hint = "Establecer el item como de prioridad alta",
         .image = ActionImages::priorityHigh,
         .checkable = true,
         .execute =
             [](W& window, QAction& toggle) {
                 // Passes the action's checked state, as it stands when the command runs, with the
                 // high-priority constant.
                 window.togglePriority(kPrioridadAlta, toggle.isChecked());
             }},
        {.name = ActionName::prioridadbaja,
         .caption = "Prioridad baja",
         .hint = "Establecer el item como de prioridad baja",
         .image = ActionImages::priorityLow,
         .checkable = true,
         .execute =
             [](W& window, QAction& toggle) {
                 // As for high priority, with the low-priority constant.
                 window.togglePriority(kPrioridadBaja, toggle.isChecked());
             }},
        {.name = ActionName::agregaritemtexto,
         .caption = "Agregar texto como item",
         .hint = "Agregar el texto seleccionado como un nuevo item",
         .image = ActionImages::textToItem,
         .execute = call<&W::agregaritemtextoExecute>,
         .enabled = [](const W& window) { return window.editorHasSelection(); }},
        {.name = ActionName::verhoy,
         .caption = "Ver items para hoy",
         .hint = "Muestra la lista de items para el dia de hoy",
         .image = ActionImages::today,
         .execute = call<&W::verhoyExecute>},
        {.name = ActionName::definicionreportes,
         .caption = "Reportes",
         .image = ActionImages::reports,
         .execute = call<&W::definicionreportesExecute>},
        {.name = ActionName::help,
         .caption = "Ayuda",
         .shortcuts = {keys(Key::Key_F1)},
         .image = ActionImages::help,
         .execute = call<&W::helpExecute>},
        {.name = ActionName::about,
         .caption = "Acerca de...",
         .hint = "Acerca de...",
         .execute = call<&W::aboutExecute>},
    };
    // Move iterators move each spec, with its callbacks, instead of copying it.
    actions.insert(actions.end(), std::make_move_iterator(rest.begin()),
                   std::make_move_iterator(rest.end()));
    return actions;
}

const std::vector<ActionSpec>& mainActions() {
    // A function-local static is built on the first call, only once even with concurrent callers,
    // and lives until exit, so the returned reference stays valid.
    static const std::vector<ActionSpec> actions = MainActionTable::build();
    return actions;
}

// One name per place, from 1 to RecentFiles::kPlaces, in the order the table adds the slots.
QStringList recentActionNames() {
    QStringList names;
    for (int place = 1; place <= RecentFiles::kPlaces; ++place)
        names << recentActionName(place);
    return names;
}

const std::vector<ActionList>& actionLists() {
    using Kind = ActionList::Kind;
    using namespace ActionName;
    // Each list gives its kind, object name, caption and entries; pop-up menus and toolbars have
    // no caption. The order of entries here, not the table's, decides what is shown: the Edit menu
    // puts copiar before cortar, and the File menu splices the recent slots between two
    // separators.
    static const std::vector<ActionList> lists{
        {Kind::menu, "File1", "Archivo",
         QStringList{nuevodoc, recuperar, guardar, guardarcomo, guardarnodo, kSeparator} +
             recentActionNames() + QStringList{kSeparator, salir}},
        {Kind::menu,
         "Edicion1",
         "Edicion",
         {deshacer, rehacer, kSeparator, copiar, cortar, pegar, kSeparator, buscar, fuentes,
          opciones}},
        {Kind::menu,
         "Items1",
         "Items",
         {agregarnodo, borrarnodo, kSeparator, arriba, abajo, derecha, izquierda, kSeparator,
          prioridadalta, prioridadbaja, kSeparator, nombrarnodo}},
        {Kind::menu, "ver", "&Ver", {verhoy, kSeparator, definicionreportes}},
        {Kind::menu, "Ayuda1", "Ayuda", {help, kSeparator, about}},
        {Kind::popup,
         ActionListName::pm_tv_lista,
         {},
         {agregarnodo, nombrarnodo, izquierda, derecha, kSeparator, prioridadalta, prioridadbaja,
          kSeparator, cortar, copiar, pegar, borrarnodo, kSeparator, deshacer, rehacer}},
        {Kind::popup,
         ActionListName::pm_re_texto,
         {},
         {cortar, copiar, pegar, kSeparator, agregaritemtexto}},
        {Kind::toolBar,
         ActionListName::tb_edit,
         {},
         {nuevodoc, recuperar, guardar, definicionreportes, kSeparator, cortar, copiar, pegar,
          kSeparator, deshacer, rehacer, kSeparator, opciones, fuentes, kSeparator, salir}},
        {Kind::toolBar,
         ActionListName::tb_treeview,
         {},
         {agregarnodo, borrarnodo, nombrarnodo, kSeparator, izquierda, arriba, abajo, derecha}},
    };
    // Built on the first call like the action table, so every caller shares the same lists.
    return lists;
}
