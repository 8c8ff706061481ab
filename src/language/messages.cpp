/*
 * Puts a path into the first "%s" of a message, given either the text or its lookup entry.
 */
#include "language/messages.h"

QString withPath(QString message, const QString& path) {
    const qsizetype placeholder = message.indexOf(QLatin1StringView("%s"));
    if (placeholder >= 0)
        message.replace(placeholder, 2, path);
    return message;
}

QString messageWithPath(const LanguageText& text, const QString& path) {
    return withPath(f_getTexto(text), path);
}
