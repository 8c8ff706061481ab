/*
 * Installs Qt's own catalogue for English or, for any other language, Spanish, from Qt's
 * translations folder; a static pointer allows one successful installation per run.
 */
#include "services/widgets/qt_translations.h"

#include "language/unt_idioma.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installQtTranslations(const QString& language) {
    static QTranslator* installed = nullptr;
    if (installed)
        return;
    const QString code = language == kIdiomaEnglish ? QStringLiteral("en") : QStringLiteral("es");
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qt_") + code,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        // installed stays null after a failed load, so a later call tries again.
        delete translator;
    }
}
