/*
 * Gives the program and resources folders: a non-empty override wins, otherwise the path is worked
 * out from the executable's folder at each call.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString g_programOverride;
QString g_resourcesOverride;
} // namespace

namespace Folders {

QString programFolder()
{
    if (!g_programOverride.isEmpty())
        return g_programOverride;
    return QCoreApplication::applicationDirPath();
}

QString resourcesFolder()
{
    if (!g_resourcesOverride.isEmpty())
        return g_resourcesOverride;
    // From /opt/app/bin, the joined /opt/app/bin/../Resources is cleaned to /opt/app/Resources.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

void setProgramFolder(const QString& path)
{
    g_programOverride = path;
}
void setResourcesFolder(const QString& path)
{
    g_resourcesOverride = path;
}

} // namespace Folders
