/*
 * Names the texts that code asks for by section and key instead of through a window control,
 * pairing each key with the default used when the language file has no entry for it. A
 * LanguageText carries one default; a NewText carries a Spanish default and then an English one.
 * Sections group the keys as the language files do, and the window-named sections (frm_ppal,
 * FindDialog1, f_reportexdia) keep keys in control.Property form. Placeholders come in two kinds:
 * "%s" for withPath and messageWithPath, which take a LanguageText, and numbered ones of the kind
 * QString::arg fills, found only in the NewText texts.
 */
#pragma once
// The texts that code fetches by name rather than by a window's control, each
// with the default its caller falls back on when the language file lacks it.

#include "language/unt_idioma.h"

namespace Messages {

// The section of the general messages, shared by the LanguageText and the NewText entries below.
inline constexpr QStringView mensajes = u"mensajes";

// Followed directly by the version in the status bar.
inline constexpr LanguageText version{mensajes, u"Version:", u"VERSION:"};
// Yes / No / Cancel before a modified document is discarded.
inline constexpr LanguageText guardaLosCambios{mensajes, u"guarda los cambios",
                                               u"GUARDA LOS CAMBIOS?"};
// Caption of an item the user adds.
inline constexpr LanguageText nuevoItem{mensajes, u"nuevo item", u"NUEVO ITEM"};
// Status text while the document is saved.
inline constexpr LanguageText guardando{mensajes, u"guardando", u"GUARDANDO..."};
// OK / Cancel before an item and its subtree are deleted.
inline constexpr LanguageText seguroBorra{mensajes, u"seguro borra",
                                          u"SEGURO BORRA EL ITEM Y TODOS LOS SUBITEMS?"};
// File name of a new document, before ".qnf".
inline constexpr LanguageText nuevoArchivo{mensajes, u"nuevo archivo", u"NUEVO  ARCHIVO"};
// Description of the document file type given to the desktop.
inline constexpr LanguageText descripcionArchivo{mensajes, u"descripcion archivo",
                                                 u"Archivo Quillnest"};
// Shown after the language was changed in the options.
inline constexpr LanguageText debeCerrarIdioma{
    mensajes, u"debe cerrar idioma",
    u"Debe cerrar la aplicacion para que los cambios surtan efecto"};
// "%s" stands for the help file's full path.
inline constexpr LanguageText noExisteHelp{mensajes, u"no existe help",
                                           u"No se encuentra el archivo de ayuda %s"};
// "%s" stands for the document's full path.
inline constexpr LanguageText noExisteArchivo{mensajes, u"no existe archivo",
                                              u"El archivo %s no existe."};
// Appended, without a blank, to the error that kept the start-up document from opening.
inline constexpr LanguageText creandoNuevoDocumento{mensajes, u"creando nuevo documento",
                                                    u"Se creará un documento nuevo."};
// OK / Cancel after selected text became items.
inline constexpr LanguageText borraElTexto{mensajes, u"borra el texto", u"BORRA EL TEXTO?"};
// Yes / No / Cancel when a save would replace an existing file.
inline constexpr LanguageText deseaSobreescribir{mensajes, u"desea sobreescribir",
                                                 u"desea sobreescribir"};
// Followed by the number of the item being read.
inline constexpr LanguageText cargandoItem{mensajes, u"cargando item", u"Cargando item: "};

// Undo and redo: the commands, then the changes they name ("Deshacer mover item").
inline constexpr QStringView frmPpal = u"frm_ppal";
// The key follows the control.Property form of the main window's section, as the accessible names
// further down do; the Spanish default comes first, the English second.
inline constexpr NewText deshacer{frmPpal, u"deshacer.Caption", u"Deshacer", u"Undo"};
// Kept under the same control as deshacer, with Hint in place of Caption.
inline constexpr NewText deshacerHint{frmPpal, u"deshacer.Hint", u"Deshacer el último cambio",
                                      u"Undo the last change"};
// Redo mirrors undo: the same control form, with Caption for the command.
inline constexpr NewText rehacer{frmPpal, u"rehacer.Caption", u"Rehacer", u"Redo"};
// Paired with rehacer as deshacerHint is with deshacer.
inline constexpr NewText rehacerHint{frmPpal, u"rehacer.Hint", u"Rehacer el último cambio deshecho",
                                     u"Redo the last undone change"};
// The change names below live in the general section, not the main window's, and start in lower
// case so that they read after a command's caption, as in the example above.
inline constexpr NewText cambioAgregar{mensajes, u"cambio agregar", u"agregar item", u"add item"};
// Every change name keeps the key form "cambio " plus one word for the change.
inline constexpr NewText cambioBorrar{mensajes, u"cambio borrar", u"borrar item", u"delete item"};
// Kept apart from cambioBorrar, so a cut and a delete read differently after the undo or redo
// caption.
inline constexpr NewText cambioCortar{mensajes, u"cambio cortar", u"cortar item", u"cut item"};
// Renaming changes the item's caption, not its body, which cambioTexto names.
inline constexpr NewText cambioRenombrar{mensajes, u"cambio renombrar", u"renombrar item",
                                         u"rename item"};
// Moving an item within the tree.
inline constexpr NewText cambioMover{mensajes, u"cambio mover", u"mover item", u"move item"};
// Named in the plural in both languages, like the text-to-items change below.
inline constexpr NewText cambioPegar{mensajes, u"cambio pegar", u"pegar items", u"paste items"};
// The change made when selected text becomes items, the step borraElTexto asks about afterwards.
inline constexpr NewText cambioTextoItems{mensajes, u"cambio texto items", u"texto como items",
                                          u"text to items"};
// An edit of the item's body text.
inline constexpr NewText cambioTexto{mensajes, u"cambio texto", u"editar texto", u"edit text"};
// Date, percentage and priority each have a change name of their own, matching the fecha, cumplido
// and prioridad fields of the item record.
inline constexpr NewText cambioFecha{mensajes, u"cambio fecha", u"cambiar fecha", u"change date"};
// The percentage done, which the record keeps in cumplido.
inline constexpr NewText cambioCumplido{mensajes, u"cambio cumplido", u"cambiar cumplido",
                                        u"change percentage done"};
// The priority, the mark the record keeps in prioridad.
inline constexpr NewText cambioPrioridad{mensajes, u"cambio prioridad", u"cambiar prioridad",
                                         u"change priority"};

// Names that assistive technology reads for the main window's controls.
inline constexpr NewText nombreArbol{frmPpal, u"tv_lista.AccessibleName", u"Árbol de items",
                                     u"Item tree"};
// Each accessible name is keyed by the control's own name and the AccessibleName property; this
// one is the body editor re_texto.
inline constexpr NewText nombreTexto{frmPpal, u"re_texto.AccessibleName", u"Texto del item",
                                     u"Item text"};
// The date field me_fecha; its calendar button has an entry of its own below.
inline constexpr NewText nombreFecha{frmPpal, u"me_fecha.AccessibleName", u"Fecha del item",
                                     u"Item date"};
// A nested control path, me_fecha.Button, with the property last, so the button's name stays apart
// from the field's.
inline constexpr NewText nombreCalendario{frmPpal, u"me_fecha.Button.AccessibleName",
                                          u"Elegir la fecha en un calendario",
                                          u"Pick the date from a calendar"};
// The done check box cb_cumplido, named apart from the slider and the figure that follow.
inline constexpr NewText nombreCumplido{frmPpal, u"cb_cumplido.AccessibleName", u"Item cumplido",
                                        u"Item done"};
// The slider tb_cumplido for the percentage done.
inline constexpr NewText nombreDeslizadorCumplido{frmPpal, u"tb_cumplido.AccessibleName",
                                                  u"Porcentaje cumplido", u"Percentage done"};
// The label lb_porc; "in figures" tells it apart from the slider above, whose name is otherwise
// the same.
inline constexpr NewText nombrePorcentaje{frmPpal, u"lb_porc.AccessibleName",
                                          u"Porcentaje cumplido en cifras",
                                          u"Percentage done in figures"};
// The first of the two priority buttons, high here and low below.
inline constexpr NewText nombrePrioridadAlta{frmPpal, u"tb_prioralta.AccessibleName",
                                             u"Prioridad alta", u"High priority"};
// The low priority button, tb_priorbaja.
inline constexpr NewText nombrePrioridadBaja{frmPpal, u"tb_priorbaja.AccessibleName",
                                             u"Prioridad baja", u"Low priority"};
// The key keeps the control's name Splitter1 as it stands, capital and digit included.
inline constexpr NewText nombreDivisor{frmPpal, u"Splitter1.AccessibleName",
                                       u"Divisor entre el árbol y el texto",
                                       u"Divider between the tree and the text"};
// The edit toolbar, tb_edit.
inline constexpr NewText nombreBarraEdicion{frmPpal, u"tb_edit.AccessibleName", u"Barra de edición",
                                            u"Edit toolbar"};
// The tree toolbar, tb_treeview; the two toolbars get different names so that they can be told
// apart.
inline constexpr NewText nombreBarraArbol{frmPpal, u"tb_treeview.AccessibleName",
                                          u"Barra del árbol", u"Tree toolbar"};
// What assistive technology offers to do with an item of the tree.
inline constexpr NewText accionSeleccionar{frmPpal, u"tv_lista.Action.Select", u"Seleccionar",
                                           u"Select"};
// Each tree action has a second key, its own plus ".Hint", holding a sentence on what the action
// does.
inline constexpr NewText accionSeleccionarHint{frmPpal, u"tv_lista.Action.Select.Hint",
                                               u"Hace del item el item actual",
                                               u"Makes the item the current one"};
// Expand and Collapse share the tv_lista.Action prefix with Select.
inline constexpr NewText accionExpandir{frmPpal, u"tv_lista.Action.Expand", u"Expandir", u"Expand"};
// The hint of the expand action, in the same form as the select hint.
inline constexpr NewText accionExpandirHint{frmPpal, u"tv_lista.Action.Expand.Hint",
                                            u"Muestra los subitems del item",
                                            u"Shows the item's subitems"};
// The collapse action, the opposite of expand.
inline constexpr NewText accionContraer{frmPpal, u"tv_lista.Action.Collapse", u"Contraer",
                                        u"Collapse"};
// The hint of the collapse action.
inline constexpr NewText accionContraerHint{frmPpal, u"tv_lista.Action.Collapse.Hint",
                                            u"Oculta los subitems del item",
                                            u"Hides the item's subitems"};

// Errors the built-in tables hold no text for. "%1" and so on stand for the
// file, the line, the value and the reason the operating system gives.
inline constexpr NewText documentoNoLeido{mensajes, u"documento no leido",
                                          u"No se pudo leer el documento %1: %2",
                                          u"The document %1 could not be read: %2"};
// Takes the same two values as documentoNoLeido: %1 the document's path, %2 the reason.
inline constexpr NewText documentoNoEscrito{mensajes, u"documento no escrito",
                                            u"No se pudo escribir el documento %1: %2",
                                            u"The document %1 could not be written: %2"};
// Lower case and with no placeholder, worded to stand where those messages put the reason.
inline constexpr NewText esCarpeta{mensajes, u"es carpeta", u"es una carpeta", u"it is a folder"};
// "%1" stands for the folder of recovery copies, which another user owns.
inline constexpr NewText carpetaRecuperacionAjena{
    mensajes, u"carpeta recuperacion ajena",
    u"La carpeta de copias de recuperación %1 no es solo suya: no se guardan copias de "
    u"recuperación.",
    u"The folder of recovery copies %1 is not yours alone: no recovery copies are kept."};
// Why a pipe, a device or another special file is not read as a document.
inline constexpr NewText noEsArchivoComun{mensajes, u"no es archivo comun",
                                          u"no es un archivo común, sino una tubería, un "
                                          u"dispositivo u otro archivo especial",
                                          u"it is not a regular file but a pipe, a device or "
                                          u"another special file"};
// %1 the document, %2 the line, %3 what is wrong, which the lower-case texts below describe.
inline constexpr NewText documentoDanado{mensajes, u"documento danado",
                                         u"El documento %1 está dañado en la línea %2: %3.",
                                         u"The document %1 is damaged at line %2: %3."};
// %3 is the text read and %4 the field it should have been, one of the campo names below.
inline constexpr NewText documentoValorNoValido{
    mensajes, u"documento valor no valido",
    u"El documento %1 está dañado en la línea %2: '%3' no es válido como %4.",
    u"The document %1 is damaged at line %2: '%3' is not a valid %4."};
// %1 the number found in the document, %2 the number expected at that place.
inline constexpr NewText itemMalNumerado{mensajes, u"item mal numerado",
                                         u"el item lleva el número %1 donde se esperaba el %2",
                                         u"the item is numbered %1 where %2 was expected"};
// %1 is a field name from the campo entries below.
inline constexpr NewText archivoTerminaAntes{mensajes, u"archivo termina antes",
                                             u"el archivo termina antes del campo %1 de un item",
                                             u"the file ends before the %1 of an item"};
// No placeholder: it always refers to the last item.
inline constexpr NewText textoSinFin{mensajes, u"texto sin fin",
                                     u"el texto del último item no tiene fin",
                                     u"the text of the last item has no end"};
// The fields of an item in a document, named in the messages above.
inline constexpr NewText campoPosicion{mensajes, u"campo posicion", u"número de posición",
                                       u"position number"};
// Each campo text names a field in lower case, so that it reads mid-sentence in the messages
// above.
inline constexpr NewText campoNivel{mensajes, u"campo nivel", u"nivel", u"level"};
// The field that records whether an item is shown open.
inline constexpr NewText campoExpandido{mensajes, u"campo expandido", u"estado expandido",
                                        u"expanded state"};
// The item's caption.
inline constexpr NewText campoTitulo{mensajes, u"campo titulo", u"título", u"caption"};
// The item's date.
inline constexpr NewText campoFecha{mensajes, u"campo fecha", u"fecha", u"date"};
// The percentage done, the value the record keeps in cumplido.
inline constexpr NewText campoCumplido{mensajes, u"campo cumplido", u"porcentaje cumplido",
                                       u"percent done"};
// The item's priority.
inline constexpr NewText campoPrioridad{mensajes, u"campo prioridad", u"prioridad", u"priority"};
// The item's body text.
inline constexpr NewText campoTexto{mensajes, u"campo texto", u"texto", u"text"};
// %1 the rejected text; unlike the reasons above, a whole sentence with a capital and a full stop.
inline constexpr NewText fechaNoValida{
    mensajes, u"fecha no valida", u"'%1' no es una fecha válida.", u"'%1' is not a valid date."};
// %1 the text that failed to read as a whole number, in the same sentence form as fechaNoValida.
inline constexpr NewText enteroNoValido{mensajes, u"entero no valido",
                                        u"'%1' no es un número entero válido.",
                                        u"'%1' is not a valid integer value."};
// "%1" is the kind of file (one of the two below), "%2" its path.
inline constexpr NewText archivoNoLeido{mensajes, u"archivo no leido",
                                        u"No se pudo leer el %1 %2: %3",
                                        u"The %1 %2 could not be read: %3"};
// IniText::writeFile fills it with the same three values, in the same order, as readFile gives
// archivoNoLeido.
inline constexpr NewText archivoNoEscrito{mensajes, u"archivo no escrito",
                                          u"No se pudo escribir el %1 %2: %3",
                                          u"The %1 %2 could not be written: %3"};
// IniText::removeFile fills it; there %3 is the error string of the QFile that failed to remove
// the file.
inline constexpr NewText archivoNoBorrado{mensajes, u"archivo no borrado",
                                          u"No se pudo borrar el %1 %2: %3",
                                          u"The %1 %2 could not be removed: %3"};
// Lower case, so that it reads mid-sentence in place of %1 in those messages.
inline constexpr NewText archivoConfiguracion{mensajes, u"archivo configuracion",
                                              u"archivo de configuración", u"settings file"};
// The language file, in the same lower-case form.
inline constexpr NewText archivoIdioma{mensajes, u"archivo idioma", u"archivo de idioma",
                                       u"language file"};
// Worded, like the two above, as a kind of file in lower case.
inline constexpr NewText archivoRegistro{
    mensajes, u"archivo registro", u"archivo de tipo de documento", u"file type registration file"};
// The comment of the program's entry in the desktop's application menu.
inline constexpr NewText comentarioPrograma{mensajes, u"comentario programa",
                                            u"Organizador de tareas en árbol", u"Task outliner"};
// The About box's note of where the program keeps its files: "%1" the folder of
// the settings and language files, "%2" the folder of the report pages.
inline constexpr NewText dondeArchivos{mensajes, u"donde archivos",
                                       u"Configuración e idiomas: %1\nPáginas de reportes: %2",
                                       u"Settings and language files: %1\nReport pages: %2"};
// A whole sentence with no placeholder: no folder is known to name.
inline constexpr NewText sinCarpetaDatos{
    mensajes, u"sin carpeta datos",
    u"No se conoce la carpeta de datos del usuario; no se puede registrar el tipo de documento.",
    u"The user's data folder is unknown, so the document file type cannot be registered."};
// %1 the report file's path, %2 the reason.
inline constexpr NewText reporteNoEscrito{mensajes, u"reporte no escrito",
                                          u"No se pudo escribir el reporte %1: %2",
                                          u"The report file %1 could not be written: %2"};
// %1 the path of the report page that could not be read.
inline constexpr NewText paginaNoLeida{mensajes, u"pagina no leida",
                                       u"No se pudo leer la página %1: %2",
                                       u"The report page %1 could not be read: %2"};
// %1 the path the page was to be saved under.
inline constexpr NewText paginaNoGuardada{mensajes, u"pagina no guardada",
                                          u"No se pudo guardar la página como %1: %2",
                                          u"The report page could not be saved as %1: %2"};
// %1 the path of the style sheet.
inline constexpr NewText hojaNoGuardada{mensajes, u"hoja no guardada",
                                        u"No se pudo guardar la hoja de estilos %1: %2",
                                        u"The style sheet %1 could not be saved: %2"};
// %1 is the reason alone; no path is named.
inline constexpr NewText navegadorNoCargado{mensajes, u"navegador no cargado",
                                            u"No se pudo cargar el navegador de reportes: %1",
                                            u"The report browser could not be loaded: %1"};
// No placeholder: the message gives no reason for the failure.
inline constexpr NewText paginaNoImpresa{mensajes, u"pagina no impresa",
                                         u"No se pudo imprimir la página.",
                                         u"The page could not be printed."};
// Shown when the report window holds no page.
inline constexpr NewText sinPagina{mensajes, u"sin pagina",
                                   u"La ventana del reporte no muestra ninguna página.",
                                   u"The report window shows no page."};
// Shown while a page is still being printed.
inline constexpr NewText imprimiendo{mensajes, u"imprimiendo",
                                     u"La página se está imprimiendo todavía.",
                                     u"The page is still being printed."};
// Ends with a single ellipsis character in both languages, not three dots.
inline constexpr NewText preparandoPaginas{mensajes, u"preparando paginas",
                                           u"Preparando las páginas para imprimir…",
                                           u"Preparing the pages to print…"};
// %1 the PDF file's path, %2 the reason.
inline constexpr NewText pdfNoEscrito{mensajes, u"pdf no escrito",
                                      u"No se pudo escribir el archivo PDF %1: %2",
                                      u"The PDF file %1 could not be written: %2"};
// No placeholder; it stands for a print dialog left without a printer.
inline constexpr NewText sinImpresora{
    mensajes, u"sin impresora", u"No se eligió ninguna impresora.", u"No printer was chosen."};
// %1 the help page; both texts name xdg-open, the desktop program the message says could not be
// found.
inline constexpr NewText ayudaNoAbierta{
    mensajes, u"ayuda no abierta",
    u"No se pudo abrir la página de ayuda %1: no se encontró el programa del escritorio que abre "
    u"páginas (xdg-open).",
    u"The help page %1 could not be opened: the desktop's program that opens pages (xdg-open) "
    u"was not found."};
// %1 the reason the print system could not be reached; both texts name CUPS.
inline constexpr NewText sinSistemaImpresion{mensajes, u"sin sistema de impresion",
                                             u"No se encontró el sistema de impresión (CUPS): %1",
                                             u"The print system (CUPS) could not be found: %1"};
// %1 the printer's name, %2 the reason it gave for refusing.
inline constexpr NewText impresoraRechaza{mensajes, u"impresora rechaza",
                                          u"La impresora %1 no aceptó las páginas: %2",
                                          u"The printer %1 did not take the pages: %2"};
// %1 the picture's path, %2 the reason.
inline constexpr NewText imagenNoLeida{mensajes, u"imagen no leida",
                                       u"No se pudo leer la imagen %1: %2",
                                       u"The picture %1 could not be read: %2"};
// %1 the picture, %2 what is damaged in it.
inline constexpr NewText imagenDanada{mensajes, u"imagen danada", u"La imagen %1 está dañada: %2",
                                      u"The picture %1 is damaged: %2"};

// A save that would replace a file another program changed or deleted.
inline constexpr NewText cambiadoEnDisco{
    mensajes, u"cambiado en disco",
    u"Otro programa cambió o borró el archivo %1 después de que se abrió o guardó aquí. "
    u"¿Qué desea hacer?",
    u"Another program changed or deleted the file %1 after it was opened or saved here. "
    u"What do you want to do?"};
// The three buttons under cambiadoEnDisco: overwrite the file, save under another name, or give up
// the save.
inline constexpr NewText botonSobrescribir{mensajes, u"boton sobrescribir", u"Sobrescribir",
                                           u"Overwrite"};
// Written with three dots, unlike preparandoPaginas.
inline constexpr NewText botonGuardarComo{mensajes, u"boton guardar como", u"Guardar como...",
                                          u"Save as..."};
// findCancel below holds the same words under its own section and key.
inline constexpr NewText botonCancelar{mensajes, u"boton cancelar", u"Cancelar", u"Cancel"};
// %1 the file another program changed, named when an automatic save is skipped.
inline constexpr NewText autoguardadoOmitido{
    mensajes, u"autoguardado omitido", u"No se guardó automáticamente: otro programa cambió %1.",
    u"Not saved automatically: another program changed %1."};

// Recovery copies of a run that ended without closing.
inline constexpr NewText recuperarCopia{
    mensajes, u"recuperar copia",
    u"Quillnest no se cerró bien la última vez. Hay cambios sin guardar de %1 (copia del %2). "
    u"¿Desea restaurarlos?",
    u"Quillnest did not close properly last time. There are unsaved changes to %1 (copy of %2). "
    u"Do you want to restore them?"};
// The two answers to recuperarCopia, whose %1 names the document and %2 the copy.
inline constexpr NewText botonRestaurar{mensajes, u"boton restaurar", u"Restaurar", u"Restore"};
// Discard, the other answer to recuperarCopia.
inline constexpr NewText botonDescartar{mensajes, u"boton descartar", u"Descartar", u"Discard"};
// %1 is a whole earlier message, with the copy's new name added as %2.
inline constexpr NewText copiaDanada{mensajes, u"copia danada",
                                     u"%1 La copia se guardó aparte como %2.",
                                     u"%1 The copy was kept aside as %2."};
// %1 the name given for the rejected recovery copy.
inline constexpr NewText recuperacionNoValida{mensajes, u"recuperacion no valida",
                                              u"'%1' no es una copia de recuperación válida.",
                                              u"'%1' is not a valid recovery copy."};

// The options dialog's backup choice, below the designed controls.
inline constexpr NewText opcionCopiaSeguridad{u"f_opciones", u"cb_copiaseguridad.Caption",
                                              u"Guardar una copia de seguridad (.qnf~)",
                                              u"Keep a backup copy (.qnf~)"};

// The find dialog's own controls, in section "FindDialog1".
inline constexpr QStringView findDialog = u"FindDialog1";
// Captions keep "&" before the letter that becomes the shortcut, as Qt reads it, and the letter
// differs between the Spanish and English texts.
inline constexpr NewText findLabel{findDialog, u"lb_buscar.Caption", u"&Buscar:", u"Fi&nd what:"};
// Shortcut "m" in Spanish and "c" in English.
inline constexpr NewText findMatchCase{findDialog, u"cb_matchCase.Caption",
                                       u"Coincidir &mayúsculas y minúsculas", u"Match &case"};
// Shortcut "p" in Spanish and "w" in English.
inline constexpr NewText findWholeWord{findDialog, u"cb_wholeWord.Caption",
                                       u"Sólo &palabras completas", u"Match &whole word only"};
// The only find dialog caption without a shortcut letter.
inline constexpr NewText findCancel{findDialog, u"bt_cancel.Caption", u"Cancelar", u"Cancel"};

// Heads of the report pages.
inline constexpr QStringView fToday = u"f_today";
// A single LanguageText in a section of its own, f_today, for the head of that page.
inline constexpr LanguageText tareasDelDia{fToday, u"tareas del dia", u"Tareas del día"};

// The section of the report texts that follow.
inline constexpr QStringView fReportexdia = u"f_reportexdia";
// The head of the report.
inline constexpr LanguageText tareas{fReportexdia, u"tareas", u"Tareas"};
// The start of the period, with hasta below as its end.
inline constexpr LanguageText periodoDesde{fReportexdia, u"periodo desde", u"Periodo desde"};
// Lower case, since it stands between the two ends of the period.
inline constexpr LanguageText hasta{fReportexdia, u"hasta", u"hasta"};
// The yes and no answers are lower case, as the option labels below end in ": ", ready for a
// value.
inline constexpr LanguageText si{fReportexdia, u"si", u"sí"};
// The no answer, paired with si.
inline constexpr LanguageText no{fReportexdia, u"no", u"no"};
// The head over the options list.
inline constexpr LanguageText opciones{fReportexdia, u"opciones", u"Opciones"};
// Each option label ends in ": " so that its value follows directly.
inline constexpr LanguageText ordenadoPorFecha{fReportexdia, u"ordenado por fecha",
                                               u"Ordenado por fecha: "};
// Whether finished items are shown.
inline constexpr LanguageText verCompletados{fReportexdia, u"ver completados",
                                             u"Ver completados: "};
// Whether item text is shown; the capital in "Texto" is kept as it stands.
inline constexpr LanguageText mostrarTexto{fReportexdia, u"mostrar texto", u"Mostrar Texto: "};
// Whether only items without subitems are shown.
inline constexpr LanguageText soloTerminales{fReportexdia, u"solo terminales",
                                             u"Solo Terminales: "};

} // namespace Messages

// The message with its "%s" replaced by the path, for the messages that name a
// file: only the first "%s" is the path, so a path that itself holds "%s"
// stays as it is.
QString withPath(QString message, const QString& path);
// Looks the text up with f_getTexto, then puts the path in as withPath does.
QString messageWithPath(const LanguageText& text, const QString& path);
