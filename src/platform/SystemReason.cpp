#include "platform/SystemReason.h"

#include <QHash>

QString SystemReason(const QString& reason)
{
    static const QHash<QString, QString> french = {
        { QStringLiteral("No such file or directory"), QStringLiteral("fichier ou dossier introuvable") },
        { QStringLiteral("Permission denied"), QStringLiteral("permission refusée") },
        { QStringLiteral("Operation not permitted"), QStringLiteral("opération non permise") },
        { QStringLiteral("File name too long"), QStringLiteral("nom de fichier trop long") },
        { QStringLiteral("No space left on device"), QStringLiteral("plus de place sur le disque") },
        { QStringLiteral("File too large"), QStringLiteral("fichier trop grand") },
        { QStringLiteral("Disk quota exceeded"), QStringLiteral("quota de disque dépassé") },
        { QStringLiteral("Is a directory"), QStringLiteral("c'est un dossier") },
        { QStringLiteral("Not a directory"), QStringLiteral("un élément du chemin n'est pas un dossier") },
        { QStringLiteral("Read-only file system"), QStringLiteral("système de fichiers en lecture seule") },
        { QStringLiteral("Input/output error"), QStringLiteral("erreur d'entrée-sortie") },
        { QStringLiteral("Too many open files"), QStringLiteral("trop de fichiers ouverts") },
        { QStringLiteral("Unknown error"), QStringLiteral("erreur inconnue") },
        { QStringLiteral("Text file busy"), QStringLiteral("fichier en cours d'utilisation") },
        { QStringLiteral("Device or resource busy"), QStringLiteral("périphérique ou ressource occupé") },
        { QStringLiteral("File exists"), QStringLiteral("le fichier existe déjà") },
        { QStringLiteral("Too many levels of symbolic links"), QStringLiteral("trop de liens symboliques en chaîne") },
        { QStringLiteral("Stale file handle"), QStringLiteral("fichier distant devenu inaccessible") },
        { QStringLiteral("Invalid argument"), QStringLiteral("argument invalide") },
    };
    const QString trimmed = reason.trimmed();
    return french.value(trimmed, trimmed);
}

QString SystemReasonFor(int errorNumber)
{
    // Qt's own text where it has one (in English whatever the locale), the C library's
    // otherwise: the same words a failed QFile gives.
    return SystemReason(qt_error_string(errorNumber));
}
