#pragma once
// The main window's commands, declared once: name, caption, hint, shortcuts,
// image, what each does and when it can run. Menus, tool bars and popups are
// lists of action names.

#include <QIcon>
#include <QKeySequence>
#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class Tfrm_ppal;

// The name of every action, typed only here: it is the action's object name,
// the key of its language texts ("<name>.Caption", "<name>.Hint") and its
// entry in menus, tool bars and popups.
namespace ActionName {
inline constexpr QLatin1StringView nuevodoc{"nuevodoc"};
inline constexpr QLatin1StringView recuperar{"recuperar"};
inline constexpr QLatin1StringView guardar{"guardar"};
inline constexpr QLatin1StringView guardarcomo{"guardarcomo"};
inline constexpr QLatin1StringView guardarnodo{"guardarnodo"};
inline constexpr QLatin1StringView salir{"salir"};
inline constexpr QLatin1StringView cortar{"cortar"};
inline constexpr QLatin1StringView copiar{"copiar"};
inline constexpr QLatin1StringView pegar{"pegar"};
inline constexpr QLatin1StringView deshacer{"deshacer"};
inline constexpr QLatin1StringView rehacer{"rehacer"};
inline constexpr QLatin1StringView buscar{"buscar"};
inline constexpr QLatin1StringView buscarsiguiente{"buscarsiguiente"};
inline constexpr QLatin1StringView fuentes{"fuentes"};
inline constexpr QLatin1StringView opciones{"opciones"};
inline constexpr QLatin1StringView agregarnodo{"agregarnodo"};
inline constexpr QLatin1StringView borrarnodo{"borrarnodo"};
inline constexpr QLatin1StringView nombrarnodo{"nombrarnodo"};
inline constexpr QLatin1StringView arriba{"arriba"};
inline constexpr QLatin1StringView abajo{"abajo"};
inline constexpr QLatin1StringView izquierda{"izquierda"};
inline constexpr QLatin1StringView derecha{"derecha"};
inline constexpr QLatin1StringView prioridadalta{"prioridadalta"};
inline constexpr QLatin1StringView prioridadbaja{"prioridadbaja"};
inline constexpr QLatin1StringView agregaritemtexto{"agregaritemtexto"};
inline constexpr QLatin1StringView verhoy{"verhoy"};
inline constexpr QLatin1StringView definicionreportes{"definicionreportes"};
inline constexpr QLatin1StringView help{"help"};
inline constexpr QLatin1StringView about{"about"};
} // namespace ActionName

// How a command stands while the item's text editor has the focus, which
// needs some of the window's keys for itself (Ctrl+arrows move its caret).
enum class WhileEditing {
    works,        // as anywhere else
    keysToEditor, // its keys are the editor's
    idle,         // its keys are the editor's, and from a menu it does nothing
};

struct ActionSpec {
    QString name;
    QString caption{};
    QString hint{};
    QList<QKeySequence> shortcuts{};
    // Its image (see action_images.h); none when empty.
    std::function<QIcon()> image{};
    bool checkable = false;
    // The recent documents show once the list holds their places.
    bool visible = true;
    WhileEditing whileEditing = WhileEditing::works;
    // What it does, given the window and the action itself, whose checked
    // state or data some commands read; none for a command that never runs.
    void (*execute)(Tfrm_ppal& window, QAction& action) = nullptr;
    // Whether it can run now; always when none.
    bool (*enabled)(const Tfrm_ppal& window) = nullptr;
};

// Every action of the main window, in table order.
const std::vector<ActionSpec>& mainActions();

// The names of the menus, tool bars and popups the window keeps at hand.
namespace ActionListName {
inline constexpr QLatin1StringView tb_edit{"tb_edit"};
inline constexpr QLatin1StringView tb_treeview{"tb_treeview"};
inline constexpr QLatin1StringView pm_tv_lista{"pm_tv_lista"};
inline constexpr QLatin1StringView pm_re_texto{"pm_re_texto"};
} // namespace ActionListName

// A menu of the menu bar, a tool bar or a popup menu, and its entries: action
// names, kSeparator for a separator.
struct ActionList {
    enum class Kind { menu, popup, toolBar };
    Kind kind;
    QString name;    // its object name and, for a menu, the key of its caption
    QString caption; // a menu's designed caption
    QStringList entries;
};

inline const QString kSeparator = QStringLiteral("-");

// Every menu, popup and tool bar, in the order they are made.
const std::vector<ActionList>& actionLists();
// The recent-document actions, one for each place of the recent list, place 1 first.
QStringList recentActionNames();
