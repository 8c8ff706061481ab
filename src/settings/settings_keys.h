#pragma once
// Every section and key of the settings file with the default its readers
// use, declared once so that no caller retypes a name or a default.

#include <QLatin1StringView>
#include <array>

struct SettingKey {
    QLatin1StringView section;
    QLatin1StringView key;
};

// Each kind of setting has one reader and one writer (SettingsReader and
// SettingsEdit), so that every place reads a key the same way.

// Text, stored as it is.
struct TextSetting : SettingKey {
    QLatin1StringView defaultValue;
};

// A whole number; a stored value that is no number reads as the default.
struct NumberSetting : SettingKey {
    int defaultValue;
};

// How a flag reads: set only when it holds "1", or set unless it holds "0".
enum class FlagRule { SetWhenOne, SetUnlessZero };

// On or off, written as "1" or "0" and read by its rule.
struct FlagSetting : SettingKey {
    bool defaultValue;
    FlagRule rule;
};

// A day in fecha form (the packed date as a number). It is read as the text
// stored, since only the document's date functions can tell a damaged one,
// and its reader supplies the default.
struct FechaSetting : SettingKey {};

namespace Settings {

constexpr TextSetting text(QLatin1StringView section, const char* key, const char* defaultValue) {
    return {{section, QLatin1StringView(key)}, QLatin1StringView(defaultValue)};
}
constexpr NumberSetting number(QLatin1StringView section, const char* key, int defaultValue) {
    return {{section, QLatin1StringView(key)}, defaultValue};
}
constexpr FlagSetting flag(QLatin1StringView section, const char* key, bool defaultValue,
                           FlagRule rule = FlagRule::SetWhenOne) {
    return {{section, QLatin1StringView(key)}, defaultValue, rule};
}

namespace opciones {
inline constexpr QLatin1StringView section{"opciones"};
// "XXX": no language chosen yet, so the options dialog asks at start.
inline constexpr TextSetting idioma = text(section, "idioma", "XXX");
// Set ("1") opens a blank document at start; anything else opens the last
// used one, as the options dialog has always shown it.
inline constexpr FlagSetting docinicio = flag(section, "docinicio", false);
// Minutes between autosaves; "0" switches autosave off.
inline constexpr NumberSetting autoguardado = number(section, "autoguardado", 0);
// "1" registers the document file type at every start.
inline constexpr FlagSetting regexts = flag(section, "regexts", true);
// "1": a save first keeps the file it replaces as "<name>~".
inline constexpr FlagSetting copiaseguridad =
    flag(section, "copiaseguridad", true, FlagRule::SetUnlessZero);
} // namespace opciones

namespace fuentes {
inline constexpr QLatin1StringView section{"fuentes"};
// Empty keeps the windows' own font.
inline constexpr TextSetting nombre = text(section, "nombre", "");
inline constexpr NumberSetting size = number(section, "size", 10);
inline constexpr FlagSetting bold = flag(section, "bold", false);
inline constexpr FlagSetting italic = flag(section, "italic", false);
} // namespace fuentes

namespace archivos {
inline constexpr QLatin1StringView section{"archivos"};
// The document open at the last exit; empty when it had no file.
inline constexpr TextSetting ultimo = text(section, "ultimo", "");
// The places of the recent files list, most recent first: recientes[0] is
// "ultimo1". The list is read and written whole (recentFiles, setRecentFiles).
inline constexpr std::array<TextSetting, 9> recientes{
    text(section, "ultimo1", ""), text(section, "ultimo2", ""), text(section, "ultimo3", ""),
    text(section, "ultimo4", ""), text(section, "ultimo5", ""), text(section, "ultimo6", ""),
    text(section, "ultimo7", ""), text(section, "ultimo8", ""), text(section, "ultimo9", ""),
};
} // namespace archivos

// Main window geometry in pixels.
namespace posicion {
inline constexpr QLatin1StringView section{"posicion"};
inline constexpr NumberSetting maintop = number(section, "maintop", 173);
inline constexpr NumberSetting mainleft = number(section, "mainleft", 200);
inline constexpr NumberSetting width = number(section, "width", 904);
inline constexpr NumberSetting height = number(section, "height", 643);
// Width of the tree panel.
inline constexpr NumberSetting mainsplit = number(section, "mainsplit", 133);
} // namespace posicion

// The report definition.
namespace reportes {
inline constexpr QLatin1StringView section{"reportes"};
// The first and last day. A missing first day reads as 1 January 1980
// (2162688), which stands for "no start date"; a missing last day as today.
inline constexpr FechaSetting fechadesde{{section, QLatin1StringView("fechadesde")}};
inline constexpr FechaSetting fechahasta{{section, QLatin1StringView("fechahasta")}};
// Set keeps the tree's order; "0" orders by date.
inline constexpr FlagSetting orden = flag(section, "orden", false, FlagRule::SetUnlessZero);
inline constexpr FlagSetting mostrarcompletados =
    flag(section, "mostrarcompletados", false, FlagRule::SetUnlessZero);
inline constexpr FlagSetting mostrartexto =
    flag(section, "mostrartexto", true, FlagRule::SetUnlessZero);
// Set ("1") reports the whole document, else the selected item and its descendants.
inline constexpr FlagSetting completo = flag(section, "completo", true);
} // namespace reportes

// Where the user left the today report window: "left,top,width,height", the
// frame's top left corner and the size of its contents, stored each time the
// window is hidden; empty until then.
namespace ventanas {
inline constexpr QLatin1StringView section{"ventanas"};
inline constexpr TextSetting hoy = text(section, "hoy", "");
} // namespace ventanas

// The folder of the last document opened or saved through a file dialog,
// where the next dialog starts while the document has no file of its own.
namespace carpetas {
inline constexpr QLatin1StringView section{"carpetas"};
inline constexpr TextSetting ultima = text(section, "ultima", "");
} // namespace carpetas

} // namespace Settings
